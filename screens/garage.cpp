// The garage: the active car in its bay under the nine-page menu from which
// every editing screen is reached, and the engine the player starts and
// revs there.
#include "app/app.h"

#include "render/cosmetic_catalogue.h"
#include "screens/customization_lists.h"
#include "screens/garage_menu.h"
#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

namespace {

// Dark ink for the selected item's label, which is drawn over the white highlight bar.
constexpr Color kSelectedInk{10, 15, 23, 255};
// The areas the words stay in.
constexpr Rect kHeaderBand{0, 0, 1280, 92};
// The two bands cover the top 92 and bottom 84 units of the layout. Each gets the calm ground fill
// and, as a TextContainer, bounds the header or footer text.
constexpr Rect kFooterBand{0, 636, 1280, 84};
// Pages with more items than this scroll: the menu shows a window of six rows and a position
// counter.
constexpr int kVisibleItems = 6;

// Half-open test: the left and top edges count as inside, the right and bottom edges do not. A row
// at x 43 with width 260 contains x 43 but not x 303.
bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

} // namespace

// Applies the toggle to the active build, then saves it. The message comes back only when the save
// worked. On a failed save the view is empty, so callers add nothing to the failure the save
// reported.
std::string_view App::toggleRollCage()
{
    // The korvane:: qualification reaches the namespace function; unqualified, the name would find
    // this member and call itself.
    const std::string_view message = korvane::toggleRollCage(activeBuild_);
    if (!saveActiveCar()) return {};
    return message;
}

std::string_view App::toggleHeadlights()
{
    const std::string_view message = korvane::toggleHeadlights(activeBuild_);
    // A failed save has said so on the status line: nothing to add to it.
    if (!saveActiveCar()) return {};
    return message;
}

// Reads this frame's keys in a fixed order: H and F11 first, then the car's shortcuts, then menu
// navigation. Every branch that opens another screen returns at once, so no later key acts on a
// screen that has already been left.
void App::garageUpdate()
{
    const Input& in = input();
    GarageMenuState& g = garageMenu_;

    // 1. Hiding the interface and the saved configurations work always.
    if (in.keyPressed(Key::H)) g.hide_interface = !g.hide_interface;
    if (in.keyPressed(Key::F11)) {
        openSavedConfigurations();
        return;
    }
    // In the photo view only H and F11 respond.
    if (g.hide_interface) return;

    // 2. The car's own keys, once there is a car.
    if (activeCarOwned() || options_.smokeTest) {
        // F1 to F6 open customization groups 0 to 5; -1 leaves the preselected part slot to the
        // group's default.
        static constexpr Key kGroupKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F6};
        for (int group = 0; group < 6; ++group) {
            if (in.keyPressed(kGroupKeys[group])) {
                openCustomizationGroup(group, -1);
                return;
            }
        }
        // F7 reopens the cosmetic slot last chosen from the menu, which garageActivate records.
        if (in.keyPressed(Key::F7)) {
            openCosmeticSlot(garageCosmeticSlot_);
            return;
        }
        if (in.keyPressed(Key::F9)) {
            openSuspension();
            return;
        }
        if (in.plainPressed(Key::P)) {
            openWorkshop();
            return;
        }
        // F8 drops the returned message, so unlike the menu item it puts no success text on the
        // status line. It does not return, so G and Ctrl+F are still read in the same frame.
        if (in.keyPressed(Key::F8)) toggleRollCage();
        if (in.plainPressed(Key::G)) {
            if (garageEngine_.running) stopGarageEngine(true);
            else startGarageEngine();
        }
        if (in.controlPressed(Key::F)) {
            openCustomizationGroup(0, -1);
            customization_.search_focus = true;
            return;
        }
    }

    // 3. The menu, wrapping at both ends.
    const int n = int(garageMenuPage(g.page).size());
    // An empty page, for example a page number outside 0..8, leaves navigation inert.
    if (n == 0) return;
    // The clamp puts a stale selection back in range before it steps. Adding n before the modulo
    // keeps Up from going negative. With n = 5, Down from 4 gives 0 and Up from 0 gives (0 + 4) %
    // 5 = 4.
    if (in.keyPressedOrRepeated(Key::Down)) g.selection = (std::clamp(g.selection, 0, n - 1) + 1) % n;
    if (in.keyPressedOrRepeated(Key::Up)) g.selection = (std::clamp(g.selection, 0, n - 1) + n - 1) % n;
    if (in.keyPressed(Key::Home)) g.selection = 0;
    if (in.keyPressed(Key::End)) g.selection = n - 1;
    if (in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter)) garageActivate();
}

