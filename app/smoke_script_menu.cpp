// Smoke script, frames 691 to 820: the customization carousel, the garage
// menu tree, the occlusion and KELDORAVINE boards, a KELDORAVINE car, the
// garage's scoped editors and provenance, the rim styles, two rolling
// drives and the backdrop in tall and wide windows.
#include "app/app.h"

#include "app/smoke_support.h"
#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "screens/customization_lists.h"
#include "screens/garage_menu.h"
#include "storage/build_file.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

namespace korvane {

namespace {

// The KELDORAVINE RX-7 drift car: its own row, body and factory engine.
constexpr int kKeldoravineRow = 240;
// Runs frames 691 to 820 of the smoke script: App::smokeMenuRows gets the frame number and either
// acts (key presses, menu selections, showroom picks, drives, window resizes) or checks state and
// captures the screen. Key presses are read by the following frame's controls, so a press and the
// check of its result sit at different frames. Each garage-menu step relies on the page, selection
// and stack left by the step before it. backdropFillsWindow judges a screenshot's letterbox
// strips, and throttleOnly builds the input for the two rolling-drive checks.
constexpr int kWorkbookEngine = 20000;      // a VORNICK catalogue (workbook) engine
// Must carry the KELDORAVINE source label at 750, while the workbook engine above must carry
// VORNICK.
constexpr int kKeldoravineVariant = 69026;  // a KELDORAVINE copy of a main exhaust

// The rear-exhaust board's rows: content source, model, exhaust style.
constexpr int kOcclusionRows[4][3] = {{0, 0, 0}, {1, 0, 7}, {0, 6, 33}, {1, 20, 35}};

// The window outside the centred 16:9 layout shows the backdrop carried on,
// not the empty clear colour: each band holds a picture's many colours.
bool backdropFillsWindow(const Image& shot)
{
    // An invalid screenshot fails, as does a missing window at the call sites.
    if (!shot.valid()) return false;
    const int w = shot.width, h = shot.height;
    // Compares aspect ratios in integers: 800x600 gives 7200 < 9600, so it is taller than 16:9.
    const bool tall = w * 9 < h * 16;
    // The strip is the margin on each side of the centred 16:9 area. For 800x600 that area is
    // 800x450, leaving (600 - 450) / 2 = 75 rows above and below; for 960x450 it is 800 wide,
    // leaving 80 columns on each side.
    const int band = tall ? (h - w * 9 / 16) / 2 : (w - h * 16 / 9) / 2;
    // Strips under 4 pixels are treated as too thin to judge, and the window fails.
    if (band < 4) return false;
    auto colours = [&shot](int x0, int y0, int x1, int y1) {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color c = shot.pixel(x, y);
                // Colours are packed into 24 bits with alpha left out, so only distinct RGB values
                // count.
                seen.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
            }
        return seen.size();
    };
    // A strip with at least 8 distinct colours counts as a picture; a flat clear colour gives only
    // 1.
    constexpr std::size_t kPicture = 8;
    // Both strips must pass: top and bottom for a tall window, left and right for a wide one.
    return tall ? colours(0, 0, w, band) >= kPicture && colours(0, h - band, w, h) >= kPicture
                : colours(0, 0, band, h) >= kPicture && colours(w - band, 0, w, h) >= kPicture;
}

// Throttle only, with no nitrous: manual for the wheelspin run, automatic for the lane change.
DriveInput throttleOnly(bool automatic)
{
    DriveInput input;
    input.throttle = true;
    input.automatic = automatic;
    return input;
}

} // namespace

