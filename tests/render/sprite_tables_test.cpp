// The sprite record rules, the table lookups and their copies, the table
// file, and the generated asset folder the game loads.
#include "render/sprite_tables.h"

#include "process.h"
#include "render/ui_art.h"
#include "temp_dir.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace korvane;
using namespace korvane::test;

namespace {

// Both the loaded-asset suite and the generator test read this folder, so the asset target must
// have been built before they run. The build must define KORVANE_BUILD_DIR as something a
// std::string can be built from.
const std::string kAssets = std::string(KORVANE_BUILD_DIR) + "/assets";

// Tables whose every record names its own table, copy and row, so a lookup
// shows where it read from.
SpriteTables taggedTables()
{
    // Every row of every copy of every table gets page 2000 + copy, x = table index and y = row
    // index. A later lookup can therefore be read back to tell which copy, table and row it came
    // from. The 1 × 2 size keeps each record non-empty, and the table's own canvas keeps it
    // acceptable to the decoder.
    SpriteTables tables;
    for (int t = 0; t < kSpriteTableCount; ++t) {
        const SpriteTableInfo& info = spriteTableInfo(t);
        for (int copy = 0; copy < info.copies; ++copy) {
            // table() hands back writable rows for that table and copy, already sized from the
            // registry (191 rows for the body table, for example).
            auto rows = tables.table(t, copy);
            for (std::size_t r = 0; r < rows.size(); ++r)
                rows[r] = SpriteRecord{2000 + copy, t, int(r), 1, 2, 0, 0, info.canvasW, info.canvasH};
        }
    }
    return tables;
}

// Installs tables for one test and restores the previous set afterwards.
class InstalledTables {
public:
    // The member initializer takes the snapshot before the body installs the new set, so the
    // previous tables are saved rather than the replacement. Because restoring happens in the
    // destructor, it also runs when an ASSERT returns early from a test.
    explicit InstalledTables(SpriteTables tables) : saved_(spriteTables()) { installSpriteTables(std::move(tables)); }
    // Putting the snapshot back here means one test's installed tables never leak into the next,
    // including the empty set some tests install on purpose.
    ~InstalledTables() { installSpriteTables(std::move(saved_)); }

private:
    // A full copy of whatever set was installed when this object was made.
    SpriteTables saved_;
};

} // namespace

// The cases fit a product rule: 0 × 5 = 0 and 1 × 1 = 1 are empty, while 2 × 1 = 2 and even −2 ×
// −1 = 2 are not. hasSprite must be the exact negation of isEmptySprite for every case.
TEST(SpriteRecord, BelowTwoTexelsIsTheEmptySprite)
{
    const struct {
        int w, h;
        bool empty;
    } cases[] = {{1, 1, true}, {2, 1, false}, {1, 2, false}, {0, 5, true}, {5, 0, true}, {0, 0, true}, {-2, -1, false}};
    for (const auto& c : cases) {
        // Only the size varies; page, source and canvas are fixed, so nothing but w and h can
        // decide emptiness.
        const SpriteRecord r{2001, 0, 0, c.w, c.h, 0, 0, 220, 70};
        EXPECT_EQ(isEmptySprite(r), c.empty) << c.w << " x " << c.h;
        EXPECT_EQ(hasSprite(r), !c.empty) << c.w << " x " << c.h;
    }
    EXPECT_TRUE(isEmptySprite(kEmptySprite));
    // The empty sprite is one specific record: a 1 × 1 picture at (1275, 850) on page 2001 with a
    // 220 × 70 canvas. The fixed-place tests below depend on that texel's position.
    EXPECT_EQ(kEmptySprite, (SpriteRecord{2001, 1275, 850, 1, 1, 0, 0, 220, 70}));
}

