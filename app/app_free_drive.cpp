// Getting onto the road and around the screens: starting free drive, the
// showroom, customization and garage entries, the driving keys with the
// fixed-step simulation, and where the effects leave the car.
#include "app/app.h"

#include "app/smoke_support.h"
#include "render/compositor.h"
#include "vehicle/part_catalogue.h"
#include "sim/drive.h"
#include "vehicle/vehicle_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane {


void App::startFreeDrive()
{
    // Outside the smoke test, a player with no owned active car is sent to the showroom's garage
    // view with a message, and the road does not start.
    if (!options_.smokeTest && !activeCarOwned()) {
        openShowroom(false);
        statusLine_.fail("Votre garage est vide. Choisissez une voiture dans le showroom.");
        return;
    }
    // The garage engine and pop-ups are shut first, because an open pop-up keeps focusRingActive
    // true and would leave a focus ring over the road.
    stopGarageEngine();
    popups_.power_bench = false;
    popups_.sound = false;
    // The road ends a visit to one of the garage's lists (its transmission
    // tab leads here): nothing returns to that list afterwards.
    customization_.opened_from_garage = false;
    customization_.picker_open = false;
    customization_.search_focus = false;
    // Each run starts with fresh smoke, visual effects and body motion, so nothing carries over
    // from an earlier drive.
    effects_ = EffectsState{};
    visualEffects_ = VisualEffects{};
    bodyMotion_ = BodyMotion{};
    freeDrivePaused_ = false;
    // The drivetrain comes from the active build and must be derived before the world is started,
    // since the world is built from it.
    drivetrain_ = deriveDrivetrain(activeBuild_);
    startFreeDriveWorld(freeDrive_, drivetrain_, settings_.traffic, settings_.abs, settings_.traction_control);
    // Clearing the accumulator keeps leftover time from before this run from producing simulation
    // steps.
    simulationAccumulator_ = 0;
    screen_ = Screen::FreeDrive;
}

// Hands the current traffic, ABS and traction settings to the running world without restarting it,
// and clears the step accumulator.
void App::handSettingsToDrive()
{
    setTraffic(freeDrive_, settings_.traffic);
    freeDrive_.spec.abs = settings_.abs;
    freeDrive_.spec.traction_control = settings_.traction_control;
    simulationAccumulator_ = 0;
}

void App::openShowroom(bool catalogueView)
{
    // When saving the active car fails, the showroom stays closed and nothing else changes.
    if (!saveActiveCar()) return;
    // The showroom returns to the menu or garage it was opened from; from any other screen it
    // returns to customization when there is a car to customize, else to the menu.
    if (screen_ == Screen::Menu || screen_ == Screen::Garage)
        showroomReturn_ = screen_;
    else
        showroomReturn_ = activeCarOwned() || options_.smokeTest ? Screen::Customization : Screen::Menu;
    // The smoke test always opens the catalogue view.
    showroom_.garage_view = !(catalogueView || options_.smokeTest);
    showroom_.pending_removal = -1;
    stopGarageEngine();
    closeGaragePopups();  // B leaves the garage with a pop-up open
    customization_.picker_open = false;
    customization_.parts_inventory_open = false;
    showroom_.search_focus = false;
    showroom_.category_filter = -1;
    showroom_.search.clear();
    // The active car is selected on the page where the list shows it (the
    // first page when the view does not list it).
    const int index = catalogueIndexOf(activeBuild_);
    showroom_.selected = index;
    // showroomPositionOf may return a negative position when the list does not show the car;
    // std::max turns that into page 0, otherwise the position divided by the cards per page gives
    // the page.
    showroom_.page = std::max(0, showroomPositionOf(showroomList(), index)) / kShowroomCardsPerPage;
    statusLine_.clear();
    screen_ = Screen::Showroom;
}

