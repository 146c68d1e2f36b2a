/*
 * Checks the static cosmetic item and rim tables, and the functions built on them. Row counts, the
 * id scheme, ordering, names the UI font can draw and the duplicate-to-base mappings are each
 * pinned to fixed values. Rim classes, source and slot labels, and the filtered, sorted and
 * searched entry lists built from those tables are checked next. The build-editing operations come
 * last: setting rims, equipping list entries, toggles, slot lookups and total cosmetic weight.
 * Most tests walk every row, so a change to the tables shows up as a count or order mismatch here.
 */
#include "render/cosmetic_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/part_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Inclusive on both ends: range(1, 3) is {1, 2, 3}.
std::set<int> range(int first, int last) {
    std::set<int> out;
    for (int k = first; k <= last; ++k) out.insert(k);
    return out;
}

// a is taken by value, so the caller's set is not modified.
std::set<int> unite(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// 601042 / 100000 = 6, the KELDORAVINE prefix.
int prefixOf(int id) { return id / 100000; }

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Names of KELDORAVINE variant rows end with this UTF-8 suffix.
constexpr std::string_view kKeldoravineSuffix = " — variante Keldoravine";

// ---------------------------------------------------------------- item table

TEST(CosmeticItems, SlotRowCountsAndTotal) {
    // The sixteen counts sum to 735, so together with the total they show that every row has a
    // slot from 0 to 15.
    constexpr std::array<int, 16> expected{216, 284, 27, 39, 12, 12, 10, 7, 39, 48, 12, 10, 3, 10, 3, 3};
    std::array<int, 16> counts{};
    for (const CosmeticItem& item : cosmeticItems()) {
        // The assertions stop the loop before a bad slot could index past counts.
        ASSERT_GE(item.slot, 0);
        ASSERT_LT(item.slot, 16);
        ++counts[item.slot];
    }
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(cosmeticItems().size(), 735u);
}

// id = prefix·100000 + slot·1000 + kind, for example 309003 → prefix 3, slot 9, kind 3. Each
// prefix carries its own art source and allowed source masks.
TEST(CosmeticItems, IdSchemeMasksAndArtSources) {
    std::set<int> ids;
    for (const CosmeticItem& item : cosmeticItems()) {
        SCOPED_TRACE(item.id);
        EXPECT_TRUE(ids.insert(item.id).second) << "duplicate id";
        const int prefix = prefixOf(item.id);
        EXPECT_EQ(item.id, prefix * 100000 + item.slot * 1000 + item.kind);
        EXPECT_FALSE(item.name.empty());
        switch (prefix) {
        case 1:
            if (item.art_source == -1) {
                EXPECT_EQ(item.source_mask, 19);
            } else {
                EXPECT_EQ(item.art_source, 0);
                EXPECT_TRUE(item.source_mask == 3 || item.source_mask == 2 || item.source_mask == 18);
            }
            break;
        case 3:
            EXPECT_EQ(item.slot, 9);
            EXPECT_EQ(item.art_source, 1);
            EXPECT_TRUE(item.source_mask == 17 || item.source_mask == 1);
            break;
        case 6:
            EXPECT_EQ(item.source_mask, 16);
            EXPECT_EQ(item.art_source, 2);
            break;
        default:
            ADD_FAILURE() << "unknown prefix";
        }
    }
}

// Only prefix-1 rows are collected, and insert().second flags a repeated kind in a slot. Adding
// the KELDORAVINE rows gives the totals above, for example slot 1: 185 + 99 = 284.
TEST(CosmeticItems, MainKindsPerSlot) {
    const std::map<int, std::set<int>> expected{
        {0, range(1, 108)},
        {1, range(2, 186)},
        {2, range(1, 27)},
        {3, range(1, 34)},
        {4, range(1, 12)},
        {5, range(1, 12)},
        {6, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}},
        {7, {1, 3, 4, 6, 7, 8, 12}},
        {8, unite(range(1, 5), range(10, 24))},
        {9, unite(range(1, 6), range(9, 26))},
        {10, range(1, 11)},
        {11, range(1, 10)},
        {12, range(1, 3)},
        {13, range(1, 10)},
        {14, range(1, 3)},
        {15, range(1, 3)},
    };
    std::map<int, std::set<int>> kinds;
    for (const CosmeticItem& item : cosmeticItems())
        if (prefixOf(item.id) == 1) {
            EXPECT_TRUE(kinds[item.slot].insert(item.kind).second) << item.id;
        }
    EXPECT_EQ(kinds, expected);
}

