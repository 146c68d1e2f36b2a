// The customization screen drawn in a real window: the picker's cards and
// selection, the preview car fitted in its box, the statistics panel, and a
// preview that is composed and derived again only when it changes.
#include "app/app.h"
#include "game_window.h"
#include "render/ui_tables.h"
#include "temp_dir.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace korvane;
using namespace korvane::test;

namespace {

// 1280 × 720 window and render target, so window pixels are layout units.
class CustomizationScreen : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        app->openCustomization();
        ASSERT_EQ(app->screen(), Screen::Customization);
    }
};

} // namespace

TEST_F(CustomizationScreen, PaintListShowsSixCardsTheSelectionAndThePreviewCar)
{
    app->openCosmeticSlot(0);
    frame();
    frame();
    const Image paint = shot("customization-paint.png");
    const int selected = app->customization().selection;
    const int first = app->customization().page * kPickerCardsPerPage;
    const std::vector<int>& list = app->customizationEntries();
    const int at = entryIndex(list, selected) - first;
    ASSERT_GE(at, 0);
    ASSERT_LT(at, kPickerCardsPerPage);
    // The highlighted card: white outline, lighter fill; the others dark.
    const int x = 38 + 202 * at;
    EXPECT_EQ(paint.pixel(x + 1, 600), kWhite);
    EXPECT_TRUE(near(paint.pixel(x + 5, 640), Color{48, 62, 67, 255}, 4)) << paint.pixel(x + 5, 640);
    const int other = at == 0 ? 1 : 0;
    EXPECT_TRUE(near(paint.pixel(38 + 202 * other + 5, 640), Color{28, 32, 41, 255}, 4));
    // Every card carries an icon in its box.
    for (int i = 0; i < kPickerCardsPerPage; ++i) {
        const Color c = paint.pixel(38 + 202 * i + 96, 572);
        EXPECT_FALSE(near(c, Color{28, 32, 41, 255}, 4) || near(c, Color{48, 62, 67, 255}, 4)) << "card " << i;
    }
    // Statistics panel fill and its accent strip.
    EXPECT_TRUE(near(paint.pixel(1240, 470), Color{8, 10, 15, 255}, 8)) << paint.pixel(1240, 470);
    EXPECT_EQ(paint.pixel(1100, 115), kAccent);

    // Another paint highlighted: the preview car changes colour, the panel
    // and the backdrop around it do not.
    const int target = list[std::size_t(first + (at + 1) % kPickerCardsPerPage)];
    app->customization().selection = target;
    frame();
    const Image other1 = shot("customization-paint-other.png");
    const Rect previewBox{475 - 421, 463 - 270, 842, 270};
    EXPECT_GT(differing(paint, other1, previewBox, 60), 2000);
    // (The names only: a paint weighs 5 lb more than none, and the line
    // under the gain says whether the entry is fitted.)
    EXPECT_EQ(differing(paint, other1, Rect{956, 114, 292, 80}, 10), 0);
}

TEST_F(CustomizationScreen, PreviewIsComposedAndDerivedOnlyWhenTheBuildChanges)
{
    app->openCustomizationGroup(0, -1);
    frame();
    const int derivations = app->customizationPreviewDerivations();
    const std::string key = app->renderCache().single_key;
    const unsigned texture = app->renderCache().single.id();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(app->customizationPreviewDerivations(), derivations);
    EXPECT_EQ(app->renderCache().single.id(), texture);

    // A part changes the drivetrain but not the body texture.
    const std::vector<int>& list = app->customizationEntries();
    app->customization().selection = list.back();
    frame();
    frame();
    EXPECT_EQ(app->customizationPreviewDerivations(), derivations + 1);
    EXPECT_EQ(app->renderCache().single_key, key);

    // A paint changes the body: one new texture, then none per frame.
    app->openCosmeticSlot(0);
    app->customization().selection = app->customizationEntries().back();
    frame();
    const unsigned painted = app->renderCache().single.id();
    EXPECT_NE(app->renderCache().single_key, key);
    frame();
    frame();
    EXPECT_EQ(app->renderCache().single.id(), painted);
}

TEST_F(CustomizationScreen, RimListDrawsWheelsOnTheCardsAndClassButtons)
{
    app->openCustomizationGroup(1, -1);
    ASSERT_EQ(app->customization().list_kind, ListKind::Rim);
    frame();
    frame();
    const Image rims = shot("customization-rims.png");
    // The wheel icon centred in (x + 65, 546, 62, 52): its middle is not the card fill.
    for (int i = 0; i < kPickerCardsPerPage; ++i) {
        const Color c = rims.pixel(38 + 202 * i + 96, 572);
        EXPECT_FALSE(near(c, Color{28, 32, 41, 255}, 4) || near(c, Color{48, 62, 67, 255}, 4)) << "card " << i;
    }
    // Class "4 DRAG" through its button.
    click(38 + 172 * 4 + 80, 514);
    EXPECT_EQ(app->customization().rim_class, 4);
    for (int id : app->customizationEntries()) EXPECT_EQ(rimClassOfRim(id), 4);
    frame();
    shot("customization-rims-drag.png");
}