void App::openCustomization()
{
    // Same ownership guard as startFreeDrive, but without a status message.
    if (!options_.smokeTest && !activeCarOwned()) {
        openShowroom(false);
        return;
    }
    CustomizationState& c = customization_;
    c.opened_from_garage = false;
    c.workshop_from_garage = false;
    c.garage_group = -1;
    c.garage_slot = -1;
    c.tyre_smoke = false;
    stopGarageEngine();
    // The first group on its first page, the engine part highlighted.
    c.list_kind = ListKind::PerformancePart;
    c.group = 0;
    c.channel = static_cast<int>(PartSlot::Engine);
    // The selection is the base id of whatever engine part the active build has fitted.
    c.selection = basePartId(activeBuild_.partIn(PartSlot::Engine));
    c.page = 0;
    c.picker_open = false;
    c.search.clear();
    c.search_focus = false;
    c.replace_on_type = false;
    statusLine_.clear();
    screen_ = Screen::Customization;
}

void App::closeGaragePopups()
{
    popups_.power_bench = false;
    popups_.sound = false;
    popups_.sound_closing_time = 0.0;
}

void App::openWorkshop()
{
    openCustomization();
    // The flag is set only when openCustomization really switched to customization, not when it
    // redirected to the showroom.
    if (screen_ == Screen::Customization) customization_.workshop_from_garage = true;
}

void App::leaveWorkshop()
{
    // The result of the save is not checked: the workshop is left either way.
    saveActiveCar();
    if (customization_.workshop_from_garage) {
        customization_.workshop_from_garage = false;
        customization_.picker_open = false;
        customization_.search_focus = false;
        statusLine_.clear();
        screen_ = Screen::Garage;
    } else {
        screen_ = Screen::Menu;
    }
}

// The garage menu keeps a stack of (page, selection) pairs; Back pops one and restores it, and
// with an empty stack it saves the car and leaves for the menu.
void App::garageBack()
{
    garageMenu_.hide_interface = false;
    statusLine_.clear();
    if (garageMenu_.stack.empty()) {
        saveActiveCar();
        screen_ = Screen::Menu;
        return;
    }
    garageMenu_.page = garageMenu_.stack.back().first;
    garageMenu_.selection = garageMenu_.stack.back().second;
    garageMenu_.stack.pop_back();
}

void App::openSettingsLayer()
{
    // The layer works on a copy of the settings taken here.
    settingsEditing_ = settings_;
    settingsOverlayOpen_ = true;
    volumePageOpen_ = false;
    volumeRow_ = -1;
    statusLine_.clear();
}

void App::drivingControls(double dt)
{
    const Input& input = this->input();
    // 10. Held keys become this frame's driving input.
    driveInput_ = DriveInput{};
    driveInput_.throttle = input.keyDown(Key::Z) || input.keyDown(Key::W) || input.keyDown(Key::Up);
    driveInput_.brake = input.keyDown(Key::S) || input.keyDown(Key::Down);
    driveInput_.automatic = activeBuild_.automatic;
    driveInput_.nitrous = input.keyDown(Key::N);
    driveInput_.launch_control = input.keyDown(Key::L);
    driveInput_.handbrake = input.keyDown(Key::Space);
    driveInput_.neutral = input.keyDown(Key::V);
    // In the smoke test the scripted input for this frame replaces every key read above.
    if (options_.smokeTest) driveInput_ = smokeDriveInput(frameCounter_);

    // 12. The simulation runs only on an unpaused free drive with no layer.
    const bool running =
        screen_ == Screen::FreeDrive && !freeDrivePaused_ && !settingsOverlayOpen_ && !confirmationPending_;
    if (!running) {
        // Dropping the accumulator while stopped means paused time is not caught up in a burst on
        // resume.
        simulationAccumulator_ = 0;
        return;
    }
    // Q of a Ctrl+Q chord is the quit key, never a lane change.
    if (input.keyPressed(Key::Left) || input.keyPressed(Key::A) || input.plainPressed(Key::Q))
        changeLane(freeDrive_, -1);
    if (input.keyPressed(Key::Right) || input.keyPressed(Key::D)) changeLane(freeDrive_, +1);
    // Shifting is ignored while V holds neutral.
    if (!driveInput_.neutral) {
        if (input.keyPressed(Key::E) || input.keyPressed(Key::LeftShift)) shiftGear(freeDrive_.state, freeDrive_.spec, +1);
        if (input.keyPressed(Key::C)) shiftGear(freeDrive_.state, freeDrive_.spec, -1);
    }
    if (input.keyPressed(Key::T)) {
        // This frame's steps keep the input read above; the next frame drives
        // with the new gearbox mode.
        activeBuild_.automatic = !activeBuild_.automatic;
        saveActiveCar();
    }
    // advanceFreeDrive spends dt through the accumulator in fixed steps, and the effects then
    // follow the updated state with the same input.
    advanceFreeDrive(freeDrive_, simulationAccumulator_, driveInput_, dt);
    freeDriveEffectsStep(driveInput_, dt);
}

