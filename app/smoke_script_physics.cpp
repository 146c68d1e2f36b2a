// Smoke script, frames 457 to 532: burnouts on the eight coloured tyres,
// neutral, the suspension and wheelies, the driving aids through the
// settings layer, ABS and traction control. The drive is stepped by the
// rows themselves (the frame step is 0 from frame 290 on).
#include "app/app.h"

#include "app/smoke_support.h"

#include "platform/os_frame_clock.h"
#include "storage/build_file.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

namespace {

constexpr int kBurnSlicksFirst = 10009;  // eight coloured tyres, 10009..10016
// Burnout i fits tyre 10009 + i and expects tyre index 9 + i. For i from 0 to 7 that gives indices
// 9 to 16.
constexpr int kBurnSlicksFirstIndex = 9;
constexpr int kWheelieSuspensionPreset = 3;
constexpr std::pair<PartSlot, int> kStreetParts[] = {
    {PartSlot::Engine, 1002}, {PartSlot::Turbo, 3026}, {PartSlot::Nos, 5007}, {PartSlot::Exhaust, 9048}};

// Builds an input with the automatic gearbox on; neutral and handbrake default to off.
DriveInput inputOf(bool throttle, bool brake, bool nitrous, bool neutral = false, bool handbrake = false)
{
    DriveInput input;
    input.throttle = throttle;
    input.brake = brake;
    input.automatic = true;
    input.nitrous = nitrous;
    input.neutral = neutral;
    input.handbrake = handbrake;
    return input;
}

} // namespace

// Replaces activeBuild_ entirely, car included, without saving it; callers save before starting a
// drive. The return values of equipPart are not checked.
void App::smokeFixedBuild(int model)
{
    // The factory build of the model in the current content source with the
    // street set of the script's first garage visit (engine, turbo, nitrous,
    // exhaust): known figures, and an engine that revs past 7000 rpm.
    VehicleBuild build = makeFactoryBuild(catalogueIndexOf(model, activeBuild_.content_source));
    build.rim = 8;
    build.rear_rim = -1;
    for (const auto& [slot, id] : kStreetParts) equipPart(build, int(slot), id);
    activeBuild_ = build;
}

// When effects are on, the effects update follows each world step with the same input and step
// length.
void App::smokeWorldSteps(int count, const DriveInput& input, bool effects)
{
    for (int i = 0; i < count; ++i) {
        worldStep(freeDrive_, input, kFreeDriveStep);
        if (effects) smokeEffectsUpdate(input, kFreeDriveStep);
    }
}

