// Fixed records of the interface art. The glyph table is the font's own
// layout on page 1001 (the art of render/ui_art_font.cpp is painted into
// exactly these rectangles); the other records say where the backdrops,
// scenery, group icons and effect sprites lie.
#include "render/ui_tables.h"

#include <algorithm>

namespace korvane {
namespace {

// Rows 0-95: code points 32-127; rows 96-127: unused; rows 128-191: 192-255.
// Columns: page, source x, y, width, height, x offset, y offset, two unread
// values. A glyph is placed at (pen + x offset, line top - 3 + y offset).
constexpr GlyphMetrics kGlyphs[kGlyphRowCount] = {
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},  // space
    {1001, 1779, 918, 2, 10, 1, 3, 14, 16},  // U+0021
    {1001, 1782, 918, 5, 4, 1, 3, 14, 16},  // U+0022
    {1001, 1788, 918, 7, 10, 1, 3, 14, 16},  // U+0023
    {1001, 1796, 918, 7, 10, 1, 3, 14, 16},  // U+0024
    {1001, 1804, 918, 7, 10, 1, 3, 14, 16},  // U+0025
    {1001, 1812, 918, 8, 10, 0, 3, 14, 16},  // U+0026
    {1001, 1821, 918, 2, 4, 1, 3, 14, 16},  // U+0027
    {1001, 1824, 918, 3, 10, 1, 3, 14, 16},  // U+0028
    {1001, 1828, 918, 3, 10, 1, 3, 14, 16},  // U+0029
    {1001, 1832, 918, 5, 6, 1, 5, 14, 16},  // U+002A
    {1001, 1838, 918, 6, 6, 1, 5, 14, 16},  // U+002B
    {1001, 1845, 918, 3, 4, 1, 11, 14, 16},  // U+002C
    {1001, 1849, 918, 5, 2, 1, 7, 14, 16},  // U+002D
    {1001, 1855, 918, 2, 2, 1, 11, 14, 16},  // U+002E
    {1001, 1858, 918, 6, 10, 1, 3, 14, 16},  // U+002F
    {1001, 1865, 918, 7, 10, 1, 3, 14, 16},  // U+0030
    {1001, 1873, 918, 4, 10, 1, 3, 14, 16},  // U+0031
    {1001, 1878, 918, 7, 10, 1, 3, 14, 16},  // U+0032
    {1001, 1886, 918, 7, 10, 1, 3, 14, 16},  // U+0033
    {1001, 1894, 918, 7, 10, 1, 3, 14, 16},  // U+0034
    {1001, 1902, 918, 7, 10, 1, 3, 14, 16},  // U+0035
    {1001, 1910, 918, 7, 10, 1, 3, 14, 16},  // U+0036
    {1001, 1918, 918, 7, 10, 1, 3, 14, 16},  // U+0037
    {1001, 1926, 918, 7, 10, 1, 3, 14, 16},  // U+0038
    {1001, 1934, 918, 7, 10, 1, 3, 14, 16},  // U+0039
    {1001, 1942, 918, 2, 6, 1, 5, 14, 16},  // U+003A
    {1001, 1945, 918, 3, 8, 1, 5, 14, 16},  // U+003B
    {1001, 1949, 918, 5, 10, 1, 3, 14, 16},  // U+003C
    {1001, 1955, 918, 6, 6, 1, 5, 14, 16},  // U+003D
    {1001, 1962, 918, 5, 10, 1, 3, 14, 16},  // U+003E
    {1001, 1968, 918, 7, 10, 1, 3, 14, 16},  // U+003F
    {1001, 1976, 918, 8, 10, 0, 3, 14, 16},  // U+0040
    {1001, 1998, 918, 8, 10, 0, 3, 14, 16},  // U+0041
    {1001, 1400, 943, 7, 10, 1, 3, 14, 16},  // U+0042
    {1001, 1408, 943, 7, 10, 1, 3, 14, 16},  // U+0043
    {1001, 1416, 943, 7, 10, 1, 3, 14, 16},  // U+0044
    {1001, 1424, 943, 7, 10, 1, 3, 14, 16},  // U+0045
    {1001, 1432, 943, 7, 10, 1, 3, 14, 16},  // U+0046
    {1001, 1440, 943, 7, 10, 1, 3, 14, 16},  // U+0047
    {1001, 1448, 943, 7, 10, 1, 3, 14, 16},  // U+0048
    {1001, 1456, 943, 4, 10, 1, 3, 14, 16},  // U+0049
    {1001, 1461, 943, 6, 10, 1, 3, 14, 16},  // U+004A
    {1001, 1468, 943, 7, 10, 1, 3, 14, 16},  // U+004B
    {1001, 1476, 943, 6, 10, 1, 3, 14, 16},  // U+004C
    {1001, 1483, 943, 8, 10, 0, 3, 14, 16},  // U+004D
    {1001, 1492, 943, 8, 10, 0, 3, 14, 16},  // U+004E
    {1001, 1501, 943, 8, 10, 0, 3, 14, 16},  // U+004F
    {1001, 1510, 943, 7, 10, 1, 3, 14, 16},  // U+0050
    {1001, 1518, 943, 8, 10, 0, 3, 14, 16},  // U+0051
    {1001, 1527, 943, 7, 10, 1, 3, 14, 16},  // U+0052
    {1001, 1535, 943, 7, 10, 1, 3, 14, 16},  // U+0053
    {1001, 1543, 943, 8, 10, 0, 3, 14, 16},  // U+0054
    {1001, 1552, 943, 7, 10, 1, 3, 14, 16},  // U+0055
    {1001, 1560, 943, 8, 10, 0, 3, 14, 16},  // U+0056
    {1001, 1569, 943, 10, 10, 0, 3, 14, 16},  // U+0057
    {1001, 1580, 943, 8, 10, 0, 3, 14, 16},  // U+0058
    {1001, 1589, 943, 8, 10, 0, 3, 14, 16},  // U+0059
    {1001, 1598, 943, 7, 10, 1, 3, 14, 16},  // U+005A
    {1001, 1606, 943, 4, 10, 1, 3, 14, 16},  // U+005B
    {1001, 1611, 943, 6, 10, 1, 3, 14, 16},  // U+005C
    {1001, 1618, 943, 4, 10, 1, 3, 14, 16},  // U+005D
    {1001, 1623, 943, 6, 6, 1, 3, 14, 16},  // U+005E
    {1001, 1630, 943, 7, 2, 1, 13, 14, 16},  // U+005F
    {1001, 1638, 943, 3, 4, 1, 3, 14, 16},  // U+0060
    {1001, 1642, 943, 7, 8, 1, 5, 14, 16},  // U+0061
    {1001, 1650, 943, 7, 10, 1, 3, 14, 16},  // U+0062
    {1001, 1658, 943, 6, 8, 1, 5, 14, 16},  // U+0063
    {1001, 1665, 943, 7, 10, 1, 3, 14, 16},  // U+0064
    {1001, 1673, 943, 7, 8, 1, 5, 14, 16},  // U+0065
    {1001, 1681, 943, 6, 10, 1, 3, 14, 16},  // U+0066
    {1001, 1688, 943, 7, 12, 1, 5, 14, 16},  // U+0067
    {1001, 1696, 943, 7, 10, 1, 3, 14, 16},  // U+0068
    {1001, 1704, 943, 2, 10, 1, 3, 14, 16},  // U+0069
    {1001, 1707, 943, 5, 14, 1, 3, 14, 16},  // U+006A
    {1001, 1713, 943, 7, 10, 1, 3, 14, 16},  // U+006B
    {1001, 1721, 943, 3, 10, 1, 3, 14, 16},  // U+006C
    {1001, 1725, 943, 10, 8, 0, 5, 14, 16},  // U+006D
    {1001, 1736, 943, 7, 8, 1, 5, 14, 16},  // U+006E
    {1001, 1744, 943, 7, 8, 1, 5, 14, 16},  // U+006F
    {1001, 1752, 943, 7, 12, 1, 5, 14, 16},  // U+0070
    {1001, 1760, 943, 7, 12, 1, 5, 14, 16},  // U+0071
    {1001, 1768, 943, 6, 8, 1, 5, 14, 16},  // U+0072
    {1001, 1775, 943, 6, 8, 1, 5, 14, 16},  // U+0073
    {1001, 1782, 943, 6, 10, 1, 3, 14, 16},  // U+0074
    {1001, 1789, 943, 7, 8, 1, 5, 14, 16},  // U+0075
    {1001, 1797, 943, 7, 8, 1, 5, 14, 16},  // U+0076
    {1001, 1805, 943, 10, 8, 0, 5, 14, 16},  // U+0077
    {1001, 1816, 943, 6, 8, 1, 5, 14, 16},  // U+0078
    {1001, 1823, 943, 7, 12, 1, 5, 14, 16},  // U+0079
    {1001, 1831, 943, 6, 8, 1, 5, 14, 16},  // U+007A
    {1001, 1838, 943, 5, 10, 1, 3, 14, 16},  // U+007B
    {1001, 1844, 943, 2, 12, 1, 3, 14, 16},  // U+007C
    {1001, 1847, 943, 5, 10, 1, 3, 14, 16},  // U+007D
    {1001, 1853, 943, 7, 4, 1, 5, 14, 16},  // U+007E
    {1001, 1861, 943, 7, 10, 1, 3, 14, 16},  // U+007F
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 0, 0, 0, 0, 0, 0, 14, 16},
    {1001, 774, 968, 8, 13, 0, 0, 14, 16},  // U+00C0
    {1001, 783, 968, 8, 13, 0, 0, 14, 16},  // U+00C1
    {1001, 792, 968, 8, 13, 0, 0, 14, 16},  // U+00C2
    {1001, 801, 968, 8, 13, 0, 0, 14, 16},  // U+00C3
    {1001, 810, 968, 8, 13, 0, 0, 14, 16},  // U+00C4
    {1001, 819, 968, 8, 13, 0, 0, 14, 16},  // U+00C5
    {1001, 828, 968, 8, 10, 0, 3, 14, 16},  // U+00C6
    {1001, 837, 968, 7, 12, 1, 3, 14, 16},  // U+00C7
    {1001, 845, 968, 7, 13, 1, 0, 14, 16},  // U+00C8
    {1001, 853, 968, 7, 13, 1, 0, 14, 16},  // U+00C9
    {1001, 861, 968, 7, 13, 1, 0, 14, 16},  // U+00CA
    {1001, 869, 968, 7, 13, 1, 0, 14, 16},  // U+00CB
    {1001, 877, 968, 4, 13, 1, 0, 14, 16},  // U+00CC
    {1001, 882, 968, 4, 13, 1, 0, 14, 16},  // U+00CD
    {1001, 887, 968, 4, 13, 1, 0, 14, 16},  // U+00CE
    {1001, 892, 968, 5, 13, 1, 0, 14, 16},  // U+00CF
    {1001, 898, 968, 8, 10, 0, 3, 14, 16},  // U+00D0
    {1001, 907, 968, 8, 13, 0, 0, 14, 16},  // U+00D1
    {1001, 916, 968, 8, 13, 0, 0, 14, 16},  // U+00D2
    {1001, 925, 968, 8, 13, 0, 0, 14, 16},  // U+00D3
    {1001, 934, 968, 8, 13, 0, 0, 14, 16},  // U+00D4
    {1001, 943, 968, 8, 13, 0, 0, 14, 16},  // U+00D5
    {1001, 952, 968, 8, 13, 0, 0, 14, 16},  // U+00D6
    {1001, 961, 968, 5, 6, 1, 5, 14, 16},  // U+00D7
    {1001, 967, 968, 8, 10, 0, 3, 14, 16},  // U+00D8
    {1001, 976, 968, 7, 13, 1, 0, 14, 16},  // U+00D9
    {1001, 984, 968, 7, 13, 1, 0, 14, 16},  // U+00DA
    {1001, 992, 968, 7, 13, 1, 0, 14, 16},  // U+00DB
    {1001, 1000, 968, 7, 13, 1, 0, 14, 16},  // U+00DC
    {1001, 1008, 968, 8, 13, 0, 0, 14, 16},  // U+00DD
    {1001, 1017, 968, 7, 10, 1, 3, 14, 16},  // U+00DE
    {1001, 1025, 968, 6, 10, 1, 3, 14, 16},  // U+00DF
    {1001, 1032, 968, 7, 11, 1, 2, 14, 16},  // U+00E0
    {1001, 1040, 968, 7, 11, 1, 2, 14, 16},  // U+00E1
    {1001, 1048, 968, 7, 11, 1, 2, 14, 16},  // U+00E2
    {1001, 1056, 968, 7, 11, 1, 2, 14, 16},  // U+00E3
    {1001, 1064, 968, 7, 11, 1, 2, 14, 16},  // U+00E4
    {1001, 1072, 968, 7, 12, 1, 1, 14, 16},  // U+00E5
    {1001, 1080, 968, 9, 8, 0, 5, 14, 16},  // U+00E6
    {1001, 1090, 968, 6, 10, 1, 5, 14, 16},  // U+00E7
    {1001, 1097, 968, 7, 11, 1, 2, 14, 16},  // U+00E8
    {1001, 1105, 968, 7, 11, 1, 2, 14, 16},  // U+00E9
    {1001, 1113, 968, 7, 11, 1, 2, 14, 16},  // U+00EA
    {1001, 1121, 968, 7, 11, 1, 2, 14, 16},  // U+00EB
    {1001, 1129, 968, 4, 11, 1, 2, 14, 16},  // U+00EC
    {1001, 1134, 968, 4, 11, 1, 2, 14, 16},  // U+00ED
    {1001, 1139, 968, 4, 11, 1, 2, 14, 16},  // U+00EE
    {1001, 1144, 968, 5, 11, 1, 2, 14, 16},  // U+00EF
    {1001, 1150, 968, 7, 10, 1, 3, 14, 16},  // U+00F0
    {1001, 1158, 968, 7, 11, 1, 2, 14, 16},  // U+00F1
    {1001, 1166, 968, 7, 11, 1, 2, 14, 16},  // U+00F2
    {1001, 1174, 968, 7, 11, 1, 2, 14, 16},  // U+00F3
    {1001, 1182, 968, 7, 11, 1, 2, 14, 16},  // U+00F4
    {1001, 1190, 968, 7, 11, 1, 2, 14, 16},  // U+00F5
    {1001, 1198, 968, 7, 11, 1, 2, 14, 16},  // U+00F6
    {1001, 1206, 968, 6, 10, 1, 3, 14, 16},  // U+00F7
    {1001, 1213, 968, 7, 8, 1, 5, 14, 16},  // U+00F8
    {1001, 1221, 968, 7, 11, 1, 2, 14, 16},  // U+00F9
    {1001, 1229, 968, 7, 11, 1, 2, 14, 16},  // U+00FA
    {1001, 1237, 968, 7, 11, 1, 2, 14, 16},  // U+00FB
    {1001, 1245, 968, 7, 11, 1, 2, 14, 16},  // U+00FC
    {1001, 1253, 968, 7, 15, 1, 2, 14, 16},  // U+00FD
    {1001, 1261, 968, 7, 14, 1, 3, 14, 16},  // U+00FE
    {1001, 1269, 968, 7, 15, 1, 2, 14, 16},  // U+00FF
};