void App::freeDriveEffectsStep(const DriveInput& input, double dt)
{
    const EffectAnchors anchors = effectAnchors();
    // An exhaust counts as fitted only when the part id in the exhaust slot resolves to a
    // catalogue part.
    const bool exhaustFitted = partById(activeBuild_.partIn(PartSlot::Exhaust)) != nullptr;
    updateEffects(effects_, freeDrive_.state, freeDrive_.spec, input, anchors, freeDrive_.collision_cooldown_s, dt,
                  exhaustFitted);
    updateVisualEffects(visualEffects_, freeDrive_.state, freeDrive_.spec, input, anchors,
                        freeDrive_.collision_cooldown_s, dt);
    updateBodyMotion(bodyMotion_, freeDrive_.state, dt);
}

// Restores the world and all three effect states together, so they stay consistent with one
// another.
void App::restoreFreeDrive(const FreeDriveSnapshot& snapshot)
{
    freeDrive_ = snapshot.world;
    effects_ = snapshot.effects;
    visualEffects_ = snapshot.visual;
    bodyMotion_ = snapshot.motion;
}

CarMotionLook App::playerMotionLook() const
{
    CarMotionLook look;
    // The classic look returns a default-constructed look, with none of the pitch, lowering or
    // blur below.
    if (classicFreeDriveLook_) return look;
    const DriveState& s = freeDrive_.state;
    look.extra_pitch_rad = bodyMotion_.pitch_rad;
    // The road bob, derived from distance and speed, is taken off the squat, so a positive bob
    // raises the body.
    look.lower_px = bodyMotion_.squat_px - roadBob(s.distance_m, s.speed_mps);
    const WheelSpeeds speeds = wheelSpeeds(s, freeDrive_.spec);
    const double radius = freeDrive_.spec.wheel_radius_m;
    look.rear_blur_deg = wheelBlurSweep(speeds.rear, radius);
    look.front_blur_deg = wheelBlurSweep(speeds.front, radius);
    return look;
}

void App::garageEngineControls(double dt)
{
    const bool customizationScreen = screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect;
    // Away from customization and the garage the engine is stopped and never stepped.
    if (!customizationScreen && screen_ != Screen::Garage) {
        if (garageEngine_.running) stopGarageEngine();
        return;
    }
    // The volume page lets the player rev the engine to hear the volumes.
    const bool volumePreview = settingsOverlayOpen_ && volumePageOpen_ && !confirmationPending_;
    const bool mayRun = volumePreview || (!settingsOverlayOpen_ && !confirmationPending_ && !popups_.power_bench);
    // A non-finite or non-positive dt leaves the engine untouched.
    if (!garageEngine_.running || !mayRun || !(std::isfinite(dt) && dt > 0)) return;
    const bool throttle =
        input().keyDown(Key::Z) && (volumePreview || (!popups_.sound && !customization_.picker_open));
    stepGarageEngine(throttle, dt);
}