// Kinds index the sprite tables; a kind past a table's last row would read
// outside it. Brakes 24 relies on the compositor drawing brake sprite min(k, 23).
TEST(CosmeticItems, KindsStayInsideTheSpriteTables) {
    // Per-slot (lowest, highest) kind. std::max with 1 rejects kind 0 even where a table's first
    // row is 0.
    constexpr std::array<std::pair<int, int>, 16> bounds{{{1, 108}, {0, 186}, {1, 27}, {0, 34}, {1, 12}, {1, 12},
                                                          {1, 12}, {1, 12}, {0, 24}, {0, 26}, {0, 11}, {0, 10},
                                                          {1, 3}, {1, 10}, {1, 3}, {1, 3}}};
    for (const CosmeticItem& item : cosmeticItems()) {
        SCOPED_TRACE(item.id);
        EXPECT_GE(item.kind, std::max(bounds[item.slot].first, 1));
        EXPECT_LE(item.kind, bounds[item.slot].second);
        if (item.slot == 8 && prefixOf(item.id) == 6) {
            EXPECT_LE(item.kind, 23);
        }
    }
    // Kit pieces only exist for these kinds (2 is the delete kit).
    const std::set<int> front{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, rear{1, 2, 3, 5, 6, 7, 9, 10, 11, 12},
        side{1, 3, 4, 6, 7, 8, 12};
    // Slots 5, 6 and 7 are the front, rear and side pieces.
    for (const CosmeticItem& item : cosmeticItems()) {
        if (item.slot == 5) {
            EXPECT_TRUE(front.count(item.kind)) << item.id;
        }
        if (item.slot == 6) {
            EXPECT_TRUE(rear.count(item.kind)) << item.id;
        }
        if (item.slot == 7) {
            EXPECT_TRUE(side.count(item.kind)) << item.id;
        }
    }
}

// Paint adds 5 lb, seats remove 50 to 120 lb, and every other slot has no weight.
TEST(CosmeticItems, WeightsAndPieceNames) {
    for (const CosmeticItem& item : cosmeticItems()) {
        SCOPED_TRACE(item.id);
        if (item.slot == 0) {
            EXPECT_EQ(item.weight_delta_lb, 5.0);
        } else if (item.slot == 9) {
            EXPECT_GE(item.weight_delta_lb, -120.0);
            EXPECT_LE(item.weight_delta_lb, -50.0);
        } else {
            EXPECT_EQ(item.weight_delta_lb, 0.0);
        }
        if (item.slot == 5) {
            EXPECT_TRUE(endsWith(item.name, "(Front)"));
        }
        if (item.slot == 6) {
            EXPECT_TRUE(endsWith(item.name, "(Rear)"));
        }
        if (item.slot == 7) {
            EXPECT_TRUE(endsWith(item.name, "(Side)"));
        }
    }
}

// One expected row: id, slot, kind, name, weight in lb, source mask and art source.
struct TellingItem {
    int id, slot, kind;
    std::string_view name;
    double weight;
    int mask, art;
};

// The same seat appears twice under prefixes 1 and 3, with different masks and art sources. The
// two KELDORAVINE rows use mask 16 and art source 2.
TEST(CosmeticItems, TellingRows) {
    constexpr TellingItem rows[] = {
        {100001, 0, 1, "Blue", 5, 3, 0},
        {101003, 1, 3, "Camo (Sea)", 0, 19, -1},
        {104002, 4, 2, "Delete Kit", 0, 19, -1},
        {109003, 9, 3, "Pride Racing", -110, 2, 0},
        {309003, 9, 3, "Pride Racing", -110, 17, 1},
        {600001, 0, 1, "Blue", 5, 16, 2},
        {601002, 1, 2, "Rouille — variante Keldoravine", 0, 16, 2},
    };
    for (const TellingItem& row : rows) {
        SCOPED_TRACE(row.id);
        const CosmeticItem* item = itemById(row.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->slot, row.slot);
        EXPECT_EQ(item->kind, row.kind);
        EXPECT_EQ(item->name, row.name);
        EXPECT_EQ(item->weight_delta_lb, row.weight);
        EXPECT_EQ(item->source_mask, row.mask);
        EXPECT_EQ(item->art_source, row.art);
    }
}

TEST(CosmeticItems, NamedExamples) {
    const std::pair<int, std::string_view> named[] = {
        {100003, "Maya Blue"},           {115001, "Super Brights 8000k"}, {115002, "HID 8000k"},
        {115003, "Super Brights 3000k"}, {112001, "Galaxy black"},        {112002, "Midnight blue"},
        {112003, "Yellow"},              {110001, "Hooker 1"},            {111001, "Lug Nuts (Black)"},
        {111010, "Lug Cover"},           {105003, "Rocketbunny (Front)"}, {109004, "Pride Comfort"},
    };
    for (const auto& [id, name] : named) {
        const CosmeticItem* item = itemById(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->name, name);
    }
    // 309025 shows the original seats reach kind 25, and 601186 shows KELDORAVINE liveries reach
    // kind 186.
    ASSERT_NE(itemById(309025), nullptr);
    EXPECT_EQ(itemById(309025)->kind, 25);
    ASSERT_NE(itemById(601186), nullptr);
    EXPECT_EQ(itemById(601186)->slot, 1);
    // Front accessories: tow hooks first, then oil coolers.
    for (int kind = 1; kind <= 11; ++kind) {
        // Every front-accessory kind from 1 to 11 has a row, and each name starts with one of the
        // two families.
        const std::string_view name = itemById(110000 + kind)->name;
        EXPECT_TRUE(name.starts_with("Hooker ") || name.starts_with("Oil Cooler")) << name;
    }
}

// Per-slot counts of prefix-6 rows. They match the differences between the slot totals and the
// main rows, for example paint 216 − 108 = 108.
TEST(CosmeticItems, KeldoravineRows) {
    std::map<int, int> perSlot;
    int liveryVariants = 0;
    for (const CosmeticItem& item : cosmeticItems()) {
        if (prefixOf(item.id) != 6) continue;
        ++perSlot[item.slot];
        if (item.slot == 1 && endsWith(item.name, kKeldoravineSuffix)) ++liveryVariants;
    }
    const std::map<int, int> expected{{0, 108}, {1, 99}, {3, 5}, {8, 19}, {10, 1}};
    EXPECT_EQ(perSlot, expected);
    // Most KELDORAVINE liveries are new designs carrying the suffix.
    EXPECT_GT(liveryVariants, 99 / 2);
}

// Every row in slot 9 that is not prefix 1 is collected as an original copy. The copies must match
// the main seats pair for pair, by kind and name and in the same order.
TEST(CosmeticItems, OriginalSeatsRepeatTheMainSeatNames) {
    std::vector<std::pair<int, std::string_view>> main, original;
    for (const CosmeticItem& item : cosmeticItems()) {
        if (item.slot != 9) continue;
        (prefixOf(item.id) == 1 ? main : original).push_back({item.kind, item.name});
    }
    EXPECT_EQ(main.size(), 24u);
    EXPECT_EQ(main, original);
}

// Groups of consecutive rows, as (prefix, slot); kit slots 4-7 count as one group.
TEST(CosmeticItems, CatalogueOrder) {
    // A group changes whenever (prefix, slot) changes, and previousKind restarts at 0. Kit slots 4
    // to 7 interleave by kind, so the ascending check skips them.
    std::vector<std::pair<int, int>> groups;
    int previousKind = 0;
    for (const CosmeticItem& item : cosmeticItems()) {
        const int slot = item.slot >= 4 && item.slot <= 7 ? 4 : item.slot;
        const std::pair<int, int> group{prefixOf(item.id), slot};
        if (groups.empty() || groups.back() != group) {
            groups.push_back(group);
            previousKind = 0;
        }
        if (slot != 4) {
            EXPECT_GT(item.kind, previousKind) << item.id << ": kinds ascend within a group";
            previousKind = item.kind;
        }
    }
    const std::vector<std::pair<int, int>> expected{
        {1, 0}, {1, 8}, {1, 15}, {1, 13}, {1, 14}, {1, 10}, {1, 3}, {1, 12}, {1, 1}, {1, 2}, {1, 9},
        {1, 4}, {1, 11}, {3, 9}, {6, 0}, {6, 8}, {6, 10}, {6, 3}, {6, 1}};
    EXPECT_EQ(groups, expected);

    // Each kit is followed by its own pieces: front, then rear and side when they exist.
    std::vector<std::pair<int, int>> kitRows, expectedKitRows;
    // Expected pattern for each kind from 1 to 12: the kit, its front piece, then the rear and
    // side pieces where those kinds exist. This gives 12 + 12 + 10 + 7 rows.
    for (const CosmeticItem& item : cosmeticItems())
        if (item.slot >= 4 && item.slot <= 7) kitRows.push_back({item.kind, item.slot});
    const std::set<int> rear{1, 2, 3, 5, 6, 7, 9, 10, 11, 12}, side{1, 3, 4, 6, 7, 8, 12};
    for (int kind = 1; kind <= 12; ++kind) {
        expectedKitRows.push_back({kind, 4});
        expectedKitRows.push_back({kind, 5});
        if (rear.count(kind)) expectedKitRows.push_back({kind, 6});
        if (side.count(kind)) expectedKitRows.push_back({kind, 7});
    }
    EXPECT_EQ(kitRows, expectedKitRows);
}

// Names must be drawable: the UI font holds 32-126, 160-255, the bullet, the
// four arrows and the two dashes only.
bool fontCanDraw(std::string_view text) {
    // Decodes UTF-8 by hand. A lead byte below 0x80 gives 1 byte, 110xxxxx gives 2 and 1110xxxx
    // gives 3. Any other lead, or a sequence running past the end, fails. For example, E2 80 94:
    // 0x2 → (0x2 << 6) | 0x00 = 0x80 → (0x80 << 6) | 0x14 = 0x2014 = 8212, the em dash.
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : 0;
        if (length == 0 || i + length > text.size()) return false;
        unsigned codePoint = length == 1 ? byte : length == 2 ? byte & 0x1Fu : byte & 0x0Fu;
        for (int k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        const bool drawable = (codePoint >= 32 && codePoint <= 126) || (codePoint >= 160 && codePoint <= 255) ||
                              codePoint == 8226 || (codePoint >= 8592 && codePoint <= 8595) || codePoint == 8211 ||
                              codePoint == 8212;
        if (!drawable) return false;
        i += length;
    }
    return true;
}

// Both the item names and the rim names are checked.
TEST(CosmeticItems, NamesUseOnlyGlyphsOfTheUiFont) {
    for (const CosmeticItem& item : cosmeticItems()) EXPECT_TRUE(fontCanDraw(item.name)) << item.id;
    for (const RimRecord& rim : rimRecords()) EXPECT_TRUE(fontCanDraw(rim.name)) << rim.id;
    // U+2019 is outside the allowed glyphs, so the checker must reject it.
    EXPECT_FALSE(fontCanDraw("Toile d\u2019araign\u00e9e"));
}

// ---------------------------------------------------------------- duplicates

std::map<int, int> expectedItemDuplicates() {
    // Each of the 108 KELDORAVINE paints maps to the main paint of the same kind. Ten further rows
    // map by dropping 500000, for example 601044 → 101044. That makes 118 entries.
    std::map<int, int> dup;
    for (int kind = 1; kind <= 108; ++kind) dup[600000 + kind] = 100000 + kind;
    for (int id : {601044, 601049, 601051, 601119, 601172, 601178, 603020, 603030, 603032, 608023})
        dup[id] = id - 500000;
    return dup;
}

// baseItemId differs from the id only for the 118 listed copies, and each base is a main row with
// the same slot, kind and name.
TEST(CosmeticDuplicates, BaseItemIdMapsExactlyTheSameNameCopies) {
    const std::map<int, int> expected = expectedItemDuplicates();
    EXPECT_EQ(expected.size(), 118u);
    std::map<int, int> mapped;
    for (const CosmeticItem& item : cosmeticItems()) {
        const int base = baseItemId(item.id);
        if (base == item.id) continue;
        mapped[item.id] = base;
        const CosmeticItem* main = itemById(base);
        ASSERT_NE(main, nullptr) << item.id;
        EXPECT_EQ(main->slot, item.slot);
        EXPECT_EQ(main->kind, item.kind);
        EXPECT_EQ(main->name, item.name);
    }
    EXPECT_EQ(mapped, expected);
    // No other KELDORAVINE row repeats a main name of its slot.
    std::set<std::pair<int, std::string_view>> mainNames;
    // Main names are keyed by slot, so the same name in another slot does not count.
    for (const CosmeticItem& item : cosmeticItems())
        if (prefixOf(item.id) == 1) mainNames.insert({item.slot, item.name});
    for (const CosmeticItem& item : cosmeticItems())
        if (prefixOf(item.id) == 6 && !expected.count(item.id)) {
            EXPECT_FALSE(mainNames.count({item.slot, item.name})) << item.id;
        }
    // Ids outside the table pass through.
    for (int id : {0, -5, 600000, 600109, 601045, 123456}) EXPECT_EQ(baseItemId(id), id);
}

// ---------------------------------------------------------------- rim table

TEST(RimTable, IdsNumbersAndSpriteIndices) {
    // Main rims come first, with id = 10000 + number and sprite index = position. KELDORAVINE rims
    // follow, with id = 200000 + number, and reuse the sprite index of the main rim with that
    // number. Ids ascend, so every main number is in mainSprite before a KELDORAVINE rim looks it
    // up.
    const auto rims = rimRecords();
    ASSERT_EQ(rims.size(), 567u);
    std::map<int, int> mainSprite;
    std::set<std::string_view> mainNames;
    for (int i = 0; i < kRimCount; ++i) {
        const RimRecord& rim = rims[i];
        SCOPED_TRACE(rim.id);
        if (i > 0) {
            EXPECT_LT(rims[i - 1].id, rim.id);
        }
        if (i < kMainRimCount) {
            EXPECT_EQ(rim.number, rim.id % 10000);
            EXPECT_EQ(rim.id, 10000 + rim.number);
            EXPECT_GE(rim.number, 100);
            EXPECT_LE(rim.number, 4036);
            EXPECT_EQ(rim.sprite_index, i);
            EXPECT_TRUE((rim.source_mask == 19 && rim.art_source == -1) ||
                        (rim.source_mask == 3 && rim.art_source == 0));
            EXPECT_TRUE(mainNames.insert(rim.name).second) << "main rim names are unique";
            mainSprite[rim.number] = rim.sprite_index;
        } else {
            EXPECT_EQ(rim.number, rim.id - 200000);
            EXPECT_EQ(rim.source_mask, 16);
            EXPECT_EQ(rim.art_source, 2);
            // A KELDORAVINE rim is drawn from its own copy of the main rim's sprite row.
            ASSERT_TRUE(mainSprite.count(rim.number));
            EXPECT_EQ(rim.sprite_index, mainSprite[rim.number]);
        }
    }
    EXPECT_EQ(rims.front().id, 10100);
    ASSERT_NE(rimById(12046), nullptr);
    EXPECT_EQ(rimById(12046)->number, 2046);
    // Main rims run from 10100 to 14036, and the KELDORAVINE block starts right after, at 200109
    // (number 109).
    EXPECT_EQ(rims[kMainRimCount - 1].number, 4036);
    EXPECT_EQ(rims[kMainRimCount].id, 200109);
    EXPECT_EQ(rims.back().id, 202210);
}

// Covers a main name, a second main name and a KELDORAVINE name carrying the suffix.
TEST(RimTable, NamedRims) {
    ASSERT_NE(rimById(10101), nullptr);  // equipped by the scripted run
    std::set<std::string_view> names;
    for (const RimRecord& rim : rimRecords()) names.insert(rim.name);
    for (std::string_view name : {"Four Racing", "Drag Steelie", "PR Evox (Gold) — variante Keldoravine"})
        EXPECT_TRUE(names.count(name)) << name;
}

// Mapped KELDORAVINE rims drop 190000, for example 200109 → 10109 (number 109), and share the main
// rim's name. The groups hold 6 + 9 + 17 + 5 = 37 ids.
TEST(RimTable, BaseRimIdMapsTheSameNameKeldoravineRims) {
    std::set<int> expected;
    for (int n = 200109; n <= 200114; ++n) expected.insert(n);
    for (int n = 200117; n <= 200125; ++n) expected.insert(n);
    for (int n = 200129; n <= 200145; ++n) expected.insert(n);
    expected.insert({201040, 201041, 201622, 202209, 202210});
    ASSERT_EQ(expected.size(), 37u);
    // The nine rims with names of their own keep their own ids.
    const std::set<int> own{201012, 201030, 201065, 201108, 201144, 202006, 202018, 202207, 202208};
    std::set<int> mapped, unmapped;
    for (const RimRecord& rim : rimRecords()) {
        const int base = baseRimId(rim.id);
        if (rim.id < 200000) {
            EXPECT_EQ(base, rim.id);
            continue;
        }
        if (base == rim.id) {
            unmapped.insert(rim.id);
            EXPECT_TRUE(endsWith(rim.name, kKeldoravineSuffix)) << rim.id;
            continue;
        }
        mapped.insert(rim.id);
        EXPECT_EQ(base, rim.id - 190000);
        const RimRecord* main = rimById(base);
        ASSERT_NE(main, nullptr) << rim.id;
        EXPECT_EQ(main->name, rim.name);
    }
    EXPECT_EQ(mapped, expected);
    EXPECT_EQ(unmapped, own);
    for (int id : {8, 10100, 200115, -1}) EXPECT_EQ(baseRimId(id), id);
}

// The traffic rim index wraps modulo 567, negatives included: 567 → 0, 600 → 33, −1 → 566.
TEST(RimTable, RimListAndTrafficRims) {
    const auto& list = rimList();
    for (int i = 0; i < kRimCount; ++i) EXPECT_EQ(list[i], rimRecords()[i].id);
    const std::pair<int, int> cases[] = {{0, 0}, {190, 190}, {566, 566}, {567, 0}, {600, 33}, {-1, 566}};
    for (const auto& [model, index] : cases) EXPECT_EQ(trafficRimId(model), list[index]) << model;
}

// Legacy ids 8 to 28 and 36 to 42 count as rims, as do the table ids. 200115 is not in the table.
TEST(RimTable, RimAndLegacyIds) {
    const std::pair<int, bool> cases[] = {{7, false},     {8, true},      {20, true},     {28, true},
                                          {29, false},    {35, false},    {36, true},     {42, true},
                                          {43, false},    {0, false},     {-1, false},    {10100, true},
                                          {14036, true},  {10099, false}, {200109, true}, {202210, true},
                                          {200115, false}};
    for (const auto& [id, known] : cases) EXPECT_EQ(isRimId(id), known) << id;
    EXPECT_TRUE(isLegacyRimId(36));
    EXPECT_FALSE(isLegacyRimId(10100));
}

// One pair per main rim number, ascending, with classes 1 to 6. Index 0 of counts is the
// all-classes label and stays 0. The class counts sum to 521 (7 + 324 + 42 + 30 + 50 + 68).
TEST(RimClasses, PairsCountsAndLookup) {
    const auto pairs = rimClassPairs();
    ASSERT_EQ(pairs.size(), 521u);
    std::array<int, kRimClassCount> counts{};
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(pairs[i - 1].number, pairs[i].number);
        }
        ASSERT_GE(pairs[i].rim_class, 1);
        ASSERT_LE(pairs[i].rim_class, 6);
        ++counts[pairs[i].rim_class];
        // One pair per main rim number.
        EXPECT_EQ(pairs[i].number, rimRecords()[i].number);
    }
    constexpr std::array<int, kRimClassCount> expected{0, 7, 324, 42, 30, 50, 68};
    EXPECT_EQ(counts, expected);
    // Numbers with no pair and legacy ids fall back to class 2. A KELDORAVINE rim takes the class
    // of its base rim's number.
    EXPECT_EQ(rimClassOf(99), 2);
    EXPECT_EQ(rimClassOf(5000), 2);
    EXPECT_EQ(rimClassOf(rimById(baseRimId(200109))->number), rimClassOfRim(200109));
    EXPECT_EQ(rimClassOfRim(8), 2);

    // Labels are indexed by class, with 0 for all classes; past the end the label is "?".
    const std::string_view labels[] = {"TOUTES", "OFFROAD", "TUNER", "MUSCLE", "DRAG", "LUXURY", "HYPER"};
    for (int c = 0; c < kRimClassCount; ++c) EXPECT_EQ(rimClassLabel(c), labels[c]);
    EXPECT_EQ(rimClassLabel(7), "?");
}