// Large artwork shown through a window smaller than its source rectangle
// (the rest is bleed around the scene). Keyed by page and source origin.
constexpr SourceWindow kSourceWindows[kSourceWindowCount] = {
    {47, 2, 2, 228, 20, 641, 430},      {47, 2, 486, 228, 20, 641, 430},    {48, 2, 2, 228, 20, 641, 430},
    {48, 2, 486, 228, 20, 641, 430},    {49, 2, 2, 228, 20, 641, 430},      {1000, 1, 1, 80, 0, 780, 475},
    {1000, 943, 1, 80, 0, 780, 475},    {1000, 1, 483, 80, 0, 780, 475},    {1000, 943, 483, 80, 0, 780, 475},
    {1000, 1, 965, 80, 0, 780, 475},    {2008, 711, 96, 227, 18, 643, 433}, {2008, 1, 578, 226, 17, 646, 435},
    {2008, 943, 578, 226, 20, 643, 431}, {2008, 1, 1060, 226, 20, 643, 430}, {2008, 943, 1060, 228, 20, 640, 430},
};

// Backdrop origins by set and index; the first of each set is also the menu
// backdrop.
constexpr int kVornickBackdrops[5][3] = {{47, 2, 2}, {47, 2, 486}, {48, 2, 2}, {48, 2, 486}, {49, 2, 2}};
constexpr int kKeldoravineBackdrops[5][3] = {
    {2008, 711, 96}, {2008, 1, 578}, {2008, 943, 578}, {2008, 1, 1060}, {2008, 943, 1060}};
