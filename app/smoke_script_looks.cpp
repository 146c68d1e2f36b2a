// Smoke script, frames 357 to 453: the rim list, content sources and a car
// dressed in every cosmetic slot, exhaust anchors with a kit, original-only
// equipment, the exhaust-anchor board, four stock models and the factory
// gearbox.
#include "app/app.h"

#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/item_support.h"
#include "screens/customization_lists.h"
#include "storage/build_file.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace korvane {

namespace {

// Four rims of four classes (drag, offroad, luxury, hyper) whose art was
// fitted to the wheel canvas by hand.
constexpr int kCorrectedRims[4] = {10184, 10187, 10194, 13000};
// Runs one stretch of the smoke script frame by frame: App::smokeLooksRows receives the current
// frame number and either changes state (opening screens, fitting items, saving the active car),
// captures the screen or checks a condition with smokeCheck. An action and the capture of its
// result usually sit a few frame numbers apart. Later steps rely on earlier ones: the rim equipped
// at 374 and the slots filled at 379 are checked in the saved profile at 395, and the gearbox
// check at 453 relies on the car loaded at 445. Before each stock-model check, smokeStockModel
// loads a catalogue row's factory build, saves it and opens customization.
constexpr int kFourRacingRim = 10101;
// Checked at 415: it must carry exactly the Original source mask, be found and selected by a
// search for its name, and be labelled ORIGINAL in the performance-part list.
constexpr int kOriginalOnlyTurbo = 3021;  // "Reddy T60AD"
// The stock models of the garage sheets: a front-driven hatchback, an
// all-wheel-drive saloon, a 0.4 L microcar and a V8 sports car.
constexpr int kStockHatchbackRow = 0;  // 1992 Honda Civic
// Checked at 437 for drive layout 2, and for power and mass that differ from the hatchback spec
// stored in smokeStockSpec_ at 433.
constexpr int kStockAwdRow = 2;        // 2004 Subaru Impreza WRX STi
// At 441 this row must rate under 1 L, and its model must weigh under 600 kg and peak under 60 hp
// without boost.
constexpr int kStockMicrocarRow = 134; // 1969 Subaru R-2
// Loaded at 445, then built again with makeFactoryBuild at 453 so the saved gearbox can be
// compared with a fresh factory gearbox.
constexpr int kStockV8Row = 70;        // 2001 Chevrolet Corvette Z06

// A factory car's power model peaks, without boost, at the power its
// catalogue row rates it for.
bool sameAsCatalogue(const DrivetrainSpec& spec, const VehicleRecord& row)
{
    // Both tests must hold: the catalogue figure must be carried over exactly, while the modelled
    // unboosted peak may differ by less than 0.5 %. For a 200 hp row the limit is 1 hp, so
    // peak_hp_na must lie strictly between 199 and 201.
    return spec.catalogue_hp == row.hp && std::abs(spec.peak_hp_na - row.hp) < 0.005 * row.hp;
}

} // namespace

// Activates the row's factory build, saves it so the profile read back matches, and opens
// customization; callers check drivetrain_ against the row straight after this returns.
void App::smokeStockModel(int row)
{
    activateCar(makeFactoryBuild(row));
    saveActiveCar();
    openCustomization();
}

