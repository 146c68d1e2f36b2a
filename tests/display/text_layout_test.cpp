// Every screen, list and pop-up at the two window sizes the game is played
// at, with the toolkit's text audit on: no text may leave its box, its
// panel, its card or the 1280 × 720 layout. Set KORVANE_SHOT_DIR to keep a
// picture of each screen for a look.
#include "app/ui_font.h"
#include "game_window.h"
#include "render/cosmetic_catalogue.h"
#include "screens/customization_lists.h"
#include "screens/garage_menu.h"
#include "screens/showroom_list.h"
#include "storage/saved_configurations.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

using namespace korvane;
using namespace korvane::test;

namespace {

// One window size a TextLayout test runs at.
struct WindowSize {
    int width;
    int height;
};

// One line for each overflow: the text, the box it was drawn in, and the container it left.
std::string describe(const std::vector<TextOverflow>& overflows)
{
    std::ostringstream out;
    for (const TextOverflow& o : overflows)
        out << "  \"" << o.text << "\" at (" << o.extent.x << ", " << o.extent.y << ", " << o.extent.width << ", "
            << o.extent.height << ") leaves (" << o.container.x << ", " << o.container.y << ", " << o.container.width
            << ", " << o.container.height << ")\n";
    return out.str();
}

// Each test gets its own temporary data folder and App, started at the parameter's window size.
class TextLayout : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override
    {
        const WindowSize size = GetParam();
        // Written before the App is built, so initialise reads this size.
        writeFile(dir.str("data/settings.ini"), "width=" + std::to_string(size.width) + "\nheight=" +
                                                     std::to_string(size.height) + "\nfps=0\nvsync=0\n");
        LaunchOptions o;
        o.dataDir = dir.str("data");
        o.assetsDir = kAssets;
        o.noAudio = true;
        app = std::make_unique<App>(std::move(o));
        app->initialise();
        // Fails early if the app did not start at the requested size.
        ASSERT_EQ(app->renderTarget().width(), size.width);
        // Adds the active build's car to the garage when it is not there yet.
        if (!app->activeCarOwned()) app->addCarToGarage(catalogueIndexOf(app->activeBuild()));
        app->setTextAudit(true);
        // For example "-1280.png", so the two sizes keep separate pictures.
        suffix = "-" + std::to_string(size.width) + ".png";
    }

    // One drawn frame; what it drew must stay inside its boxes.
    void check(const std::string& what, const char* shotName = nullptr)
    {
        // Events are polled before each drawn frame.
        app->window()->pollEvents();
        app->drawFrame();
        ++frames;
        if (!app->textOverflows().empty()) {
            ADD_FAILURE() << what << " at " << GetParam().width << " x " << GetParam().height << ":\n"
                          << describe(app->textOverflows());
        }
        // Cleared after each frame so every check reports only what its own frame overflowed.
        app->clearTextOverflows();
        if (shotName) {
            // Sends batched quads to the window before the screenshot is taken.
            app->renderer()->flush();
            // Pictures are kept only when KORVANE_SHOT_DIR is set.
            if (const char* folder = std::getenv("KORVANE_SHOT_DIR"))
                exportImagePng(app->window()->screenshot(),
                               (std::filesystem::path(folder) / (shotName + suffix)).string());
        }
    }

    // The page of the list that shows the entry with the widest name, and
    // the one with the widest origin when that is another page.
    void checkListPages(const std::string& what)
    {
        CustomizationState& c = app->customization();
        const std::vector<int> list = app->customizationEntries();
        // An empty list still draws one frame.
        if (list.empty()) {
            check(what + ", empty");
            return;
        }
        int shownPage = -1;
        // Pass 0 measures the entry names, pass 1 their origin labels, both at size 14.
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t widest = 0;
            // -1 lets the first entry win even if it measures 0. The strict > keeps the earliest
            // of equally wide entries.
            float width = -1;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string text =
                    pass == 0 ? entryName(c.list_kind, list[i]) : entrySourceLabel(c.list_kind, list[i]);
                const float w = app->font().measure(text, 14);
                if (w > width) {
                    width = w;
                    widest = i;
                }
            }
            // shownPage starts at -1, so pass 0 always draws. Pass 1 draws only when its widest
            // entry is on another page, so two widest entries on one page give a single frame.
            if (int(widest) / kPickerCardsPerPage == shownPage) continue;
            c.page = int(widest) / kPickerCardsPerPage;
            c.selection = list[widest];
            shownPage = c.page;
            check(what + (pass == 0 ? ", widest name" : ", widest origin"));
        }
    }

    TempDir dir;
    std::unique_ptr<App> app;
    std::string suffix;
    int frames = 0;
};

} // namespace