// Runs the selected item's action. Enter in garageUpdate and a click in garageScene both reach it.
void App::garageActivate()
{
    GarageMenuState& g = garageMenu_;
    const auto items = garageMenuPage(g.page);
    if (g.selection < 0 || g.selection >= int(items.size())) return;
    const GarageMenuItem& item = items[std::size_t(g.selection)];
    const bool showroomItem = item.kind == GarageAction::ShowroomCatalogue || item.kind == GarageAction::ShowroomGarage;
    // Without an owned car only the two showroom items work; every other item reports why on the
    // status line and stops.
    if (!options_.smokeTest && !activeCarOwned() && !showroomItem) {
        statusLine_.fail("Choisissez une voiture dans le showroom pour la personnaliser.");
        return;
    }
    // The status line is cleared before the action runs. After a toggle, an empty line therefore
    // means the save reported no failure, which the checks below rely on.
    statusLine_.clear();
    g.hide_interface = false;
    switch (item.kind) {
    case GarageAction::OpenPage:
        // The stack keeps the page left and its selection. garageScene builds the breadcrumb from
        // it, and the new page always starts on its first item.
        g.stack.emplace_back(g.page, g.selection);
        g.page = item.a;
        g.selection = 0;
        break;
    case GarageAction::CosmeticSlot:
        // Remembered so that F7 in garageUpdate returns to this slot.
        garageCosmeticSlot_ = item.a;
        openCosmeticSlot(item.a);
        break;
    case GarageAction::CustomizationGroup: openCustomizationGroup(item.a, item.b); break;
    case GarageAction::ShowroomCatalogue: openShowroom(true); break;
    case GarageAction::ShowroomGarage: openShowroom(false); break;
    case GarageAction::Posture: openPosture(); break;
    case GarageAction::Suspension: openSuspension(); break;
    case GarageAction::Transmission: openTransmission(); break;
    case GarageAction::SoundPopup: popups_.sound = true; break;
    case GarageAction::PowerBench: popups_.power_bench = true; break;
    case GarageAction::RollCage:
        // The init-statement runs the toggle before the condition is read. A failed save leaves
        // its own message and an empty return, so success is shown only when nothing was written.
        if (const std::string_view message = toggleRollCage(); statusLine_.empty()) statusLine_.succeed(std::string(message));
        break;
    case GarageAction::Workshop: openWorkshop(); break;
    case GarageAction::Headlights:
        if (const std::string_view message = toggleHeadlights(); statusLine_.empty())
            statusLine_.succeed(std::string(message));
        break;
    }
}

