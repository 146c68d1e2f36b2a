#include "app/app.h"

#include <cstdio>

namespace korvane {

int App::run()
{
    initialise();
    window_->clock().restart();
    window_->pollEvents();
    while (!window_->closeRequested() && !quit_) {
        const double dt = frameStep(options_.smokeTest, frameCounter_, window_->clock().frameTime());
        controls(dt);
        drawFrame();
        finishFrame();
        // Presenting last keeps the back buffer intact for captures taken
        // after drawing; it also polls the next frame's input.
        window_->endFrame();
    }
    shutdown();
    return 0;
}

void App::controls(double dt)
{
    (void)dt;  // consumed by the simulation and the garage engine once they exist
    if (!window_) return;
    const Input& input = window_->input();
    // 1. Quit before any other key is looked at.
    if (input.controlDown() && input.keyPressed(Key::Q)) {
        quit_ = true;
        return;
    }
    // 7. An unconfirmed display change runs out.
    if (confirmationPending_ && monotonicSeconds() >= confirmationDeadline_) revertDisplayChange();
    // 8. The FPS counter; the customization screens and the garage use F-keys
    // for their own groups.
    const bool fKeysTaken =
        screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect || screen_ == Screen::Garage;
    if (input.keyPressed(Key::F3) && !fKeysTaken) {
        settings_.show_fps = !settings_.show_fps;
        settingsEditing_.show_fps = settings_.show_fps;
    }
}

void App::finishFrame()
{
    if (window_ && window_->input().keyPressed(Key::F12)) {
        char name[32];
        std::snprintf(name, sizeof name, "capture-%06lld.png", frameCounter_);
        captureFrame(name);
    }
    deferred_.runPending();
    ++frameCounter_;
}

void App::shutdown()
{
    // 1. Quitting never keeps an unconfirmed display change.
    if (confirmationPending_ && window_) {
        applyDisplaySettings(settingsPrevious_);
        confirmationPending_ = false;
        settings_ = settingsPrevious_;
        statusLine_.set("Réglages précédents restaurés.");
    }
    // 2.
    saveActiveCar();  // its result does not matter here
    // last-session.txt comes with the session summary.
}

} // namespace korvane
