// Smoke script, frames 534 to 593: paints and rim materials, rims per axle,
// the bonnet and palette boards, cosmetic compatibility, the drag and
// wheelie setups with the wheelie bar, and handbrake launches.
#include "app/app.h"

#include "app/smoke_support.h"

#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/item_support.h"
#include "screens/customization_lists.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cstdio>

namespace korvane {

namespace {

constexpr int kMattePaint = 100096;   // "Matte Black"
constexpr int kGlossPaint = 100003;   // "Maya Blue"
constexpr int kChromePaint = 100101;  // "Chrome"
constexpr int kFrontRim = 10172;      // "Slot Mag"
constexpr int kRearRim = 10184;       // "Drag Steelie"
constexpr int kWheelieBar = 106011;   // "Wheelie Bar (Rear)", the source's DRAG PRO roller
constexpr int kCustomizationMaterialsPage = 3000;
constexpr int kKitlessModel = 134;  // 1969 Subaru R-2
constexpr int kDragSuspensionPreset = 1;
constexpr int kWheelieSuspensionPreset = 3;

// Builds a launch input with the automatic gearbox on and only throttle, handbrake and nitrous
// chosen; every other DriveInput field keeps its default initialisation.
DriveInput launchInput(bool throttle, bool handbrake, bool nitrous)
{
    DriveInput input;
    input.throttle = throttle;
    input.handbrake = handbrake;
    input.nitrous = nitrous;
    input.automatic = true;
    return input;
}

// Reads the buffers as groups of four bytes, takes the fourth byte as alpha, and counts the groups
// whose alpha in a is above zero and whose first three bytes differ from b's. Example: two groups
// where the first has alpha 255 and first bytes 10 against 20, and the second has alpha 0, give 1.
int opaquePixelsDiffering(const Image& a, const Image& b)
{
    // Buffers of different sizes give -1, so a "more than N differing" check fails instead of
    // comparing unrelated images.
    if (a.pixels.size() != b.pixels.size()) return -1;
    int differing = 0;
    // The i + 3 bound keeps every read inside the buffer; a trailing group shorter than four bytes
    // is skipped.
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        differing += a.pixels[i + 3] > 0 && (a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
                                             a.pixels[i + 2] != b.pixels[i + 2]);
    return differing;
}

} // namespace

// Holds throttle and handbrake for at most 240 steps, then releases the handbrake for 60 steps
// with the throttle held. Spin, clutch slip and traction-control cuts are sticky flags: once seen,
// they stay set. The same launch is judged one way with traction control off and another with it
// on.
void App::smokeRevLaunch(bool tractionControl)
{
    // Handbrake and throttle until the engine sits at its limiter, then the
    // handbrake released with the throttle held.
    settings_.traction_control = tractionControl;
    startFreeDrive();
    const double redline = freeDrive_.spec.redline_rpm;
    // The loop stops as soon as rpm reaches 95% of the redline. With a redline of 8000 rpm it ends
    // at 7600 rpm, or after 240 steps if the engine never gets there.
    for (int i = 0; i < 240 && freeDrive_.state.rpm < 0.95 * redline; ++i)
        worldStep(freeDrive_, launchInput(true, true, false), kFreeDriveStep);
    // The car must also be exactly at rest, showing the handbrake held it while the engine revved.
    const bool atLimiter = freeDrive_.state.rpm >= 0.95 * redline && freeDrive_.state.speed_mps == 0;
    bool spun = false;
    bool cut = false;
    bool slipped = false;
    for (int i = 0; i < 60; ++i) {
        worldStep(freeDrive_, launchInput(true, false, false), kFreeDriveStep);
        smokeEffectsUpdate(launchInput(true, false, false), kFreeDriveStep);
        const DriveState& s = freeDrive_.state;
        slipped = slipped || s.clutch_slip;
        // Spin means clutch slip while the wheel's surface speed exceeds 1.05 times the road speed
        // plus 0.5 m/s. At 10 m/s that needs more than 11 m/s at the tyre; from rest, more than
        // 0.5 m/s.
        spun = spun || (s.clutch_slip && s.wheel_omega * freeDrive_.spec.wheel_radius_m > 1.05 * s.speed_mps + 0.5);
        // Only a cut that really lowers the traction factor below 0.98 counts as regulation.
        cut = cut || (s.tc_active && s.traction_factor < 0.98);
    }
    const DriveState& s = freeDrive_.state;
    // With traction control off, the row needs spin and some wheelspin distance. With it on, the
    // row needs no clutch slip at any step plus a real cut. Both cases require the car to be
    // moving at the end.
    if (!tractionControl)
        smokeCheck(atLimiter && spun && s.wheelspin_distance_m > 0 && s.speed_mps > 0,
                   "rev limiter handbrake release with TC off transmits stored RPM into actual driven-wheel spin");
    else
        smokeCheck(atLimiter && !slipped && cut && s.speed_mps > 0, "traction control regulates the same rev-limiter launch");
}

// Frames with no case do nothing, which spaces each set-up row from its capture row: for example
// 534 paints the car and 537 captures it.
void App::smokePaintRows(long long frame)
{
    switch (frame) {
    case 534: {
        // Cosmetic slot 0 holds the paint. The build is saved before the customization screen
        // opens.
        activeBuild_.cosmetic[0] = kMattePaint;
        saveActiveCar();
        openCustomization();
        // The paint key recolours the body: the car with the paint differs
        // from the same car unpainted.
        VehicleBuild bare = activeBuild_;
        bare.cosmetic[0] = 0;
        smokeCheck(opaquePixelsDiffering(composeCar(contentImages_, activeBuild_), composeCar(contentImages_, bare)) > 200,
                   "source paint mask is active in the PC garage renderer");
        break;
    }
    case 537: smokeCapture("peinture-mate.png"); break;
    case 538:
        activeBuild_.cosmetic[0] = kGlossPaint;
        saveActiveCar();
        break;
    case 541: smokeCapture("peinture-brillante.png"); break;
    case 542: {
        activeBuild_.cosmetic[0] = kChromePaint;
        saveActiveCar();
        // The chrome row also requires the materials texture page to be present and valid, with a
        // non-zero width.
        const auto page = textures_.find(kCustomizationMaterialsPage);
        smokeCheck(page != textures_.end() && page->second.valid() && page->second.width() > 0,
                   "source stationary rim material atlas is loaded by the native renderer");
        break;
    }
    case 545: smokeCapture("peinture-chrome.png"); break;
    case 546: {
        // The check expects rim to hold the front choice and rear_rim the rear choice once both
        // calls are made in this order.
        setRim(activeBuild_, kFrontRim, int(RimAxleMode::Both));
        setRim(activeBuild_, kRearRim, int(RimAxleMode::RearOnly));
        saveActiveCar();
        // Persistence is checked three ways: the saved profile read back, the in-memory build, and
        // a full profile round trip.
        const VehicleBuild profile = smokeReadProfile();
        smokeCheck(profile.rim == kFrontRim && profile.rear_rim == kRearRim && activeBuild_.rim == kFrontRim &&
                       activeBuild_.rear_rim == kRearRim && smokeProfileRoundTrips(),
                   "garage front and rear rim choices persist independently");
        break;
    }
    case 550: smokeCapture("jantes-essieux.png"); break;
    case 554: smokeCapture("capots-vornick.png"); break;
    case 557: smokeCapture("capots-original.png"); break;
    case 560: smokeCapture("materiaux-source.png"); break;
    case 561: {
        // The compatibility example of the data: the 0.4 L microcar has no
        // art for body kits the car before it wears. It stands in for the
        // car while the editor tries one.
        const VehicleBuild previous = activeBuild_;
        activeBuild_.car = kKitlessModel;
        saveActiveCar();
        int missing = 0;
        // Takes, in list order, the first slot-4 entry that the previous car supports and the
        // kitless car does not; missing stays 0 if there is none.
        for (int id : slotEntries(4, "", false)) {
            const CosmeticItem* item = itemById(id);
            if (!item || item->kind == 2) continue;  // the empty entry, the delete kit
            if (!itemSupport(activeBuild_, id).supported && itemSupport(previous, id).supported) {
                missing = id;
                break;
            }
        }
        // The example only means something if the previous car was not the kitless one already.
        smokeCheck(missing != 0 && previous.car != kKitlessModel, "source compatibility example is available");
        openCosmeticSlot(4);
        // The old slot-4 value is remembered to prove the equip attempt leaves both the build and
        // the saved profile unchanged.
        const int before = activeBuild_.cosmetic[4];
        // std::max turns a negative index into the first entry; in that case the check fails on
        // selection not equal to missing.
        selectCustomizationEntry(std::max(0, entryIndex(customizationEntries(), missing)));
        equipCustomizationSelection();
        // The selection must move to the item while the build keeps its old body variant, and the
        // status line must give the refusal text.
        smokeCheck(missing != 0 && customization_.selection == missing && activeBuild_.cosmetic[4] == before &&
                       smokeReadProfile().cosmetic[4] == before &&
                       statusLine_.text() == "Pièce sans variante pour cette voiture.",
                   "incompatible cosmetic choice cannot silently equip a missing body variant");
        break;
    }
    case 564: smokeCapture("compatibilite-accessoires.png"); break;
    case 565: {
        activeBuild_.car = 20;
        maxOutBuild(activeBuild_);
        saveActiveCar();
        openSuspension();
        const bool opened = screen_ == Screen::Suspension;
        // The drag preset goes on the screen's working copy and is committed by saveSuspension.
        // The wheelie preset is applied to a local copy only to show that the two presets differ
        // in ride height and wheelie tune.
        applySuspensionPreset(suspensionCopy_, kDragSuspensionPreset);
        const bool saved = saveSuspension();
        const VehicleBuild profile = smokeReadProfile();
        VehicleBuild wheelie = activeBuild_;
        applySuspensionPreset(wheelie, kWheelieSuspensionPreset);
        // The exact comparisons with 1.35 and 0.9 require the preset to store those literals
        // unchanged through the save and the reload.
        smokeCheck(opened && saved && smokeProfileRoundTrips() && statusLine_.text() == "Suspension enregistrée." &&
                       profile.ride_height_mm == -10 &&
                       profile.spring_stiffness == 1.35 && profile.damping_ratio == 0.9 && !profile.allow_wheelie &&
                       profile.wheelie_tune == 1 && profile.ride_height_mm != wheelie.ride_height_mm &&
                       profile.wheelie_tune != wheelie.wheelie_tune,
                   "drag preset saves a controlled launch separately from the wheelie preset");
        break;
    }
    case 567: smokeCapture("drag-reglages.png"); break;
    case 568: {
        settings_.traction_control = true;
        startFreeDrive();
        // 360 steps with throttle and nitrous, effects on. Speed must pass 20 m/s and distance 10
        // m while every lift value stays exactly zero.
        smokeWorldSteps(360, launchInput(true, false, true), true);
        const DriveState& s = freeDrive_.state;
        smokeCheck(s.speed_mps > 20 && s.distance_m > 10 && s.max_front_lift_m == 0 && s.rear_lift_m == 0 &&
                       s.front_lift_m == 0,
                   "drag launch progresses with both wheels on the ground");
        break;
    }
    case 571: smokeCapture("drag-depart.png"); break;
    case 572: {
        // The bar is set straight on the build with no save of its own. The later check on
        // profile.cosmetic expects the suspension save to write it.
        activeBuild_.cosmetic[6] = kWheelieBar;
        openSuspension();
        applySuspensionPreset(suspensionCopy_, kWheelieSuspensionPreset);
        saveSuspension();
        // This snapshot is taken after the save; driving must leave the build equal to it.
        const VehicleBuild garage = activeBuild_;
        startFreeDrive();
        double maxPitch = 0;
        // The peak pitch over all 720 steps is tracked, because the pitch at the last step alone
        // would not show whether the bar held the car under 0.55 rad.
        for (int i = 0; i < 720; ++i) {
            worldStep(freeDrive_, launchInput(true, false, true), kFreeDriveStep);
            maxPitch = std::max(maxPitch, freeDrive_.state.pitch_rad);
        }
        // One effects update after the loop brings the effects up to the final state before the
        // capture row.
        smokeEffectsUpdate(launchInput(true, false, true), kFreeDriveStep);
        const DriveState& s = freeDrive_.state;
        const VehicleBuild profile = smokeReadProfile();
        smokeCheck(itemSupport(activeBuild_, kWheelieBar).supported && freeDrive_.spec.wheelie_bar &&
                       freeDrive_.spec.allow_wheelie && s.wheelie_bar_touched && maxPitch < 0.55 &&
                       activeBuild_ == garage && sameSuspension(profile, garage) && profile.cosmetic == garage.cosmetic,
                   "equipped source DRAG PRO rear roller arrests wheelie without changing the garage tuning");
        break;
    }
    case 574: smokeCapture("wheelie-bar-appui.png"); break;
    case 575: {
        // The tune from the wheelie row must come through a change to the static balance alone.
        const double wheelieTune = activeBuild_.wheelie_tune;
        openSuspension();
        suspensionCopy_.front_bias = 0;  // balanced static weight
        const bool saved = saveSuspension();
        smokeCheck(saved && activeBuild_.front_bias == 0 && activeBuild_.wheelie_tune == wheelieTune &&
                       activeBuild_.allow_wheelie && smokeReadProfile().wheelie_tune == wheelieTune,
                   "balanced static weight setting preserves independent wheelie tuning");
        break;
    }
    case 577: smokeCapture("balance-repartition.png"); break;
    case 578: {
        openSuspension();
        // The value 0.5 sits between the earlier 0 and 1. The check also requires that the
        // front_bias of 0 from row 575 stays both saved and live.
        suspensionCopy_.wheelie_tune = 0.5;
        const bool saved = saveSuspension();
        const VehicleBuild profile = smokeReadProfile();
        smokeCheck(saved && profile.wheelie_tune == 0.5 && profile.allow_wheelie && profile.front_bias == 0 &&
                       activeBuild_.front_bias == 0,
                   "blue wheelie-to-balanced control persists independently of static axle balance");
        break;
    }
    case 580: smokeCapture("reglage-wheelie-balanced.png"); break;
    case 583: {
        startFreeDrive();
        // Nitrous is requested here, so the check that NOS stays inactive shows the handbrake
        // holds it off while rpm passes 90% of the redline.
        smokeWorldSteps(120, launchInput(true, true, true), true);
        const DriveState& s = freeDrive_.state;
        smokeCheck(s.handbrake && s.rear_locked && s.speed_mps == 0 && s.rpm > 0.9 * freeDrive_.spec.redline_rpm &&
                       !s.nos_active && s.rear_wheel_travel_m == 0,
                   "handbrake permits free engine revs while locking the rear wheels without NOS");
        break;
    }
    case 585: smokeCapture("frein-main-regime.png"); break;
    case 586: {
        // The drive from row 583 continues without a restart, so this measures the release from
        // the held state.
        smokeWorldSteps(60, launchInput(true, false, false), true);
        const DriveState& s = freeDrive_.state;
        smokeCheck(!s.handbrake && !s.rear_locked && s.speed_mps > 1 && s.distance_m > 0,
                   "releasing handbrake with throttle reconnects and launches the vehicle");
        break;
    }
    case 588: smokeCapture("frein-main-depart.png"); break;
    case 590:
        // Each rev-limiter row runs the whole launch and captures it in the same frame.
        smokeRevLaunch(false);
        smokeCapture("depart-rupteur-patinage.png");
        break;
    case 593:
        smokeRevLaunch(true);
        smokeCapture("depart-rupteur-tc.png");
        break;
    default: break;
    }
}

} // namespace korvane