constexpr int kSheetBackdrops[5][2] = {{1, 1}, {943, 1}, {1, 483}, {943, 483}, {1, 965}};

SpriteRecord backdropRecord(int page, int x, int y)
{
    return SpriteRecord{page, x, y, kBackdropW, kBackdropH, 0, 0, kBackdropW, kBackdropH};
}

constexpr EffectSprite kSmoke[2] = {
    {{12, 418, 566, 20, 20, 5, 7, 29, 28}, 19.0, 15.0},
    {{12, 534, 790, 20, 20, 5, 7, 29, 28}, 19.0, 15.0},
};
constexpr EffectSprite kFlames[kFlameFrameCount] = {
    {{15, 278, 158, 22, 18, 27, 24, 64, 70}, 48.5, 36.666668},
    {{13, 762, 394, 27, 22, 21, 21, 64, 70}, 47.5, 36.5},
    {{12, 518, 522, 33, 26, 15, 19, 64, 70}, 47.5, 36.0},
    {{11, 678, 790, 39, 28, 10, 19, 64, 70}, 48.5, 36.5},
    {{11, 138, 778, 43, 29, 5, 19, 64, 70}, 47.5, 36.5},
};
constexpr EffectSprite kSpark = {{38, 998, 1018, 4, 1, 0, 0, 4, 1}, 0.0, 0.0};