TEST_P(TextLayout, MenuLayersAndPopupsKeepTheirWords)
{
    app->setScreen(Screen::Menu);
    check("main menu", "menu");
    app->openSettingsLayer();
    check("settings layer", "parametres");
    app->openVolumePage();
    check("volume page", "volumes");
    app->cancelVolumePage();
    // A 200-byte failure message of 'W', a wide glyph, tests the status line's clipping.
    app->statusLine().fail(std::string(200, 'W'));
    check("settings layer with a long message");
    app->requestDisplayChange();
    // requestDisplayChange must leave a confirmation pending, or the next frame would not show it.
    ASSERT_TRUE(app->confirmationPending());
    check("display confirmation", "confirmation");
    app->revertDisplayChange();
    app->statusLine().clear();
    // Reverted and reset, so the later screens see no pending display change or unsaved edits.
    app->settingsEditing() = app->settings();

    app->setScreen(Screen::Garage);
    app->popups().power_bench = true;
    check("power bench", "banc");
    app->popups().power_bench = false;
    app->popups().sound = true;
    check("sound pop-up", "sons");
    app->popups().sound = false;

    app->startFreeDrive();
    check("free drive", "mode-libre");
    app->setScreen(Screen::Menu);
    // The number of frames drawn is recorded as a property of the test result.
    RecordProperty("frames", frames);
}

TEST_P(TextLayout, ShowroomEveryPageAndItsMessages)
{
    app->openShowroom(true);
    ShowroomState& s = app->showroom();
    const std::vector<int> list = app->showroomList();
    // More than 60 entries, so there are several pages.
    ASSERT_GT(list.size(), 60u);
    // The first and last pages of the catalogue, and the pages of the
    // widest names at the cards' size and at the fact panel's; on each, the
    // widest name in the fact panel.
    const auto widestAt = [&](float size) {
        // Returns the index of the widest name at the given size. max_element keeps the first of
        // equal maxima.
        return std::size_t(std::max_element(list.begin(), list.end(), [&](int a, int b) {
                               return app->font().measure(std::string(vehicleRecord(a).name), size) <
                                      app->font().measure(std::string(vehicleRecord(b).name), size);
                           }) - list.begin());
    };
    // First page, last page, and the pages of the widest name at card size 14 and panel size 19.
    std::vector<std::size_t> pages{0, (list.size() - 1) / kShowroomCardsPerPage,
                                   widestAt(14) / kShowroomCardsPerPage, widestAt(19) / kShowroomCardsPerPage};
    std::sort(pages.begin(), pages.end());
    // Sorted and made unique so each page is drawn once, for example {0, 5, 2, 5} becomes {0, 2,
    // 5}.
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    for (const std::size_t page : pages) {
        const std::size_t first = page * kShowroomCardsPerPage;
        // Clamped to the list's size for a last page that is only partly full.
        const std::size_t end = std::min(list.size(), first + kShowroomCardsPerPage);
        std::size_t widest = first;
        // Picks the widest name at size 19 on this page, so the fact panel shows it.
        for (std::size_t i = first; i < end; ++i)
            if (app->font().measure(std::string(vehicleRecord(list[i]).name), 19) >
                app->font().measure(std::string(vehicleRecord(list[widest]).name), 19))
                widest = i;
        s.page = int(page);
        s.selected = list[widest];
        // Only the first page keeps a picture.
        check("showroom page " + std::to_string(page + 1), page == 0 ? "showroom" : nullptr);
    }
    // The 26-byte name that fits the fact panel's line stays whole.
    s.selected = -1;
    for (int index : list)
        if (vehicleRecord(index).name == std::string_view("1969 Ford Mustang Boss 429")) s.selected = index;
    // Stops here if no entry has that name.
    ASSERT_GE(s.selected, 0);
    // The page is the name's position in the list divided by the cards per page.
    s.page = int(std::find(list.begin(), list.end(), s.selected) - list.begin()) / kShowroomCardsPerPage;
    check("showroom, Mustang Boss 429", "showroom-mustang");
    // A line fits when it measures at most 257 units at size 19.
    const auto fits = [&](std::string_view line) { return app->uiTextWidth(std::string(line), 19) <= 257; };
    // An empty second part means the name stays on one line.
    EXPECT_TRUE(splitShowroomName("1969 Ford Mustang Boss 429", fits).second.empty());
    EXPECT_FALSE(splitShowroomName("1963 Chevrolet Corvette Sting Ray — cabriolet (Keldoravine)", fits).second.empty());

    // The 80-byte search runs past its box's width: clipped, with the caret.
    s.search = std::string(80, 'W');
    s.search_focus = true;
    check("showroom with an 80-byte search", "showroom-recherche");
    s.search = "zzzzzz";
    check("showroom with nothing found", "showroom-vide");
    s.search.clear();
    s.search_focus = false;
    app->statusLine().fail(std::string(300, 'W'));
    check("showroom with a long message");
    app->statusLine().clear();

    app->switchShowroomView(true);
    check("showroom, garage view", "mes-voitures");
    // Asks about removing the active car, which is certain to be in the garage.
    s.pending_removal = catalogueIndexOf(app->activeBuild());
    check("removal question", "retirer");
    s.pending_removal = -1;
}