void App::stepGarageEngine(bool throttle, double dt)
{
    garageEngine_.timer += dt;
    const double idle = drivetrain_.idle_rpm;
    // Keeps the clamp range valid when a drivetrain's redline is below its idle.
    const double redline = std::max(drivetrain_.redline_rpm, idle);
    double rpm = std::clamp(garageEngine_.rpm, idle, redline);
    // Revs climb 9000 rpm per second and fall 6500: with idle 800 and dt 0.1, a throttle tap from
    // idle reaches 1700.
    if (throttle) rpm = std::min(redline, rpm + 9000 * dt);
    else rpm = std::max(idle, rpm - 6500 * dt);
    // With a 7000 rpm redline the limiter engages from 6860 rpm while the throttle is held.
    garageEngine_.limiter = throttle && rpm >= 0.98 * redline;
    // A 10 Hz flutter between 98.5 % and 100 % of the rev limit.
    if (garageEngine_.limiter)
        rpm = redline * (0.985 + 0.015 * (0.5 + 0.5 * std::sin(62.831853 * garageEngine_.timer)));
    garageEngine_.rpm = rpm;
}

// Applies the player's motion look to the simulated posture the same way drawCar does: extra pitch
// is added and the lowering, converted from pixels through ppm, is taken off the heave.
CarPosture App::playerDrawnPosture() const
{
    const WheelGeometry& g = wheelGeometry(activeBuild_.content_source, activeBuild_.car);
    CarPosture posture = carPosture(g, &freeDrive_.state, freeDrive_.spec);
    const CarMotionLook look = playerMotionLook();
    posture.theta += look.extra_pitch_rad;
    posture.z -= look.lower_px / posture.ppm;
    return posture;
}

EffectAnchors App::effectAnchors() const
{
    EffectAnchors a;
    const WheelGeometry& g = wheelGeometry(activeBuild_.content_source, activeBuild_.car);
    const double r = g.wheel_radius;
    const double ly = carWorldY(roadView(), freeDrive_.lane_position, g);
    const double h = drivetrain_.body_drop_px;
    // Ground level is the bottom of the wheel in car art, scaled into the world and dropped to the
    // car's lane.
    a.ground_y = (double(g.wheel_centre_y) + r) * kCarWorldScale + ly;

    // The posture the car is drawn with, drawing-only motion included, so
    // smoke leaves the tyres and flames the outlets as they show.
    const CarPosture posture = playerDrawnPosture();
    const double c = std::cos(posture.theta), sn = std::sin(posture.theta);
    const double px = posture.px, py = posture.py;

    auto wheel = [&](double wx, bool front, double& outX, double& outBottom) {
        // The drivetrain's body drop plays the part of drawCar's height offset, so the anchors
        // match the drawn wheels.
        const WheelPlacement place = placeWheel(posture, g, wx, front, h);
        outX = place.cx * kCarWorldScale + kPlayerWorldX;
        outBottom = (place.cy + r) * kCarWorldScale + ly;
    };
    wheel(g.rear_wheel_x, false, a.rear_x, a.rear_bottom_y);
    wheel(g.front_wheel_x, true, a.front_x, a.front_bottom_y);

    const ExhaustOutlets outlets = exhaustOutlets(activeBuild_, drivetrain_.exhaust_index, h);
    // The clamp keeps the loop within the fixed outlets array, whatever count the build reports.
    a.outlet_count = std::clamp(outlets.count, 0, kMaxExhaustOutlets);
    for (int i = 0; i < a.outlet_count; ++i) {
        const ExhaustOutlet& o = outlets.outlet[i];
        const double dx = o.x - px, dy = o.y - py;
        // Each outlet is rotated about the pivot by the body angle, matching drawCar's rotation by
        // minus theta, then lifted by the heave; at theta 0 only the heave moves it.
        a.outlets[i].x = (px + c * dx + sn * dy) * kCarWorldScale + kPlayerWorldX;
        a.outlets[i].y = (py - sn * dx + c * dy - posture.z * posture.ppm) * kCarWorldScale + ly;
        // Directions are rotated the same way but not translated.
        a.outlets[i].dir_x = o.dir_x * c + o.dir_y * sn;
        a.outlets[i].dir_y = -o.dir_x * sn + o.dir_y * c;
    }
    a.scale = kCarWorldScale;
    a.tyre_index = drivetrain_.tyre_index;
    return a;
}

} // namespace korvane