// ---- Icon grids ------------------------------------------------------------
// Picker icons lie on fixed grids of 126-texel cells (124 art + 1 texel of
// clear border each side), sixteen to a row, so a record follows from its
// index alone and no page passes 2048 texels. Page 1001: the small part icons
// fill the seven rows above the font (y 0-881); the 164-texel induction and
// intake icons follow under the font from y 1000 in cells of 166, twelve to a
// row; the last small part icons share the row of the 49th big icon and the
// row under it, next to the six group icons. Cosmetic icons fill texture
// pages 50 and 51 (256 cells each); their three content-source copies share
// one picture.
constexpr int kCell = 126;
constexpr int kBigCell = 166;
constexpr int kCellsPerRow = 16;
constexpr int kBigCellsPerRow = 12;
constexpr int kPartBandIcons = 7 * kCellsPerRow;  // 112 above the font
constexpr int kBigBandY = 1000;
constexpr int kLastBigRowY = kBigBandY + 4 * kBigCell;  // 1664: one big icon, then 14 small ones
constexpr int kTailRowY = kLastBigRowY + kBigCell;      // 1830: the last 8 small icons and the group icons
constexpr int kCosmeticPageFirst = 50;
constexpr int kCosmeticCellsPerPage = 256;

constexpr int kCosmeticCounts[kCosmeticIconGroupCount] = {109, 187, 28, 13, 24, 12, 11, 4, 11};
constexpr int kPartCounts[kPartIconGroupCount] = {20, 24, 27, 10, 8, 22, 14, 9, 51, kCommonPartIconCount};
// How many icons of each group the grid of page 1001 holds; it is full.
// The icons added after it (the three engine layouts and the common icons
// past the first) go on page 51, in the cells after the cosmetic icons,
// engines first.
constexpr int kGridPartCounts[kPartIconGroupCount] = {17, 24, 27, 10, 8, 22, 14, 9, 51, 1};
constexpr int cosmeticIconTotal()
{
    int n = 0;
    for (int c : kCosmeticCounts) n += c;
    return n;
}
constexpr int kLatePartIconPage = kCosmeticPageFirst + cosmeticIconTotal() / kCosmeticCellsPerPage;
constexpr int kLatePartIconFirstCell = cosmeticIconTotal() % kCosmeticCellsPerPage;
static_assert(kLatePartIconPage == 51, "the late part icons share the second cosmetic page");