TEST_P(TextLayout, GarageEveryPageAndItem)
{
    app->setScreen(Screen::Garage);
    GarageMenuState& g = app->garageMenu();
    // Every item of pages 0..8. Only item 0 of each page keeps a picture.
    for (int page = 0; page <= 8; ++page) {
        g.page = page;
        const int n = int(garageMenuPage(page).size());
        for (int item = 0; item < n; ++item) {
            g.selection = item;
            check("garage page " + std::to_string(page) + " item " + std::to_string(item),
                  item == 0 ? ("garage-" + std::to_string(page)).c_str() : nullptr);
        }
    }
    g.page = 0;
    g.selection = 0;
    app->statusLine().fail(std::string(300, 'W'));
    check("garage with a long message");
    app->statusLine().clear();
    g.hide_interface = true;
    check("garage photo mode", "garage-photo");
    g.hide_interface = false;

    app->openPosture();
    check("posture", "posture");
    app->openSuspension();
    // Long success messages are set here as well as failures.
    app->statusLine().succeed(std::string(300, 'W'));
    check("suspension", "suspension");
    app->openTransmission();
    app->statusLine().succeed(std::string(300, 'W'));
    check("transmission", "transmission");
    app->statusLine().clear();
}

TEST_P(TextLayout, CustomizationEveryListAndItsWidestEntries)
{
    app->openCustomization();
    app->setScreen(Screen::Customization);
    app->customization().opened_from_garage = false;
    check("customization, no list", "customisation");
    for (int group : {0, 1, 2, 3, 4, 5, 7, 8}) {
        // Only the Channel tabs open a list here. Other tabs are skipped.
        const std::vector<GroupTab> tabs = pickerTabs(group, false, false);
        for (const GroupTab& tab : tabs) {
            if (tab.target != TabTarget::Channel) continue;
            app->openCustomizationGroup(group, tab.value);
            checkListPages("group " + std::to_string(group) + " channel " + std::to_string(tab.value));
        }
    }
    app->openCustomizationGroup(kTyreSmokeGroup, -1);
    checkListPages("rims");
    for (int slot = 0; slot < kCosmeticSlotCount; ++slot) {
        app->openCosmeticSlot(slot);
        checkListPages("cosmetic slot " + std::to_string(slot));
    }
    CustomizationState& c = app->customization();
    // A 40-byte focused search with replace_on_type set.
    c.search = std::string(40, 'W');
    c.search_focus = true;
    c.replace_on_type = true;
    check("customization with a 40-byte search", "customisation-recherche");
    c.search.clear();
    c.search_focus = false;
    app->statusLine().fail(std::string(300, 'W'));
    check("customization with a long message");
    app->statusLine().clear();

    // Each list as the garage opens it, locked to it.
    for (int page = 0; page <= 8; ++page) {
        // Only cosmetic-slot and customization-group items open a list. The other kinds are
        // skipped.
        for (const GarageMenuItem& item : garageMenuPage(page)) {
            if (item.kind == GarageAction::CosmeticSlot) app->openCosmeticSlot(item.a);
            else if (item.kind == GarageAction::CustomizationGroup) app->openCustomizationGroup(item.a, item.b);
            else continue;
            // Set after opening, so the frame draws the list as opened from the garage.
            app->customization().opened_from_garage = true;
            check("from the garage: " + std::string(item.label));
        }
    }
}

