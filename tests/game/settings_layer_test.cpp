// The settings layer, its volume page and the confirmation layer driven by
// clicks and keys on a headless App: nothing reaches settings.ini before the
// player keeps a change, and every way of not keeping it restores the old one.
#include "app/app.h"
#include "screens/settings_steps.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace korvane;
using namespace korvane::test;
namespace fs = std::filesystem;

namespace {

// Row k of the layer: its "<" and ">" buttons.
float rowY(int k) { return 134.0f + 52.0f * k + 24.0f; }
// Only the sign of d matters: a negative step clicks the "<" button at x 680, anything else clicks
// ">" at x 1040. For example, row 7 gives y = 134 + 364 + 24 = 522.
void stepRow(App& app, int k, int d) { click(app, d < 0 ? 680.0f : 1040.0f, rowY(k)); }

// This is the same spot that the volume page's "ENREGISTRER" uses.
void clickApply(App& app) { click(app, 900, 620); }
// The two answers on the confirmation layer share y 400, with keep on the left and revert on the
// right.
void clickKeep(App& app) { click(app, 490, 400); }
void clickRevert(App& app) { click(app, 770, 400); }

class SettingsLayer : public testing::Test {
protected:
    void SetUp() override
    {
        app = headlessApp(data.str());
    }
    std::string settingsPath() const { return data.str("settings.ini"); }
    // The app must still be on the menu, since the press lands on the menu entry.
    void openLayer() { click(*app, 300, 566); }  // "PARAMÈTRES" on the menu

    TempDir data;
    // Declared after data, so the app is destroyed before the folder it writes into.
    std::unique_ptr<App> app;
};

// expected mutates a copy of the starting settings into what the clicks should leave pending, so
// each case states only its own difference.
struct Edit {
    const char* name;
    std::function<void(App&)> clicks;
    std::function<void(SettingsRecord&)> expected;
};

// kept says whether the applied record should stay live and reach the file, or be rolled back with
// no file written.
struct Answer {
    const char* name;
    std::function<void(App&)> act;
    bool kept;
};

// Each of these 5 edits is crossed with each of the 4 answers below, giving 20 independent runs.
const Edit kEdits[] = {
    {"traffic off", [](App& a) { stepRow(a, 7, +1); }, [](SettingsRecord& r) { r.traffic = false; }},
    {"abs and traction control off",
     [](App& a) {
         // These toggles at y 566 sit on the layer itself; x 400 is the same ABS button that a
         // later test uses.
         click(a, 400, 566);
         click(a, 850, 566);
     },
     [](SettingsRecord& r) {
         r.abs = false;
         r.traction_control = false;
     }},
    {"60 fps without vsync",
     [](App& a) {
         stepRow(a, 2, -1);
         stepRow(a, 3, +1);
     },
     [](SettingsRecord& r) {
         r.fps = 60;
         r.vsync = false;
     }},
    {"low quality, counter shown",
     [](App& a) {
         stepRow(a, 4, +1);
         stepRow(a, 5, -1);
     },
     [](SettingsRecord& r) {
         r.quality = GraphicsQuality::Faible;
         r.show_fps = true;
     }},
    {"borderless 1600 × 900",
     [](App& a) {
         // The display mode and resolution rows each step forward once from the fresh app's
         // starting record.
         stepRow(a, 0, +1);
         stepRow(a, 1, +1);
     },
     [](SettingsRecord& r) {
         r.mode = DisplayMode::Borderless;
         r.width = 1600;
         r.height = 900;
     }},
};

// Only the first answer keeps the change; Escape and the expired timer behave like RÉTABLIR.
const Answer kAnswers[] = {
    {"CONSERVER", [](App& a) { clickKeep(a); }, true},
    {"RÉTABLIR", [](App& a) { clickRevert(a); }, false},
    {"Escape", [](App& a) { press(a, Key::Escape); }, false},
    {"timeout",
     [](App& a) {
         // Setting the deadline 10 ms in the past lets the very next idle frame see it as expired,
         // so no real waiting is needed.
         a.setConfirmationDeadline(monotonicSeconds() - 0.01);
         idle(a);
     },
     false},
};

} // namespace