void App::smokePhysicsRows(long long frame)
{
    // Burnout series: 457 + 4i set up and check, 459 + 4i capture.
    if (frame >= 457 && frame <= 487) {
        const int i = int(frame - 457) / 4;
        if ((frame - 457) % 4 == 0) smokeBurnout(i);
        if ((frame - 457) % 4 == 2) {
            char name[32];
            // The name is zero-padded to two digits; the longest one fits easily in 32 bytes.
            std::snprintf(name, sizeof name, "burnout-%02i.png", i + kBurnSlicksFirstIndex);
            smokeCapture(name);
        }
        return;
    }
    switch (frame) {
    case 490: {
        startFreeDrive();
        // Throttle, nitrous and neutral held for 240 steps with effects off. The car must stay at
        // rest in first gear, past 7000 rpm, with no NOS.
        smokeWorldSteps(240, inputOf(true, false, true, true), false);
        const DriveState& s = freeDrive_.state;
        smokeCheck(s.rpm > 7000 && s.neutral && s.speed_mps == 0 && s.gear == 1 && !s.nos_active,
                   "held neutral displays free engine revs without movement or NOS");
        break;
    }
    case 492: smokeCapture("neutre-maintenu.png"); break;
    case 494: {
        // The drive from row 490 continues; this input has neutral off.
        smokeWorldSteps(120, inputOf(true, false, false), false);
        const DriveState& s = freeDrive_.state;
        smokeCheck(!s.neutral && s.speed_mps > 0, "releasing neutral reconnects the transmission and moves the car");
        break;
    }
    case 496: smokeCapture("neutre-relache.png"); break;

    case 499: {
        activeBuild_.car = 20;
        maxOutBuild(activeBuild_);
        saveActiveCar();
        // The wheelie preset on the suspension screen's copy, then its save:
        // a setting that differs from the defaults in every field, and the
        // set-up the wheelie row below needs.
        openSuspension();
        const bool opened = screen_ == Screen::Suspension;
        applySuspensionPreset(suspensionCopy_, kWheelieSuspensionPreset);
        const bool saved = saveSuspension();
        const VehicleBuild profile = smokeReadProfile();
        // The maximum preparation fills every part slot a combustion engine
        // takes: the whole build comes back, not only its suspension.
        smokeCheck(opened && saved && statusLine_.text() == "Suspension enregistrée." && sameSuspension(profile, activeBuild_) &&
                       activeBuild_.wheelie_tune == 0 && activeBuild_.ride_height_mm == 120 && profile.allow_wheelie &&
                       smokeProfileRoundTrips(),
                   "garage suspension tuning survives save and reload");
        break;
    }
    case 502: smokeCapture("suspension-reglages.png"); break;
    case 503: {
        settings_.abs = true;
        settings_.traction_control = true;
        startFreeDrive();
        const DriveInput input = inputOf(true, false, true);
        // The whole state at the highest front lift is kept. The strict comparison keeps the first
        // step that reaches the peak.
        DriveState highest = freeDrive_.state;
        for (int i = 0; i < 720; ++i) {
            worldStep(freeDrive_, input, kFreeDriveStep);
            if (freeDrive_.state.front_lift_m > highest.front_lift_m) highest = freeDrive_.state;
        }
        // The live state is rewound to that peak, so the effects, anchors and the capture at 506
        // show the wheelie at its highest.
        freeDrive_.state = highest;
        smokeEffectsUpdate(input, kFreeDriveStep);
        const EffectAnchors anchors = effectAnchors();
        // At the peak, the front load must be exactly zero and the rear anchor's bottom y must be
        // larger than the front's.
        smokeCheck(highest.front_lift_m > 0.1 && highest.front_load_n == 0 &&
                       anchors.rear_bottom_y > anchors.front_bottom_y,
                   "rendered wheelie setup uses actual front contact loss and lifted wheel anchors");
        break;
    }
    case 506: smokeCapture("wheelie-drag.png"); break;
    case 507:
        activeBuild_.wheelie_tune = 1;  // no wheelie allowed
        // The edit is made on the build directly rather than through the suspension screen, and it
        // is never saved.
        validateSuspension(activeBuild_);
        startFreeDrive();
        smokeWorldSteps(720, inputOf(true, false, true), false);
        smokeCheck(freeDrive_.state.max_front_lift_m == 0,
                   "grounded setup keeps both tyres on the contact plane under full preparation");
        break;
    case 510: smokeCapture("chassis-au-sol.png"); break;

    case 511: {
        // The aid change goes through the same request-and-confirm path as a display change. The
        // check then reads both the live spec and the settings file.
        openSettingsLayer();
        SettingsRecord pending = settings_;
        pending.abs = false;
        pending.traction_control = false;
        smokeRequestDisplay(pending);
        confirmDisplayChange();
        const SettingsRecord file = smokeReadSettings();
        smokeCheck(!freeDrive_.spec.abs && !freeDrive_.spec.traction_control && !file.abs && !file.traction_control,
                   "ABS and traction control toggles apply to live driving and persist");
        break;
    }
    case 514: smokeCapture("aides-conduite.png"); break;
    case 515: {
        SettingsRecord pending = settings_;
        pending.abs = true;
        pending.traction_control = true;
        smokeRequestDisplay(pending);
        smokeCheck(confirmationPending_ && freeDrive_.spec.abs && freeDrive_.spec.traction_control,
                   "unconfirmed driving-aid preview changes the live model");
        // Backdating the deadline by one second leaves this preview unconfirmed and already
        // expired when frame 516's controls run.
        confirmationDeadline_ = monotonicSeconds() - 1.0;
        break;
    }
    case 516:
        // This frame's controls reverted the change on the expired deadline.
        smokeCheck(!confirmationPending_ && !settings_.abs && !settings_.traction_control && !freeDrive_.spec.abs &&
                       !freeDrive_.spec.traction_control,
                   "timed-out aid settings restore the prior live state");
        settingsOverlayOpen_ = false;
        break;
    case 517:
    case 521: {
        // Frame 517 runs with ABS on and 521 with ABS off, both with traction control on. Each
        // starts at 27.78 m/s (100 km/h) in fourth gear.
        const bool abs = frame == 517;
        settings_.abs = abs;
        settings_.traction_control = true;
        smokeFixedBuild(20);
        saveActiveCar();
        startFreeDrive();
        // Speed and gear are written after startFreeDrive, so the fresh drive does not overwrite
        // them.
        DriveState& s = freeDrive_.state;
        s.speed_mps = 27.78;
        s.gear = 4;
        bool absWorked = false;
        bool everLocked = false;
        // Layout 0 reads the front axle and any other layout the rear. Only the last step's travel
        // is kept, so a value of zero means the driven wheels did not turn in the final step.
        double drivenTravel = 0;
        const int layout = freeDrive_.spec.drive_layout;
        for (int i = 0; i < 30; ++i) {
            const double before = layout == 0 ? s.front_wheel_travel_m : s.rear_wheel_travel_m;
            worldStep(freeDrive_, inputOf(false, true, false), kFreeDriveStep);
            smokeEffectsUpdate(inputOf(false, true, false), kFreeDriveStep);
            absWorked = absWorked || s.abs_active;
            everLocked = everLocked || s.front_locked || s.rear_locked;
            drivenTravel = (layout == 0 ? s.front_wheel_travel_m : s.rear_wheel_travel_m) - before;
        }
        const bool drivenLocked = layout == 0 ? s.front_locked : s.rear_locked;
        // Locked tyres at this speed smoke; wheels the ABS keeps turning do not.
        const auto skid = std::count_if(effects_.particles.begin(), effects_.particles.end(),
                                        [](const Particle& p) { return p.kind == ParticleKind::SkidSmoke; });
        // With ABS on, the row needs some ABS action, no lock at any time, a lower speed and no
        // skid smoke. With ABS off, it needs no ABS action, the driven axle locked and still at
        // the end, and skid smoke.
        if (abs)
            smokeCheck(absWorked && !everLocked && s.speed_mps < 27.78 && skid == 0,
                       "ABS regulates the rendered service-braking stop without locked wheels");
        else
            smokeCheck(!absWorked && drivenLocked && drivenTravel == 0 && skid > 0,
                       "disabled ABS renders a stop with locked wheel rotation");
        break;
    }
    case 520: smokeCapture("abs-actif.png"); break;
    case 524: smokeCapture("freins-bloques.png"); break;
    case 525:
    case 529: {
        // Frame 525 runs with traction control on and 529 with it off, each for 240 steps of
        // throttle without nitrous on the maxed-out build.
        const bool tc = frame == 525;
        settings_.abs = true;
        settings_.traction_control = tc;
        activeBuild_.car = 20;
        maxOutBuild(activeBuild_);
        saveActiveCar();
        startFreeDrive();
        const DriveInput input = inputOf(true, false, false);
        bool cut = false;
        bool honest = true;  // the indicator is lit only on a real torque cut
        bool slipped = false;
        for (int i = 0; i < 240; ++i) {
            worldStep(freeDrive_, input, kFreeDriveStep);
            smokeEffectsUpdate(input, kFreeDriveStep);
            const DriveState& s = freeDrive_.state;
            cut = cut || s.tc_active;
            // A single step where the indicator and a traction factor below 0.98 disagree fails
            // the row for good.
            honest = honest && s.tc_active == (s.traction_factor < 0.98);
            // Slip counts only with clutch slip and a wheel slip above 0.1.
            slipped = slipped || (s.clutch_slip && s.wheel_slip > 0.1);
        }
        if (tc)
            smokeCheck(cut && honest && !slipped, "traction-control indicator follows a real wheel-torque reduction");
        else
            smokeCheck(!cut && slipped, "disabled traction control permits excess-power tyre slip");
        break;
    }
    case 528: smokeCapture("antipatinage-actif.png"); break;
    case 532: smokeCapture("antipatinage-desactive.png"); break;
    default: break;
    }
}