TEST_F(CustomizationScreen, PartGroupAndMaximumPreparation)
{
    app->openCustomizationGroup(0, -1);
    frame();
    frame();
    shot("customization-engines.png");
    click(38 + 72, 668 + 18);  // "PRÉPA MAX"
    EXPECT_EQ(app->statusLine().text(), "PRÉPA MAX ENREGISTRÉE");
    EXPECT_TRUE(app->customization().descending);
    frame();
    const Image max = shot("customization-prepa-max.png");
    // The status bar between the cards and the bottom row.
    EXPECT_EQ(max.pixel(1270, 657), (Color{10, 15, 23, 255}));
    click(198 + 72, 668 + 18);  // "BASE"
    EXPECT_EQ(app->statusLine().text(), "PIÈCES D'ORIGINE");
    frame();
    shot("customization-base.png");
}

TEST_F(CustomizationScreen, GroupCardsWithoutAPicker)
{
    frame();
    frame();
    const Image cards = shot("customization-groups.png");
    // Each group card: its fill at the edge, its icon in the middle.
    for (int i = 0; i < kBottomGroupCount; ++i) {
        EXPECT_TRUE(near(cards.pixel(38 + 202 * i + 3, 541), Color{28, 32, 41, 255}, 4)) << "card " << i;
        EXPECT_FALSE(near(cards.pixel(38 + 202 * i + 96, 580), Color{28, 32, 41, 255}, 4)) << "card " << i;
    }
    click(38 + 202 * 2 + 96, 580);  // the NOS card opens its group
    EXPECT_TRUE(app->customization().picker_open);
    EXPECT_EQ(app->customization().group, 2);
    EXPECT_EQ(app->customization().channel, int(PartSlot::Nos));
}

TEST_F(CustomizationScreen, StillLayersMatchTheBackdropVeilBandsAndPanelDrawnInOrder)
{
    frame();
    frame();
    const Image screen = shot("customization-background.png");
    // The same layers drawn the plain way: sprite with its tint, the veil,
    // the bands and the panel fill, over the frame's dark ink.
    RenderTarget target(1280, 720);
    Renderer& r = *app->renderer();
    r.beginTarget(target);
    r.clear(kDarkInk);
    app->drawSprite(customizationBackdropSprite(app->activeBuild().content_source, 0), Rect{0, 0, 1280, 720},
                    Color{118, 122, 133, 255}, 0.45f);
    r.fillRect(Rect{0, 0, 1280, 111}, Color{9, 13, 19, 230});
    r.fillRect(Rect{0, 491, 1280, 229}, Color{9, 13, 19, 242});
    r.fillRect(Rect{956, 114, 292, 374}, Color{8, 10, 15, 242});
    r.endTarget();
    r.flush();
    const Image plain = target.readPixels();
    // Spots no widget, text or car covers: backdrop, both bands, the panel.
    for (const Vec2 p : {Vec2{930, 300}, Vec2{20, 300}, Vec2{620, 10}, Vec2{460, 60}, Vec2{1270, 600},
                         Vec2{1100, 480}, Vec2{1240, 200}}) {
        const Color a = screen.pixel(int(p.x), int(p.y)), b = plain.pixel(int(p.x), int(p.y));
        EXPECT_TRUE(near(a, b, 2)) << p.x << "," << p.y << ": " << a << " vs " << b;
    }
    // "DÉCOR" turns to the next backdrop: the still layers follow.
    click(732 + 56, 668 + 18);
    EXPECT_EQ(app->customization().backdrop, 1);
    frame();
    const Image next = shot("customization-backdrop-1.png");
    EXPECT_GT(differing(screen, next, Rect{0, 200, 40, 280}, 20), 200);
}

TEST_F(CustomizationScreen, GarageListShowsItsReducedForm)
{
    app->setScreen(Screen::Garage);
    app->openCustomizationGroup(1, 10);  // "FUMÉE DES PNEUS"
    frame();
    frame();
    const Image locked = shot("customization-garage-tyres.png");
    // The search field runs to x 936; no tool row.
    EXPECT_TRUE(near(locked.pixel(900, 95), Color{35, 40, 49, 255}, 2)) << locked.pixel(900, 95);
    // One tab, "PNEUS", primary, 220 wide.
    EXPECT_EQ(locked.pixel(200, 116), kAccent);
    EXPECT_FALSE(near(locked.pixel(300, 116), kAccent, 10));
    // The one "< RETOUR", in the picker's bottom row, takes the player back
    // to the garage.
    click(837 + 90, 668 + 18);
    EXPECT_EQ(app->screen(), Screen::Garage);
}