// Pins copies, row count and canvas size for each named table. The decoder checks canvases against
// these values, and the lookups bound rows by them.
TEST(SpriteTables, RegistryHoldsEveryTableWithItsRowsAndCopies)
{
    const struct {
        int table, copies, rows, w, h;
    } cases[] = {
        {kTableBody, 3, 191, 220, 70},         {kTableFrontKitMask, 3, 191, 220, 70},
        {kTableRearKitMask, 3, 191, 220, 70},  {kTableRollCage, 3, 191, 220, 70},
        {kTableLivery, 3, 187, 220, 70},       {kTableSeat, 3, 27, 32, 32},
        {kTableRoofItem, 3, 35, 120, 90},      {kTableFrontAccessory, 3, 12, 24, 24},
        {kTableBrake, 3, 24, 62, 62},          {kTableTyre, 3, 40, 62, 62},
        {kTableRim, 3, 521, 62, 62},           {kTableLegacyRim, 1, 43, 62, 62},
        {kTableRimShine, 2, 54, 62, 62},       {kTableRimOverlay, 2, 4, 50, 50},
        {kTableLugNut, 3, 11, 2, 2},           {kTableExhaustTip, 3, 51, 140, 71},
        {kTableTyreTexture, 1, 40, 62, 62},    {kTableNitrousBottle, 1, 8, 124, 124},
        {kTableCosmeticIconFirst + 0, 3, 109, 124, 124}, {kTableCosmeticIconFirst + 1, 3, 187, 124, 124},
        {kTableCosmeticIconFirst + 2, 3, 28, 124, 123},  {kTableCosmeticIconFirst + 3, 3, 13, 124, 124},
        {kTableCosmeticIconFirst + 4, 3, 24, 124, 124},  {kTableCosmeticIconFirst + 5, 3, 12, 124, 124},
        {kTableCosmeticIconFirst + 6, 3, 11, 124, 124},  {kTableCosmeticIconFirst + 7, 3, 4, 124, 124},
        {kTableCosmeticIconFirst + 8, 3, 11, 124, 124},  {kTablePartIconFirst + 0, 1, 20, 124, 124},
        {kTablePartIconFirst + 1, 1, 24, 124, 124},      {kTablePartIconFirst + 2, 1, 27, 164, 164},
        {kTablePartIconFirst + 3, 1, 10, 124, 124},      {kTablePartIconFirst + 4, 1, 8, 124, 124},
        {kTablePartIconFirst + 5, 1, 22, 164, 164},      {kTablePartIconFirst + 6, 1, 14, 124, 124},
        {kTablePartIconFirst + 7, 1, 9, 124, 124},       {kTablePartIconFirst + 8, 1, 51, 124, 124},
        {kTablePartIconFirst + 9, 1, 10, 120, 90},
    };
    for (const auto& c : cases) {
        const SpriteTableInfo& info = spriteTableInfo(c.table);
        EXPECT_EQ(info.copies, c.copies) << info.name;
        EXPECT_EQ(info.rows, c.rows) << info.name;
        EXPECT_EQ(info.canvasW, c.w) << info.name;
        EXPECT_EQ(info.canvasH, c.h) << info.name;
    }
    // Kit-piece tables have one row per model, just like the body table.
    for (int t = kTableKitPieceFirst; t < kTableKitPieceFirst + kKitPieceTableCount; ++t)
        EXPECT_EQ(spriteTableInfo(t).rows, kModelCount);
    // This walks kHeadlightVariantCount + kTaillightVariantCount tables counted from
    // kTableHeadlightFirst. It therefore reaches the taillight tables only if they sit directly
    // after the headlight ones.
    for (int v = 0; v < kHeadlightVariantCount + kTaillightVariantCount; ++v)
        EXPECT_EQ(spriteTableInfo(kTableHeadlightFirst + v).rows, kModelCount);
    // Loops over all tables use this count, so adding a table means updating this number as well
    // as the registry cases.
    EXPECT_EQ(kSpriteTableCount, 99);
}

TEST(SpriteTables, KitPiecesExistOnlyForTheirKinds)
{
    // One set of kinds per piece index 0–2. Kind 2 is absent from every set.
    const std::set<int> kinds[3] = {{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 3, 5, 6, 7, 9, 10, 11, 12},
                                    {1, 3, 4, 6, 7, 8, 12}};
    std::set<int> tables;
    for (int piece = 0; piece < 3; ++piece) {
        for (int kind = -1; kind <= 14; ++kind) {
            const bool expected = kinds[piece].count(kind) > 0;
            // The three content sources must agree on whether a piece exists; only the copy they
            // read may differ.
            for (int cs : {0, 1, 2})
                EXPECT_EQ(kitPieceSprite(cs, kind, piece).has_value(), expected)
                    << "piece " << piece << " kind " << kind;
            if (expected) tables.insert(kitPieceTable(kind, piece));
        }
    }
    // 11 + 9 + 7 kinds over the three pieces give 27 pairs. Each pair must map to its own table,
    // with no two sharing one.
    EXPECT_EQ(tables.size(), std::size_t(kKitPieceTableCount));  // 27 distinct tables
    // The printed edge cases.
    EXPECT_FALSE(kitPieceSprite(0, 2, 0));
    EXPECT_FALSE(kitPieceSprite(0, 4, 1));
    EXPECT_FALSE(kitPieceSprite(0, 10, 2));
    // Piece 3 lies past the three pieces, so even kind 1, which all three have, yields nothing.
    EXPECT_FALSE(kitPieceSprite(0, 1, 3));
}