// Cell on page 51 of a part icon past the grid; -1 for one in the grid.
int latePartIconCell(PartIconGroup group, int subIndex)
{
    const int engineLate = kPartCounts[int(PartIconGroup::Engine)] - kGridPartCounts[int(PartIconGroup::Engine)];
    if (group == PartIconGroup::Engine && subIndex >= kGridPartCounts[int(group)])
        return kLatePartIconFirstCell + subIndex - kGridPartCounts[int(group)];
    if (group == PartIconGroup::Common && subIndex >= kGridPartCounts[int(group)])
        return kLatePartIconFirstCell + engineLate + subIndex - kGridPartCounts[int(group)];
    return -1;
}

bool isBigPartIcon(PartIconGroup g) { return g == PartIconGroup::Induction || g == PartIconGroup::Intake; }

// Top-left of small part icon n (0..133) on page 1001.
std::pair<int, int> smallPartCell(int n)
{
    if (n < kPartBandIcons) return {(n % kCellsPerRow) * kCell + 1, (n / kCellsPerRow) * kCell + 1};
    n -= kPartBandIcons;
    if (n < 14) return {kBigCell + 1 + n * kCell + 1, kLastBigRowY + 1};
    n -= 14;
    return {n * kCell + 1, kTailRowY + 1};
}

} // namespace

