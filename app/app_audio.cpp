// The frame's audio step: volume categories, the horn, the engine sound fed
// from the pop-up's demo, the garage engine or free drive, and the menu music.
#include "app/app.h"

#include <algorithm>
#include <cmath>

namespace korvane {

int App::musicContext() const
{
    switch (screen_) {
    case Screen::Menu: return kMusicContextMenu;
    case Screen::CustomizationDirect: return kMusicContextGarage;
    case Screen::FreeDrive: return kMusicContextSilence;
    case Screen::Showroom: return showroom_.garage_view ? kMusicContextGarage : kMusicContextMenu;
    default: return kMusicContextWorkshop;
    }
}

void App::audioControls(double dt)
{
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Volumes: the volume page previews its values while it is open.
    const SettingsRecord& v = volumePageOpen_ ? settingsEditing_ : settings_;
    audio_.setGains({v.volume_master, v.volume_engine, v.volume_turbo, v.volume_effects, v.volume_ambience,
                     v.volume_interface, v.volume_music});

    const bool freeDrive = screen_ == Screen::FreeDrive;
    if (freeDrive && !freeDrivePaused_ && !settingsOverlayOpen_ && !confirmationPending_ && input().keyPressed(Key::H))
        playSound(kSoundHorn, 0.5);

    EngineAudioInput in;
    in.build = &activeBuild_;
    in.spec = &drivetrain_;
    in.sound_on = settings_.sound;
    const bool workshop =
        screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect || screen_ == Screen::Garage;
    const bool engineMayRun = workshop && (!settingsOverlayOpen_ || volumePageOpen_) && !confirmationPending_ &&
                              !popups_.power_bench;
    if (popups_.sound && popups_.sound_closing_time > 0) {
        // The pop-up's demo: a held engine at 4000 rpm in first gear.
        popups_.sound_closing_time = std::max(0.0, popups_.sound_closing_time - dt);
        soundDemoClock_ += dt;
        in.rpm = 4000;
        in.clock = soundDemoClock_;
        in.gear = 1;
        in.throttle = popups_.sound_choice == 1;
        in.audible = true;
        in.stationary = true;
    } else if (garageEngine_.running && engineMayRun) {
        in.rpm = garageEngine_.rpm;
        in.clock = garageEngine_.timer;
        in.gear = 1;
        in.throttle = input().keyDown(Key::Z) && !popups_.sound && !customization_.picker_open;
        in.audible = true;
        in.stationary = true;
        in.garage_limiter = garageEngine_.limiter;
    } else {
        const DriveState& s = freeDrive_.state;
        in.rpm = s.rpm;
        in.clock = s.time_s;
        in.gear = s.gear;
        in.boost_psi = s.boost_psi;
        in.launch_control_active = s.launch_control_active;
        in.nos_active = s.nos_active;
        in.burnout = s.burnout;
        in.neutral = s.neutral;
        in.handbrake = s.handbrake;
        in.throttle = driveInput_.throttle;
        in.brake = driveInput_.brake;
        in.collision_level = freeDrive_.collision_cooldown_s;
        // The volume page keeps the car audible so its changes can be heard.
        in.audible = freeDrive && !freeDrivePaused_ && (!settingsOverlayOpen_ || volumePageOpen_) &&
                     !confirmationPending_;
    }
    audio_.updateEngine(in);
    audio_.updateMenuMusic(musicContext(), settings_.sound);
}

} // namespace korvane