void App::smokeBurnout(int i)
{
    smokeFixedBuild(20);
    const int tyre = kBurnSlicksFirst + i;
    const bool fitted = equipPart(activeBuild_, int(PartSlot::Tires), tyre);
    saveActiveCar();
    startFreeDrive();
    // Throttle, brake and nitrous together hold the car nearly still while the driven wheels spin.
    const DriveInput input = inputOf(true, true, true);
    smokeWorldSteps(240, input, true);
    // The newest smoke puff left the driven axle within the last emission
    // interval: it has barely moved from the wheel.
    const EffectAnchors anchors = effectAnchors();
    const SmokeColour colour = tyreSmokeColour(kBurnSlicksFirstIndex + i);
    const int layout = freeDrive_.spec.drive_layout;
    bool coloured = true;
    bool atAxle = false;
    int puffs = 0;
    for (const Particle& p : effects_.particles) {
        if (p.kind != ParticleKind::WheelspinSmoke) continue;
        ++puffs;
        // Every wheelspin puff must carry the tyre's colour and the front layer. An empty particle
        // list still fails, on puffs > 0.
        coloured = coloured && p.colour == colour && p.front_layer;
        // Only puffs at most 0.03 s old are checked for position, within 3 units in x of an axle
        // anchor. Layout 0 needs the front axle, 1 the rear, and any other either axle.
        if (p.age_s <= 0.03) {
            const bool rear = std::abs(p.x - anchors.rear_x) <= 3;
            const bool front = std::abs(p.x - anchors.front_x) <= 3;
            atAxle = atAxle || (layout == 0 ? front : layout == 1 ? rear : rear || front);
        }
    }
    // The drivetrain's tyre index must match the fitted tyre, showing that the saved build reached
    // the drive.
    smokeCheck(fitted && drivetrain_.tyre_index == kBurnSlicksFirstIndex + i && freeDrive_.state.burnout &&
                   freeDrive_.state.speed_mps < 3 && puffs > 0 && coloured && atAxle,
               "stationary first-gear burnout renders the equipped Burn Slicks colour at the driven axle");
}

} // namespace korvane