std::span<const GlyphMetrics, kGlyphRowCount> glyphTable() { return std::span<const GlyphMetrics, kGlyphRowCount>(kGlyphs); }

int glyphRow(int cp)
{
    if (cp >= 32 && cp <= 127) return cp - 32;
    if (cp >= 192 && cp <= 255) return cp - 64;
    return -1;
}

const GlyphMetrics* glyphFor(int cp)
{
    const int row = glyphRow(cp);
    return row < 0 ? nullptr : &kGlyphs[row];
}

std::span<const SourceWindow, kSourceWindowCount> sourceWindows()
{
    return std::span<const SourceWindow, kSourceWindowCount>(kSourceWindows);
}

const SourceWindow* findSourceWindow(int page, int x, int y)
{
    for (const SourceWindow& w : kSourceWindows)
        if (w.page == page && w.x == x && w.y == y) return &w;
    return nullptr;
}

SpriteRecord menuBackdropSprite(int contentSource) { return customizationBackdropSprite(contentSource, 0); }

SpriteRecord customizationBackdropSprite(int contentSource, int index)
{
    const int i = ((index % 5) + 5) % 5;
    const int* o = contentSource == 2 ? kKeldoravineBackdrops[i] : kVornickBackdrops[i];
    return backdropRecord(o[0], o[1], o[2]);
}

SpriteRecord interfaceSheetBackdropSprite(int index)
{
    const int i = ((index % 5) + 5) % 5;
    return backdropRecord(1000, kSheetBackdrops[i][0], kSheetBackdrops[i][1]);
}

SpriteRecord skySprite(bool keldoravine)
{
    return keldoravine ? SpriteRecord{2008, 1, 1542, 1024, 420, 0, 0, 1024, 420}
                       : SpriteRecord{65, 0, 4, 1024, 420, 0, 0, 1024, 420};
}

SpriteRecord stripSprite(bool keldoravine, int layer)
{
    switch (layer) {
    case 0:
        return keldoravine ? SpriteRecord{2008, 1027, 1542, 651, 114, 0, 0, 651, 114}
                           : SpriteRecord{70, 668, 608, 300, 129, 0, 0, 300, 129};
    case 1:
        return keldoravine ? SpriteRecord{2009, 1, 1, 1022, 228, 0, 0, 1022, 228}
                           : SpriteRecord{78, 0, 648, 1024, 270, 0, 0, 1024, 270};
    default:
        return SpriteRecord{72, 4, 580, 419, 44, 0, 0, 419, 44};
    }
}

// Page 79 held nothing; the three road tiles stack down its left side.
SpriteRecord roadTileSprite(int blurLevel)
{
    const int level = std::clamp(blurLevel, 0, kRoadBlurLevels - 1);
    return SpriteRecord{79, 1, 1 + level * (kRoadTileHeight + 2), kRoadTileWidth, kRoadTileHeight, 0, 0,
                        kRoadTileWidth, kRoadTileHeight};
}