// ---------------------------------------------------------------- labels

TEST(CosmeticLabels, SourceLabelFollowsTheMaskBits) {
    // The cases fix the precedence: bit 1 wins (3, 17, 19), then bit 2 (2, 18). Mask 8 also reads
    // VORNICK, 16 alone reads KELDORAVINE, and 4 or 0 fall to the last label.
    const std::pair<int, std::string_view> cases[] = {
        {1, "ORIGINAL"}, {3, "ORIGINAL"},    {17, "ORIGINAL"},    {19, "ORIGINAL"},         {2, "VORNICK"},
        {8, "VORNICK"},  {18, "VORNICK"},    {16, "KELDORAVINE"}, {4, "CRÉATION PC"}, {0, "CRÉATION PC"},
    };
    for (const auto& [mask, label] : cases) EXPECT_EQ(cosmeticSourceLabel(mask), label) << mask;
}

// The label for slot 6 and the out-of-range fallback "?" are both pinned.
TEST(CosmeticLabels, SlotMenuLabels) {
    EXPECT_EQ(cosmeticSlotMenuLabel(0), "PEINTURE");
    EXPECT_EQ(cosmeticSlotMenuLabel(6), "PARE-CHOCS ARRIÈRE");
    EXPECT_EQ(cosmeticSlotMenuLabel(15), "COULEUR DES PHARES");
    EXPECT_EQ(cosmeticSlotMenuLabel(16), "?");
}

