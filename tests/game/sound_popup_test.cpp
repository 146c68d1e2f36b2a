// The engine-sound pop-up driven by clicks, and the audio lines of the
// session summary, on an App without a window (the mixer is not started).
#include "app/app.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace korvane;
using korvane::test::TempDir;
using korvane::test::headlessApp;

namespace {

// Fixture: each test gets a headless App in its own temporary folder with the engine-sound pop-up
// already open.
class SoundPopup : public testing::Test {
protected:
    void SetUp() override
    {
        app = headlessApp(data.str());
        app->popups().sound = true;
    }
    // One frame of the pop-up with a click at (x, y).
    void click(float x, float y)
    {
        // click runs one whole pop-up frame: the press, the pop-up drawn once at that point, then
        // a new frame with the button released.
        app->input().beginFrame();
        app->input().mouseMoved(x, y);
        app->input().mouseButton(true, true);
        // The pop-up reads the layout-space mouse, set here directly to the same point as the raw
        // move.
        app->setLayoutMouseForTest(Vec2{x, y});
        app->soundPopup();
        // Releasing in a fresh frame makes the next call to click a new press rather than a held
        // button.
        app->input().beginFrame();
        app->input().mouseButton(true, false);
    }

    // Declared before app, so that with members destroyed in reverse order the App goes before its
    // data folder.
    TempDir data;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(SoundPopup, ProfilesStepThroughAutoAndSave)
{
    // nextOn and previousOn are the x of the two steppers; the row picks the setting they change:
    // engine-on, valve, and engine-off at 315 + 10.
    const float nextOn = 904 + 10, previousOn = 607 + 10, onRow = 261 + 10, valveRow = 369 + 10;
    // −1 is AUTO; stepping wraps both ways: previous from AUTO goes to the highest profile (15 for
    // engine-on, 3 for the valve) and next from the highest returns to −1.
    EXPECT_EQ(app->activeBuild().sound_on, -1);
    click(nextOn, onRow);  // AUTO > PROFIL 1
    EXPECT_EQ(app->activeBuild().sound_on, 0);
    click(previousOn, onRow);  // PROFIL 1 < AUTO
    EXPECT_EQ(app->activeBuild().sound_on, -1);
    click(previousOn, onRow);  // AUTO < the highest, PROFIL 16
    EXPECT_EQ(app->activeBuild().sound_on, 15);
    click(nextOn, onRow);  // PROFIL 16 > AUTO
    EXPECT_EQ(app->activeBuild().sound_on, -1);
    click(previousOn, valveRow);  // the valve's highest is PROFIL 4
    EXPECT_EQ(app->activeBuild().bov, 3);
    click(nextOn, valveRow);
    EXPECT_EQ(app->activeBuild().bov, -1);
    click(nextOn, 315 + 10);
    EXPECT_EQ(app->activeBuild().sound_off, 0);
}

TEST_F(SoundPopup, SetButtonCyclesTheSoundSet)
{
    // The set index cycles modulo 3, so three clicks bring it back to its start, whatever that
    // was; one click from 2 gives 0.
    const int start = app->activeBuild().audio_source;
    click(760, 170);
    EXPECT_EQ(app->activeBuild().audio_source, (start + 1) % 3);
    click(760, 170);
    click(760, 170);
    EXPECT_EQ(app->activeBuild().audio_source, start);
}

TEST_F(SoundPopup, ListeningNeedsTheMixerAndCloseEndsTheDemo)
{
    // No device here: the listening buttons are disabled.
    click(320, 450);
    // With no mixer the listening button does nothing, leaving sound_closing_time at 0.
    EXPECT_EQ(app->popups().sound_closing_time, 0.0);
    // A pending closing time is planted so the test can see FERMER clear it as well as close the
    // pop-up.
    app->popups().sound_closing_time = 2.0;
    click(730, 550);  // FERMER
    EXPECT_FALSE(app->popups().sound);
    EXPECT_EQ(app->popups().sound_closing_time, 0.0);
}

TEST_F(SoundPopup, SessionSummaryCarriesTheMixerFigures)
{
    // lastSessionText is key=value lines, each split at its first '='; a line without '=' maps the
    // whole line to itself, since find gives npos and npos + 1 wraps to 0.
    std::istringstream text(app->lastSessionText());
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(text, line);)
        values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    // Without a started mixer each of these audio figures is expected to read 0.
    EXPECT_EQ(values["audio_ready"], "0");
    EXPECT_EQ(values["audio_failures"], "0");
    EXPECT_EQ(values["simulated_audio_engine"], "0");
    EXPECT_EQ(values["simulated_audio_gain"], "0");
    EXPECT_EQ(values["induction_audio_level"], "0");
}

TEST(AudioControls, MusicContextByScreen)
{
    TempDir data;
    LaunchOptions options;
    options.dataDir = data.str();
    App app(std::move(options));
    // Each screen maps to a music-context code: 46 for the menu, 5 for direct customization, 4 for
    // the tuning and garage screens, −1 for free drive.
    const std::pair<Screen, int> cases[] = {
        {Screen::Menu, 46},         {Screen::CustomizationDirect, 5}, {Screen::FreeDrive, -1},
        {Screen::Customization, 4}, {Screen::Transmission, 4},        {Screen::Suspension, 4},
        {Screen::SavedConfigurations, 4}, {Screen::Garage, 4},        {Screen::Posture, 4},
    };
    for (auto [screen, code] : cases) {
        app.setScreen(screen);
        EXPECT_EQ(app.musicContext(), code) << int(screen);
    }
    // The Showroom follows garage_view: 46 outside it, like the menu, and 5 inside, like direct
    // customization.
    app.setScreen(Screen::Showroom);
    app.showroom().garage_view = false;
    EXPECT_EQ(app.musicContext(), 46);
    app.showroom().garage_view = true;
    EXPECT_EQ(app.musicContext(), 5);
    // The frame's audio step records the label even without a device.
    app.setScreen(Screen::Garage);
    app.input().beginFrame();
    // stepFrame runs the frame's audio step, which records the label for the current context even
    // with audio not ready.
    app.stepFrame(1.0 / 60);
    EXPECT_STREQ(app.audio().menuMusicContextLabel(), "CUSTOMISATION");
}