SpriteRecord cloudPuffSprite(int variant)
{
    const int v = std::clamp(variant, 0, kCloudPuffVariants - 1);
    return SpriteRecord{79, kRoadTileWidth + 3 + v * (kCloudPuffSize + 2), 1, kCloudPuffSize, kCloudPuffSize, 0, 0,
                        kCloudPuffSize, kCloudPuffSize};
}

SpriteRecord groupIconSprite(int group)
{
    const int g = std::clamp(group, 0, kGroupIconCount - 1);
    return SpriteRecord{kFontPage, 8 * kCell + 20 + 66 * g, kTailRowY + 31, 64, 64, 0, 0, 64, 64};
}

const EffectSprite& smokeSprite(int variant) { return kSmoke[variant == 1 ? 1 : 0]; }
const EffectSprite& flameSprite(int frame) { return kFlames[std::clamp(frame, 0, kFlameFrameCount - 1)]; }
const EffectSprite& sparkSprite() { return kSpark; }

int cosmeticIconCount(CosmeticIconGroup group)
{
    const int g = int(group);
    return g >= 0 && g < kCosmeticIconGroupCount ? kCosmeticCounts[g] : 0;
}

int partIconCount(PartIconGroup group)
{
    const int g = int(group);
    return g >= 0 && g < kPartIconGroupCount ? kPartCounts[g] : 0;
}

SpriteRecord cosmeticIconRecord(CosmeticIconGroup group, int kind)
{
    if (kind < 0 || kind >= cosmeticIconCount(group)) return kEmptySprite;
    int n = kind;
    for (int g = 0; g < int(group); ++g) n += kCosmeticCounts[g];
    const int page = kCosmeticPageFirst + n / kCosmeticCellsPerPage;
    n %= kCosmeticCellsPerPage;
    const int h = group == CosmeticIconGroup::Wing ? 123 : 124;
    return SpriteRecord{page, (n % kCellsPerRow) * kCell + 1, (n / kCellsPerRow) * kCell + 1, 124, h, 0, 0, 124, h};
}

SpriteRecord partIconRecord(PartIconGroup group, int subIndex)
{
    if (subIndex < 0 || subIndex >= partIconCount(group)) return kEmptySprite;
    if (const int cell = latePartIconCell(group, subIndex); cell >= 0) {
        const int x = (cell % kCellsPerRow) * kCell + 1, y = (cell / kCellsPerRow) * kCell + 1;
        if (group == PartIconGroup::Common) return SpriteRecord{kLatePartIconPage, x, y, 120, 90, 0, 0, 120, 90};
        return SpriteRecord{kLatePartIconPage, x, y, 124, 124, 0, 0, 124, 124};
    }
    if (isBigPartIcon(group)) {
        int n = subIndex;
        if (group == PartIconGroup::Intake) n += kPartCounts[int(PartIconGroup::Induction)];
        const int x = (n % kBigCellsPerRow) * kBigCell + 1;
        const int y = kBigBandY + (n / kBigCellsPerRow) * kBigCell + 1;
        return SpriteRecord{kFontPage, x, y, 164, 164, 0, 0, 164, 164};
    }
    int n = subIndex;
    for (int g = 0; g < int(group); ++g)
        if (!isBigPartIcon(PartIconGroup(g))) n += kGridPartCounts[g];
    const auto [x, y] = smallPartCell(n);
    if (group == PartIconGroup::Common) return SpriteRecord{kFontPage, x, y, 120, 90, 0, 0, 120, 90};
    return SpriteRecord{kFontPage, x, y, 124, 124, 0, 0, 124, 124};
}

SpriteRecord nitrousBottleRecord(int style)
{
    if (style < 0 || style >= kNitrousBottleCount) return kEmptySprite;
    // Three bottles on page 18, three on 19, two on 20, along the top edge.
    return SpriteRecord{18 + style / 3, 1 + (style % 3) * kCell, 1, 124, 124, 0, 0, 124, 124};
}

} // namespace korvane
