// Smoke script, frames 293 to 356: the road in motion, exhaust and flame
// outlets, the ten-speed gearbox, the part lists of the PC original car and
// the handbrake. From frame 290 on the frame step is 0, so the free drive
// moves only when a row steps it.
#include "app/app.h"

#include "render/compositor.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"

#include <cmath>

namespace korvane {

namespace {

constexpr int kTenSpeedPreset = 7;  // "AUTO 10 • 10L90-E"

} // namespace

void App::smokeRoadRows(long long frame)
{
    // The road, the scenery and the rolling wheels all follow distance_m.
    auto moveTo = [this](double distance) {
        const double delta = distance - freeDrive_.state.distance_m;
        freeDrive_.state.distance_m = distance;
        freeDrive_.state.rear_wheel_travel_m += delta;
        freeDrive_.state.front_wheel_travel_m += delta;
    };
    switch (frame) {
    case 293: smokeCapture("motion-stationary-a.png"); break;
    case 294:
        smokeCapture("motion-stationary-b.png");
        moveTo(100);
        freeDrive_.state.speed_mps = 27.78;
        break;
    case 297:
        smokeCapture("motion-100-a.png");
        moveTo(freeDrive_.state.distance_m + 2.78);
        break;
    case 300:
        smokeCapture("motion-100-b.png");
        moveTo(100);
        freeDrive_.state.speed_mps = 55.56;
        break;
    case 303:
        smokeCapture("motion-200-a.png");
        moveTo(freeDrive_.state.distance_m + 5.56);
        break;
    case 306:
        smokeCapture("motion-200-b.png");
        freeDrivePaused_ = true;  // as Escape on the road does
        break;
    case 309: smokeCapture("motion-paused-a.png"); break;
    case 311: smokeCapture("motion-paused-b.png"); break;

    case 313: smokeExhaustCheck(9007, 20); break;
    case 316: smokeCapture("echappement-arriere.png"); break;
    case 317: smokeExhaustCheck(9048, 20); break;
    case 320: smokeCapture("echappement-capot.png"); break;
    case 321: smokeExhaustCheck(9044, 20); break;
    case 324: smokeCapture("echappement-lateral.png"); break;
    case 325: smokeExhaustCheck(9039, 20); break;
    case 328: smokeCapture("echappement-triple.png"); break;
    case 329: smokeExhaustCheck(9050, 22); break;
    case 332: smokeCapture("echappement-capot-triple.png"); break;

    case 333: {
        openTransmission();
        const bool opened = screen_ == Screen::Transmission;
        applyGearboxPreset(transmissionCopy_, kTenSpeedPreset);
        const bool saved = saveTransmission();
        startFreeDrive();
        const GearboxPreset& preset = gearboxPresets()[kTenSpeedPreset];
        const DrivetrainSpec& spec = freeDrive_.spec;
        smokeCheck(opened && saved && spec.gear_count == 10 && spec.gear_ratios == preset.ratios &&
                       spec.final_drive == preset.final_drive && smokeReadProfile().gear == preset.ratios,
                   "ten-speed preset reaches the driving model");
        openTransmission();
        break;
    }
    case 336: smokeCapture("transmission-dix-rapports.png"); break;

    case 337:
        openCustomization();
        activeBuild_.car = 20;
        saveActiveCar();
        break;
    case 340: smokeCapture("garage-pc-original.png"); break;
    case 341: openCustomizationGroup(0, -1); break;
    case 344: smokeCapture("inventaire-pc-original.png"); break;
    case 345: openCustomizationGroup(1, -1); break;
    case 348: smokeCapture("jantes-pc-original.png"); break;
    case 349: openCustomizationGroup(3, -1); break;
    case 352: smokeCapture("turbo-pc-original.png"); break;

    case 353: {
        startFreeDrive();
        DriveState& s = freeDrive_.state;
        s.speed_mps = 30;
        s.gear = 4;
        DriveInput input;
        input.throttle = true;
        input.automatic = true;
        input.nitrous = true;
        input.handbrake = true;
        const double rearBefore = s.rear_wheel_travel_m;
        stepDrive(s, freeDrive_.spec, input, kFreeDriveStep);
        smokeEffectsUpdate(input, kFreeDriveStep);
        smokeCheck(s.engine_hp == 0 && s.handbrake && !s.nos_active, "handbrake blocks engine drive and NOS");
        smokeCheck(s.speed_mps < 30 && s.rear_wheel_travel_m == rearBefore,
                   "handbrake slows the vehicle and locks rear-wheel rotation");
        break;
    }
    case 356: smokeCapture("frein-a-main.png"); break;
    default: break;
    }
}

void App::smokeEffectsUpdate(const DriveInput& input, double dt) { freeDriveEffectsStep(input, dt); }

void App::smokeExhaustCheck(int exhaustPart, int model)
{
    // 1, 2. The car with the exhaust, at 100 km/h in second gear on nitrous.
    activeBuild_.car = model;
    const bool fitted = equipPart(activeBuild_, int(PartSlot::Exhaust), exhaustPart);
    startFreeDrive();
    DriveState& s = freeDrive_.state;
    s.gear = 2;
    s.speed_mps = 27.78;
    s.nos_active = true;
    // 3. One effects update from the outlets as drawn.
    DriveInput input;
    input.throttle = true;
    input.automatic = true;
    input.nitrous = true;
    const EffectAnchors anchors = effectAnchors();
    const bool exhaustFitted = partById(activeBuild_.partIn(PartSlot::Exhaust)) != nullptr;
    updateEffects(effects_, s, freeDrive_.spec, input, anchors, freeDrive_.collision_cooldown_s, kFreeDriveStep,
                  exhaustFitted);
    // 4. Every flame starts on the outlet it names, and the outlets are the
    // mouths of the tip the road draws; with no flame at all there is
    // nothing shared and the check fails.
    int flames = 0;
    bool rooted = smokeFlamesLeaveTheTip(anchors);
    for (const Particle& p : effects_.particles) {
        if (p.kind != ParticleKind::ExhaustFlame && p.kind != ParticleKind::NitrousFlame) continue;
        ++flames;
        if (p.outlet < 0 || p.outlet >= anchors.outlet_count) {
            rooted = false;
            continue;
        }
        const OutletAnchor& o = anchors.outlets[std::size_t(p.outlet)];
        rooted = rooted && p.x == o.x && p.y == o.y;
    }
    smokeCheck(fitted && flames > 0 && rooted, "exhaust sprite and flame/NOS roots share their visible outlets");
}

} // namespace korvane