// Frames 358 to 369 go to the rim series and return early; other frames go to the switch, where
// unlisted frames do nothing.
void App::smokeLooksRows(long long frame)
{
    // The four corrected rims: highlighted at 358 + 3i, captured at 360 + 3i.
    if (frame >= 358 && frame <= 369) {
        // i is the rim index: frames 358 to 360 give 0, 361 to 363 give 1, and so on up to 367 to
        // 369, which give 3.
        const int i = int(frame - 358) / 3;
        // Frames 358, 361, 364 and 367 highlight rim i; std::max turns a negative index from
        // entryIndex into 0, so the first entry is highlighted instead of an invalid one.
        if ((frame - 358) % 3 == 0)
            selectCustomizationEntry(std::max(0, entryIndex(customizationEntries(), kCorrectedRims[i])));
        // Frames 360, 363, 366 and 369 capture, two frames after each highlight. For 358 and 359
        // the C++ remainder is -2 and -1, so nothing is captured before the first rim is
        // highlighted.
        if ((frame - 360) % 3 == 0) {
            char name[40];
            // The files are numbered 1 to 4; the 40-byte buffer holds the prefix plus one digit
            // with room to spare.
            std::snprintf(name, sizeof name, "jantes-corrigees-%i.png", i + 1);
            smokeCapture(name);
        }
        return;
    }
    switch (frame) {
    case 357: {
        openCustomization();
        customization_.descending = false;
        openCustomizationGroup(1, -1);
        const std::vector<int>& list = customizationEntries();
        // Every entry is a rim of the catalogue, drawn from the rim table:
        // no tyre part, no effect frame, no empty entry.
        const bool rimsOnly = std::all_of(list.begin(), list.end(), [](int id) {
            const RimRecord* rim = rimById(id);
            // An entry passes only if it is a known rim with a sprite index in 0..520 and its id
            // is not also a part id.
            return rim && rim->sprite_index >= 0 && rim->sprite_index <= 520 && !partById(id);
        });
        // Comparing the size with the unfiltered rimEntries list shows that nothing was dropped,
        // in addition to nothing foreign being present.
        smokeCheck(customization_.list_kind == ListKind::Rim && !list.empty() && rimsOnly &&
                       list.size() == rimEntries(0, "", false).size(),
                   "rim inventory excludes tyre and effect frames");
        break;
    }
    case 371: {
        saveActiveCar();
        smokeOpenPartList(1, -1, "Four Racing");
        const RimRecord* rim = rimById(customization_.selection);
        // Highlighting must change only the preview build: the active build keeps its earlier rim
        // until the equip at 374.
        smokeCheck(customization_.list_kind == ListKind::Rim && rim && rim->name == "Four Racing" &&
                       customizationPreviewBuild().rim == customization_.selection &&
                       activeBuild_.rim != customization_.selection,
                   "source-named composite rim is searchable and previewable");
        break;
    }
    case 374:
        smokeCapture("jantes-originales-nommees.png");
        // The previewed rim, equipped as the picker's button does.
        equipCustomizationSelection();
        break;
    case 375:
        // The content source and the sound set change together, on the build and on the live
        // audio, and the car is saved before the capture at 378.
        activeBuild_.content_source = int(ContentSource::Vornick);
        activeBuild_.audio_source = 0;
        audio_.setSoundSet(0);
        saveActiveCar();
        break;
    case 378: smokeCapture("contenu-vornick.png"); break;
    case 379:
        // The first item of each empty slot the car has art for.
        for (int slot = 0; slot < kCosmeticSlotCount; ++slot) {
            // Slots that already hold an item keep it; only empty slots are filled.
            if (activeBuild_.cosmetic[std::size_t(slot)] != 0) continue;
            for (int id : slotEntries(slot, "", false)) {
                // Id 0 is skipped as the empty entry, and only items that itemSupport reports as
                // supported for this build are fitted. A slot with no such item stays 0, which
                // fails the every-slot check at 395.
                if (id != 0 && itemSupport(activeBuild_, id).supported) {
                    activeBuild_.cosmetic[std::size_t(slot)] = id;
                    break;
                }
            }
        }
        activeBuild_.content_source = int(ContentSource::Original);
        saveActiveCar();
        break;
    case 382: smokeCapture("garage-complet.png"); break;
    case 383: openCosmeticSlot(1); break;
    case 386: smokeCapture("livrees-original-vornick.png"); break;
    case 387: openCosmeticSlot(4); break;
    case 390: smokeCapture("kits-carrosserie.png"); break;
    case 391: startFreeDrive(); break;
    case 394: smokeCapture("route-personnalisee.png"); break;
    case 395: {
        // The road drawn at each graphics quality: the car's body is composed
        // and in the texture the road draws it from every time.
        const Image body = composeCar(contentImages_, activeBuild_);
        int opaque = 0;
        // Counts the nonzero bytes at index 3, 7, 11 and so on, the fourth channel of each 4-byte
        // pixel; at least 100 are needed for the body to count as visible.
        for (std::size_t i = 3; i < body.pixels.size(); i += 4) opaque += body.pixels[i] > 0;
        // Without a window nothing is drawn, so the check fails instead of passing with nothing
        // tested.
        bool everyQuality = window_ != nullptr;
        // The user's quality is restored after the sweep, so the check leaves the settings as it
        // found them.
        const GraphicsQuality quality = settings_.quality;
        for (GraphicsQuality q : {GraphicsQuality::Faible, GraphicsQuality::Moyenne, GraphicsQuality::Elevee}) {
            settings_.quality = q;
            // Clearing the key makes the key found afterwards come from this drawFrame; it must
            // equal the build's text and the cached image must be valid, at each of the three
            // qualities.
            renderCache_.single_key.clear();
            drawFrame();
            everyQuality = everyQuality && renderCache_.single_key == buildText(activeBuild_) &&
                           renderCache_.single.valid();
        }
        settings_.quality = quality;
        smokeCheck(opaque >= 100 && everyQuality, "composed body stays visible across graphics-mode changes");
        saveActiveCar();
        const VehicleBuild profile = smokeReadProfile();
        const bool everySlot = std::all_of(profile.cosmetic.begin(), profile.cosmetic.end(), [](int id) { return id != 0; });
        // The stored rim must be the one equipped at 374, and the whole cosmetic array must match
        // the live build with no empty slot.
        smokeCheck(profile.rim == kFourRacingRim && activeBuild_.rim == kFourRacingRim && profile.cosmetic == activeBuild_.cosmetic &&
                       everySlot && smokeProfileRoundTrips(),
                   "named rims and all appearance slots persist together");
        break;
    }

    case 399:
        openCustomization();
        equipPart(activeBuild_, int(PartSlot::Exhaust), 9007);
        saveActiveCar();
        break;
    case 402: smokeCapture("accessoires-ancres.png"); break;
    case 403: saveActiveCar(); break;
    case 406: smokeCapture("ancrages-source.png"); break;
    case 407: {
        startFreeDrive();
        // At rest the flames leave from the kit's exhaust outlets exactly
        // where the drawing places them.
        const ExhaustOutlets outlets = exhaustOutlets(activeBuild_, drivetrain_.exhaust_index, drivetrain_.body_drop_px);
        const EffectAnchors anchors = effectAnchors();
        const double bodyTop = carWorldY(roadView(), freeDrive_.lane_position,
                                         wheelGeometry(activeBuild_.content_source, activeBuild_.car));
        // At least one outlet is needed, and the anchor set must have exactly as many outlets as
        // the kit.
        bool placed = outlets.count > 0 && anchors.outlet_count == outlets.count;
        for (int i = 0; placed && i < outlets.count; ++i) {
            const ExhaustOutlet& o = outlets.outlet[std::size_t(i)];
            // Each anchor must be the outlet point scaled by 1.25 and shifted by 360 in x and by
            // the body top in y; an outlet at (40, 12) with bodyTop 300 must anchor at (410, 315).
            placed = std::abs(anchors.outlets[std::size_t(i)].x - (o.x * 1.25 + 360)) < 1e-9 &&
                     std::abs(anchors.outlets[std::size_t(i)].y - (o.y * 1.25 + bodyTop)) < 1e-9;
        }
        // Second gear on nitrous: the gear-change pop and the nitrous flame.
        freeDrive_.state.gear = 2;
        freeDrive_.state.nos_active = true;
        DriveInput input;
        input.throttle = true;
        input.automatic = true;
        input.nitrous = true;
        // Only the effects advance, by one fixed step; the world is not stepped between reading
        // the anchors and checking the flames.
        smokeEffectsUpdate(input, kFreeDriveStep);
        int flames = 0;
        bool rooted = smokeFlamesLeaveTheTip(anchors);
        for (const Particle& p : effects_.particles) {
            if (p.kind != ParticleKind::NitrousFlame && p.kind != ParticleKind::ExhaustFlame) continue;
            ++flames;
            // A flame whose outlet index lies outside the anchor set fails the check rather than
            // indexing past it. Positions are compared exactly, so each flame must start on its
            // anchor point with no offset.
            const bool known = p.outlet >= 0 && p.outlet < anchors.outlet_count;
            rooted = rooted && known && p.x == anchors.outlets[std::size_t(p.outlet)].x &&
                     p.y == anchors.outlets[std::size_t(p.outlet)].y;
        }
        // The check fails unless a front or a rear kit is fitted.
        const bool kitFitted = frontKitKind(activeBuild_) != 0 || rearKitKind(activeBuild_) != 0;
        smokeCheck(kitFitted && placed && flames > 0 && rooted,
                   "source-bank kit fitting keeps VFX roots attached to the same exhaust transform");
        break;
    }
    case 410: smokeCapture("accessoires-route.png"); break;
    case 411:
        openCustomization();
        // The roll cage and the headlights switched on by their keys (F8,
        // K), both kept with the car.
        activeBuild_.roll_cage = false;
        activeBuild_.headlights = false;
        saveActiveCar();
        smokePressKey(Key::F8);
        smokePressKey(Key::K);
        break;
    case 412:
        openCosmeticSlot(9);
        smokeTypeSearch("Pride Comfort");
        break;
    case 414: smokeCapture("origines-pieces.png"); break;
    case 415: {
        smokeOpenPartList(3, -1, "Reddy T60AD");
        const PartRecord* turbo = partById(kOriginalOnlyTurbo);
        // source_mask is compared with ==, so the part must be Original and nothing else.
        smokeCheck(turbo && turbo->source_mask == SourceMask::Original && smokeListHolds({kOriginalOnlyTurbo}) &&
                       customization_.selection == kOriginalOnlyTurbo &&
                       entrySourceLabel(ListKind::PerformancePart, kOriginalOnlyTurbo) == "ORIGINAL",
                   "original-only equipment is identified in the unified catalog");
        break;
    }
    case 418: smokeCapture("original-exclusif.png"); break;
    case 419: {
        saveActiveCar();
        const VehicleBuild profile = smokeReadProfile();
        // Both flags must be set in the file read back and in the live build, and the whole
        // profile must round trip.
        smokeCheck(profile.roll_cage && profile.headlights && activeBuild_.roll_cage && activeBuild_.headlights &&
                       smokeProfileRoundTrips(),
                   "transferred cage and lighting preferences persist");
        break;
    }
    case 422: smokeCapture("echappements-source-vornick.png"); break;
    case 425: smokeCapture("echappements-source-original.png"); break;
    case 428: smokeCapture("echappements-source-longue.png"); break;
    case 431: smokeCapture("echappements-source-kit.png"); break;

    case 433: {
        smokeStockModel(kStockHatchbackRow);
        const VehicleRecord& row = vehicleRecord(kStockHatchbackRow);
        // Drive layout 0 must appear in both the catalogue row and the modelled drivetrain, and
        // the fitted engine must be the row's stock engine.
        smokeCheck(catalogueIndexOf(activeBuild_) == kStockHatchbackRow && sameAsCatalogue(drivetrain_, row) &&
                       drivetrain_.drive_layout == 0 && row.drive == 0 &&
                       activeBuild_.partIn(PartSlot::Engine) == row.stock_engine_id,
                   "stock hatchback source power and factory traction reach the garage model");
        // Kept so the next stock model can show that power and mass really changed.
        smokeStockSpec_ = drivetrain_;
        break;
    }
    case 436: smokeCapture("fiche-stock-traction.png"); break;
    case 437: {
        smokeStockModel(kStockAwdRow);
        const VehicleRecord& row = vehicleRecord(kStockAwdRow);
        smokeCheck(catalogueIndexOf(activeBuild_) == kStockAwdRow && drivetrain_.drive_layout == 2 &&
                       sameAsCatalogue(drivetrain_, row) && drivetrain_.catalogue_hp != smokeStockSpec_.catalogue_hp &&
                       drivetrain_.mass_kg != smokeStockSpec_.mass_kg,
                   "stock AWD model changes power, mass and drivetrain in the garage");
        break;
    }
    case 440: smokeCapture("fiche-stock-awd.png"); break;
    case 441: {
        smokeStockModel(kStockMicrocarRow);
        const VehicleRecord& row = vehicleRecord(kStockMicrocarRow);
        smokeCheck(catalogueIndexOf(activeBuild_) == kStockMicrocarRow && sameAsCatalogue(drivetrain_, row) &&
                       row.displacement_l < 1.0 && drivetrain_.mass_kg < 600 && drivetrain_.peak_hp_na < 60,
                   "source microcar keeps its light chassis and small engine in the garage");
        break;
    }
    case 444: smokeCapture("fiche-stock-microcar.png"); break;
    case 445: {
        smokeStockModel(kStockV8Row);
        const VehicleRecord& row = vehicleRecord(kStockV8Row);
        smokeCheck(catalogueIndexOf(activeBuild_) == kStockV8Row &&
                       activeBuild_.partIn(PartSlot::Engine) == row.origin_engine_id &&
                       drivetrain_.redline_rpm == row.redline_rpm && sameAsCatalogue(drivetrain_, row),
                   "stock V8 model uses its own source engine and rev limit");
        break;
    }
    case 448: smokeCapture("fiche-stock-v8.png"); break;
    case 449: openTransmission(); break;
    case 452: smokeCapture("transmission-origine.png"); break;
    case 453: {
        // The screen is read before saveTransmission, so this confirms the editor opened at 449 is
        // still showing.
        const bool opened = screen_ == Screen::Transmission;
        const bool saved = saveTransmission();
        saveActiveCar();
        const VehicleBuild profile = smokeReadProfile();
        const VehicleBuild factory = makeFactoryBuild(kStockV8Row);
        // Bundles the gearbox fields into one tuple so a single == compares them all. The saved
        // profile must match both the live build and a fresh factory build of the same row, so a
        // save from the editor must leave the factory gearbox unchanged.
        auto gearbox = [](const VehicleBuild& b) {
            return std::tuple(b.gearbox_preset, b.gear_count, b.gear, b.final_drive, b.shift_seconds, b.automatic,
                              b.drive, b.factory_drive);
        };
        // saveTransmission must also succeed and set its confirmation text on the status line.
        smokeCheck(opened && saved && statusLine_.text() == "Transmission enregistrée." &&
                       gearbox(profile) == gearbox(activeBuild_) && gearbox(profile) == gearbox(factory) &&
                       smokeProfileRoundTrips(),
                   "factory drivetrain state round trips from the garage transmission editor");
        break;
    }
    default: break;
    }
}

} // namespace korvane