TEST_F(SettingsLayer, EveryEditKeptOrNotKept)
{
    for (const Edit& edit : kEdits) {
        for (const Answer& answer : kAnswers) {
            SCOPED_TRACE(std::string(edit.name) + " / " + answer.name);
            // A separate folder and app per pair keeps a file written by a kept run from leaking
            // into the next; the fixture's own app goes unused here.
            TempDir folder;
            const auto owner = headlessApp(folder.str());
            App& a = *owner;
            const SettingsRecord before = a.settings();
            SettingsRecord wanted = before;
            edit.expected(wanted);

            click(a, 300, 566);  // "PARAMÈTRES"
            ASSERT_TRUE(a.settingsOverlayOpen());
            edit.clicks(a);
            // Before Apply, only the editing copy changes, while the live settings still equal the
            // starting ones.
            EXPECT_EQ(a.settingsEditing(), wanted);
            EXPECT_EQ(a.settings(), before);  // edits stay pending

            clickApply(a);
            ASSERT_TRUE(a.confirmationPending());
            // Apply makes the record live at once, including traffic in the free drive, but the
            // file waits for the answer.
            EXPECT_EQ(a.settings(), wanted);  // applied at once ...
            EXPECT_FALSE(fs::exists(folder.str("settings.ini")));  // ... written only when kept
            EXPECT_EQ(a.freeDrive().traffic_enabled, wanted.traffic);

            answer.act(a);
            EXPECT_FALSE(a.confirmationPending());
            EXPECT_TRUE(a.settingsOverlayOpen());
            if (answer.kept) {
                EXPECT_EQ(a.settings(), wanted);
                EXPECT_EQ(readFile(folder.str("settings.ini")), formatSettings(wanted));
                EXPECT_EQ(a.statusLine().text(), "Réglages enregistrés.");
            } else {
                EXPECT_EQ(a.settings(), before);
                EXPECT_FALSE(fs::exists(folder.str("settings.ini")));
                EXPECT_EQ(a.statusLine().text(), "Réglages précédents restaurés.");
            }
            // Whatever the answer, the pending copy is resynchronised with the live record, and
            // the drive's traffic follows it.
            EXPECT_EQ(a.settingsEditing(), a.settings());
            EXPECT_EQ(a.freeDrive().traffic_enabled, a.settings().traffic);
        }
    }
}

TEST_F(SettingsLayer, ThePressThatOpensTheLayerEditsNothing)
{
    // "PARAMÈTRES" on the menu lies under the layer's ABS button.
    openLayer();
    ASSERT_TRUE(app->settingsOverlayOpen());
    // If the opening press also reached the layer's ABS button, the pending copy would already
    // differ.
    EXPECT_EQ(app->settingsEditing(), app->settings());
}

TEST_F(SettingsLayer, TrafficOffReachesTheRunningDrive)
{
    app->startFreeDrive();
    ASSERT_EQ(app->screen(), Screen::FreeDrive);
    ASSERT_TRUE(app->freeDrive().traffic_enabled);
    press(*app, Key::Escape);  // pause menu
    // The layer is opened over the pause menu of a running drive.
    app->openSettingsLayer();
    // The traffic row toggles, so a step of -1 turns traffic off just as +1 does in kEdits.
    stepRow(*app, 7, -1);
    click(*app, 400, 566);  // ABS off
    clickApply(*app);
    // Apply pushes both traffic and ABS into the drive that is already running, before any answer.
    EXPECT_FALSE(app->freeDrive().traffic_enabled);
    EXPECT_FALSE(app->freeDrive().spec.abs);
    clickKeep(*app);
    click(*app, 330, 620);  // "RETOUR"
    EXPECT_FALSE(app->settingsOverlayOpen());
    // A new drive is built from the kept record, which the file also holds.
    app->startFreeDrive();
    EXPECT_FALSE(app->freeDrive().traffic_enabled);
    EXPECT_FALSE(app->freeDrive().spec.abs);
    EXPECT_FALSE(loadSettings(settingsPath()).traffic);
}

TEST_F(SettingsLayer, DefaultsThenBackChangesNothing)
{
    app->openSettingsLayer();
    stepRow(*app, 6, +1);  // sound off, pending
    // This discards the pending sound change and replaces the whole pending copy with a
    // default-constructed record.
    click(*app, 600, 620);  // "PAR DÉFAUT"
    EXPECT_EQ(app->settingsEditing(), SettingsRecord{});
    // RETOUR neither applies nor writes: the live record stays as the fresh app had it and no file
    // appears.
    click(*app, 330, 620);  // "RETOUR"
    EXPECT_FALSE(app->settingsOverlayOpen());
    EXPECT_EQ(app->settings(), SettingsRecord{});
    EXPECT_FALSE(fs::exists(settingsPath()));
    app->openSettingsLayer();
    stepRow(*app, 6, +1);
    press(*app, Key::Escape);  // closes like RETOUR
    EXPECT_FALSE(app->settingsOverlayOpen());
    app->openSettingsLayer();
    EXPECT_EQ(app->settingsEditing(), app->settings());  // reopening resets pending
}

