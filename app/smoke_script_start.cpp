// Smoke script, frames 5 to 290: the menu, the first drive, every display
// mode through the confirmation protocol, the frame cap, the first parts,
// nitrous, a collision, the maximum preparation and the traffic switch.
#include "app/app.h"

#include "app/smoke_support.h"
#include "platform/os_frame_clock.h"
#include "sim/drive.h"
#include "vehicle/engine_tables.h"
#include "vehicle/max_out.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/part_slot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvane {

namespace {

bool holdsParticle(const EffectsState& effects, ParticleKind kind)
{
    return std::any_of(effects.particles.begin(), effects.particles.end(),
                       [kind](const Particle& p) { return p.kind == kind; });
}

// The maximum preparation of car 20 without boost, as the power model gives
// it for the strongest engine with its bolt-on parts and ECU: a figure kept
// here, not recomputed, so a power or torque constant that moves shows.
constexpr double kMaxedNaturallyAspiratedHp = 2214.06;

// The engine output of the driving model with the engine held at rpm in the
// car's top gear, boost settled, throttle alone and no aid cutting it.
double drivingModelHp(DrivetrainSpec spec, double rpm)
{
    spec.traction_control = false;
    spec.abs = false;
    DriveState s;
    s.gear = std::clamp(spec.gear_count, 1, 10);
    const double ratio = spec.gear_ratios[std::size_t(s.gear - 1)] * spec.final_drive;
    s.speed_mps = rpm * 2 * 3.14159265358979323846 * spec.wheel_radius_m / (60 * ratio);
    s.rpm = rpm;
    s.boost_psi = boostAt(spec, rpm);
    s.nos_left_s = 0;
    DriveInput input;
    input.throttle = true;
    stepDrive(s, spec, input, 1e-4);
    return s.engine_hp;
}

} // namespace