// Draws the garage each frame and handles its mouse input. The ground bands and menu panel go down
// first, then the car, then the text, then the pop-ups. A click runs garageActivate from inside
// the drawing loop.
void App::garageScene()
{
    GarageMenuState& g = garageMenu_;
    const Input& in = input();
    const bool carShown = activeCarOwned() || options_.smokeTest;
    // snprintf truncates anything longer than these 96 chars.
    char text[96];

    // 1. The bay: the page's title as a watermark and the car; the photo
    // view (H) shows the car alone.
    const auto items = garageMenuPage(g.page);
    const int n = int(items.size());
    const int v = std::min(n, kVisibleItems);
    // The panel's bottom stays near y 600 and it grows upward with the rows. For n = 8 (v = 6) it
    // starts at y 292 and is 342 high, including 34 for the counter. For n = 3 it starts at y 436
    // and is 176 high.
    const Rect menuPanel{24, float(600 - 48 * v - 20), 496, float(48 * v + 20 + (n > kVisibleItems ? 34 : 12))};
    if (!g.hide_interface) {
        uiText(std::string(garagePageTitle(g.page)), 48, 125, 92, withAlpha(kWhite, 0.17f));
        // Dark ground under the words so the neon backdrop never shows
        // through them; the menu's panel goes under the car, whose tail
        // may reach over its edge.
        fillRect(kHeaderBand, kCalmGround);
        fillRect(kFooterBand, kCalmGround);
        drawPanel(menuPanel, kCalmGround);
    }
    if (carShown) drawCarFitted(activeBuild_, drivetrain_, CarBox{840, 551, 790, 330, 4.7f});
    // The photo view still draws the pop-ups, so one that is open stays on screen, then skips the
    // rest.
    if (g.hide_interface) {
        powerBenchPopup();
        soundPopup();
        return;
    }

    // 2. Breadcrumb of the pages opened, the first page left out.
    std::string crumbs = "VOITURES";
    // "VOITURES" stands for page 0, so page 0 is skipped. A stack of pages 0 and 1 with current
    // page 2 gives "VOITURES / STYLE / CARROSSERIE".
    for (const auto& [page, selection] : g.stack)
        if (page != 0) crumbs += " / " + std::string(garagePageTitle(page));
    if (g.page != 0) crumbs += " / " + std::string(garagePageTitle(g.page));
    {
        // The braces end this container before the menu's container is made.
        TextContainer inBand(*this, kHeaderBand);
        fitLine(crumbs, 42, 32, 1020, 20, 15, kWhite);

        // 3, 4. Places taken and the car's name.
        std::snprintf(text, sizeof text, "GARAGE  %i / 8", int(inventory_.cars.size()));
        uiText(text, 1090, 34, 17, kAccent);
        if (carShown)
            fitLine(std::string(vehicleRecord(catalogueIndexOf(activeBuild_)).name), 814, 64, 422, 16, 13,
                    kSecondaryText);
    }

    // 5. The menu: at most six items, the window following the selection.
    g.selection = std::clamp(g.selection, 0, std::max(n - 1, 0));
    // Past the fifth row the selection stays in that row until the list runs out. With n = 9,
    // selection 6 shows items 2..7 and selection 8 shows items 3..8.
    const int firstShown = g.selection < 4 ? 0 : std::min(n - v, g.selection - 4);
    // The mouse is ignored while either pop-up is open or scene input is off.
    const bool mouseOn = sceneInputEnabled_ && !popups_.power_bench && !popups_.sound;
    TextContainer inMenu(*this, menuPanel);
    for (int i = 0; i < v; ++i) {
        const int index = firstShown + i;
        const GarageMenuItem& item = items[std::size_t(index)];
        const std::string label(item.label);
        // Rows sit 48 apart and the last one starts at 552. With six rows the first starts at 312.
        const float y = float(600 - 48 * v + 48 * i);
        const float size = fitText(label, 425, 24, TextBoxStyle{24, 15, kWhite}).size;
        // The width is capped at the label's 425 box so the highlight bar never outgrows it.
        const float width = std::min(uiTextWidth(label, size), 425.0f);
        if (index == g.selection) {
            fillRect(Rect{43, y - 6, width + 25, size + 12}, kWhite);
            fillRect(Rect{33, y - 6, 4, size + 12}, kAccent);
            fitLine(label, 54, y, 425, size, size, kSelectedInk);
            fitLine(std::string(item.description), 54, y + 29, 450, 12, 12, kSecondaryText);
        } else {
            fitLine(label, 54, y, 425, size, size, kWhite);
        }
        // The hit row is at least 260 wide so short labels are still easy to click.
        const Rect row{43, y - 6, std::max(width + 25, 260.0f), 42};
        if (mouseOn && inside(row, layoutMouse_)) outlineRect(row, 1, withAlpha(kWhite, 0.35f));
        if (mouseOn && takePress(row)) {
            g.selection = index;
            playSound(37, 0.4);
            garageActivate();
            break;  // the page may have changed under the loop
        }
    }
    // The wheel only works over the rows area, and unlike the arrow keys it does not wrap. Each
    // positive step moves the selection one item up, clamped to 0..n-1.
    if (mouseOn && in.wheelSteps() != 0 && n > 0 &&
        inside(Rect{38, float(600 - 48 * v - 12), 455, float(48 * v + 10)}, layoutMouse_))
        g.selection = std::clamp(g.selection - int(std::lround(in.wheelSteps())), 0, n - 1);
    // The position counter appears only when the page scrolls.
    if (n > kVisibleItems) {
        std::snprintf(text, sizeof text, "%i / %i", g.selection + 1, n);
        uiText(text, 54, 618, 14, kSecondaryText);
    }

    // 6, 7. Keys, and the engine; 8. the status line.
    TextContainer inBand(*this, kFooterBand);
    // The P hint appears only when there is a car for the workshop to edit.
    fitLine(carShown ? "ENTRÉE : SÉLECTIONNER     ÉCHAP : RETOUR     H : MASQUER     P : ATELIER"
                     : "ENTRÉE : SÉLECTIONNER     ÉCHAP : RETOUR     H : MASQUER L'INTERFACE",
            42, 677, 800, 14, 12, kSecondaryText);
    if (carShown) {
        // The garage shows no limiter flag.
        const std::string engine = garageEngineLine(garageEngine_.running, garageEngine_.rpm, false, true, true);
        fitLine(engine, 858, 677, 400, 13, 12, garageEngine_.running ? kAccent : kSecondaryText);
    }
    // The status line is coloured by its tone, with white as the base colour.
    if (!statusLine_.empty())
        fitLine(statusLine_.text(), 42, 643, 1196, 14, 12, statusToneColour(statusLine_.tone(), kWhite));

    // 9. Pop-ups.
    powerBenchPopup();
    soundPopup();
}

} // namespace korvane