// The empty id and unknown ids share the base-configuration label. Legacy rims are numbered id + 1
// with two digits (8 → 09, 0 → 01), and performance parts use their part-table name.
TEST(CosmeticLabels, EntryNames) {
    EXPECT_EQ(entryName(ListKind::CosmeticSlot, 100003), "Maya Blue");
    EXPECT_EQ(entryName(ListKind::CosmeticSlot, 0), "CONFIGURATION DE BASE");
    EXPECT_EQ(entryName(ListKind::CosmeticSlot, 123456), "CONFIGURATION DE BASE");
    EXPECT_EQ(entryName(ListKind::Rim, 10101), "Four Racing");
    EXPECT_EQ(entryName(ListKind::Rim, 8), "JANTE 09");
    EXPECT_EQ(entryName(ListKind::Rim, 42), "JANTE 43");
    EXPECT_EQ(entryName(ListKind::Rim, 0), "JANTE 01");
    EXPECT_EQ(entryName(ListKind::PerformancePart, 0), "CONFIGURATION DE BASE");
    const PartRecord& part = mainPartTable().front();
    EXPECT_EQ(entryName(ListKind::PerformancePart, part.id), part.name);
}

// ---------------------------------------------------------------- slot lists

TEST(SlotEntries, PaintListStartsWithTheEmptyEntryAndSkipsCopies) {
    // 109 entries: the empty entry plus the 108 main paints, with the KELDORAVINE copies left out.
    // Names must strictly ascend after the empty entry.
    const std::vector<int> list = slotEntries(0, "", false);
    ASSERT_EQ(list.size(), 109u);
    EXPECT_EQ(list.front(), 0);
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_LT(list[i], 200000);
        if (i > 1) {
            EXPECT_LT(itemById(list[i - 1])->name, itemById(list[i])->name);
        }
    }
    // Descending order reverses everything after the empty entry, which stays first.
    const std::vector<int> reversed = slotEntries(0, "", true);
    ASSERT_EQ(reversed.size(), list.size());
    EXPECT_EQ(reversed.front(), 0);
    EXPECT_TRUE(std::equal(list.begin() + 1, list.end(), reversed.rbegin()));
}