void App::smokeStartRows(long long frame)
{
    switch (frame) {
    case 5: smokeCapture("menu.png"); break;
    case 6: screen_ = Screen::CustomizationDirect; break;
    case 8:
        smokeCapture("garage.png");
        startFreeDrive();
        break;
    case 75:
        smokeCheck(freeDrive_.state.distance_m > 0, "free drive advances");
        smokeCapture("mode-libre.png");
        smokePressKey(Key::Right);
        break;
    case 76:
        // The Right key pressed after frame 75, read by this frame's controls.
        smokeCheck(freeDrive_.target_lane == 2 && screen_ == Screen::FreeDrive, "lane input");
        break;
    case 85: openSettingsLayer(); break;
    case 86: smokeCapture("parametres.png"); break;
    case 90: {
        SettingsRecord pending = settings_;
        pending.mode = DisplayMode::Borderless;
        pending.width = 1280;
        pending.height = 720;
        smokeRequestDisplay(pending);
        break;
    }
    case 95:
        smokeCheck(window_ && window_->borderless() && !window_->fullscreen(), "borderless backend state");
        smokeCheck(window_ && window_->width() == window_->monitorBounds().width, "borderless desktop dimensions");
        confirmationDeadline_ = monotonicSeconds() - 1.0;
        break;
    case 100:
        // This frame's controls reverted the change on the expired deadline.
        smokeCheck(!confirmationPending_ && settings_.mode == DisplayMode::Windowed, "timeout restores previous mode");
        smokeCheck(!fs::exists(fs::path(options_.dataDir) / "settings.ini"), "unconfirmed settings are not persisted");
        break;
    case 105: {
        SettingsRecord pending = settings_;
        pending.mode = DisplayMode::Fullscreen;
        // The fullscreen list runs from the smallest mode to the largest;
        // the monitor's largest mode is the one asked for.
        const std::vector<Resolution> modes = resolutionsForMode(DisplayMode::Fullscreen);
        if (!modes.empty()) {
            pending.width = modes.back().width;
            pending.height = modes.back().height;
        }
        pending.quality = GraphicsQuality::Faible;
        smokeRequestDisplay(pending);
        break;
    }
    case 110:
        smokeCheck(window_ && window_->fullscreen(), "exclusive fullscreen backend state");
        smokeCheck(window_ && window_->width() == settings_.width && window_->height() == settings_.height,
                   "fullscreen resolution applied");
        confirmDisplayChange();
        break;
    case 120: {
        SettingsRecord pending = settings_;
        pending.mode = DisplayMode::Windowed;
        pending.width = 960;
        pending.height = 540;
        pending.fps = 30;
        pending.vsync = true;
        pending.show_fps = true;
        pending.quality = GraphicsQuality::Moyenne;
        smokeRequestDisplay(pending);
        break;
    }
    case 125:
        smokeCheck(window_ && !window_->fullscreen() && !window_->borderless() && window_->decorated(),
                   "bordered window backend state");
        smokeCheck(window_ && window_->width() == 960 && window_->height() == 540, "window resolution applied");
        // The window holds the vertical-sync state and the request reached
        // the driver: where the driver offers swap control its interval must
        // now be on. A driver without swap control (Xvfb's software GL
        // answers "not supported") cannot sync to a display that has no
        // refresh; there the check can only prove the request was made.
        smokeCheck(window_ && window_->vsyncRequested() && (window_->vsyncActive() || window_->vsyncRefused()),
                   "VSync request applied");
        confirmDisplayChange();
        smokeMeasurementStart_ = monotonicSeconds();
        break;
    case 128: smokeCapture("parametres-valides.png"); break;
    case 155: {
        smokeCapTiming_ = monotonicSeconds() - smokeMeasurementStart_;
        smokeCheck(smokeCapTiming_ >= 0.9, "30 FPS cap limits wall-clock frame rate");
        smokeCheck(smokeReadSettings() == settings_ &&
                       smokeFileHasKeys((fs::path(options_.dataDir) / "settings.ini").string(), settingsFileKeys()),
                   "confirmed settings round trip");
        activeBuild_.car = 37;
        activeBuild_.rim = 8;
        saveActiveCar();
        const VehicleBuild profile = smokeReadProfile();
        smokeCheck(profile.car == 37 && profile.rim == 8 && smokeProfileRoundTrips(), "garage profile round trip");
        settingsOverlayOpen_ = false;
        // The drive is measured from here, with every layer closed.
        smokeDistanceAfterSettings_ = freeDrive_.state.distance_m;
        break;
    }
    case 200:
        // 45 frames of 1/30 s at full throttle since the layer closed: the
        // drive must have gone on by well over 10 m.
        smokeCheck(screen_ == Screen::FreeDrive && !freeDrivePaused_ && !confirmationPending_ &&
                       freeDrive_.state.distance_m - smokeDistanceAfterSettings_ > 10,
                   "free drive resumes after settings");
        smokeCapture("mode-libre-final.png");
        break;
    case 205:
        openCustomization();  // the main menu's garage entry in smoke mode
        equipPart(activeBuild_, int(PartSlot::Engine), 1002);
        equipPart(activeBuild_, int(PartSlot::Turbo), 3026);
        equipPart(activeBuild_, int(PartSlot::Nos), 5007);
        equipPart(activeBuild_, int(PartSlot::Exhaust), 9048);
        equipPart(activeBuild_, int(PartSlot::Tires), 10017);
        saveActiveCar();
        openCustomizationGroup(0, int(PartSlot::Engine));
        break;
    case 213: smokeCapture("customisation.png"); break;
    case 216: popups_.sound = true; break;
    case 220: smokeCapture("sons-moteur.png"); break;
    case 222: {
        popups_.sound = false;
        popups_.sound_closing_time = 0;
        const VehicleBuild profile = smokeReadProfile();
        smokeCheck(profile.part == activeBuild_.part && smokeProfileRoundTrips() &&
                       activeBuild_.partIn(PartSlot::Turbo) == 3026 && activeBuild_.partIn(PartSlot::Nos) == 5007,
                   "custom equipment persists");
        startFreeDrive();
        smokeCheck(screen_ == Screen::FreeDrive && freeDrive_.spec.max_boost_psi == 35 && freeDrive_.spec.nos_hp == 250,
                   "equipped turbo and NOS affect the active vehicle");
        break;
    }
    case 255:
        smokeCapture("nos-vfx.png");
        smokeCheck(freeDrive_.state.nos_left_s < 10, "NOS charge is consumed in free drive");
        smokeCheck(freeDrive_.state.boost_psi > 0, "turbo develops boost in free drive");
        smokeCheck(holdsParticle(effects_, ParticleKind::NitrousFlame), "NOS visual effect is active");
        break;
    case 270:
        freeDrive_.lane_position = freeDrive_.target_lane;
        freeDrive_.collision_cooldown_s = 0;
        freeDrive_.traffic[0].x_m = freeDrive_.state.distance_m;
        freeDrive_.traffic[0].lane = freeDrive_.target_lane;
        break;
    case 272:
        smokeCapture("collision-vfx.png");
        smokeCheck(holdsParticle(effects_, ParticleKind::Spark), "collision emits sparks");
        break;
    case 274:
        openCustomization();
        maxOutBuild(activeBuild_);
        saveActiveCar();
        // The build's engine highlighted, the part lists strongest first.
        openCustomizationGroup(0, int(PartSlot::Engine));
        smokeSetDescending(true);
        break;
    case 277: smokeCapture("prepa-max.png"); break;
    case 279: popups_.power_bench = true; break;
    case 282: smokeCapture("banc-puissance.png"); break;
    case 284: {
        // Boost compounds the unboosted figure up to the ceiling the fitted
        // induction kit is rated for; nitrous adds its own rating on top.
        const DrivetrainSpec& spec = drivetrain_;
        const InductionKit* kit = inductionKitFor(activeBuild_.partIn(PartSlot::Turbo));
        const PartRecord* nitrous = partById(activeBuild_.partIn(PartSlot::Nos));
        smokeCheck(popups_.power_bench && kit && nitrous && spec.peak_hp_boost > 4200 && spec.peak_hp_nos > 4500 &&
                       std::abs(spec.peak_hp_na - kMaxedNaturallyAspiratedHp) < 0.01 * kMaxedNaturallyAspiratedHp &&
                       std::abs(spec.peak_hp_boost - kit->power_cap_hp) < 0.01 &&
                       std::abs(spec.peak_hp_nos - spec.peak_hp_boost - nitrous->value) < 0.01,
                   "maximum preparation displays compound boost and NOS power");
        const PartRecord* engine = partById(activeBuild_.partIn(PartSlot::Engine));
        smokeCheck(engine && partLevel(*engine) == 5, "maximum engine is classified contraband");
        // The bench's figure against what the driving model's engine puts
        // out at the same engine speed.
        const double driving = drivingModelHp(spec, spec.peak_rpm);
        smokeCheck(spec.peak_hp_boost > 0 && std::abs(driving - spec.peak_hp_boost) < 0.001 * spec.peak_hp_boost,
                   "power bench matches the driving torque model");
        popups_.power_bench = false;
        break;
    }
    case 285: {
        startFreeDrive();
        openSettingsLayer();
        SettingsRecord pending = settings_;
        pending.traffic = false;
        smokeRequestDisplay(pending);
        break;
    }
    case 286:
        confirmDisplayChange();
        settingsOverlayOpen_ = false;
        smokeCheck(!freeDrive_.traffic_enabled, "disabling traffic applies to the active free drive");
        smokeCheck(!smokeReadSettings().traffic, "disabled traffic preference is saved");
        freeDrive_.traffic[0].x_m = freeDrive_.state.distance_m + 5;
        freeDrive_.traffic[0].lane = 1;
        break;
    case 287:
        smokeCheck(freeDrive_.collision_cooldown_s == 0, "disabled traffic cannot trigger hidden collisions");
        break;
    case 288: {
        smokeCapture("sans-trafic.png");
        openSettingsLayer();
        SettingsRecord pending = settings_;
        pending.traffic = true;
        smokeRequestDisplay(pending);
        smokeCheck(freeDrive_.traffic_enabled, "traffic can be re-enabled");
        confirmationDeadline_ = monotonicSeconds() - 1.0;
        break;
    }
    case 289:
        smokeCheck(!settings_.traffic && !freeDrive_.traffic_enabled, "unconfirmed traffic change is reverted");
        settingsOverlayOpen_ = false;
        break;
    case 290:
        startFreeDrive();
        smokeCheck(!freeDrive_.traffic_enabled, "new free drive keeps traffic disabled");
        settings_.show_fps = false;
        activeBuild_.car = 20;
        freeDrive_.state.speed_mps = 0;
        for (TrafficCar& car : freeDrive_.traffic) car.x_m = 10000;
        break;
    default: break;
    }
}

} // namespace korvane
