/*
 * Tests the car compositor and the code around it. A fixture installs its own sprite-table set,
 * whose records all point into one blank 1000 × 500 page. Each test paints body and layer pixels,
 * sets build slots, composes, and reads pixels back in body-canvas coordinates. The fixture saves
 * the globally installed tables first and restores them afterwards, because compose() installs its
 * own set globally. Later tests cover item support, the build-text cache key and both texture
 * caches, exhaust outlet placement, and car posture with wheel placement.
 */
#include "render/compositor.h"

#include "render/body_geometry.h"
#include "render/car_texture_cache.h"
#include "render/item_support.h"
#include "render/piece_tables.h"
#include "render/sprite_tables.h"
#include "sim/drive.h"
#include "vehicle/drivetrain.h"
#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace korvane {
namespace {

// Page id shared by every SpriteRecord the fixture writes and by the key under which compose()
// hands page_ to the compositor; both must use the same value for the art to be found.
constexpr int kPage = 2000;
// Row index in the per-model tables and the car of the fixture's build, so rows written at kModel
// are the ones the compositor reads.
constexpr int kModel = 3;

// Unpacks a colour stored as 0xRRGGBBAA, red in the top byte, for example 0x11223344 → {0x11,
// 0x22, 0x33, 0x44}.
Color rgba(std::uint32_t v) { return Color{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }

// Synthetic art: one content page and a table set that points into it.
// The installed tables are put back after each test.
class SyntheticCar : public ::testing::Test {
protected:
    // Runs before each test: it saves the global tables, starts from a fully transparent page, and
    // gives the model a body record.
    void SetUp() override
    {
        // Copied before anything is installed, so TearDown can put back whatever the process had.
        saved_ = spriteTables();
        page_ = blankImage(1000, 500, kTransparent);
        // The body occupies the page's top-left 220 × 70.
        set(kTableBody, kModel, SpriteRecord{kPage, 0, 0, 220, 70, 0, 0, 220, 70});
        // The body record and every later set() call use row kModel, so the build must name that
        // model.
        build_.car = kModel;
        build_.content_source = 0;
    }
    // compose() installs tables_ globally, so without this restore one test's art would leak into
    // the next.
    void TearDown() override { installSpriteTables(saved_); }

    // Writes a row of table variant 0 in the fixture's private set; nothing changes globally until
    // compose() installs it.
    void set(int table, int row, SpriteRecord record) { tables_.table(table, 0)[std::size_t(row)] = record; }
    // A full 220 × 70 layer at page row `slot` · 70 (slot 1..5).
    SpriteRecord layer(int slot) { return SpriteRecord{kPage, 0, 70 * slot, 220, 70, 0, 0, 220, 70}; }
    // Layer slot s takes page rows 70·s to 70·s + 69, so y is offset by 70·s. Slot 0 is the body,
    // which body() writes directly.
    void paintLayer(int slot, int x, int y, Color c) { page_.setPixel(x, 70 * slot + y, c); }
    void body(int x, int y, Color c) { page_.setPixel(x, y, c); }

    // Reinstalls the tables and recopies page_ on every call, so set() and paint calls made
    // between two compose() calls in one test take effect.
    Image compose()
    {
        installSpriteTables(tables_);
        pages_ = {{kPage, page_}};
        return composeCar(pages_, build_);
    }
    // Body-canvas pixel of the composed car.
    static Color at(const Image& car, int x, int y) { return car.pixel(x + kBodyInCarX, y + kBodyInCarY); }

    // Tables installed before the test started, restored in TearDown.
    SpriteTables saved_;
    // The test's own table set, edited through set() and installed by compose().
    SpriteTables tables_;
    Image page_;
    // Page map handed to composeCar; compose() rebuilds it from page_ each time.
    std::map<int, Image> pages_;
    VehicleBuild build_;
};

// The car canvas is 225 × 138, and body pixel (0, 0) lands at (3, 66). Its left and upper
// neighbours stay transparent, so nothing outside the body record is filled.
TEST_F(SyntheticCar, ComposesOntoTheCarCanvasAtThreeSixtySix)
{
    body(0, 0, Color{200, 0, 0, 255});
    const Image car = compose();
    ASSERT_EQ(car.width, 225);
    ASSERT_EQ(car.height, 138);
    EXPECT_EQ(car.pixel(3, 66), (Color{200, 0, 0, 255}));
    EXPECT_EQ(car.pixel(2, 66).a, 0);
    EXPECT_EQ(car.pixel(3, 65).a, 0);
}

// A key colour matches within a squared channel distance of at most 1. One unit off in one channel
// gives 1 and matches. Two units in one channel give 4, and one unit in two channels give 2;
// neither matches. Paint 100003 is expected to draw from paint palette index 2.
TEST_F(SyntheticCar, PaintReplacesOnlyKeyColoursWithinOneUnit)
{
    const PaintPalette& key = keyPalette();
    const Color k4 = rgba(key[4]);
    body(10, 60, k4);
    body(11, 60, Color{k4.r, std::uint8_t(k4.g + 1), k4.b, 255});   // one unit off: still key 4
    body(12, 60, Color{k4.r, std::uint8_t(k4.g + 2), k4.b, 255});   // distance 4: not a key colour
    body(13, 60, Color{std::uint8_t(k4.r + 1), k4.g, std::uint8_t(k4.b + 1), 255});  // distance 2
    body(14, 60, Color{200, 10, 10, 255});
    body(15, 60, rgba(key[0]));  // white
    // Slot 0 holds the paint.
    build_.cosmetic[0] = 100003;
    const Image car = compose();
    const PaintPalette& paint = paintPalettes(0)[2];
    EXPECT_EQ(at(car, 10, 60), rgba(paint[4]));
    EXPECT_EQ(at(car, 11, 60), rgba(paint[4]));
    EXPECT_EQ(at(car, 12, 60), (Color{k4.r, std::uint8_t(k4.g + 2), k4.b, 255}));
    EXPECT_EQ(at(car, 13, 60), (Color{std::uint8_t(k4.r + 1), k4.g, std::uint8_t(k4.b + 1), 255}));
    EXPECT_EQ(at(car, 14, 60), (Color{200, 10, 10, 255}));
    EXPECT_EQ(at(car, 15, 60), rgba(paint[0]));
}

// Kind 1, the empty id, an id with no item, and a livery id placed in the paint slot all leave
// every key colour exactly as drawn.
TEST_F(SyntheticCar, PaintKindOneAndUnknownPaintKeepTheKeyColours)
{
    const PaintPalette& key = keyPalette();
    for (int i = 0; i < kPaletteColourCount; ++i) body(20 + i, 50, rgba(key[std::size_t(i)]));
    for (int paintId : {100001, 0, 100999, 101005 /* a livery in the paint slot */}) {
        build_.cosmetic[0] = paintId;
        const Image car = compose();
        for (int i = 0; i < kPaletteColourCount; ++i)
            EXPECT_EQ(at(car, 20 + i, 50), rgba(key[std::size_t(i)])) << paintId << " colour " << i;
    }
}

// The livery colour is scaled by a shade taken from the key pixel, with truncation and a clamp at
// 255. White scales by 3: 100·3 = 300 → 255, and 50·3 = 150. The other key colour scales by
// 163/255: 100·163/255 = 63.9 → 63, and 50·163/255 = 31.96 → 31.
TEST_F(SyntheticCar, LiveryIsShadedByThePixelBeforePainting)
{
    const PaintPalette& key = keyPalette();
    body(20, 20, rgba(key[0]));      // white: shade 3
    body(21, 20, rgba(key[4]));      // 0A2376: shade 163/255
    body(22, 20, Color{90, 90, 90, 255});  // not a key colour: no livery
    for (int x = 20; x <= 22; ++x) paintLayer(1, x, 20, Color{100, 50, 0, 255});
    set(kTableLivery, 5, layer(1));
    // Livery 101005 is kind 5, which is why the layer sits in livery row 5.
    build_.cosmetic[1] = 101005;
    const Image car = compose();
    EXPECT_EQ(at(car, 20, 20), (Color{255, 150, 0, 255}));
    EXPECT_EQ(at(car, 21, 20), (Color{63, 31, 0, 255}));
    EXPECT_EQ(at(car, 22, 20), (Color{90, 90, 90, 255}));
}

// A pixel is tinted only if it lies above row 49, has every channel under 40 and is not opaque.
// The expected result is the truncated midpoint of the pixel and the opaque tint: (10+14)/2 = 12,
// (10+25)/2 = 17, (10+65)/2 = 37 and (128+255)/2 = 191.
TEST_F(SyntheticCar, GlassTintOnlyOnDarkTranslucentPixelsAboveRowFortyNine)
{
    body(30, 10, Color{10, 10, 10, 128});
    body(31, 10, Color{50, 10, 10, 128});   // a channel at 40 or more
    body(32, 10, Color{10, 10, 10, 255});   // opaque
    body(30, 49, Color{10, 10, 10, 128});   // below the window rows
    build_.cosmetic[12] = 112002;           // midnight blue (14, 25, 65)
    const Image car = compose();
    EXPECT_EQ(at(car, 30, 10), (Color{12, 17, 37, 191}));
    EXPECT_EQ(at(car, 31, 10), (Color{50, 10, 10, 128}));
    EXPECT_EQ(at(car, 32, 10), (Color{10, 10, 10, 255}));
    EXPECT_EQ(at(car, 30, 49), (Color{10, 10, 10, 128}));

    // An empty glass slot leaves the translucent pixel untouched.
    build_.cosmetic[12] = 0;
    EXPECT_EQ(at(compose(), 30, 10), (Color{10, 10, 10, 128}));
}

TEST_F(SyntheticCar, SeatAndCageShowOnlyThroughTheWindows)
{
    // Glass at (40, 10), solid body at (41, 10); the cage covers both.
    body(40, 10, Color{0, 0, 0, 0});
    // The cage layer is drawn only where the body is fully transparent. The solid red body pixel
    // hides it, while the glass pixel shows it.
    body(41, 10, Color{200, 0, 0, 255});
    paintLayer(2, 40, 10, Color{0, 200, 0, 255});
    paintLayer(2, 41, 10, Color{0, 200, 0, 255});
    set(kTableRollCage, kModel, layer(2));
    build_.roll_cage = true;
    const Image car = compose();
    EXPECT_EQ(at(car, 40, 10), (Color{0, 200, 0, 255}));
    EXPECT_EQ(at(car, 41, 10), (Color{200, 0, 0, 255}));
    // With no cage fitted, the glass pixel keeps its zero alpha.
    build_.roll_cage = false;
    EXPECT_EQ(at(compose(), 40, 10).a, 0);
}

// The delete kit applies both bumper masks and erases body pixels only where the mask alpha is
// above 128. The 128-alpha mask pixel at x = 190 and the unmasked middle keep the body colour.
TEST_F(SyntheticCar, DeleteKitErasesBothBumpersAndDrawsNoPiece)
{
    const Color k2 = rgba(keyPalette()[2]);
    for (int x = 0; x < 220; ++x) body(x, 50, k2);
    for (int x = 200; x < 220; ++x) paintLayer(1, x, 50, Color{255, 255, 255, 255});  // front mask
    paintLayer(1, 190, 50, Color{255, 255, 255, 128});                                 // not above 128
    for (int x = 0; x < 10; ++x) paintLayer(2, x, 50, Color{255, 255, 255, 200});     // rear mask
    set(kTableFrontKitMask, kModel, layer(1));
    set(kTableRearKitMask, kModel, layer(2));
    // Slot 4 is the full kit; kind 2 is the delete kit.
    build_.cosmetic[4] = 104002;
    const Image car = compose();
    EXPECT_EQ(at(car, 210, 50), kTransparent);
    EXPECT_EQ(at(car, 5, 50), kTransparent);
    EXPECT_EQ(at(car, 190, 50), k2);
    EXPECT_EQ(at(car, 100, 50), k2);
}

// A front piece erases the stock front through the front mask and then draws its own art. The rear
// mask is left alone.
TEST_F(SyntheticCar, FrontPieceReplacesOnlyTheFront)
{
    const PaintPalette& key = keyPalette();
    for (int x = 0; x < 220; ++x) body(x, 50, rgba(key[2]));
    for (int x = 200; x < 220; ++x) paintLayer(1, x, 50, kWhite);
    for (int x = 0; x < 10; ++x) paintLayer(2, x, 50, kWhite);
    for (int x = 205; x < 220; ++x) paintLayer(3, x, 50, rgba(key[6]));  // Rocketbunny front piece
    set(kTableFrontKitMask, kModel, layer(1));
    set(kTableRearKitMask, kModel, layer(2));
    set(kitPieceTable(3, 0), kModel, layer(3));

    // Slot 5 holds the front piece; kind 3 draws from kitPieceTable(3, 0).
    build_.cosmetic[5] = 105003;
    Image car = compose();
    EXPECT_EQ(at(car, 202, 50), kTransparent);   // stock front erased
    EXPECT_EQ(at(car, 210, 50), rgba(key[6]));   // piece drawn
    EXPECT_EQ(at(car, 5, 50), rgba(key[2]));     // rear untouched

    // With the delete kit as the full kit, the front piece still wins at the front.
    build_.cosmetic[4] = 104002;
    // The delete kit still erases the rear. At the front, the piece is drawn over the erased area.
    car = compose();
    EXPECT_EQ(at(car, 210, 50), rgba(key[6]));
    EXPECT_EQ(at(car, 5, 50), kTransparent);

    // A piece without art for the model leaves the stock bumper alone.
    set(kitPieceTable(3, 0), kModel, kEmptySprite);
    // The mask is applied only when the piece has art for the model, so an empty sprite keeps the
    // stock bumper.
    build_.cosmetic[4] = 0;
    car = compose();
    EXPECT_EQ(at(car, 210, 50), rgba(key[2]));
}

TEST_F(SyntheticCar, WingIsPaintedButItsGlassIsNotTinted)
{
    const PaintPalette& key = keyPalette();
    paintLayer(1, 20, 5, rgba(key[3]));
    paintLayer(1, 21, 5, Color{10, 10, 10, 128});
    set(wingTable(1), kModel, layer(1));
    // Paint, wing kind 1 and a glass tint are all set. The wing's dark translucent pixel at row 5
    // would be tinted on the body, so an unchanged result shows the tint pass skips wing art.
    build_.cosmetic[0] = 100003;
    build_.cosmetic[2] = 102001;
    build_.cosmetic[12] = 112002;
    const Image car = compose();
    EXPECT_EQ(at(car, 20, 5), rgba(paintPalettes(0)[2][3]));
    EXPECT_EQ(at(car, 21, 5), (Color{10, 10, 10, 128}));
}

// One headlight case. expectedR is the red that identifies which variant layer ended up at the
// probe pixel.
struct LightCase {
    bool headlights;
    int frontPiece;  // slot 5 id
    int fullKit;     // slot 4 id
    int expectedR;   // red of the light pixel; -1: no light layer
};

// Adds GetParam() to the fixture, so each LightCase runs with fresh tables and page.
class HeadlightVariants : public SyntheticCar, public ::testing::WithParamInterface<LightCase> {};

TEST_P(HeadlightVariants, KitsWithOwnLightsOverrideTheSwitch)
{
    // Each variant layer gets its own red at (100, 30), so the composed pixel shows which variant
    // was drawn.
    const int variantRed[kHeadlightVariantCount] = {10, 200, 70, 0, 120};
    for (int v = 0; v < kHeadlightVariantCount; ++v) {
        if (v == int(HeadlightVariant::FrontKit11)) continue;  // the empty sprite for every model
        paintLayer(1 + v, 100, 30, Color{std::uint8_t(variantRed[v]), 0, 0, 255});
        set(kTableHeadlightFirst + v, kModel, layer(1 + v));
    }
    // GetParam() is read only after the art is painted, so every case starts from the same layers.
    const LightCase c = GetParam();
    build_.headlights = c.headlights;
    build_.cosmetic[5] = c.frontPiece;
    build_.cosmetic[4] = c.fullKit;
    const Color px = at(compose(), 100, 30);
    if (c.expectedR < 0) {
        EXPECT_EQ(px.a, 0);
    } else {
        EXPECT_EQ(px, (Color{std::uint8_t(c.expectedR), 0, 0, 255}));
    }
}

// The cases mean the following. The switch alone picks variant 0 (off) or 1 (on). Front piece 7
// forces variant 2 whatever the switch says. Front piece 11 draws no light. Full kit 12 forces
// variant 4 with the switch off. A front piece without its own lights (kind 3) overrides full kit
// 12 and falls back to the switch.
INSTANTIATE_TEST_SUITE_P(Compositor, HeadlightVariants,
                         ::testing::Values(LightCase{false, 0, 0, 10}, LightCase{true, 0, 0, 200},
                                           LightCase{true, 105007, 0, 70}, LightCase{false, 105007, 0, 70},
                                           LightCase{true, 105011, 0, -1}, LightCase{false, 0, 104012, 120},
                                           LightCase{true, 105003, 104012, 200}));

// Stock gives variant 0. Rear pieces 7 and 12 give variants 1 and 2. Full kit 12 alone gives
// variant 2. A rear piece without its own lights (kind 3) overrides full kit 7 and returns to
// variant 0.
TEST_F(SyntheticCar, TaillightVariantFollowsTheRearKit)
{
    const int red[kTaillightVariantCount] = {30, 40, 50};
    for (int v = 0; v < kTaillightVariantCount; ++v) {
        paintLayer(1 + v, 2, 30, Color{std::uint8_t(red[v]), 0, 0, 255});
        set(kTableTaillightFirst + v, kModel, layer(1 + v));
    }
    // red is the expected red channel, which names the taillight variant drawn.
    struct Case { int rearPiece, fullKit, red; };
    for (Case c : {Case{0, 0, 30}, Case{106007, 0, 40}, Case{106012, 0, 50}, Case{0, 104012, 50}, Case{106003, 104007, 30}}) {
        build_.cosmetic[6] = c.rearPiece;
        build_.cosmetic[4] = c.fullKit;
        EXPECT_EQ(at(compose(), 2, 30).r, c.red) << c.rearPiece << " " << c.fullKit;
    }
}

// switchOn is the headlight switch. tintId goes to slot 13 for headlights and slot 14 for
// taillights, bulbId goes to slot 15, and expected is the colour at the probe pixel.
struct TintCase {
    bool headlight;
    bool switchOn;
    int tintId;
    int bulbId;
    Color expected;
};

class LightTint : public SyntheticCar, public ::testing::WithParamInterface<TintCase> {};

// The art goes into the variant the switch selects: headlight variant 1 when on, 0 when off, and
// taillight variant 0.
TEST_P(LightTint, BulbThenTintPerPixel)
{
    const TintCase c = GetParam();
    const int table = c.headlight ? kTableHeadlightFirst + (c.switchOn ? 1 : 0) : kTableTaillightFirst;
    paintLayer(1, 100, 30, Color{200, 100, 50, 255});
    set(table, kModel, layer(1));
    build_.headlights = c.switchOn;
    build_.cosmetic[c.headlight ? 13 : 14] = c.tintId;
    build_.cosmetic[15] = c.bulbId;
    EXPECT_EQ(at(compose(), 100, 30), c.expected);
}

// The bulb is applied first and the tint second. The HID bulb turns (200, 100, 50) into (130, 85,
// 50), and the 40 % darkening then gives 130·0.6 = 78, 85·0.6 = 51 and 50·0.6 = 30. The taillight
// tint darkens by 20 %, giving 160, 80, 40, and the bulb is ignored there.
INSTANTIATE_TEST_SUITE_P(
    Compositor, LightTint,
    ::testing::Values(TintCase{true, true, 0, 0, Color{200, 100, 50, 255}},
                      TintCase{true, true, 113002, 0, Color{120, 60, 30, 255}},       // 40 % darker
                      TintCase{true, true, 113004, 0, Color{200, 88, 9, 255}},        // yellow film
                      TintCase{true, true, 0, 115002, Color{130, 85, 50, 255}},       // HID bulb
                      TintCase{true, false, 0, 115002, Color{200, 100, 50, 255}},     // bulb needs the switch
                      TintCase{true, true, 113002, 115002, Color{78, 51, 30, 255}},   // bulb, then tint
                      TintCase{true, true, 0, 115003, Color{200, 88, 20, 255}},       // 3000k bulb
                      TintCase{false, true, 114001, 115002, Color{160, 80, 40, 255}}, // taillight: no bulb
                      TintCase{false, true, 113004, 0, Color{200, 100, 50, 255}}));   // no filter on taillights

// Each item is a single pixel with a pivot. The expected canvas position is the floored body
// anchor plus a fixed (65, 124). Roof item 103005 reads roof row 5, and accessory 110001 reads
// accessory row 1.
TEST_F(SyntheticCar, RoofItemAndAccessorySitOnTheirAnchors)
{
    const BodyAnchors& a = bodyAnchors(0, kModel);
    // Roof item: one pixel at its canvas pivot; front accessory likewise.
    page_.setPixel(500, 300, Color{1, 2, 3, 255});
    page_.setPixel(510, 300, Color{4, 5, 6, 255});
    tables_.table(kTableRoofItem, 0)[5] = SpriteRecord{kPage, 500, 300, 1, 2, 60, 45, 120, 90};
    tables_.table(kTableFrontAccessory, 0)[1] = SpriteRecord{kPage, 510, 300, 1, 2, 12, 13, 24, 24};
    build_.cosmetic[3] = 103005;
    build_.cosmetic[10] = 110001;
    const Image car = compose();
    EXPECT_EQ(car.pixel(int(std::floor(a.roof.x)) + 65, int(std::floor(a.roof.y)) + 124), (Color{1, 2, 3, 255}));
    EXPECT_EQ(car.pixel(int(std::floor(a.front_accessory.x)) + 65, int(std::floor(a.front_accessory.y)) + 124),
              (Color{4, 5, 6, 255}));
}

// ---- Item support --------------------------------------------------------------

TEST_F(SyntheticCar, ItemSupportFollowsTheArtOfTheModel)
{
    set(wingTable(1), kModel, layer(1));
    set(kitPieceTable(3, 0), kModel, layer(1));
    set(kitPieceTable(3, 2), kModel, layer(1));
    set(kitPieceTable(1, 0), kModel, layer(1));
    set(kitPieceTable(1, 1), kModel, layer(1));
    set(kitPieceTable(1, 2), kModel, layer(1));
    // itemSupport reads the installed tables, and compose() is never called here, so the set is
    // installed directly. The second car has no per-model rows at all.
    installSpriteTables(tables_);
    VehicleBuild other = build_;
    other.car = kModel + 1;

    // The second value of ItemSupport is expected true only for kit 104003, whose model has front
    // and side art but no rear. Slot-wide items such as paint or seats, unknown ids, the empty id
    // and the delete kit are supported on either car.
    struct Case { const VehicleBuild* b; int id; ItemSupport expected; };
    const Case cases[] = {
        {&build_, 0, {true, false}},        {&build_, 999999, {true, false}},
        {&build_, 102001, {true, false}},   {&other, 102001, {false, false}},
        {&build_, 102002, {false, false}},  // wing kind without art
        {&build_, 104002, {true, false}},   {&other, 104002, {true, false}},  // delete kit
        {&other, 105002, {true, false}},
        {&build_, 104003, {true, true}},    // front and side only
        {&build_, 104001, {true, false}},   // all three pieces
        {&other, 104001, {false, false}},
        {&build_, 105003, {true, false}},   {&build_, 106003, {false, false}},
        {&build_, 107003, {true, false}},   {&other, 107003, {false, false}},
        {&other, 100003, {true, false}},    {&other, 109003, {true, false}},  // no per-model art
    };
    for (const Case& c : cases) EXPECT_EQ(itemSupport(*c.b, c.id), c.expected) << c.id << " car " << c.b->car;
}

// ---- Cache ------------------------------------------------------------------------

TEST(BuildText, JoinsTheTwentyKeyedFields)
{
    // The key joins twenty fields with colons: car first, headlights fourth, then all sixteen
    // cosmetic slots. Roll cage and content source flip together between the two checks, so the
    // test does not fix their order.
    VehicleBuild b;
    b.car = 3;
    b.headlights = true;
    b.cosmetic[0] = 100005;
    b.rim = 10100;         // not part of the key
    b.part[9] = 9001;      // nor are parts
    EXPECT_EQ(buildText(b), "3:0:0:1:100005:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0");
    b.roll_cage = true;
    b.content_source = 1;
    b.cosmetic[15] = 115002;
    EXPECT_EQ(buildText(b), "3:1:1:1:100005:0:0:0:0:0:0:0:0:0:0:0:0:0:0:115002");
}

// Minimal texture: id 0 means no texture. The uploads counter starts every real upload at 1, so
// each texture is valid and distinct.
struct FakeTexture {
    int id = 0;
    bool valid() const { return id != 0; }
};

// The shared map keeps 16 entries and evicts the smallest key as a string, not the oldest. "10:"
// sorts first because '0' is below ':', so car 1's arrival evicts car 10, and car 2 survives. The
// flush callback runs once, before the eviction.
TEST(CarTextureCache, SharedMapEvictsTheSmallestKeyAfterFlushing)
{
    CarTextureCache<FakeTexture> cache;
    int uploads = 0;
    int flushes = 0;
    auto upload = [&](const Image& image) {
        EXPECT_EQ(image.width, 225);
        return FakeTexture{++uploads};
    };
    auto flush = [&] { ++flushes; };
    VehicleBuild b;
    // Cars 2..17 fill the map; the oldest entry (car 2) is not the smallest key ("10:...").
    for (int car = 2; car <= 17; ++car) {
        b.car = car;
        cachedCarTextureIn(cache, b, upload, flush);
    }
    EXPECT_EQ(cache.shared.size(), 16u);
    EXPECT_EQ(flushes, 0);
    b.car = 5;
    // Car 5 was the fourth build uploaded (cars 2, 3, 4, 5 → ids 1 to 4), and the upload count
    // stays 16.
    EXPECT_EQ(cachedCarTextureIn(cache, b, upload, flush).id, 4);  // a hit composes nothing
    EXPECT_EQ(uploads, 16);

    b.car = 1;
    cachedCarTextureIn(cache, b, upload, flush);
    EXPECT_EQ(cache.shared.size(), 16u);
    EXPECT_EQ(flushes, 1);
    b.car = 10;
    EXPECT_EQ(cache.shared.count(buildText(b)), 0u);
    b.car = 2;
    EXPECT_EQ(cache.shared.count(buildText(b)), 1u);
    b.car = 1;
    EXPECT_EQ(cache.shared.count(buildText(b)), 1u);
}

// The single-texture path composes from cache.page_images. Its alpha border keeps only pixels with
// alpha above 2: body (10, 60) lands at car (13, 126), which gives a 1 × 1 border.
TEST_F(SyntheticCar, SingleTextureIsReplacedOnlyWhenTheBuildTextChanges)
{
    body(10, 60, Color{9, 9, 9, 255});
    body(12, 61, Color{9, 9, 9, 2});  // alpha 2 is not above the border threshold
    installSpriteTables(tables_);
    pages_ = {{kPage, page_}};
    CarTextureCache<FakeTexture> cache;
    cache.page_images = &pages_;
    int uploads = 0;
    int flushes = 0;
    auto upload = [&](const Image&) { return FakeTexture{++uploads}; };
    auto flush = [&] { ++flushes; };

    EXPECT_EQ(carTextureIn(cache, build_, upload, flush).id, 1);
    EXPECT_EQ(cache.single_key, buildText(build_));
    EXPECT_EQ(cache.single_alpha_border.x, 13);
    EXPECT_EQ(cache.single_alpha_border.y, 126);
    EXPECT_EQ(cache.single_alpha_border.width, 1);
    EXPECT_EQ(cache.single_alpha_border.height, 1);

    // The rim is not in the build text, so the key matches and nothing is recomposed.
    build_.rim = 10105;  // outside the key: same texture
    EXPECT_EQ(carTextureIn(cache, build_, upload, flush).id, 1);
    build_.headlights = true;
    // The headlights are part of the key, so a new texture is composed and uploaded as id 2.
    EXPECT_EQ(carTextureIn(cache, build_, upload, flush).id, 2);
    EXPECT_EQ(flushes, 2);  // every composition flushes before the old texture goes

    // Release invalidates the single texture and clears the shared map. flush is passed in as it
    // is on every other path.
    releaseCarTextures(cache, flush);
    EXPECT_FALSE(cache.single.valid());
    EXPECT_TRUE(cache.shared.empty());
}

// ---- Exhaust outlets and posture --------------------------------------------------

TEST(ExhaustOutlets, RearStyleUsesTheRearAnchor)
{
    // Style 0 mounts one outlet at the rear anchor, pointing backwards along −x.
    VehicleBuild b;  // model 0: rear exhaust anchor (-35.5, -2), the stub behind its bumper
    const ExhaustOutlets e = exhaustOutlets(b, 0, 2.0);
    EXPECT_EQ(e.style, 0);
    EXPECT_EQ(e.count, 1);
    EXPECT_FALSE(e.over_body);
    EXPECT_DOUBLE_EQ(e.base_x, -13.5);
    EXPECT_DOUBLE_EQ(e.base_y, -4.0);
    EXPECT_DOUBLE_EQ(e.outlet[0].x, 30.0);
    EXPECT_DOUBLE_EQ(e.outlet[0].y, 57.5);
    EXPECT_DOUBLE_EQ(e.outlet[0].dir_x, -1.0);
    EXPECT_DOUBLE_EQ(e.outlet[0].dir_y, 0.0);
    // Unfilled outlets keep their defaults.
    EXPECT_DOUBLE_EQ(e.outlet[1].x, 0.0);
    EXPECT_DOUBLE_EQ(e.outlet[1].dir_x, -1.0);
}

// Style 34 is side-mounted, so it uses the side anchor and draws over the body with two outlets.
// The second outlet is angled up and back.
TEST(ExhaustOutlets, SideFlaggedStyleUsesTheSideAnchorOverTheBody)
{
    VehicleBuild b;  // model 0: side exhaust anchor (0, 6)
    const ExhaustOutlets e = exhaustOutlets(b, 34, 0.0);
    EXPECT_TRUE(e.over_body);
    EXPECT_EQ(e.count, 2);
    EXPECT_DOUBLE_EQ(e.base_x, 22.0);
    EXPECT_DOUBLE_EQ(e.base_y, 2.0);
    EXPECT_DOUBLE_EQ(e.outlet[0].x, 63.5);
    EXPECT_DOUBLE_EQ(e.outlet[0].y, 8.0);
    EXPECT_DOUBLE_EQ(e.outlet[1].x, 68.5);
    EXPECT_DOUBLE_EQ(e.outlet[1].y, 4.0);
    EXPECT_NEAR(e.outlet[1].dir_x, -0.35, 1e-9);
    EXPECT_NEAR(e.outlet[1].dir_y, -0.937, 1e-9);

    // Only styles 0 to 47 are checked here. Each one lands on the side or the rear base according
    // to exhaustSideMounted.
    for (int style = 0; style < 48; ++style) {
        const ExhaustOutlets s = exhaustOutlets(b, style, 0.0);
        EXPECT_EQ(s.over_body, exhaustSideMounted(style)) << style;
        EXPECT_DOUBLE_EQ(s.base_x, s.over_body ? 22.0 : -13.5) << style;
    }
}

// Style 50 places three outlets 2 apart on the hood anchor, all pointing up (dir_y −1). The x base
// is the anchor minus the style pivot: 151 − 105 = 46, and with front kit 5, 147 − 101 = 46 again.
TEST(ExhaustOutlets, BonnetStyleSitsOnTheHoodAnchorOfTheFrontKit)
{
    VehicleBuild b;  // model 0 stock front: anchor (151, 35)
    ExhaustOutlets e = exhaustOutlets(b, 50, 1.0);
    EXPECT_TRUE(e.over_body);
    EXPECT_EQ(e.count, 3);
    EXPECT_DOUBLE_EQ(e.base_x, 105.0);
    EXPECT_DOUBLE_EQ(e.base_y, -31.0);
    const double xs[3] = {149.5, 151.5, 153.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(e.outlet[std::size_t(i)].x, xs[i]);
        EXPECT_DOUBLE_EQ(e.outlet[std::size_t(i)].y, 28.0);
        EXPECT_DOUBLE_EQ(e.outlet[std::size_t(i)].dir_y, -1.0);
    }
    // Front kit 5 moves the anchor to (147, 33).
    b.cosmetic[5] = 105005;
    e = exhaustOutlets(b, 50, 0.0);
    EXPECT_DOUBLE_EQ(e.base_x, 101.0);
    EXPECT_DOUBLE_EQ(e.base_y, -34.0);
    // Styles outside 0..50 are clamped.
    EXPECT_EQ(exhaustOutlets(b, 77, 0.0).style, 50);
    EXPECT_EQ(exhaustOutlets(b, -4, 0.0).style, 0);
}

// A default build has no front kit fitted, so its result must match exhaustOutletsFor called with
// front kit 0 for car 7.
TEST(ExhaustOutlets, WithoutABuildFrontKitZeroIsUsed)
{
    VehicleBuild b;
    b.car = 7;
    const ExhaustOutlets withBuild = exhaustOutlets(b, 49, 0.0);
    const ExhaustOutlets bare = exhaustOutletsFor(0, 7, 0, 49, 0.0);
    EXPECT_DOUBLE_EQ(withBuild.base_x, bare.base_x);
    EXPECT_DOUBLE_EQ(withBuild.base_y, bare.base_y);
    const HoodExhaustAnchor& a = hoodExhaustAnchor(0, 7, 0);
    EXPECT_DOUBLE_EQ(bare.base_x, a.x - exhaustStyle(49).pivot_x);
}

// ppm is the wheel spacing over the wheelbase: (161 − 62)/2.5 = 39.6. The pivot x is the midpoint:
// (62 + 161)/2 = 111.5. The pivot y is the CG height above the wheel centre: 58 − 0.5·39.6 = 38.2.
// Unposed, the wheel sits at its geometry point, with the extra offset (3.0) added to the axle y
// only.
TEST(Posture, LevelWithoutADriveState)
{
    const WheelGeometry g{62, 161, 58, 12.5f, 10};
    DrivetrainSpec spec;
    spec.wheelbase_m = 2.5;
    spec.cg_height_m = 0.5;
    spec.front_weight_share = 0.5;
    const CarPosture p = carPosture(g, nullptr, spec);
    EXPECT_FALSE(p.posed);
    EXPECT_NEAR(p.ppm, 39.6, 1e-9);
    EXPECT_NEAR(p.px, 111.5, 1e-9);
    EXPECT_NEAR(p.py, 38.2, 1e-9);
    const WheelPlacement w = placeWheel(p, g, 161, true, 3.0);
    EXPECT_DOUBLE_EQ(w.ax, 161.0);
    EXPECT_DOUBLE_EQ(w.ay, 61.0);
    EXPECT_DOUBLE_EQ(w.cx, 161.0);
    EXPECT_DOUBLE_EQ(w.cy, 58.0);
}

// The axle point is rotated about the pivot and then lowered by heave·ppm. The wheel centre's y
// comes from its own lift, and its x slides along the tilted body by dy/cos·sin. The cosine is
// floored at 0.1, so the 1.5 and 1.56 rad cases (cos ≈ 0.071 and 0.011) divide by 0.1.
TEST(Posture, WheelsSlideAlongTheTiltedBodyWithCosineFlooredAtOneTenth)
{
    const WheelGeometry g{62, 161, 58, 12.5f, 10};
    DrivetrainSpec spec;
    spec.wheelbase_m = 2.5;
    spec.cg_height_m = 0.5;
    spec.front_weight_share = 0.5;
    for (double theta : {0.0, 0.2, -0.3, 1.5, 1.56}) {
        DriveState state;
        state.pitch_rad = theta;
        state.heave_m = 0.02;
        state.front_lift_m = 0.05;
        state.rear_lift_m = 0.01;
        const CarPosture p = carPosture(g, &state, spec);
        ASSERT_TRUE(p.posed);
        const WheelPlacement w = placeWheel(p, g, 161, true, 2.0);
        const double dx = 161 - 111.5;
        const double dy = 2.0 + 58 - 38.2;
        const double ax = 111.5 + std::cos(theta) * dx + std::sin(theta) * dy;
        const double ay = 38.2 - std::sin(theta) * dx + std::cos(theta) * dy - 0.02 * 39.6;
        const double cy = 58 - 0.05 * 39.6;
        const double c = std::cos(theta) < 0.1 ? 0.1 : std::cos(theta);
        EXPECT_NEAR(w.ax, ax, 1e-9) << theta;
        EXPECT_NEAR(w.ay, ay, 1e-9) << theta;
        EXPECT_NEAR(w.cy, cy, 1e-9) << theta;
        EXPECT_NEAR(w.cx, ax + (cy - ay) / c * std::sin(theta), 1e-9) << theta;
        // The rear wheel uses its own lift.
        EXPECT_NEAR(placeWheel(p, g, 62, false, 2.0).cy, 58 - 0.01 * 39.6, 1e-9);
    }
}

} // namespace
} // namespace korvane