TEST_F(SettingsLayer, AReadOnlySettingsFileIsReportedAndUntouched)
{
    const std::string original = formatSettings(SettingsRecord{});
    writeFile(settingsPath(), original);
    // All write bits are cleared, so replacing the file fails while reading it still works.
    fs::permissions(settingsPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    app->openSettingsLayer();
    stepRow(*app, 7, +1);
    clickApply(*app);
    clickKeep(*app);
    // The message reports both outcomes: the change is live, but the write was refused.
    EXPECT_EQ(app->statusLine().text(),
              "Réglages actifs, mais enregistrement impossible : Impossible de remplacer le fichier : permission refusée.");
    EXPECT_FALSE(app->settings().traffic);  // live for this run only
    EXPECT_EQ(readFile(settingsPath()), original);

    click(*app, 460, 469);  // "VOLUMES..."
    ASSERT_TRUE(app->volumePageOpen());
    // The volume page's save goes through the same refused write, and the page stays open so the
    // edit is not lost.
    click(*app, 600, 620);  // "TOUT À 100 %"
    click(*app, 900, 620);  // "ENREGISTRER"
    EXPECT_EQ(app->statusLine().text(), "Enregistrement impossible : Impossible de remplacer le fichier : permission refusée.");
    EXPECT_TRUE(app->volumePageOpen());
    EXPECT_EQ(readFile(settingsPath()), original);
}

TEST_F(SettingsLayer, VolumePageDragsCancelsAndSaves)
{
    app->openSettingsLayer();
    click(*app, 460, 469);  // "VOLUMES..."
    ASSERT_TRUE(app->volumePageOpen());
    // Drag "MOTEUR" (row 1, top 210) from mid-track past its left end.
    app->input().beginFrame();
    app->input().mouseMoved(760, 225);
    app->input().mouseButton(true, true);
    app->stepFrame(kFrame);
    EXPECT_EQ(app->activeVolumeRow(), 1);
    EXPECT_DOUBLE_EQ(app->settingsEditing().volume_engine, 0.5);
    app->input().beginFrame();
    // The held drag stays captured on row 1 even far outside, and x 300 lies left of 540, so the
    // value clamps to 0.
    app->input().mouseMoved(300, 600);  // still held, far outside
    app->stepFrame(kFrame);
    EXPECT_DOUBLE_EQ(app->settingsEditing().volume_engine, 0.0);
    app->input().beginFrame();
    app->input().mouseButton(true, false);
    app->stepFrame(kFrame);
    EXPECT_EQ(app->activeVolumeRow(), -1);
    // Dragging only changes the pending copy, and releasing the button just ends the capture.
    EXPECT_DOUBLE_EQ(app->settings().volume_engine, 1.0);  // only previewed

    // Escape cancels the page, not the layer.
    press(*app, Key::Escape);
    EXPECT_FALSE(app->volumePageOpen());
    EXPECT_TRUE(app->settingsOverlayOpen());
    // Cancelling the page restores the volume that was pending before the page opened.
    EXPECT_DOUBLE_EQ(app->settingsEditing().volume_engine, 1.0);

    // Saved volumes go live and to the file, with the live display fields.
    stepRow(*app, 7, +1);  // a pending traffic change the volume save must not write
    click(*app, 460, 469);
    app->input().beginFrame();
    // 540 + 109 = 649, which maps to exactly 0.25.
    app->input().mouseMoved(540 + 436 * 0.25f, 331);  // "BRUITAGES" (row 3, top 316)
    app->input().mouseButton(true, true);
    app->stepFrame(kFrame);
    app->input().beginFrame();
    app->input().mouseButton(true, false);
    app->stepFrame(kFrame);
    click(*app, 900, 620);  // "ENREGISTRER"
    EXPECT_EQ(app->statusLine().text(), "Volumes enregistrés.");
    EXPECT_FALSE(app->volumePageOpen());
    EXPECT_DOUBLE_EQ(app->settings().volume_effects, 0.25);
    EXPECT_TRUE(app->settings().traffic);
    // The live settings were never changed, so the file should hold the defaults with only the
    // effects volume changed.
    SettingsRecord expected = SettingsRecord{};
    expected.volume_effects = 0.25;
    EXPECT_EQ(readFile(settingsPath()), formatSettings(expected));
    EXPECT_FALSE(app->settingsEditing().traffic);  // the pending edit survives
}

TEST_F(SettingsLayer, AltEnterAndF10OpenTheLayerOnTheirOwnTerms)
{
    app->openSettingsLayer();
    click(*app, 460, 469);
    ASSERT_TRUE(app->volumePageOpen());
    // Alt+Enter closes the volume page and applies borderless straight into a pending
    // confirmation.
    press(*app, Key::Enter, Key::LeftAlt);
    EXPECT_FALSE(app->volumePageOpen());
    EXPECT_TRUE(app->confirmationPending());
    EXPECT_EQ(app->settings().mode, DisplayMode::Borderless);
    // Alt+Enter again while pending does nothing; F10 reverts, then falls back.
    press(*app, Key::Enter, Key::LeftAlt);
    EXPECT_EQ(app->settings().mode, DisplayMode::Borderless);
    // F10 drops the pending confirmation and sets both the live and pending records to the
    // safe-mode ones, without writing anything.
    press(*app, Key::F10);
    EXPECT_FALSE(app->confirmationPending());
    EXPECT_EQ(app->settings(), safeModeSettings());
    EXPECT_EQ(app->settingsEditing(), safeModeSettings());
    EXPECT_TRUE(app->settingsOverlayOpen());
    EXPECT_EQ(app->statusLine().text(), "Affichage de secours. Appliquez vos réglages pour les enregistrer.");
    EXPECT_FALSE(fs::exists(settingsPath()));
}

TEST_F(SettingsLayer, TheVolumePageLetsTheGarageEngineRev)
{
    app->setScreen(Screen::Garage);
    app->startGarageEngine();
    const double idleRpm = app->garageEngine().rpm;
    app->openSettingsLayer();
    // One frame with Z reported down, which in the garage would rev the engine.
    auto holdZ = [this] {
        app->input().beginFrame();
        app->input().keyEvent(int(Key::Z), true, false);
        app->stepFrame(kFrame);
    };
    holdZ();
    // While the layer's own rows are showing, the key is swallowed.
    EXPECT_EQ(app->garageEngine().rpm, idleRpm);  // the layer's rows: no revving
    click(*app, 460, 469);                         // "VOLUMES..."
    holdZ();
    EXPECT_GT(app->garageEngine().rpm, idleRpm);
}

TEST(SettingsSteps, RowCycles)
{
    const std::vector<Resolution> list{{800, 450}, {960, 540}, {1280, 720}};
    // A resolution missing from the list counts as position 0, so -1 wraps to the last entry and
    // +1 moves to the second.
    EXPECT_EQ(stepResolution(list, {1000, 1000}, -1), (Resolution{1280, 720}));  // absent: from position 0
    EXPECT_EQ(stepResolution(list, {1000, 1000}, +1), (Resolution{960, 540}));
    EXPECT_EQ(stepResolution(list, {1280, 720}, +1), (Resolution{800, 450}));
    // With an empty list, the current resolution is returned unchanged.
    EXPECT_EQ(stepResolution({}, {1000, 1000}, +1), (Resolution{1000, 1000}));
    // The frame cap cycles with 0 (unlimited) between 240 and 30, in both directions; 75 is not a
    // step, and going up from it yields 60.
    EXPECT_EQ(stepFrameCap(240, +1), 0);
    EXPECT_EQ(stepFrameCap(0, +1), 30);
    EXPECT_EQ(stepFrameCap(30, -1), 0);
    EXPECT_EQ(stepFrameCap(75, +1), 60);
    EXPECT_EQ(frameCapLabel(0), "Illimitée");
    EXPECT_EQ(frameCapLabel(144), "144 FPS");
    // Mode and quality wrap at both ends.
    EXPECT_EQ(stepDisplayMode(DisplayMode::Windowed, -1), DisplayMode::Fullscreen);
    EXPECT_EQ(stepQuality(GraphicsQuality::Elevee, +1), GraphicsQuality::Faible);
    // volumeAt maps x across the track from 540, 436 px wide, clamped to 0…1 and rounded to
    // hundredths: 540 + 145.2 gives 0.333, which rounds to 0.33.
    EXPECT_DOUBLE_EQ(volumeAt(539), 0.0);
    EXPECT_DOUBLE_EQ(volumeAt(2000), 1.0);
    EXPECT_DOUBLE_EQ(volumeAt(540 + 436 * 0.333f), 0.33);
}