// The offered list must equal the slot's rows that are their own base, with the empty entry left
// out of the count.
TEST(SlotEntries, EveryOfferedIdIsItsOwnBase) {
    for (int slot = 0; slot < 16; ++slot) {
        size_t offered = 0, expected = 0;
        for (const CosmeticItem& item : cosmeticItems())
            if (item.slot == slot && baseItemId(item.id) == item.id) ++expected;
        for (int id : slotEntries(slot, "", false)) {
            if (id == 0) continue;
            ++offered;
            EXPECT_EQ(itemById(id)->slot, slot);
            EXPECT_EQ(baseItemId(id), id);
        }
        EXPECT_EQ(offered, expected) << slot;
    }
}

// slot, search text, and the exact ids expected in list order.
struct SearchCase {
    int slot;
    std::string_view search;
    std::vector<int> expected;
};

// Matching ignores case and accents. The source label is searchable too, so "original" leaves only
// the prefix-3 seat. Three words must all match to narrow to that one row.
TEST(SlotEntries, SearchCases) {
    const SearchCase cases[] = {
        {9, "Pride Comfort", {109004, 309004}},
        {9, "pride comfort", {109004, 309004}},
        {9, "pride comfort original", {309004}},
        {15, "hid", {115002}},
        {12, "BLUE", {112002}},
        {1, "ÉCLAIR", {601042}},  // case and accents fold: every spelling finds it
        {1, "éclair", {601042}},
        {1, "eclair", {601042}},
        {0, "no such paint", {}},
        {4, "delete", {104002}},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(slotEntries(c.slot, c.search, false), c.expected) << c.slot << " " << c.search;
}

// The empty entry appears only for an empty search; a single space already removes it.
TEST(SlotEntries, NonEmptySearchHasNoEmptyEntry) {
    for (int slot = 0; slot < 16; ++slot)
        for (std::string_view search : {"a", "e", " ", "original"}) {
            const std::vector<int> list = slotEntries(slot, search, false);
            EXPECT_EQ(std::count(list.begin(), list.end(), 0), 0) << slot << " " << search;
        }
}

// Six slot-1 rows are same-name copies and are hidden, leaving 93. Each remaining row matches
// through its source label or through its name.
TEST(SlotEntries, KeldoravineSearchInLiveries) {
    const std::vector<int> list = slotEntries(1, "keldoravine", false);
    EXPECT_EQ(list, slotEntries(1, "KELDORAVINE", false));
    EXPECT_EQ(list.size(), 93u);  // 99 rows less the six same-name copies
    for (int id : list) {
        const CosmeticItem* item = itemById(id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(cosmeticSourceLabel(item->source_mask) == "KELDORAVINE" ||
                    std::string(item->name).find("Keldoravine") != std::string::npos);
    }
}

// Equal names keep catalogue order in both sort directions, so the three VORNICK rows always come
// before the three ORIGINAL ones.
TEST(SlotEntries, PrideRacingSixTimesInCatalogueOrder) {
    for (bool descending : {false, true}) {
        std::vector<int> pride;
        for (int id : slotEntries(9, "", descending))
            if (id != 0 && itemById(id)->name == "Pride Racing") pride.push_back(id);
        const std::vector<int> expected{109003, 109013, 109021, 309003, 309013, 309021};
        EXPECT_EQ(pride, expected);
        for (size_t i = 0; i < pride.size(); ++i)
            EXPECT_EQ(cosmeticSourceLabel(itemById(pride[i])->source_mask), i < 3 ? "VORNICK" : "ORIGINAL");
    }
}

// ---------------------------------------------------------------- rim lists

TEST(RimEntries, AllClassesGroupedAndSorted) {
    // 530 rims in all, with the 37 copies hidden. Classes ascend in both directions, and names are
    // strictly ordered within a class according to the direction.
    for (bool descending : {false, true}) {
        const std::vector<int> list = rimEntries(0, "", descending);
        ASSERT_EQ(list.size(), 530u);  // 567 less the 37 same-name copies
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(baseRimId(list[i]), list[i]);
            if (i == 0) continue;
            const int before = rimClassOfRim(list[i - 1]), now = rimClassOfRim(list[i]);
            ASSERT_LE(before, now);
            if (before == now) {
                const std::string a = entryName(ListKind::Rim, list[i - 1]), b = entryName(ListKind::Rim, list[i]);
                EXPECT_TRUE(descending ? a > b : a < b) << a << " / " << b;
            }
        }
        EXPECT_EQ(rimClassOfRim(list.front()), 1);
        EXPECT_EQ(rimClassOfRim(list.back()), 6);
    }
}

TEST(RimEntries, ClassFilters) {
    // The nine KELDORAVINE-only rims fall in TUNER (seven) and LUXURY (two).
    const std::pair<int, size_t> cases[] = {{1, 7}, {2, 331}, {3, 42}, {4, 30}, {5, 52}, {6, 68}};
    // Adding the nine KELDORAVINE-only rims to the class counts gives TUNER 324 + 7 = 331 and
    // LUXURY 50 + 2 = 52.
    for (const auto& [filter, count] : cases) {
        const std::vector<int> list = rimEntries(filter, "", false);
        EXPECT_EQ(list.size(), count) << filter;
        for (int id : list) EXPECT_EQ(rimClassOfRim(id), filter) << id;
    }
}

// A name search finds the one main rim. "keldoravine" finds exactly the nine own-name rims,
// because the 37 copies are hidden.
TEST(RimEntries, SearchCases) {
    EXPECT_EQ(rimEntries(0, "Four Racing", false), std::vector<int>{10101});
    const std::vector<int> keldoravine = rimEntries(0, "keldoravine", false);
    EXPECT_EQ(std::set<int>(keldoravine.begin(), keldoravine.end()),
              (std::set<int>{201012, 201030, 201065, 201108, 201144, 202006, 202018, 202207, 202208}));
    // The class label is part of the search text.
    EXPECT_EQ(rimEntries(0, "drag", false), rimEntries(4, "", false));
    // The search runs inside the class filter, so a label from another class finds nothing.
    EXPECT_TRUE(rimEntries(3, "offroad", false).empty());
    EXPECT_TRUE(rimEntries(0, "zzz", false).empty());
}

// ---------------------------------------------------------------- operations

struct SetRimCase {
    // Starting front and rear rim, id to set and mode, then whether it is accepted and the rims
    // expected afterwards.
    int rim, rear, id, mode;
    bool accepted;
    int expectedRim, expectedRear;
};

// Mode 0 sets the front rim and resets the rear to −1. Mode 1 sets the front rim and, if the rear
// was −1, pins the rear to the old front. Mode 2 sets only the rear. Any other mode sets only the
// front. Rejected ids leave both rims unchanged.
TEST(SetRim, Cases) {
    const SetRimCase cases[] = {
        {10100, -1, 10105, 1, true, 10105, 10100},     // the rear wheel keeps its look
        {10100, 10102, 10105, 1, true, 10105, 10102},
        {10100, 10102, 10105, 0, true, 10105, -1},
        {10100, -1, 10105, 2, true, 10100, 10105},
        {10100, 10102, 8, 2, true, 10100, 8},          // legacy id
        {10100, 10102, 10105, 7, true, 10105, 10102},  // other modes set the front rim only
        {10100, -1, 200109, 0, true, 200109, -1},
        {10100, 10102, 5, 0, false, 10100, 10102},     // unknown id
        {10100, -1, 99999, 1, false, 10100, -1},
    };
    for (const SetRimCase& c : cases) {
        VehicleBuild build;
        build.rim = c.rim;
        build.rear_rim = c.rear;
        EXPECT_EQ(setRim(build, c.id, c.mode), c.accepted) << c.id << " mode " << c.mode;
        EXPECT_EQ(build.rim, c.expectedRim) << c.id << " mode " << c.mode;
        EXPECT_EQ(build.rear_rim, c.expectedRear) << c.id << " mode " << c.mode;
    }
}

// An id is equipped only if it appears in the list built from the same slot, search and order, and
// only if the final flag is true; otherwise it reports Unsupported. Failures leave the slot
// unchanged. The empty entry clears the slot.
TEST(EquipEntries, SlotList) {
    VehicleBuild build;
    build.cosmetic[0] = 100005;
    EXPECT_EQ(equipSlotEntry(build, 0, "", false, 600001, true), EquipResult::NotListed);  // hidden copy
    EXPECT_EQ(equipSlotEntry(build, 0, "blue", false, 0, true), EquipResult::NotListed);   // no empty entry
    EXPECT_EQ(equipSlotEntry(build, 0, "", false, 104002, true), EquipResult::NotListed);  // other slot
    EXPECT_EQ(build.cosmetic[0], 100005);
    EXPECT_EQ(equipSlotEntry(build, 0, "", false, 100003, false), EquipResult::Unsupported);
    EXPECT_EQ(build.cosmetic[0], 100005);
    EXPECT_EQ(equipSlotEntry(build, 0, "maya", false, 100003, true), EquipResult::Equipped);
    EXPECT_EQ(build.cosmetic[0], 100003);
    EXPECT_EQ(equipSlotEntry(build, 0, "", true, 0, true), EquipResult::Equipped);
    EXPECT_EQ(build.cosmetic[0], 0);
    EXPECT_EQ(equipSlotEntry(build, 16, "", false, 0, true), EquipResult::NotListed);
}

// An id must be listed under the given class filter and search. A default build starts with rim 8,
// which no failed call changes. Mode 2 sets only the rear.
TEST(EquipEntries, RimList) {
    VehicleBuild build;
    EXPECT_EQ(equipRimEntry(build, 0, "", false, 200109, 0), EquipResult::NotListed);  // same-name copy
    EXPECT_EQ(equipRimEntry(build, 4, "", false, 10101, 0), EquipResult::NotListed);   // wrong class
    EXPECT_EQ(equipRimEntry(build, 0, "", false, 8, 0), EquipResult::NotListed);       // legacy: never listed
    EXPECT_EQ(build.rim, 8);
    EXPECT_EQ(equipRimEntry(build, 2, "four", false, 10101, 2), EquipResult::Equipped);
    EXPECT_EQ(build.rim, 8);
    EXPECT_EQ(build.rear_rim, 10101);
}

// Each toggle flips its flag and returns the message for the new state.
TEST(Toggles, MessagesFollowTheNewState) {
    VehicleBuild build;
    EXPECT_EQ(toggleRollCage(build), "ARCEAU ÉQUIPÉ");
    EXPECT_TRUE(build.roll_cage);
    EXPECT_EQ(toggleRollCage(build), "ARCEAU RETIRÉ");
    EXPECT_FALSE(build.roll_cage);
    EXPECT_EQ(toggleHeadlights(build), "PHARES ALLUMÉS");
    EXPECT_TRUE(build.headlights);
    EXPECT_EQ(toggleHeadlights(build), "PHARES ÉTEINTS");
    EXPECT_FALSE(build.headlights);
}

// A slot's kind counts only when the item exists and belongs to that slot. Out-of-range slots give
// kind 0 and no item. The weight adds +5 and −110 to give −105, while the misplaced kit and the
// unknown id add nothing.
TEST(BuildLookups, SlotKindAndWeight) {
    VehicleBuild build;
    build.cosmetic[0] = 100001;  // paint, +5
    build.cosmetic[9] = 109003;  // seat, -110
    build.cosmetic[3] = 104002;  // a kit in the roof slot is not fitted
    build.cosmetic[5] = 123456;  // no such item
    build.cosmetic[6] = 106011;  // wheelie bar piece
    EXPECT_EQ(slotKind(build, 0), 1);
    EXPECT_EQ(slotKind(build, 3), 0);
    EXPECT_EQ(slotKind(build, 5), 0);
    EXPECT_EQ(slotKind(build, 6), 11);
    EXPECT_EQ(slotKind(build, -1), 0);
    EXPECT_EQ(slotItem(build, 16), nullptr);
    EXPECT_DOUBLE_EQ(cosmeticWeightLb(build), -105.0);
    EXPECT_EQ(itemById(0), nullptr);
}

} // namespace
} // namespace korvane