TEST_P(TextLayout, SavedConfigurationsWithLongNames)
{
    app->openSavedConfigurations();
    check("saved configurations, none", "configurations-vide");
    SavedConfigurationsState& s = app->savedConfigurations();
    // Seven saves: even i (0, 2, 4, 6) gives four French names with accents and guillemets, odd i
    // gives three of 40 'W'.
    for (int i = 0; i < 7; ++i) {
        s.name = i % 2 ? std::string(40, 'W') : "Préparation « été » n° " + std::to_string(i);
        app->saveConfiguration(false);
    }
    // The name box stays open with a 40-byte name in it.
    s.name = std::string(40, 'W');
    s.name_entry = true;
    check("saved configurations, long names", "configurations");
    s.page = 1;
    app->statusLine().fail(std::string(300, 'W'));
    check("saved configurations, second page");
    app->statusLine().clear();
}

// Each test runs at 1280 × 720 and 960 × 540, named "1280x720" and "960x540".
INSTANTIATE_TEST_SUITE_P(WindowSizes, TextLayout, testing::Values(WindowSize{1280, 720}, WindowSize{960, 540}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

namespace {

// The way text was drawn before: every glyph from one atlas made at 64
// pixels, shrunk by bilinear sampling to the size shown.
struct LegacyText {
    // The texture is made from this atlas's image.
    FontAtlas atlas;
    Texture texture;

    void draw(Renderer& r, const std::string& text, Vec2 at, float size)
    {
        // With a 64-pixel atlas, size 16 gives scale 0.25.
        const float scale = size / atlas.baseSize;
        float pen = at.x;
        // No increment here: nextCodePoint moves i past each code point it reads.
        for (std::size_t i = 0; i < text.size();) {
            const GlyphInfo& g = atlas.glyphFor(nextCodePoint(text, i));
            // Glyphs with no source width draw nothing but still move the pen.
            if (g.source.width > 0)
                r.drawTexture(texture, g.source,
                              Rect{pen + g.offsetX * scale, at.y + g.offsetY * scale, g.source.width * scale,
                                   g.source.height * scale});
            pen += g.advance * scale;
        }
    }
};

} // namespace

// build/art-review/text-before-after.png: the worst small texts of the
// screens, as drawn before (shrunk from 64 px) and now, in a 1280 × 720 and
// a 960 × 540 window; shown three times enlarged.
TEST(TextReview, BeforeAndAfterSheet)
{
    TempDir dir;
    writeFile(dir.str("data/settings.ini"), "width=1280\nheight=720\nfps=0\nvsync=0\n");
    LaunchOptions o;
    o.dataDir = dir.str("data");
    o.assetsDir = kAssets;
    o.noAudio = true;
    App app(std::move(o));
    app.initialise();
    Renderer& r = *app.renderer();
    const auto bytes = readBinaryFile(kAssets + "/ui.ttf");
    ASSERT_TRUE(bytes);
    // Built from the same font bytes, size and code points as the game's own font.
    auto atlas = buildFontAtlas(*bytes, kUiFontBaseSize, kUiFontCodePoints);
    ASSERT_TRUE(atlas);
    LegacyText legacy{std::move(*atlas), Texture()};
    // Made from the atlas after it was moved into legacy, so its image is the one kept.
    legacy.texture = Texture(legacy.atlas.image, TextureFilter::Bilinear);

    struct Case {
        const char* text;
        float size;
    };
    const Case cases[] = {
        {"ORIGINAL  KELDORAVINE  VORNICK", 7},
        {"8-Bit   Over and Six   Aigle — variante Keldoravine", 9},
        {"Moteur d'origine   Koenigsegg Jesko - V8 5.0T", 9},
        {"PUISSANCE  AVEC NOS  POIDS  GRIP  V. THÉORIQUE", 12},
        {"Personnalisez l'apparence de votre voiture.", 12},
        {"2015 Dodge Challenger SRT Hellcat   707 HP", 14},
        {"G : DÉMARRER | Z : GAZ   « l’été… » œ Œ €", 15},
    };
    // Four 400-wide cells side by side, before and after at each size. The sheet is 1600 × (18 + 7
    // × 26) = 1600 × 200.
    constexpr int kCellW = 400, kRowH = 26, kTitleH = 18;
    const int rows = int(std::size(cases));
    Image sheet = blankImage(4 * kCellW, kTitleH + rows * kRowH, Color{10, 15, 23, 255});
    const WindowSize sizes[] = {{1280, 720}, {960, 540}};
    for (int s = 0; s < 2; ++s) {
        SettingsRecord settings = app.settings();
        settings.width = sizes[s].width;
        settings.height = sizes[s].height;
        // Switches the window so layoutZoom gives that size's zoom.
        ASSERT_TRUE(app.applyDisplaySettings(settings));
        const float zoom = app.layoutZoom();
        for (int after = 0; after < 2; ++after) {
            RenderTarget target(kCellW, kTitleH + rows * kRowH);
            r.beginTarget(target);
            r.clear(Color{10, 15, 23, 255});
            char title[64];
            std::snprintf(title, sizeof title, "%s, %i x %i", after ? "APRES" : "AVANT", sizes[s].width,
                          sizes[s].height);
            app.font().draw(r, title, Vec2{4, 2}, 13, 0, kAccent);
            // Under the zoom, sizes in layout units come out at the pixel size this window gives
            // them.
            r.beginCamera(Camera2D{Vec2{4, float(kTitleH)}, Vec2{}, 0, zoom});
            for (int i = 0; i < rows; ++i) {
                // Divided by the zoom so rows stay 26 pixels apart at either size.
                const Vec2 at{0, (float(i) * kRowH + 6) / zoom};
                if (after) app.uiText(cases[i].text, at.x, at.y, cases[i].size, kWhite);
                else legacy.draw(r, cases[i].text, at, cases[i].size);
            }
            r.endCamera();
            r.flush();
            const Image cell = target.readPixels();
            for (int y = 0; y < cell.height; ++y)
                for (int x = 0; x < cell.width; ++x) sheet.setPixel((2 * s + after) * kCellW + x, y, cell.pixel(x, y));
            r.endTarget();
        }
    }
    // Three times larger, texel for texel, so the strokes can be counted.
    Image large = blankImage(sheet.width * 3, sheet.height * 3, kBlack);
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x) large.setPixel(x, y, sheet.pixel(x / 3, y / 3));
    // The folder is made first, so the PNG has somewhere to go.
    std::filesystem::create_directories(std::string(KORVANE_BUILD_DIR) + "/art-review");
    EXPECT_TRUE(exportImagePng(large, std::string(KORVANE_BUILD_DIR) + "/art-review/text-before-after.png"));
}