// Frames 772 to 789 go to the rim-style series and return early; others go to the switch, where
// unlisted frames do nothing.
void App::smokeMenuRows(long long frame)
{
    // Rim style series: filter f at 769 + 3f (its digit key, read by the
    // next frame's controls), check and capture at 771 + 3f.
    if (frame >= 772 && frame <= 789) {
        // f is the style number: frames 772 to 774 give 1, and so on up to 787 to 789, which give
        // 6.
        const int f = int(frame - 769) / 3;
        // Frames 772, 775 and so on up to 787 press the digit key for f, counted from Num1.
        if ((frame - 769) % 3 == 0) {
            smokePressKey(Key(int(Key::Num1) + f - 1));
        } else if ((frame - 771) % 3 == 0 && f >= 1 && f <= 6) {
            const std::vector<int>& list = customizationEntries();
            // Every listed rim must belong to class f, and the list must be nonempty.
            const bool own = std::all_of(list.begin(), list.end(), [f](int id) { return rimClassOfRim(id) == f; });
            smokeCheck(customization_.picker_open && customization_.list_kind == ListKind::Rim &&
                           customization_.rim_class == f && !list.empty() && own,
                       "wheel style filter exposes its own nonempty catalogue");
            std::string name(rimClassLabel(f));
            // The label is lower-cased byte by byte for the file name, each byte going through
            // unsigned char before std::tolower.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            smokeCapture("jantes-style-" + name + ".png");
        }
        return;
    }
    switch (frame) {
    case 691: {
        const VehicleBuild preview = customizationPreviewBuild();
        // Engine 1501 must be selected and shown in the preview while the active build keeps
        // another engine, with three picker tabs and the picker not opened from the garage.
        smokeCheck(customization_.picker_open && customization_.selection == 1501 &&
                       preview.partIn(PartSlot::Engine) == 1501 && activeBuild_.partIn(PartSlot::Engine) != 1501 &&
                       pickerTabs(0, false, false).size() == 3 && !customization_.opened_from_garage,
                   "cinematic customization previews selected engine without losing category access");
        smokeCapture("custom-carrousel-moteur.png");
        break;
    }
    case 693: smokeOpenPartList(3, -1, "PC"); break;
    case 695:
        // smokeGroupHolds compares group 3's list with the full set from pcInductionKits.
        smokeCheck(customization_.picker_open && customization_.group == 3 && smokeGroupHolds(3, pcInductionKits()),
                   "cinematic customization keeps all 18 PC turbo assemblies");
        smokeCapture("custom-carrousel-turbo.png");
        break;
    case 697: openCosmeticSlot(4); break;
    case 699: {
        smokeCapture("custom-carrousel-style.png");
        bool everySlot = true;
        for (int slot = 0; slot < kCosmeticSlotCount; ++slot)
            everySlot = everySlot && !slotEntries(slot, "", false).empty() && !cosmeticSlotName(slot).empty();
        smokeCheck(customization_.picker_open && customization_.list_kind == ListKind::CosmeticSlot &&
                       customization_.slot == 4 && !customizationEntries().empty() && everySlot,
                   "cinematic customization retains appearance categories");
        break;
    }

    // The garage menu, as its keys and Escape walk it.
    case 701:
        smokeWriteInventory({0});
        openGarageFirstPage();
        break;
    case 703:
        // Five entries: Style, Performance, the two showroom views and the workshop.
        smokeCheck(screen_ == Screen::Garage && garageMenu_.page == 0 && garageMenuPage(0).size() == 5 &&
                       garageMenu_.stack.empty(),
                   "customization home is shown before Style and Performance leaves");
        smokeCapture("custom-accueil.png");
        break;
    // Enter and Escape pressed here act in the next frame's controls.
    case 705: smokePressKey(Key::Enter); break;
    case 707:
        // One stack entry: the home page, pushed when Style was entered.
        smokeCheck(garageMenu_.page == 1 && garageMenuPage(1).size() == 5 && garageMenu_.stack.size() == 1,
                   "Style opens its own five-entry submenu");
        smokeCapture("custom-menu-style.png");
        break;
    case 709: smokePressKey(Key::Enter); break;
    case 711:
        // The stack records the pages walked through, 0 and then 1, in order.
        smokeCheck(garageMenu_.page == 2 && garageMenu_.stack.size() == 2 && garageMenu_.stack[0].first == 0 &&
                       garageMenu_.stack[1].first == 1,
                   "body submenu preserves navigation ancestry");
        smokeCapture("custom-menu-carrosserie.png");
        break;
    case 713:
        // Entry 1 of page 2 is activated by the Enter press in the next frame, and 715 expects
        // page 3.
        garageMenu_.selection = 1;
        smokePressKey(Key::Enter);
        break;
    case 715:
        smokeCheck(garageMenu_.page == 3 && garageMenuPage(3).size() == 10,
                   "individual body elements are grouped below body editing");
        smokeCapture("custom-menu-elements.png");
        break;
    // Escape leaves page 3; 717 then activates entry 2 of the page it returns to.
    case 716: smokePressKey(Key::Escape); break;
    case 717:
        garageMenu_.selection = 2;
        garageActivate();
        // Only the suspension draft changes, so 719 can check that it differs from both the live
        // build and the saved profile.
        suspensionCopy_.ride_height_mm = -35;
        break;
    case 719:
        smokeCheck(screen_ == Screen::Posture && suspensionCopy_.ride_height_mm == -35 &&
                       suspensionCopy_.ride_height_mm != activeBuild_.ride_height_mm &&
                       smokeReadProfile().ride_height_mm == activeBuild_.ride_height_mm,
                   "stance height preview remains a draft before saving");
        smokeCapture("custom-posture.png");
        smokePressKey(Key::Escape);  // back from the posture screen
        break;
    case 721:
        // Goes up one level and activates entry 1, which 723 expects to be page 4, the paint menu.
        garageBack();
        garageMenu_.selection = 1;
        garageActivate();
        break;
    case 723:
        smokeCheck(screen_ == Screen::Garage && garageMenu_.page == 4 && garageMenuPage(4).size() == 2,
                   "paint and existing wraps have their own menu");
        smokeCapture("custom-menu-peinture.png");
        break;
    case 725:
        // Goes up two levels to the home page; its entry 1 is expected to lead to page 7.
        garageBack();
        garageBack();
        garageMenu_.selection = 1;
        garageActivate();
        break;
    case 727:
        smokeCheck(garageMenu_.page == 7 && garageMenuPage(7).size() == 5,
                   "Performance has engine, parts, handling, transmission and dyno");
        smokeCapture("custom-menu-performance.png");
        break;
    case 729:
        // "PIÈCES", the second entry, leads to the parts page.
        garageMenu_.selection = 1;
        garageActivate();
        break;
    case 731:
        smokeCheck(screen_ == Screen::Garage && garageMenu_.page == 8 && garageMenuPage(8).size() == 8,
                   "performance parts remain grouped in eight mechanical families");
        break;
    case 733: smokePressKey(Key::H); break;  // the photo view's key
    case 735:
        // hide_interface must be set while screen_ stays Garage.
        smokeCheck(screen_ == Screen::Garage && garageMenu_.hide_interface,
                   "photo view hides navigation without leaving customization");
        smokeCapture("custom-photo.png");
        break;

    case 740: {
        smokeCapture("exhaust-wheel-occlusion.png");
        bool rearLayer = true;
        // Each board row, passed as source, model and style with zero for the other two arguments,
        // must report over_body false.
        for (const auto& row : kOcclusionRows)
            rearLayer = rearLayer && !exhaustOutletsFor(row[0], row[1], 0, row[2], 0).over_body;
        smokeCheck(rearLayer, "stock and rear stack exhausts retain rear-layer classification");
        break;
    }
    case 743:
    case 745:
    case 747:
    case 749: {
        char name[40];
        // Frames 743, 745, 747 and 749 give files 1 to 4, since (frame - 741) / 2 runs from 1 to
        // 4.
        std::snprintf(name, sizeof name, "keldoravine-voitures-%i.png", int(frame - 741) / 2);
        smokeCapture(name);
        break;
    }

    case 750: {
        // Chosen in the showroom: added to the garage, then used.
        openShowroom(true);
        smokeSelectShowroomRow(kKeldoravineRow);
        selectShowroomCar();
        selectShowroomCar();
        saveActiveCar();
        openGarageFirstPage();
        const VehicleRecord& row = vehicleRecord(kKeldoravineRow);
        const VehicleBuild profile = smokeReadProfile();
        // The row's stock engine must differ from the stock engine of the catalogue row at index
        // row.model, and the saved profile must equal the live build.
        smokeCheck(inventory_.owns(kKeldoravineRow) && catalogueIndexOf(activeBuild_) == kKeldoravineRow &&
                       activeBuild_.content_source == int(ContentSource::Keldoravine) &&
                       activeBuild_.car == row.model && activeBuild_.partIn(PartSlot::Engine) == row.stock_engine_id &&
                       row.stock_engine_id != vehicleRecord(row.model).stock_engine_id && profile == activeBuild_,
                   "Keldoravine selection resolves to its own profile and factory engine");
        const PartRecord* workbook = partById(kWorkbookEngine);
        const PartRecord* variant = partById(kKeldoravineVariant);
        smokeCheck(workbook && variant && partSourceLabel(*workbook) == "VORNICK" &&
                       partSourceLabel(*variant) == "KELDORAVINE" &&
                       contentSourceLabel(kKeldoravineRow) == "KELDORAVINE",
                   "Vornick workbook and Keldoravine source labels stay distinct");
        break;
    }
    case 752: smokeCapture("custom-keldoravine.png"); break;
    case 753:
        openCustomization();
        openCosmeticSlot(1);
        smokeTypeSearch("Keldoravine");
        break;
    case 755: smokeCapture("keldoravine-peinture.png"); break;
    case 756: smokeOpenPartList(1, -1, "Keldoravine"); break;
    case 758: smokeCapture("keldoravine-jantes.png"); break;
    case 759:
        // PERFORMANCE, PIÈCES, MOTEUR ET ECU.
        openGarageFirstPage();
        garageMenu_.selection = 1;
        garageActivate();
        garageMenu_.selection = 1;
        garageActivate();
        garageMenu_.selection = 0;
        garageActivate();
        break;
    case 761: {
        // The engine in place before the equip, which must differ from 1002 for the check to pass.
        const int before = activeBuild_.partIn(PartSlot::Engine);
        // If 1002 is missing from the list, the index falls back to 0 and the checks on 1002 below
        // fail.
        selectCustomizationEntry(std::max(0, entryIndex(customizationEntries(), 1002)));
        equipCustomizationSelection();
        // The tabs of this garage-opened editor must be exactly Engine and then Ecu.
        const std::vector<GroupTab> tabs = pickerTabs(customization_.group, true, customization_.tyre_smoke);
        const bool enginesAndEcu = tabs.size() == 2 && tabs[0].value == int(PartSlot::Engine) &&
                                   tabs[1].value == int(PartSlot::Ecu);
        const std::vector<int>& list = customizationEntries();
        const bool onlyEngines = std::all_of(list.begin(), list.end(), [](int id) {
            const PartRecord* row = partById(id);
            // Id 0, the empty entry, is allowed alongside engine parts.
            return id == 0 || (row && row->slot == int(PartSlot::Engine));
        });
        smokeCheck(screen_ == Screen::Customization && customization_.opened_from_garage &&
                       customization_.garage_group == 0 && enginesAndEcu && onlyEngines &&
                       activeBuild_.partIn(PartSlot::Engine) == 1002 && before != 1002,
                   "engine editor exposes only engines and ECU");
        smokeCapture("moteur-menu-isole.png");
        // Asking for group 1 from the scoped editor must leave group 0, the performance-part list
        // and the engine channel in place.
        openCustomizationGroup(1, -1);
        smokeCheck(customization_.group == 0 && customization_.list_kind == ListKind::PerformancePart &&
                       customization_.channel == int(PartSlot::Engine) && customization_.opened_from_garage,
                   "scoped editor rejects a wheel catalogue shortcut");
        break;
    }
    case 762: selectCustomizationEntry(std::max(0, entryIndex(customizationEntries(), 1002))); break;
    case 764: {
        const std::vector<int>& list = customizationEntries();
        const PartRecord* shared = partById(1002);
        // The Shared bit must be set and the id listed once, yet its label must be ORIGINAL.
        smokeCheck(customization_.selection == 1002 && shared && (shared->source_mask & SourceMask::Shared) == SourceMask::Shared &&
                       std::count(list.begin(), list.end(), 1002) == 1 &&
                       entrySourceLabel(ListKind::PerformancePart, 1002) == "ORIGINAL",
                   "shared mechanical parts have one reviewed primary origin");
        smokeCapture("provenance-original.png");
        // A workbook engine highlighted for the next capture.
        selectCustomizationEntry(std::max(0, entryIndex(list, kWorkbookEngine)));
        break;
    }
    case 766:
        smokeCapture("provenance-vornick.png");
        returnToGarageFromCustomization();
        garageMenu_.selection = 1;  // "ROUES ET PNEUS"
        garageActivate();
        break;
    case 767: smokeTypeSearch("Keldoravine"); break;
    case 769: {
        const std::vector<int>& list = customizationEntries();
        const bool own = std::all_of(list.begin(), list.end(), [](int id) {
            // Every listed rim must carry the KELDORAVINE label, and the list must be nonempty.
            return entrySourceLabel(ListKind::Rim, id) == "KELDORAVINE";
        });
        smokeCheck(customization_.list_kind == ListKind::Rim && !list.empty() && own,
                   "distinct Keldoravine wheels retain their own provenance");
        smokeCapture("provenance-keldoravine.png");
        break;
    }
    case 770:
        returnToGarageFromCustomization();
        garageMenu_.selection = 1;
        garageActivate();
        break;

    case 790:
        // The fully prepared car 20, whose power is well beyond the grip.
        activeBuild_.car = 20;
        // The car is maxed out and saved before the drive starts.
        maxOutBuild(activeBuild_);
        saveActiveCar();
        startFreeDrive();
        break;
    case 791: {
        // Rolling in first gear with traction control off: the driven
        // wheels must spin faster than the road.
        settings_.traction_control = false;
        // Hands the settings to the drive after the change, so the drive spec sees traction
        // control off.
        handSettingsToDrive();
        // Starting at 8 m/s makes this a rolling test rather than a launch from rest.
        freeDrive_.state.speed_mps = 8;
        bool overspeed = false;
        for (int i = 0; i < 120; ++i) {
            worldStep(freeDrive_, throttleOnly(false), kFreeDriveStep);
            smokeEffectsUpdate(throttleOnly(false), kFreeDriveStep);
            const DriveState& s = freeDrive_.state;
            // Overspeed means clutch slip with the wheel surface speed, omega times radius, above
            // 105 % of road speed; at 8 m/s that needs more than 8.4 m/s. One such step among the
            // 120 is enough.
            overspeed = overspeed || (s.clutch_slip && s.wheel_omega * freeDrive_.spec.wheel_radius_m > 1.05 * s.speed_mps);
        }
        smokeCheck(overspeed && freeDrive_.state.wheelspin_distance_m > 0,
                   "rolling excess power produces actual driven-wheel overspeed");
        break;
    }
    case 792: smokeCapture("physique-patinage.png"); break;
    case 793: {
        settings_.traction_control = true;
        startFreeDrive();
        freeDrive_.state.speed_mps = 20;
        freeDrive_.state.gear = 2;
        // A lane change of +1 is requested before stepping; the check expects target lane 2.
        changeLane(freeDrive_, +1);
        const double start = freeDrive_.lane_position;
        bool progressive = true;
        bool regulated = false;
        int between = 0;
        double previous = start;
        for (int i = 0; i < 120; ++i) {
            worldStep(freeDrive_, throttleOnly(true), kFreeDriveStep);
            smokeEffectsUpdate(throttleOnly(true), kFreeDriveStep);
            const DriveState& s = freeDrive_.state;
            const double lane = freeDrive_.lane_position;
            // The lateral cap grows by 0.22 per unit of speed, up to 4.8; at speed 20 it is 4.4.
            const double cap = std::min(0.22 * s.speed_mps, 4.8);
            // The lane position must never move back, and its progress per step is bounded by the
            // cap divided by 3.6 times the step. Both bounds allow 1e-9 for rounding.
            progressive = progressive && lane >= previous && lane - previous <= cap / 3.6 * kFreeDriveStep + 1e-9 &&
                          std::abs(freeDrive_.lateral_speed) <= cap + 1e-9;
            // Counts the steps spent strictly between the start and the target; at least 20 shows
            // the move is spread over many frames.
            between += lane > start && lane < freeDrive_.target_lane;
            // Traction control counts as regulating once it is active with a traction factor below
            // 0.98 while lateral acceleration is nonzero.
            regulated = regulated || (s.tc_active && s.traction_factor < 0.98 && s.lateral_accel != 0);
            previous = lane;
        }
        smokeCheck(progressive && between >= 20 && freeDrive_.target_lane == 2, "lane changes use progressive lateral motion");
        smokeCheck(regulated && freeDrive_.spec.traction_control, "TC regulates torque in a rolling lane change");
        break;
    }
    case 794: smokeCapture("physique-virage.png"); break;

    case 795:
        openGarageFirstPage();
        // 800x600 is 4:3, taller than 16:9, so the check at 805 looks at the top and bottom
        // strips.
        if (window_) window_->setSize(800, 600);
        break;
    case 805: {
        smokeCapture("fond-menu-4x3.png");
        // With no window the aspect falls back to exactly 16:9, which fails the 0.03 difference
        // test, and the window_ test fails too.
        const double aspect = window_ ? double(window_->width()) / std::max(1, window_->height()) : 16.0 / 9.0;
        smokeCheck(screen_ == Screen::Garage && std::abs(aspect - 16.0 / 9.0) > 0.03 && window_ &&
                       backdropFillsWindow(window_->screenshot()),
                   "menu backdrop renders in a tall window");
        smokePressKey(Key::F9);  // the suspension screen, from the garage
        break;
    }
    case 806:
        // 960x450 is about 2.13:1, wide enough for the check at 816, which needs more than 1.9.
        if (window_) window_->setSize(960, 450);
        break;
    case 816: {
        smokeCapture("fond-menu-large.png");
        const double aspect = window_ ? double(window_->width()) / std::max(1, window_->height()) : 16.0 / 9.0;
        smokeCheck(screen_ == Screen::Suspension && aspect > 1.9 && window_ && backdropFillsWindow(window_->screenshot()),
                   "suspension backdrop renders in a wide window");
        break;
    }
    case 817:
        // 960x540 is exactly 16:9, the layout's own shape, so no letterbox strips remain.
        if (window_) window_->setSize(960, 540);
        break;
    default: break;
    }
}

} // namespace korvane
