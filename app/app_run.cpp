#include "app/app.h"

#include "render/item_support.h"

#include <cstdio>
#include <iostream>

namespace korvane {

int App::run()
{
    initialise();
    window_->clock().restart();
    window_->pollEvents();
    while (!window_->closeRequested() && !quit_) {
        stepFrame(frameStep(options_.smokeTest, frameCounter_, window_->clock().frameTime()));
        // Presenting last keeps the back buffer intact for captures taken
        // after drawing; it also polls the next frame's input.
        window_->endFrame();
    }
    shutdown();
    return exitCode();
}

void App::stepFrame(double dt)
{
    if (options_.smokeTest) feedSmokeKeys();
    controls(dt);
    drawFrame();
    finishFrame();
}

Input& App::input() { return window_ ? window_->input() : headlessInput_; }

const Input& App::input() const { return window_ ? window_->input() : headlessInput_; }

void App::controls(double dt)
{
    const Input& input = this->input();
    const bool customizationScreen = screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect;
    beginPressFrame();
    // The garage's pop-ups belong to the garage and customization screens:
    // a screen change that did not close them leaves none open unseen.
    if (screen_ != Screen::Garage && !customizationScreen) closeGaragePopups();
    // 1. Quit before any other key is looked at.
    if (input.controlPressed(Key::Q)) {
        quit_ = true;
        return;
    }
    // The customization screen's own state counts only while it is shown:
    // left through one of its lists (the transmission tab, then the road),
    // it must not hold B and K back elsewhere.
    const bool customizationBusy =
        customizationScreen && (customization_.opened_from_garage || customization_.picker_open);
    // 2. The player's own cars in the showroom.
    if (input.keyPressed(Key::B) && !customizationBusy &&
        (screen_ == Screen::Menu || customizationScreen || screen_ == Screen::Garage) && !settingsOverlayOpen_ &&
        !confirmationPending_)
        openShowroom(false);
    // 3. Headlights, saved with the car.
    if (input.keyPressed(Key::K) && !customizationBusy &&
        (customizationScreen || screen_ == Screen::FreeDrive || screen_ == Screen::Garage) &&
        (activeCarOwned() || options_.smokeTest)) {
        const std::string_view state = toggleHeadlights();
        // Said only where the car's picture cannot show it: no lights drawn
        // for the model, or a front kit with lights of its own.
        if (!state.empty() && screen_ != Screen::FreeDrive && !headlightSwitchShows(activeBuild_))
            statusLine_.set(std::string(state) + std::string(kUnseenHeadlightsText));
    }
    // 4. The fallback display is always one key away.
    if (input.keyPressed(Key::F10)) applyFallbackDisplay();
    // 5. Escape: the first thing it applies to.
    if (input.keyPressed(Key::Escape)) {
        if (confirmationPending_) {
            revertDisplayChange();
        } else if (settingsOverlayOpen_) {
            if (volumePageOpen_) {
                cancelVolumePage();
            } else {
                settingsOverlayOpen_ = false;
            }
        } else if (popups_.power_bench) {
            popups_.power_bench = false;
        } else if (popups_.sound) {
            popups_.sound = false;
            popups_.sound_closing_time = 0;
        } else {
            switch (screen_) {
            case Screen::Customization:
            case Screen::CustomizationDirect:
                // A list the garage opened is the whole screen: one Escape
                // goes back to the garage.
                if (customization_.opened_from_garage) {
                    returnToGarageFromCustomization();
                } else if (customization_.picker_open) {
                    customization_.picker_open = false;
                } else if (customization_.parts_inventory_open) {
                    customization_.parts_inventory_open = false;
                } else {
                    leaveWorkshop();
                }
                break;
            case Screen::FreeDrive: freeDrivePaused_ = !freeDrivePaused_; break;
            case Screen::SavedConfigurations:
                // A name being typed is put down first, as the showroom's search is.
                if (savedConfigurations_.name_entry) savedConfigurations_.name_entry = false;
                else screen_ = savedConfigurationsReturn_;
                break;
            case Screen::Showroom:
                if (showroom_.pending_removal >= 0) showroom_.pending_removal = -1;
                else if (showroom_.search_focus) showroom_.search_focus = false;
                else screen_ = showroomReturn_;
                break;
            case Screen::Garage: garageBack(); break;
            case Screen::Transmission:
            case Screen::Suspension:
            case Screen::Posture: screen_ = tuningReturn_; break;
            case Screen::Menu: break;
            }
        }
    }
    // 6. Alt+Enter: windowed and borderless swap, to be confirmed.
    if ((input.altPressed(Key::Enter) || input.altPressed(Key::KeypadEnter)) &&
        !confirmationPending_) {
        settingsEditing_ = settings_;
        settingsOverlayOpen_ = true;
        volumePageOpen_ = false;
        volumeRow_ = -1;
        statusLine_.clear();
        settingsEditing_.mode =
            settings_.mode == DisplayMode::Windowed ? DisplayMode::Borderless : DisplayMode::Windowed;
        deferred_.place([this] { requestDisplayChange(); });
    }
    // 7. An unconfirmed display change runs out.
    if (confirmationPending_ && monotonicSeconds() >= confirmationDeadline_) revertDisplayChange();
    // 8. The FPS counter; the customization screens and the garage use F-keys
    // for their own groups.
    const bool fKeysTaken = customizationScreen || screen_ == Screen::Garage;
    if (input.keyPressed(Key::F3) && !fKeysTaken) {
        settings_.show_fps = !settings_.show_fps;
        settingsEditing_.show_fps = settings_.show_fps;
    }
    // 9. The current screen's keys, with no layer over it.
    const bool noLayer = !settingsOverlayOpen_ && !confirmationPending_;
    const Screen before = screen_;
    if (noLayer) {
        if (screen_ == Screen::SavedConfigurations) savedConfigurationsUpdate();
        else if (screen_ == Screen::Showroom) showroomUpdate();
        else if (screen_ == Screen::Garage && !popups_.power_bench && !popups_.sound) garageUpdate();
    }
    // 10, 12. Driving input and the fixed-step simulation.
    drivingControls(dt);
    // 11. Customization keys, unless step 9 just changed the screen.
    if ((screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect) && screen_ == before &&
        noLayer && !popups_.power_bench && !popups_.sound)
        customizationUpdate();
    // 13. The engine revved on the garage and customization screens.
    garageEngineControls(dt);
    // 14. Volumes, horn, engine sound, menu music.
    audioControls(dt);
}

void App::finishFrame()
{
    reportCaptureFailures();
    if (input().keyPressed(Key::F12)) {
        char name[32];
        std::snprintf(name, sizeof name, "capture-%06lld.png", frameCounter_);
        captureFrame(name);
    }
    deferred_.runPending();
    // A press on the next frame was made on this frame's picture.
    layoutChangedAfterDraw_ = layoutKey() != drawnLayout_;
    if (options_.smokeTest) smokeStep();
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
    // 3. The summary of the run.
    writeLastSession();
    // Every screenshot is on disk before the run reports.
    finishCaptures();
    // 4. The smoke report and its verdict.
    if (options_.smokeTest) finishSmokeTest(std::cout);
}

} // namespace korvane