TEST(SpriteTables, WingsExistForKindsOneToTwentySeven)
{
    // Existence depends only on the kind; kinds −1, 0, 28 and 29 fall outside.
    for (int kind = -1; kind <= 29; ++kind)
        EXPECT_EQ(wingSprite(0, kind).has_value(), kind >= 1 && kind <= 27) << kind;
    InstalledTables installed(taggedTables());
    // Row 0's x is its table index in the tagged set, so kind k maps to kTableWingFirst + k − 1.
    // Kind 27 therefore lands on +26.
    EXPECT_EQ((*wingSprite(0, 1))[0].x, kTableWingFirst);
    EXPECT_EQ((*wingSprite(0, 27))[0].x, kTableWingFirst + 26);
}

TEST(SpriteTables, LookupsChooseTheCopyByContentSource)
{
    InstalledTables installed(taggedTables());
    // page 2000 + copy, x = table, y = row.
    const struct {
        int contentSource, threeCopy, vornickOther;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {3, 0, 1}, {-1, 0, 1}, {99, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(bodySprite(c.contentSource, 5).page, 2000 + c.threeCopy);
        EXPECT_EQ(bodySprite(c.contentSource, 5).y, 5);
        EXPECT_EQ((*kitPieceSprite(c.contentSource, 7, 1))[9].page, 2000 + c.threeCopy);
        // Row 520 is the last of the rim table's 521 rows.
        EXPECT_EQ(rimSprite(c.contentSource, 520).page, 2000 + c.threeCopy);
        EXPECT_EQ(rimShineSprite(c.contentSource, 3).page, 2000 + c.vornickOther);
        EXPECT_EQ(rimOverlaySprite(c.contentSource, 3).page, 2000 + c.vornickOther);
        // Single-copy lookups take no content source and always read copy 0, which is page 2000.
        EXPECT_EQ(legacyRimSprite(42).page, 2000);
        EXPECT_EQ(tyreTextureSprite(39).page, 2000);
    }
    // Each entry checks that a lookup reads from its expected table and row, using the x = table
    // and y = row tags. Variant and group lookups are offsets from a first table: FrontKit12
    // headlights at +4, RearKit7 taillights at +1, the Tint icons at +8 and the Common part icons
    // at +9.
    const struct {
        const SpriteRecord& got;
        int table, row;
    } rows[] = {
        {modelSprite(kitMaskSprites(0, 0), 4), kTableFrontKitMask, 4},
        {modelSprite(kitMaskSprites(0, 1), 4), kTableRearKitMask, 4},
        {modelSprite(rollCageSprites(0), 190), kTableRollCage, 190},
        {modelSprite(headlightSprites(0, HeadlightVariant::FrontKit12), 1), kTableHeadlightFirst + 4, 1},
        {modelSprite(taillightSprites(0, TaillightVariant::RearKit7), 1), kTableTaillightFirst + 1, 1},
        {liverySprite(0, 186), kTableLivery, 186},
        {seatSprite(0, 26), kTableSeat, 26},
        {roofItemSprite(0, 34), kTableRoofItem, 34},
        {frontAccessorySprite(0, 11), kTableFrontAccessory, 11},
        {brakeSprite(0, 23), kTableBrake, 23},
        {tyreSprite(0, 39), kTableTyre, 39},
        {lugNutSprite(0, 10), kTableLugNut, 10},
        {exhaustTipSprite(0, 50), kTableExhaustTip, 50},
        {nitrousBottleSprite(7), kTableNitrousBottle, 7},
        {cosmeticIconSprite(0, CosmeticIconGroup::Paint, 108), kTableCosmeticIconFirst, 108},
        {cosmeticIconSprite(0, CosmeticIconGroup::Tint, 10), kTableCosmeticIconFirst + 8, 10},
        {partIconSprite(PartIconGroup::Exhaust, 50), kTablePartIconFirst + 8, 50},
        {partIconSprite(PartIconGroup::Common, 0), kTablePartIconFirst + 9, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.got.x, r.table) << spriteTableInfo(r.table).name;
        EXPECT_EQ(r.got.y, r.row) << spriteTableInfo(r.table).name;
    }
}

TEST(SpriteTables, KeysOutsideATableYieldTheEmptySprite)
{
    InstalledTables installed(taggedTables());
    // Each key is −1 or exactly the table's row count, one past its last row: 191 body rows, 187
    // livery rows, 521 rims and so on. Tagged records are never empty, so an empty result proves
    // the lookup gave up rather than reading a row.
    for (const SpriteRecord* r :
         {&bodySprite(0, -1), &bodySprite(0, 191), &liverySprite(0, 187), &seatSprite(1, -1), &rimSprite(2, 521),
          &legacyRimSprite(43), &rimShineSprite(0, 54), &rimOverlaySprite(1, 4), &lugNutSprite(0, 11),
          &exhaustTipSprite(0, 51), &tyreTextureSprite(40), &nitrousBottleSprite(8),
          &cosmeticIconSprite(0, CosmeticIconGroup::HeadlightBulb, 4), &partIconSprite(PartIconGroup::Common, kCommonPartIconCount)})
        EXPECT_TRUE(isEmptySprite(*r));
    // Unknown light variants fall back to the plain ones.
    EXPECT_EQ(modelSprite(headlightSprites(0, static_cast<HeadlightVariant>(9)), 0).x, kTableHeadlightFirst);
    EXPECT_EQ(modelSprite(taillightSprites(0, static_cast<TaillightVariant>(-1)), 0).x, kTableTaillightFirst);
}

TEST(SpriteTables, NothingInstalledMeansEveryLookupIsEmpty)
{
    // A default-built set holds no art, yet the wing lookup for kind 5 still returns a value that
    // can be dereferenced. So whether a wing exists depends on its kind, not on what is installed.
    InstalledTables installed{SpriteTables{}};
    EXPECT_TRUE(isEmptySprite(bodySprite(0, 0)));
    EXPECT_TRUE(isEmptySprite((*wingSprite(2, 5))[100]));
    EXPECT_TRUE(isEmptySprite(rimSprite(1, 0)));
}

TEST(ComposeSprite, MissingPageGivesATransparentCanvasOfTheRecordSize)
{
    const std::map<int, Image> pages;
    // The canvas takes its size from canvasW × canvasH (220 × 70), not from the 40 × 20 picture,
    // and stays fully zero when page 2003 is absent.
    const Image canvas = composeSprite(pages, SpriteRecord{2003, 10, 10, 40, 20, 5, 6, 220, 70});
    ASSERT_EQ(canvas.width, 220);
    ASSERT_EQ(canvas.height, 70);
    EXPECT_TRUE(std::all_of(canvas.pixels.begin(), canvas.pixels.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ComposeSprite, CopiesTheSourceRectangleToItsOffset)
{
    Image page = blankImage(8, 6, kTransparent);
    page.setPixel(2, 1, Color{200, 10, 20, 255});
    page.setPixel(3, 2, Color{5, 6, 7, 128});
    page.setPixel(4, 1, Color{90, 90, 90, 0});  // invisible: stays transparent black
    page.setPixel(0, 0, Color{1, 2, 3, 255});   // outside the rectangle
    const std::map<int, Image> pages{{2001, page}};
    // The source rectangle is 3 × 2 at (2, 1) and is placed at (10, 4) on a 16 × 8 canvas. Page
    // (2, 1) lands on (10, 4), (3, 2) on (11, 5), and (4, 1) on (12, 4).
    const Image canvas = composeSprite(pages, SpriteRecord{2001, 2, 1, 3, 2, 10, 4, 16, 8});
    ASSERT_EQ(canvas.width, 16);
    ASSERT_EQ(canvas.height, 8);
    EXPECT_EQ(canvas.pixel(10, 4), (Color{200, 10, 20, 255}));
    EXPECT_EQ(canvas.pixel(11, 5), (Color{5, 6, 7, 128}));
    // A texel with alpha 0 comes out as kTransparent, its colour dropped.
    EXPECT_EQ(canvas.pixel(12, 4), kTransparent);
    int visible = 0;
    // Pixels are four bytes with alpha last, so bytes 3, 7, 11, … are the alpha values. Only the
    // two copied visible texels may count; the opaque (0, 0) outside the rectangle must not be
    // copied.
    for (std::size_t i = 3; i < canvas.pixels.size(); i += 4) visible += canvas.pixels[i] != 0;
    EXPECT_EQ(visible, 2);
    // The empty sprite draws nothing even when its page is there; a record
    // reaching past the page or the canvas is clipped.
    const Image empty = composeSprite(pages, SpriteRecord{2001, 0, 0, 1, 1, 0, 0, 4, 4});
    EXPECT_EQ(empty.pixel(0, 0), kTransparent);
    // A 30 × 30 picture reaches past the 8 × 6 page, and offset (14, 7) reaches past the 16 × 8
    // canvas. Only the part inside both is copied, so page (2, 1) still shows at (14, 7).
    const Image clipped = composeSprite(pages, SpriteRecord{2001, 2, 1, 30, 30, 14, 7, 16, 8});
    EXPECT_EQ(clipped.pixel(14, 7), (Color{200, 10, 20, 255}));
}

TEST(SpriteTablesFile, RoundTripsAndRejectsDamage)
{
    const SpriteTables tables = taggedTables();
    const std::vector<std::uint8_t> bytes = encodeSpriteTables(tables);
    std::string error;
    const auto decoded = decodeSpriteTables(bytes, error);
    ASSERT_TRUE(decoded) << error;
    // The round trip must give back an equal set, every copy and row included.
    EXPECT_EQ(*decoded, tables);

    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.end() - 1);
    std::vector<std::uint8_t> flipped = bytes;
    // A single bit flipped mid-file must be caught, so decoding checks more than structure and
    // lengths.
    flipped[bytes.size() / 2] ^= 0x10;
    std::vector<std::uint8_t> wrongVersion = bytes;
    // The test treats byte 8 as the version.
    wrongVersion[8] = 7;
    std::vector<std::uint8_t> wrongMagic = bytes;
    wrongMagic[0] = 'X';
    std::vector<std::uint8_t> longer = bytes;
    // Trailing bytes are refused as well, not ignored.
    longer.push_back(0);
    for (const auto* damaged : {&truncated, &flipped, &wrongVersion, &wrongMagic, &longer}) {
        error.clear();
        EXPECT_FALSE(decodeSpriteTables(*damaged, error));
        EXPECT_FALSE(error.empty());
    }
    // Empty input must fail too.
    EXPECT_FALSE(decodeSpriteTables(std::vector<std::uint8_t>{}, error));
}

TEST(SpriteTablesFile, RejectsRecordsThatCannotAddressTheirPage)
{
    const struct {
        SpriteRecord record;
        bool accepted;
    } cases[] = {
        {{2000, 0, 0, 10, 10, 0, 0, 220, 70}, true},
        {{-1, 0, 0, 10, 10, 0, 0, 220, 70}, true},     // negative page: drawn as nothing
        {{4000, 0, 0, 10, 10, 0, 0, 220, 70}, false},  // no such page
        {{4, 0, 0, 10, 10, 0, 0, 220, 70}, false},     // not an atlas number
        {{2000, -1, 0, 10, 10, 0, 0, 220, 70}, false},
        {{2000, 8190, 0, 10, 10, 0, 0, 220, 70}, false},
        {{2000, 0, 0, 10, 10, 0, 0, 62, 62}, false},   // canvas of another table
        {{2000, 0, 0, 10, 10, 211, 0, 220, 70}, false},  // past the canvas
        {{2000, 0, 0, 10, 10, 0, -1, 220, 70}, false},
        {{4000, 0, 0, 1, 1, 0, 0, 0, 0}, true},        // empty: never read
        {{2001, 1275, 850, 1, 1, 0, 0, 220, 70}, true},  // the usual empty sprite
        // An empty picture still gets its canvas from the compositor: a huge
        // one is refused, whatever the picture.
        {{2001, 0, 0, 1, 1, 0, 0, 8000, 8000}, false},
        {{2001, 0, 0, 1, 1, 0, 0, 2147483647, 2147483647}, false},
        {{2001, 0, 0, 0, 2147483647, 0, 0, 221, 70}, false},
        {{2001, 0, 0, 1, 1, 0, 0, -5, 70}, false},
        {{2001, 0, 0, 1, 1, 221, 0, 220, 70}, false},  // offset past its canvas
        {{2001, 0, 0, -1, 1, 0, 0, 220, 70}, false},
    };
    for (const auto& c : cases) {
        SpriteTables tables;
        // The body table's last copy and last row, 2 and 190, so validation must reach the very
        // end of the data.
        tables.table(kTableBody, 2)[190] = c.record;
        std::string error;
        EXPECT_EQ(decodeSpriteTables(encodeSpriteTables(tables), error).has_value(), c.accepted)
            << c.record.page << " " << c.record.x << " " << c.record.dx << ": " << error;
    }
}

TEST(SpriteTablesFile, EmptyRecordsOfSmallTablesMayKeepTheUsualEmptyCanvas)
{
    // For an empty record in the 32 × 32 seat table, a canvas of 32 × 32 or 220 × 70 passes, but
    // one more in either dimension fails.
    for (const auto& [record, accepted] : {std::pair{kEmptySprite, true},
                                           std::pair{SpriteRecord{2001, 0, 0, 1, 1, 0, 0, 32, 32}, true},
                                           std::pair{SpriteRecord{2001, 0, 0, 1, 1, 0, 0, 221, 70}, false},
                                           std::pair{SpriteRecord{2001, 0, 0, 1, 1, 0, 0, 220, 71}, false}}) {
        SpriteTables tables;
        tables.table(kTableSeat, 0)[3] = record;  // a 32 × 32 table
        std::string error;
        EXPECT_EQ(decodeSpriteTables(encodeSpriteTables(tables), error).has_value(), accepted)
            << record.canvasW << " × " << record.canvasH << ": " << error;
    }
}

TEST(SpriteTablesFile, RecordsMustLieOnTheirPagesAsLoaded)
{
    SpriteTables tables;
    // The picture spans x 90–99 and y 40–49, so it needs a page at least 100 × 50.
    tables.table(kTableBody, 1)[7] = SpriteRecord{2003, 90, 40, 10, 10, 0, 0, 220, 70};
    EXPECT_EQ(recordOutsidePages(tables, {{2003, {100, 50}}}), "");
    EXPECT_EQ(recordOutsidePages(tables, {}), "");  // page not loaded: left to the page loader
    const std::string narrow = recordOutsidePages(tables, {{2003, {99, 50}}});
    // The message must name the offending row, 7 here.
    EXPECT_NE(narrow.find("ligne 7"), std::string::npos) << narrow;
    EXPECT_NE(recordOutsidePages(tables, {{2003, {100, 49}}}), "");
}

TEST(SpriteTablesFile, LoadingFromAFolderInstallsOrFails)
{
    TempDir dir;
    std::string error;
    // Starts from an empty set, so any art found later can only have come from a load. On exit the
    // previous set is restored.
    InstalledTables keep{SpriteTables{}};
    EXPECT_FALSE(loadSpriteTables(dir.str(), error));
    EXPECT_FALSE(error.empty());

    const std::vector<std::uint8_t> bytes = encodeSpriteTables(taggedTables());
    // The file is cut short by 40 bytes, so decoding must fail.
    writeFile(dir.str(kSpriteTablesFileName), std::string(bytes.begin(), bytes.end() - 40));
    EXPECT_FALSE(loadSpriteTables(dir.str(), error));
    // The set is still the empty one, so a failed load leaves the previous tables in place.
    EXPECT_TRUE(isEmptySprite(bodySprite(0, 0)));  // a failed load installs nothing

    writeFile(dir.str(kSpriteTablesFileName), std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(loadSpriteTables(dir.str(), error)) << error;
    // Page 2001 is copy 1's tag, which shows that the full file's tables are now the installed
    // set.
    EXPECT_EQ(bodySprite(1, 3).page, 2001);
}

TEST(Pages, FileNamesFollowTheRegistry)
{
    const struct {
        int page;
        const char* name;
    } cases[] = {{0, "texture-000.png"},       {13, "texture-013.png"},   {47, "texture-047.png"},
                 {159, "texture-159.png"},     {4, ""},                    {160, ""},
                 {1000, "original-ui-00.png"}, {1001, "original-ui-01.png"}, {1002, ""},
                 {2000, "content-00.png"},     {2009, "content-09.png"},  {2010, ""},
                 {3000, "customization-00.png"}, {3001, ""},              {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(pageFileName(c.page), c.name) << c.page;
    const std::vector<int> ids = allPageIds();
    // 44 texture pages, 10 content, 1 customization and 2 interface pages make 57 ids, none
    // repeated.
    EXPECT_EQ(ids.size(), std::size_t(44 + 10 + 1 + 2));
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

// ---- The generated folder --------------------------------------------------------

class GeneratedAssets : public testing::Test {
protected:
    // Reads and decodes the files once for the whole suite into static heap objects, so they
    // outlive each test. A page that fails to decode is left out of the map, and the first test
    // then reports it by file name. If setup fails, tables_ stays null and every SetUp stops at
    // its check.
    static void SetUpTestSuite()
    {
        std::string error;
        auto bytes = readBinaryFile(kAssets + "/" + kSpriteTablesFileName);
        ASSERT_TRUE(bytes) << "generate the assets first (target korvane_assets)";
        auto decoded = decodeSpriteTables(*bytes, error);
        ASSERT_TRUE(decoded) << error;
        tables_ = new SpriteTables(std::move(*decoded));
        pages_ = new std::map<int, Image>;
        const std::vector<int> ids = allPageIds();
        auto images = decodePages(kAssets, ids);
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (images[i]) (*pages_)[ids[i]] = std::move(*images[i]);
    }
    static void TearDownTestSuite()
    {
        delete tables_;
        delete pages_;
        tables_ = nullptr;
        pages_ = nullptr;
    }
    // InstalledTables takes its tables by value, so each test installs a fresh copy, and the
    // suite's decoded set stays untouched between tests.
    void SetUp() override
    {
        ASSERT_NE(tables_, nullptr);
        installed_ = std::make_unique<InstalledTables>(*tables_);
    }
    // Destroying the guard restores whatever set was installed before this test.
    void TearDown() override { installed_.reset(); }

    static SpriteTables* tables_;
    static std::map<int, Image>* pages_;
    std::unique_ptr<InstalledTables> installed_;
};

SpriteTables* GeneratedAssets::tables_ = nullptr;
std::map<int, Image>* GeneratedAssets::pages_ = nullptr;

TEST_F(GeneratedAssets, EveryPageTheGameLoadsExistsAndFitsTheMemoryBudget)
{
    std::size_t bytes = 0;
    for (int page : allPageIds()) {
        ASSERT_TRUE(pages_->count(page)) << pageFileName(page);
        const Image& image = pages_->at(page);
        EXPECT_LE(image.width, 2048) << page;
        EXPECT_LE(image.height, 2048) << page;
        bytes += image.pixels.size();
    }
    // 200 << 20 is 209,715,200 bytes of decoded pixels in total across all pages.
    EXPECT_LT(bytes, std::size_t(200) << 20);
    for (const char* name : {"provenance.json", "ui.ttf"})
        EXPECT_TRUE(std::filesystem::exists(kAssets + "/" + name)) << name;
}

TEST_F(GeneratedAssets, EveryRecordAddressesVisibleTexelsOnItsPage)
{
    for (int t = 0; t < kSpriteTableCount; ++t) {
        const SpriteTableInfo& info = spriteTableInfo(t);
        for (int copy = 0; copy < info.copies; ++copy) {
            const auto rows = tables_->table(t, copy);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const SpriteRecord& s = rows[r];
                if (isEmptySprite(s)) continue;
                // Built only when needed; gtest evaluates a streamed message only when its check
                // fails.
                const auto where = [&] {
                    return std::string(info.name) + " copy " + std::to_string(copy) + " row " + std::to_string(r);
                };
                ASSERT_TRUE(pages_->count(s.page)) << where();
                const Image& page = pages_->at(s.page);
                ASSERT_LE(s.x + s.w, page.width) << where();
                ASSERT_LE(s.y + s.h, page.height) << where();
                bool visible = false;
                // The !visible conditions end both loops at the first texel with alpha above 0.
                for (int y = s.y; y < s.y + s.h && !visible; ++y)
                    for (int x = s.x; x < s.x + s.w && !visible; ++x) visible = page.pixel(x, y).a > 0;
                EXPECT_TRUE(visible) << where();
            }
        }
    }
}

TEST_F(GeneratedAssets, FixedPlacesHoldTheirArt)
{
    // The well backdrop: an opaque dark arch at its printed place.
    const Image& page13 = pages_->at(13);
    // The arch region is 34 × 20 texels at (158, 54), so the page must reach x 192 and y 74.
    ASSERT_GE(page13.width, 158 + 34);
    ASSERT_GE(page13.height, 54 + 20);
    int opaque = 0;
    for (int y = 54; y < 74; ++y)
        for (int x = 158; x < 192; ++x) {
            const Color c = page13.pixel(x, y);
            if (c.a == 255) {
                ++opaque;
                EXPECT_LT(std::max({c.r, c.g, c.b}), 60) << x << ", " << y;
            }
        }
    // More than 340 of the 680 texels must be opaque, and each opaque one must have every channel
    // below 60.
    EXPECT_GT(opaque, 34 * 20 / 2);
    EXPECT_EQ(page13.pixel(175, 60).a, 255);  // above the axle, inside the arch
    // The usual empty sprite's texel exists on page 2001.
    EXPECT_GT(pages_->at(2001).width, 1275);
    EXPECT_GT(pages_->at(2001).height, 850);
}

TEST_F(GeneratedAssets, CarArtKeepsClearOfTheFixedPlaces)
{
    // The fixed places are the well backdrop, the empty sprite's single texel, and every interface
    // rectangle turned into a record.
    std::vector<SpriteRecord> fixed{kWellBackdropSprite, {2001, 1275, 850, 1, 1, 0, 0, 1, 1}};
    for (const FixedRect& r : fixedInterfaceRects()) fixed.push_back({r.page, r.x, r.y, r.w, r.h, 0, 0, r.w, r.h});
    const auto overlaps = [](const SpriteRecord& a, const SpriteRecord& b) {
        // Rectangles overlap only on the same page with a shared area. Edges that merely touch do
        // not count: a at x 0 with w 10 and b at x 10 gives 10 < 10, which is false.
        return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // Only tables ordered before the nitrous-bottle table are checked. Empty records are skipped,
    // so the empty sprite on its own texel is not flagged.
    for (int t = 0; t < kTableNitrousBottle; ++t) {
        const SpriteTableInfo& info = spriteTableInfo(t);
        for (int copy = 0; copy < info.copies; ++copy)
            for (const SpriteRecord& s : tables_->table(t, copy)) {
                if (isEmptySprite(s)) continue;
                for (const SpriteRecord& f : fixed)
                    ASSERT_FALSE(overlaps(s, f)) << info.name << " at " << s.page << " (" << s.x << ", " << s.y
                                                 << ") over the fixed place (" << f.x << ", " << f.y << ")";
            }
    }
}

TEST_F(GeneratedAssets, PerModelTablesCoverNearlyEveryModel)
{
    // Each table and copy must have between low and high non-empty rows. Body art exists for all
    // 191 models in each of the three copies.
    const struct {
        int first, tables, low, high;
    } cases[] = {
        {kTableBody, 1, 191, 191},
        {kTableKitPieceFirst, kKitPieceTableCount, 186, 191},
        {kTableWingFirst, kWingKindCount, 177, 191},
        {kTableRollCage, 1, 183, 183},
        {kTableHeadlightFirst, 3, 165, 166},  // off, on, front kit 7
        {kTableHeadlightFirst + 4, 1, 165, 166},  // front kit 12
        {kTableTaillightFirst, kTaillightVariantCount, 170, 172},
    };
    for (const auto& c : cases)
        for (int t = c.first; t < c.first + c.tables; ++t)
            for (int copy = 0; copy < 3; ++copy) {
                const auto rows = tables_->table(t, copy);
                const auto present =
                    std::count_if(rows.begin(), rows.end(), [](const SpriteRecord& r) { return hasSprite(r); });
                EXPECT_GE(present, c.low) << spriteTableInfo(t).name << " copy " << copy;
                EXPECT_LE(present, c.high) << spriteTableInfo(t).name << " copy " << copy;
            }
}

TEST_F(GeneratedAssets, TheFrontKitElevenHeadlightsAreEmptyForEveryModel)
{
    // This holds for all three content sources and every model.
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m)
            EXPECT_TRUE(isEmptySprite(modelSprite(headlightSprites(cs, HeadlightVariant::FrontKit11), m))) << m;
}

TEST_F(GeneratedAssets, CardTyresMatchTheWheelTyresAndTheDrivetrainWidths)
{
    for (int style = 0; style < kTyreStyleCount; ++style) {
        const SpriteRecord& card = tyreTextureSprite(style);
        if (isEmptySprite(card)) continue;
        // Tyre cards may sit only on texture pages 1–3 or 6–9.
        EXPECT_TRUE(card.page == 1 || card.page == 2 || card.page == 3 || (card.page >= 6 && card.page <= 9))
            << style << " on page " << card.page;
        EXPECT_EQ(card.w, tyreSpriteWidth(style)) << style;
        // Same picture as the wheel tyre: nothing cropped to fit the width.
        const Image a = composeSprite(*pages_, card);
        const Image b = composeSprite(*pages_, tyreSprite(0, style));
        // Comparing the whole pixel vectors also compares canvas sizes, so card and wheel tyre
        // must compose to identical images.
        EXPECT_EQ(a.pixels, b.pixels) << style;
    }
    for (int id = 0; id < 43; ++id) {
        const SpriteRecord& rim = legacyRimSprite(id);
        if (hasSprite(rim)) {
            EXPECT_TRUE(rim.page == 2 || rim.page == 9 || rim.page == 11) << id;
        }
    }
}

TEST_F(GeneratedAssets, BodyCopiesShareArtExceptTheVariantModels)
{
    int original = 0, keldoravine = 0;
    for (int m = 0; m < kModelCount; ++m) {
        // The comparison is of records, not pictures, so a different place holding the same
        // picture still counts as a difference.
        original += !(bodySprite(1, m) == bodySprite(0, m));
        keldoravine += !(bodySprite(2, m) == bodySprite(0, m));
    }
    // Copy 1 must differ from copy 0 in exactly 10 models, and copy 2 in exactly 71.
    EXPECT_EQ(original, 10);
    EXPECT_EQ(keldoravine, 71);
}

TEST(Generator, SameInputsGiveByteIdenticalFiles)
{
    TempDir dir;
    const std::string exe = std::string(KORVANE_BUILD_DIR) + "/tools/assetgen/korvane_assetgen";
    // The generator is given an output folder and a font path on the system, so the test needs
    // that font installed.
    const ProcessResult run =
        runProcess({exe, dir.str("assets"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, {});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.str("assets"))) {
        const std::string name = entry.path().filename().string();
        const auto built = readBinaryFile(kAssets + "/" + name);
        ASSERT_TRUE(built) << name;
        // Each file the generator writes must match, byte for byte, the one the build produced.
        EXPECT_TRUE(*built == *readBinaryFile(entry.path().string())) << name;
        ++compared;
    }
    // 57 pages plus three more files make 60, so the generator must write exactly that many.
    EXPECT_EQ(compared, 44 + 10 + 1 + 2 + 3);  // pages, tables, font, manifest
}
