// Smoke script, frames 597 to 689: the garage engine and its limiter, the
// PC engines, named configurations, the volume page, the extended part
// catalogue, the showroom lists, cars that keep their own configuration and
// the eight-place garage.
#include "app/app.h"

#include "app/smoke_support.h"
#include "platform/os_frame_clock.h"
#include "render/cosmetic_catalogue.h"
#include "screens/customization_lists.h"
#include "screens/showroom_list.h"
#include "storage/build_file.h"
#include "storage/saved_configurations.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/primary_rows.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <string>

namespace korvane {

namespace {

constexpr int kOriginalBmwRow = 196;  // "2008 BMW M3" of the ORIGINAL group
constexpr int kVornickBmwRow = 37;    // the same car in the VORNICK group, with its replacement engine
// Row of the Corvette whose large preview is checked at frames 685 and 687.
constexpr int kCorvetteRow = 70;

// Compares all seven volume fields exactly, with no tolerance, and ignores every other settings
// field.
bool sameVolumes(const SettingsRecord& a, const SettingsRecord& b)
{
    return a.volume_master == b.volume_master && a.volume_engine == b.volume_engine &&
           a.volume_turbo == b.volume_turbo && a.volume_effects == b.volume_effects &&
           a.volume_ambience == b.volume_ambience && a.volume_interface == b.volume_interface &&
           a.volume_music == b.volume_music;
}

} // namespace

// Reads the number before the first colon of the cached single-texture key, or returns -1 while
// that key is empty; a key without a colon is read whole.
int App::smokeLastComposedModel() const
{
    // The single texture's key starts with the car number.
    const std::string& key = renderCache_.single_key;
    if (key.empty()) return -1;
    return std::atoi(key.substr(0, key.find(':')).c_str());
}

// With seconds at 2.0 the loop takes about 240 steps of kFreeDriveStep, and the last step may
// overshoot the requested time by less than one step.
void App::smokeRevGarageEngine(double seconds)
{
    // The garage engine's own model with the throttle held, in 1/120 s
    // steps: the frame step is 0 this late in the script.
    for (double t = 0; t < seconds; t += kFreeDriveStep) stepGarageEngine(true, kFreeDriveStep);
}

void App::smokeSelectShowroomRow(int index)
{
    // selected holds the catalogue row, while the page is derived from that row's position in the
    // current filtered list.
    showroom_.selected = index;
    // A row absent from the list gives a negative position, which is clamped so the page falls
    // back to 0; position 25, for example, lands on page 25 / kShowroomCardsPerPage.
    const int position = std::max(0, showroomPositionOf(showroomList(), index));
    showroom_.page = position / kShowroomCardsPerPage;
}

void App::smokeWriteInventory(const std::vector<int>& rows)
{
    // The garage as the showroom leaves it: a factory build file per car,
    // then the inventory file.
    const StorageRoot root = storageRoot();
    std::string error;
    GarageInventory next;
    for (int row : rows) {
        // When the build file fails, the || skips adding the row, so a car whose file was not
        // written is never listed. A failing row is reported, and the loop goes on with the
        // others.
        if (!saveCarFile(root.vehiclesFolder(), makeFactoryBuild(row), error) || !addToInventory(next, row, error))
            statusLine_.fail(error);
    }
    if (!writeInventory(root.inventoryPath(), next, error)) statusLine_.fail(error);
    // inventory_ takes next even when the inventory file failed to write.
    inventory_ = std::move(next);
}

void App::smokeGarageRows(long long frame)
{
    // Frames without a case do nothing, which leaves time for an action to take effect or a
    // capture to land. Checks usually read state one frame after the action that set it up.
    switch (frame) {
    case 596:
        // The ignition key, read by the next frame's controls.
        openCustomization();
        smokePressKey(Key::G);
        break;
    case 597:
        // The engine must sit at the idle of a drivetrain freshly derived from the build, which
        // ties the garage audition to the equipped engine.
        smokeCheck(screen_ == Screen::Customization && garageEngine_.running && garageEngine_.rpm == drivetrain_.idle_rpm &&
                       drivetrain_ == deriveDrivetrain(activeBuild_),
                   "garage ignition starts the equipped engine");
        break;
    case 598: {
        // Free-drive state is copied before revving, so the check can prove the garage throttle
        // never moves the car.
        const DriveState before = freeDrive_.state;
        smokeRevGarageEngine(2.0);
        const double redline = drivetrain_.redline_rpm;
        // The rpm must be at least 0.985 of the redline, for example 7880 for an 8000 RPM redline,
        // and never above it, with the limiter flag set.
        smokeCheck(garageEngine_.limiter && garageEngine_.rpm >= 0.985 * redline && garageEngine_.rpm <= redline &&
                       redline == deriveDrivetrain(activeBuild_).redline_rpm && freeDrive_.state == before,
                   "garage rev limiter uses installed engine redline without moving the vehicle");
        break;
    }
    case 600: smokeCapture("garage-moteur-rupteur.png"); break;
    case 601:
        stopGarageEngine(true);
        smokeCheck(!garageEngine_.running && garageEngine_.rpm == 0 && !garageEngine_.limiter,
                   "garage ignition stops the audition");
        break;
    case 603: {
        activeBuild_.car = 20;
        equipPart(activeBuild_, int(PartSlot::Engine), 1501);
        saveActiveCar();
        smokeOpenPartList(0, -1, "AMG GT63");
        // A PC-edition engine: no recovered content source's bit in its mask.
        const PartRecord* engine = partById(1501);
        // Needs part 1501 to exist, carry only the PC creation mask, appear in the filtered list,
        // be the highlighted entry and show the PC label.
        smokeCheck(engine && engine->source_mask == SourceMask::CreationPc && smokeListHolds({1501}) &&
                       customization_.selection == 1501 &&
                       entrySourceLabel(ListKind::PerformancePart, 1501) == "CRÉATION PC",
                   "PC engine search and provenance are visible independently of recovered content");
        break;
    }
    case 605: smokeCapture("moteurs-extension-pc.png"); break;
    case 606: {
        equipPart(activeBuild_, int(PartSlot::Engine), 1504);
        // The F1 engine's own limiter: no ECU extension on top.
        equipPart(activeBuild_, int(PartSlot::Ecu), 0);
        saveActiveCar();
        startGarageEngine();
        smokeRevGarageEngine(2.5);
        // The rpm must be at least 14775, that is 0.985 of 15000, with the limiter active. Both
        // the build's redline and the live drivetrain's must read 15000.
        smokeCheck(engineRedline(activeBuild_) == 15000 && drivetrain_.redline_rpm == 15000 &&
                       garageEngine_.limiter && garageEngine_.rpm >= 0.985 * 15000,
                   "F1 PC swap revs to its own 15000 RPM garage limiter");
        break;
    }
    case 608:
        smokeCapture("moteur-f1-rupteur.png");
        smokePressKey(Key::F11);  // the saved configurations, from the customization screen
        break;
    case 609: {
        stopGarageEngine(true);
        // Read before anything else, so the check confirms that F11 at frame 608 opened the saved
        // configurations screen.
        const bool opened = screen_ == Screen::SavedConfigurations;
        savedConfigurations_.name = "F1 Drag";
        saveConfiguration(false);
        // The file on disk holds the whole build, its name included.
        const VehicleBuild file =
            readBuild(savedConfigurationPath(storageRoot().carsFolder(), savedConfigurations_.selected), kModelCount);
        // Compares the written text rather than the records, and expects exactly one saved entry,
        // holding engine 1504, under the typed name.
        smokeCheck(opened && savedConfigurations_.list.size() == 1 &&
                       savedConfigurations_.list[0].build.partIn(PartSlot::Engine) == 1504 && writeBuildText(file) == writeBuildText(activeBuild_) &&
                       file.saved_name == "F1 Drag",
                   "named car saves the full equipped engine configuration");
        break;
    }
    case 611: {
        activeBuild_.car = 21;
        equipPart(activeBuild_, int(PartSlot::Engine), 1501);
        saveActiveCar();
        savedConfigurations_.name = "AMG Route";
        saveConfiguration(false);
        const auto& list = savedConfigurations_.list;
        // Entry 0 still holds car 20 with engine 1504, and the new car 21 with engine 1501 comes
        // after it, so saving did not overwrite the earlier entry.
        smokeCheck(list.size() == 2 && list[0].build.car == 20 && list[0].build.partIn(PartSlot::Engine) == 1504 &&
                       list[1].build.car == 21 && list[1].build.partIn(PartSlot::Engine) == 1501,
                   "saving another car preserves the earlier chassis and engine");
        break;
    }
    case 613: smokeCapture("mes-voitures.png"); break;
    case 614:
        savedConfigurations_.selected = 1;
        loadConfiguration();
        smokeCheck(activeBuild_.car == 20 && activeBuild_.partIn(PartSlot::Engine) == 1504 &&
                       activeBuild_.saved_name == "F1 Drag",
                   "loading a named car restores its chassis, engine and name");
        break;
    case 616: smokeCapture("voiture-chargee.png"); break;
    case 617: {
        activeBuild_.car = 20;
        equipPart(activeBuild_, int(PartSlot::Engine), 1501);
        equipPart(activeBuild_, int(PartSlot::Turbo), 16013);
        saveActiveCar();
        openCustomization();
        smokeOpenPartList(3, -1, "PC");
        // Fifteen of the assemblies are turbos and three superchargers: the
        // group's tabs hold them all.
        const std::vector<int> kits = pcInductionKits();
        smokeCheck(customization_.picker_open && smokeGroupHolds(3, kits) &&
                       std::all_of(kits.begin(), kits.end(), [](int id) {
                           return entrySourceLabel(ListKind::PerformancePart, id) == "CRÉATION PC";
                       }),
                   "all 18 new turbo assemblies are searchable with PC provenance");
        break;
    }
    case 619: smokeCapture("turbos-pc.png"); break;
    case 620: {
        // Read back from the profile file, so the check covers what was written rather than the
        // build in memory.
        const VehicleBuild profile = smokeReadProfile();
        const DrivetrainSpec spec = deriveDrivetrain(profile);
        // 16013 must fill the turbo slot alone with the supercharger empty, and the derived spec
        // must count four turbos with positive boost.
        smokeCheck(profile.partIn(PartSlot::Turbo) == 16013 && profile.partIn(PartSlot::Supercharger) == 0 &&
                       spec.turbo_count == 4 && spec.max_boost_psi > 0,
                   "quad turbo assembly persists as one complete exclusive induction upgrade");
        break;
    }
    case 622:
        openSettingsLayer();
        openVolumePage();
        // Settings as they stood before the volume edits, kept so frame 625 can prove that display
        // mode and size did not change.
        smokeSettingsBeforeVolumes_ = settings_;
        // Seven distinct levels, so a slider saved into the wrong field fails the equality checks
        // at frame 625.
        settingsEditing_.volume_master = 0.73;
        settingsEditing_.volume_engine = 0.42;
        settingsEditing_.volume_turbo = 0.61;
        settingsEditing_.volume_effects = 0.55;
        settingsEditing_.volume_ambience = 0.35;
        settingsEditing_.volume_interface = 0.25;
        settingsEditing_.volume_music = 0.38;
        break;
    case 624: smokeCapture("volumes.png"); break;
    case 625: {
        const bool saved = saveVolumes();
        const SettingsRecord file = smokeReadSettings();
        const SettingsRecord& before = smokeSettingsBeforeVolumes_;
        // The file read back must match settings_ on all seven levels, and no display-change
        // confirmation may be pending after saving volumes.
        smokeCheck(saved && sameVolumes(file, settings_) && settings_.volume_engine == 0.42 &&
                       settings_.volume_music == 0.38 && settings_.volume_master == 0.73 &&
                       settings_.mode == before.mode && settings_.width == before.width &&
                       settings_.height == before.height && !confirmationPending_,
                   "seven audio sliders save independently without applying display changes");
        break;
    }
    case 626: {
        // A new preview on the page, then cancel: the saved levels return.
        openVolumePage();
        settingsEditing_.volume_master = 0.1;
        settingsEditing_.volume_music = 0.9;
        cancelVolumePage();
        // Both the editing copy and the file must equal the saved settings, with master still at
        // 0.73 from frame 625.
        smokeCheck(!volumePageOpen_ && sameVolumes(settingsEditing_, settings_) &&
                       sameVolumes(smokeReadSettings(), settings_) && settings_.volume_master == 0.73,
                   "cancelling volume preview restores saved levels");
        // Closes the settings overlay directly, so the following rows start with it hidden.
        settingsOverlayOpen_ = false;
        break;
    }
    case 628: {
        saveActiveCar();
        openCustomization();
        smokeOpenPartList(0, -1, "");
        std::vector<int> catalogueEngines;
        // Ids 20000 to 20144 inclusive, 145 engines, all expected in the unfiltered engine list of
        // the active car.
        for (int id = 20000; id <= 20144; ++id) catalogueEngines.push_back(id);
        smokeCheck(smokeListHolds(catalogueEngines) && slotAllowed(activeBuild_, int(PartSlot::Engine)),
                   "all QDX engines remain available on the selected vehicle");
        break;
    }
    case 630: smokeCapture("catalogue-qdx-moteurs.png"); break;
    case 631: {
        // The first combustion engine of the catalogue range.
        int engine = 20000;
        // Each id is tried on a copy, so a refused or electric engine never touches the active
        // build; 20000 stays the fallback if none fits.
        for (int id = 20000; id <= 20144; ++id) {
            VehicleBuild trial = activeBuild_;
            if (equipPart(trial, int(PartSlot::Engine), id) && !isElectricBuild(trial)) {
                engine = id;
                break;
            }
        }
        equipPart(activeBuild_, int(PartSlot::Engine), engine);
        saveActiveCar();
        openCustomizationGroup(5, int(PartSlot::Fuel));
        std::vector<int> fuels;
        // Collects every main-table part in the fuel slot. The check also requires this list to be
        // non-empty, so it cannot pass with nothing to find.
        for (const PartRecord& row : mainPartTable())
            if (row.slot == int(PartSlot::Fuel)) fuels.push_back(row.id);
        // The tabs as seen from outside the garage without tyre smoke; the fuel channel must be
        // among them.
        const std::vector<GroupTab> tabs = pickerTabs(5, false, false);
        const bool tabShown = std::any_of(tabs.begin(), tabs.end(), [](const GroupTab& t) {
            return t.target == TabTarget::Channel && t.value == int(PartSlot::Fuel);
        });
        smokeCheck(!isElectricBuild(activeBuild_) && customization_.picker_open &&
                       customization_.channel == int(PartSlot::Fuel) && !fuels.empty() && smokeListHolds(fuels) &&
                       slotAllowed(activeBuild_, int(PartSlot::Fuel)) && tabShown,
                   "new fuel category is accessible in customization");
        break;
    }
    case 633: smokeCapture("catalogue-qdx-pieces.png"); break;
    case 634: {
        equipPart(activeBuild_, int(PartSlot::Clutch), 22013);
        equipPart(activeBuild_, int(PartSlot::Brakes), 22012);
        saveActiveCar();
        // Exact values expected from parts 22013 and 22012: a 0.04 s shift and a 16.5 brake
        // deceleration, read from the live drivetrain after saving.
        smokeCheck(activeBuild_.partIn(PartSlot::Clutch) == 22013 && activeBuild_.partIn(PartSlot::Brakes) == 22012 &&
                       drivetrain_.shift_time_s == 0.04 && drivetrain_.brake_decel == 16.5,
                   "workbook drivetrain and brakes modify the live vehicle");
        break;
    }
    case 636: smokeCapture("catalogue-qdx-transmission.png"); break;
    case 637: {
        // The check expects 20000 to make the build electric, leaving turbo, supercharger and
        // nitrous empty.
        const bool fitted = equipPart(activeBuild_, int(PartSlot::Engine), 20000);
        saveActiveCar();
        VehicleBuild trial = activeBuild_;
        // The turbo is tried on a copy, so the refusal leaves activeBuild_ untouched either way.
        const bool turboRefused = !equipPart(trial, int(PartSlot::Turbo), 3026);
        bool electricSlots = true;
        // Slots 16 to 19 inclusive must all be open on the electric build.
        for (int slot = 16; slot <= 19; ++slot) electricSlots = electricSlots && slotAllowed(activeBuild_, slot);
        smokeCheck(fitted && isElectricBuild(activeBuild_) && drivetrain_.electric && electricSlots && turboRefused &&
                       activeBuild_.partIn(PartSlot::Turbo) == 0 && activeBuild_.partIn(PartSlot::Supercharger) == 0 &&
                       activeBuild_.partIn(PartSlot::Nos) == 0 && !slotAllowed(activeBuild_, int(PartSlot::Turbo)),
                   "electric engines expose electric components and reject combustion induction");
        openCustomizationGroup(7, -1);
        break;
    }
    case 639: smokeCapture("catalogue-qdx-electrique.png"); break;
    case 640: {
        // Every slot the electric car takes gets a part, so each of its keys
        // carries a value through the file.
        for (const PartRecord& row : mainPartTable())
            if (activeBuild_.part[std::size_t(row.slot)] == 0) equipPart(activeBuild_, row.slot, row.id);
        saveActiveCar();
        const VehicleBuild profile = smokeReadProfile();
        bool electricSlots = true;
        // Every slot from BatteryCooling through Overcharge inclusive, as read from the file, must
        // hold a part.
        for (int slot = int(PartSlot::BatteryCooling); slot <= int(PartSlot::Overcharge); ++slot)
            electricSlots = electricSlots && profile.part[std::size_t(slot)] != 0;
        smokeCheck(profile.part == activeBuild_.part && profile.partIn(PartSlot::Engine) == 20000 &&
                       profile.partIn(PartSlot::Clutch) == 22013 && profile.partIn(PartSlot::Brakes) == 22012 &&
                       electricSlots && smokeProfileRoundTrips(),
                   "expanded equipment categories survive profile save and reload");
        break;
    }
    case 641: smokePressKey(Key::Escape); break;  // the open list closes
    case 642: smokePressKey(Key::B); break;       // the showroom key

    case 643: {
        // B opened it; in the smoke test the showroom shows the catalogue.
        int expected = 0;
        // Counts the primary rows except the one hidden from the showroom (a bool adds as 0 or 1),
        // and the browser list must hold exactly that many.
        for (int i = 0; i < kVehicleCount; ++i) expected += isPrimaryRow(i) && i != kShowroomHiddenRow;
        smokeCheck(screen_ == Screen::Showroom && !showroom_.garage_view && int(showroomList().size()) == expected,
                   "vehicle browser exposes all independent vehicles");
        break;
    }
    case 645: smokeCapture("catalogue-voitures.png"); break;
    case 646: {
        showroom_.category_filter = int(VehicleCategory::MuscleCars);
        const std::vector<int>& list = showroomList();
        // The filter must leave at least one car, and every listed car must have category 3, so an
        // empty list fails.
        smokeCheck(!list.empty() && std::all_of(list.begin(), list.end(),
                                                [](int i) { return vehicleRecord(i).category == 3; }),
                   "vehicle categories filter complete named models");
        break;
    }
    case 648: smokeCapture("voitures-muscle-cars.png"); break;
    case 650:
        // Car 0 gets engine 1504, turbo 16013 and rim 10101 and is saved before car 1 is
        // activated. Car 1 must then come up with its own factory engine 30001 and rim 8.
        activateCar(makeFactoryBuild(0));
        equipPart(activeBuild_, int(PartSlot::Engine), 1504);
        equipPart(activeBuild_, int(PartSlot::Turbo), 16013);
        setRim(activeBuild_, 10101, int(RimAxleMode::Both));
        saveActiveCar();
        activateCar(makeFactoryBuild(1));
        smokeCheck(activeBuild_.partIn(PartSlot::Engine) == 30001 && activeBuild_.rim == 8,
                   "another vehicle starts with its own factory configuration");
        break;
    case 652:
        // Owned entry 0 must be catalogue car 0, with its saved engine, turbo and rim back rather
        // than car 1's factory parts.
        loadOwnedCar(0);
        openCustomization();
        smokeCheck(catalogueIndexOf(activeBuild_) == 0 && activeBuild_.partIn(PartSlot::Engine) == 1504 &&
                       activeBuild_.partIn(PartSlot::Turbo) == 16013 && activeBuild_.rim == 10101,
                   "returning to a vehicle restores its engine, induction and wheels");
        break;
    case 654: smokeCapture("voiture-configuration-propre.png"); break;
    case 656: {
        activateCar(makeFactoryBuild(kOriginalBmwRow));
        // Rows 196 and 37 are the same car in two groups. The original must take its own stock
        // engine, which must differ from the one row 37's factory build receives.
        const int vornickEngine = vehicleRecord(kVornickBmwRow).stock_engine_id;
        smokeCheck(catalogueIndexOf(activeBuild_) == kOriginalBmwRow && activeBuild_.content_source == 1 &&
                       activeBuild_.partIn(PartSlot::Engine) == vehicleRecord(kOriginalBmwRow).stock_engine_id &&
                       activeBuild_.partIn(PartSlot::Engine) != vornickEngine &&
                       makeFactoryBuild(kVornickBmwRow).partIn(PartSlot::Engine) == vornickEngine,
                   "Original BMW receives its engine separately from the Vornick replacement");
        openCustomization();
        break;
    }
    case 658: smokeCapture("voiture-origine.png"); break;
    case 659:
        openShowroom(true);
        showroom_.category_filter = int(VehicleCategory::AIdentifier);
        break;
    case 661: smokeCapture("voitures-a-identifier.png"); break;

    case 663:
        // Rows 0 to 7 fill all eight places, so frame 667 can try to add a ninth car.
        smokeWriteInventory({0, 1, 2, 3, 4, 5, 6, 7});
        openShowroom(true);
        switchShowroomView(true);
        smokeCheck(showroom_.garage_view && showroomList().size() == 8, "owned garage displays eight independent cars");
        break;
    case 665: smokeCapture("garage-huit-places.png"); break;
    case 667:
        switchShowroomView(false);
        // Row 8 must be refused, leaving the inventory at eight cars and not owning it.
        addCarToGarage(8);
        smokeCheck(!inventory_.owns(8) && inventory_.cars.size() == 8, "showroom rejects a ninth vehicle when garage is full");
        break;
    case 669: smokeCapture("showroom-garage-plein.png"); break;
    case 671:
        switchShowroomView(true);
        // Marks garage entry 0 as pending removal for the capture at frame 673; frame 675 clears
        // it with -1.
        showroom_.pending_removal = 0;
        break;
    case 673: smokeCapture("retirer-voiture.png"); break;
    case 675:
        showroom_.pending_removal = -1;
        // An empty inventory is written to disk and kept in memory, and the garage view must then
        // list nothing.
        smokeWriteInventory({});
        switchShowroomView(true);
        smokeCheck(showroom_.garage_view && showroomList().empty(),
                   "empty garage does not display archived or showroom cars");
        break;
    case 677: smokeCapture("garage-vide.png"); break;
    case 681:
        // The active build before browsing, compared at frame 689 to prove that previews do not
        // switch cars.
        smokeActiveBeforeShowroom_ = activeBuild_;
        openShowroom(true);
        smokeSelectShowroomRow(0);
        break;
    case 683:
        // The cached single texture's key must name row 0's model, showing that the preview was
        // composed for the selected row.
        smokeCheck(smokeLastComposedModel() == vehicleRecord(0).model, "large showroom preview follows selected Civic");
        smokeCapture("showroom-preview-civic.png");
        break;
    case 685: smokeSelectShowroomRow(kCorvetteRow); break;
    case 687:
        smokeCheck(smokeLastComposedModel() == vehicleRecord(kCorvetteRow).model,
                   "large showroom preview switches to the selected Corvette");
        smokeCapture("showroom-preview-corvette.png");
        break;
    case 689:
        // Both the build and its derived drivetrain must be unchanged after the two preview
        // selections.
        smokeCheck(activeBuild_ == smokeActiveBeforeShowroom_ && drivetrain_ == deriveDrivetrain(activeBuild_),
                   "browsing showroom previews does not replace the active vehicle");
        openCustomization();
        // Reopens the engine list with the same search text as frame 603.
        smokeOpenPartList(0, -1, "AMG GT63");
        break;
    default: break;
    }
}

} // namespace korvane
