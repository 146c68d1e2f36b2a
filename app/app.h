#pragma once
// The one object that holds the game state while the program runs: it
// opens the window, runs the frame loop and releases everything at the end.
#include "app/app_frame.h"
#include "app/launch_options.h"
#include "audio/audio_mixer.h"
#include "audio/sdl_audio_device.h"
#include "platform/font.h"
#include "platform/os_image.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "render/render_cache_gl.h"
#include "render/sprite_tables.h"
#include "render/ui_small_font.h"
#include "screens/car_fit.h"
#include "screens/customization_lists.h"
#include "screens/palette.h"
#include "screens/road_view.h"
#include "screens/showroom_list.h"
#include "sim/effects.h"
#include "sim/effects_visual.h"
#include "sim/free_drive.h"
#include "storage/build_file.h"
#include "storage/garage_inventory.h"
#include "storage/instance_lock.h"
#include "storage/saved_configurations.h"
#include "storage/settings.h"
#include "storage/storage_root.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class CaptureWriter;
struct DriveState;
struct ExhaustOutlets;
struct StateDump;
struct GlyphMetrics;

enum class Screen : std::int32_t {
    Menu = 0,
    CustomizationDirect = 1,
    FreeDrive = 2,
    Customization = 3,
    Transmission = 4,
    Suspension = 5,
    SavedConfigurations = 6,
    Showroom = 7,
    Garage = 8,
    Posture = 9,
};

inline constexpr int kScreenCount = 10;
// "Menu", "CustomizationDirect", ... as in the enumeration.
const char* screenName(Screen screen);

// Whether a message reports something done, something refused or failed, or
// neither; screens colour it by this (green, orange, plain).
enum class StatusTone { Neutral, Success, Failure };

// The one line of text shown to the player; empty when there is nothing to say.
class StatusLine {
public:
    void set(std::string text, StatusTone tone = StatusTone::Neutral) {
        text_ = std::move(text);
        tone_ = tone;
    }
    void succeed(std::string text) { set(std::move(text), StatusTone::Success); }
    void fail(std::string text) { set(std::move(text), StatusTone::Failure); }
    void clear() {
        text_.clear();
        tone_ = StatusTone::Neutral;
    }
    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }
    StatusTone tone() const { return tone_; }

private:
    std::string text_;
    StatusTone tone_ = StatusTone::Neutral;
};

// Successes in green, refusals and failures in orange; a plain message keeps
// the colour its screen gives text there.
inline Color statusToneColour(StatusTone tone, Color neutral)
{
    switch (tone) {
    case StatusTone::Success: return kAccent;
    case StatusTone::Failure: return kOrange;
    case StatusTone::Neutral: break;
    }
    return neutral;
}

inline constexpr const char* kWindowTitle = "Korvane | Vornick Native";
// The game runs on Linux: the message names the executable as it is here.
inline constexpr const char* kAssetsMissingError =
    "Ressources manquantes. Extrayez entièrement le ZIP, puis lancez KorvaneNative.";
inline constexpr const char* kFontMissingError = "Police d'interface introuvable.";
inline constexpr const char* kSurfaceError = "Impossible de créer la surface de rendu.";

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// Nearest entry by |Δwidth| + |Δheight|, the first on ties; the record's own
// resolution when the list holds it. An empty list leaves it unchanged.
Resolution nearestResolution(Resolution wanted, const std::vector<Resolution>& list);

// Showroom: catalogue or garage view, filters and the selected row.
struct ShowroomState {
    bool garage_view = false;
    int pending_removal = -1;
    int category_filter = -1;  // -1: every category
    int sort = 0;              // ShowroomSort
    int page = 0;
    int selected = -1;  // catalogue index, -1: none
    std::string search;
    bool search_focus = false;
};

// Garage menu position with the stack of earlier (page, selection) pairs.
struct GarageMenuState {
    int page = 0;
    int selection = 0;
    bool hide_interface = false;
    std::vector<std::pair<int, int>> stack;
};

struct SavedConfigurationsState {
    int selected = 0;  // configuration number, 0: none
    int page = 0;
    std::string name;  // UTF-8, at most 40 bytes
    bool name_entry = false;
    std::vector<SavedConfiguration> list;
};

struct CustomizationState {
    bool opened_from_garage = false;
    int group = 0;  // part group 0..8; 6 while a cosmetic list is open
    int slot = 0;   // cosmetic slot 0..15
    bool picker_open = false;
    bool parts_inventory_open = false;
    std::string search;  // UTF-8, at most 40 bytes
    bool search_focus = false;
    ListKind list_kind = ListKind::PerformancePart;
    int channel = 0;  // part slot shown in a group
    bool tyre_smoke = false;
    int selection = 0;  // id of the highlighted entry
    int page = 0;
    bool replace_on_type = false;
    bool descending = false;
    int rim_axle_mode = 0;  // RimAxleMode
    int rim_class = 0;      // RimClass filter, 0: all
    int backdrop = 0;  // 0..4; the tuning screens stand on the same backdrop
    double last_click_time = -1e9;  // monotonic seconds
    int last_clicked_id = -1;
    // The one list the garage opened: its group, or its cosmetic slot (-1: none).
    int garage_group = -1;
    int garage_slot = -1;
    // The whole screen opened from the garage's workshop entry: leaving it
    // goes back to the garage rather than to the menu.
    bool workshop_from_garage = false;
};

struct GarageEngineState {
    bool running = false;
    double rpm = 0.0;
    bool limiter = false;
    double timer = 0.0;
};

struct PopupState {
    bool power_bench = false;
    bool sound = false;
    double sound_closing_time = 0.0;
    int sound_choice = -1;
};

// Which button of a buttons-only screen the arrows and Enter act on
// (app/app_focus.cpp). Buttons are known by their drawing order.
struct FocusState {
    int context = -1;  // screen and layers the buttons belong to; -1: off
    std::vector<Rect> previous;  // last frame's focusable buttons
    std::vector<Rect> current;   // this frame's, as they are drawn
    std::vector<bool> previousPrimary;
    std::vector<bool> currentPrimary;
    int focused = -1;
    bool visible = false;   // shown once the arrows or a pad are used
    bool activate = false;  // Enter pressed for the focused button this frame
    bool revealPending = false;  // show the focus once this frame's buttons are known
    Vec2 mouse;
};

// A still part of a screen kept as an opaque picture (see layer_cache.cpp).
// What the screens drew this frame, kept only while a test hands App a log.
struct DrawnText {
    std::string text;
    float x = 0;
    float y = 0;
    float size = 0;
    Color colour;
};
struct DrawnButton {
    Rect rect;
    std::string label;
    float label_size = 0;
    bool primary = false;
    bool enabled = true;
};
struct DrawLog {
    std::vector<DrawnText> texts;
    std::vector<DrawnButton> buttons;
    void clear()
    {
        texts.clear();
        buttons.clear();
    }
};

struct CachedLayer {
    RenderTarget target;
    std::vector<int> key;  // what the picture shows
    float zoom = 1;        // layout zoom and offset it was drawn with
    Vec2 offset;
    int x0 = 0;  // its top-left pixel in the frame
    int y0 = 0;
};

// Where a text sits in its box.
enum class TextAlign { Left, Centre, Right };

// A text in a box: its preferred size, the smallest it may shrink to, and
// whether it may take a second line when the box is tall enough.
struct TextBoxStyle {
    float size = 16;
    float min_size = 16;
    Color colour = kWhite;
    TextAlign align = TextAlign::Left;
    int max_lines = 1;  // 1 or 2
    bool pixel = false;  // the pixel font (titles, labels) instead of the UI font
};

// What fits a box: one or two lines at one size, the last cut with "…"
// when even the smallest size was too wide.
struct FittedText {
    std::vector<std::string> lines;
    float size = 0;
    bool cut = false;
};

// A text that reached outside its container, found by the text audit.
struct TextOverflow {
    std::string text;
    Rect extent;     // where the text (or its box) lies
    Rect container;  // what it must stay inside
};

inline constexpr std::size_t kMaxConfigurationNameBytes = 40;
// Added to "PHARES ALLUMÉS" / "PHARES ÉTEINTS" when K changes nothing the
// car's picture can show.
inline constexpr std::string_view kUnseenHeadlightsText = " — sans effet visible sur cette voiture.";
// "N° 3": shown on a configuration's card before its name.
std::string configurationNumberLabel(int number);
inline constexpr int kSavedConfigurationsPerPage = 6;

class App {
public:
    explicit App(LaunchOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Initialise, loop until the window closes or the player quits, shut down.
    // Returns the exit code. Start-up failures throw with the player's message.
    int run();

    // The pieces run() strings together, public so a caller can drive frames
    // one at a time.
    void initialise();
    void shutdown();
    void drawFrame();
    // F12: screenshot of the window under name in the capture folder.
    void captureFrame(const std::string& name);
    void controls(double dt);

    // Runs the end of a frame after drawing: F12 capture, the deferred
    // action, the smoke step, the frame counter.
    void finishFrame();
    // One whole frame as run() strings it: controls, drawing, end of frame.
    void stepFrame(double dt);

    // The frame's keyboard and mouse: the window's, or, without a window, an
    // input the caller feeds (the mouse then in layout units). Tests drive
    // App frame by frame this way: input().beginFrame(), events, stepFrame.
    Input& input();
    const Input& input() const;

    // The list of resolutions offered in a display mode, in display order.
    std::vector<Resolution> resolutionsForMode(DisplayMode mode);
    void snapResolution(SettingsRecord& record);
    std::optional<Resolution> largestWindowClientSize() const;
    bool applyDisplaySettings(const SettingsRecord& record);
    // The safe display-change protocol: a change applies at once and is
    // reverted unless confirmed within 15 s.
    void requestDisplayChange();
    void confirmDisplayChange();
    void revertDisplayChange();
    // Windowed 960 × 540 at 60 fps, applied without saving.
    void applyFallbackDisplay();
    bool confirmationPending() const { return confirmationPending_; }
    double confirmationDeadline() const { return confirmationDeadline_; }
    void setConfirmationDeadline(double seconds) { confirmationDeadline_ = seconds; }
    bool settingsOverlayOpen() const { return settingsOverlayOpen_; }

    // State read by screens, tests and later parts of the game.
    Screen screen() const { return screen_; }
    void setScreen(Screen screen) { screen_ = screen; }
    const LaunchOptions& options() const { return options_; }
    const SettingsRecord& settings() const { return settings_; }
    const SettingsRecord& settingsEditing() const { return settingsEditing_; }
    SettingsRecord& settingsEditing() { return settingsEditing_; }
    const VehicleBuild& activeBuild() const { return activeBuild_; }
    StatusLine& statusLine() { return statusLine_; }
    DeferredAction& deferredAction() { return deferred_; }
    long long frameCounter() const { return frameCounter_; }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    Vec2 layoutMouse() const { return layoutMouse_; }
    bool sceneInputEnabled() const { return sceneInputEnabled_; }
    void setTooltip(std::string text) { tooltip_ = std::move(text); }
    Window* window() { return window_.get(); }
    Renderer* renderer() { return renderer_.get(); }
    const Font& font() const { return font_; }
    const RenderTarget& renderTarget() const { return renderTarget_; }

    // Cars on disk: the active car, the garage and saved configurations.
    // Failures go to the status line; none of them ends the game.
    bool saveActiveCar();
    void addCarToGarage(int catalogueIndex);
    bool activateCar(VehicleBuild build);
    bool loadOwnedCar(int catalogueIndex);
    void removeCarFromGarage(int catalogueIndex);
    void selectShowroomCar();
    VehicleBuild previewBuildOf(int catalogueIndex);
    void openSavedConfigurations();
    // Reads the files of the page of configurations shown, once each.
    void readSavedConfigurationPage();
    void saveConfiguration(bool update);
    void loadConfiguration();
    // Start-up steps 3 to 5: profile, garage inventory, car files, drivetrain.
    void loadPlayerData();
    // Start-up steps 10 to 13: atlas pages, content sheets, sprite tables.
    void loadAtlases();

    // Draws a car with its body canvas's top-left at (x, y); see app_draw_car.cpp.
    // model wraps into 0..190; build null draws the bare body (traffic);
    // driveState null draws the car level and still.
    // motion (free drive) adds the drawing-only body posture and wheel blur.
    void drawCar(int model, int rim, float x, float y, float scale, double wheelAngle, bool shadow, int tyreStyle,
                 double heightOffset, int exhaustStyle, double driveWheelAngle, const VehicleBuild* build,
                 const DriveState* driveState, bool sharedCache, bool drawExhaust,
                 const CarMotionLook* motion = nullptr);
    RenderCache& renderCache() { return renderCache_; }

    // ---- UI toolkit, main menu, free drive, session summary ----------------
    // Immediate-mode widgets in layout units; each returns what the mouse did
    // to it this frame.
    // The label takes the largest pixel-font size up to largestLabel that
    // fits; a row passes its rowLabelSize so every label of it shares one.
    bool button(Rect rect, const std::string& text, bool primary, bool enabled = true, float largestLabel = 20);
    float buttonLabelSize(const std::string& text, float width, float largestLabel = 20) const;
    // The one label size of a row of buttons: (width, label) of each.
    float rowLabelSize(std::initializer_list<std::pair<float, std::string_view>> row) const;
    bool slider(Rect rect, double& value, double min, double max);
    void pixelText(const std::string& text, float x, float y, float size, Color colour);
    float pixelTextWidth(const std::string& text, float size) const;
    void drawGlyph(const GlyphMetrics& glyph, float x, float y, float scale, Color colour);
    void drawSprite(const SpriteRecord& sprite, Rect rect, Color tint, float veil);
    void drawStrip(const SpriteRecord& sprite, float y, float height, double scroll, Color tint);
    void drawBackdrop(bool roadScene);
    // A screen's own backdrop covering the window, also shown in the
    // letterbox bars with the same tint and veil.
    void drawFrameBackdrop(const SpriteRecord& sprite, Color tint, float veil);
    // Fill, 2-unit outline and the highlight line 2 units inside the top edge.
    void drawPanel(Rect rect, Color fill);
    // Drawing primitives for the scenes. Without a window they draw nothing,
    // so a scene still lays out and hit-tests its widgets when App runs
    // headless.
    void fillRect(Rect rect, Color colour);
    void outlineRect(Rect rect, float thickness, Color colour);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color colour);
    void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour);
    // TrueType text in the UI font, spacing 0; (x, y) is the top-left. A
    // size the window would show below kMinTrueTypePixels is drawn with the
    // pixel font instead (uiTextWidth measures what is drawn).
    void uiText(const std::string& text, float x, float y, float size, Color colour);
    float uiTextWidth(const std::string& text, float size) const;
    // The layout zoom of the render target (1 without one): layout units to
    // the pixels text is drawn with.
    float layoutZoom() const;
    // Whether a UI-font size falls below the legible minimum on the window.
    bool smallText(float size) const;

    // ---- Text in a box: the one rule ----
    // Shrink from style.size to style.min_size until it fits the box's width;
    // then, when allowed and the box holds two lines, wrap; then cut with
    // "…". The result never leaves the box.
    FittedText fitText(const std::string& text, float width, float height, const TextBoxStyle& style) const;
    // Draws text by that rule; box.y is the top of the first line. Returns
    // the size used.
    float boxText(const std::string& text, Rect box, const TextBoxStyle& style);
    // One-line shorthand: text at (x, y) kept within maxWidth.
    float fitLine(const std::string& text, float x, float y, float maxWidth, float size, float minSize, Color colour,
                  TextAlign align = TextAlign::Left);
    // A one-line text field: fill, outline, its text clipped to the field and
    // scrolled so its end stays in view, the caret after it while focused,
    // the placeholder while empty.
    void textField(Rect field, const std::string& text, const std::string& placeholder, Vec2 textAt, float size,
                   bool focused, Color fill, Color ink, Color highlight = Color{0, 0, 0, 0});

    // ---- Text audit ----
    // While on, every text drawn through the toolkit is checked against its
    // container (the innermost declared one, else the 1280 × 720 layout),
    // and every text box against its own container.
    void setTextAudit(bool on);
    bool textAudit() const { return textAudit_; }
    const std::vector<TextOverflow>& textOverflows() const { return textOverflows_; }
    void clearTextOverflows() { textOverflows_.clear(); }
    // Declares a panel, card or box the texts drawn until the scope ends
    // must stay inside.
    class TextContainer {
    public:
        TextContainer(App& app, Rect area);
        ~TextContainer();
        TextContainer(const TextContainer&) = delete;
        TextContainer& operator=(const TextContainer&) = delete;

    private:
        App& app_;
    };
    // A one-shot sound (sound id of the mixer's table) when the mixer is
    // ready and the sound switch is on.
    void playSound(int id, double volume);
    // Keyboard and pad focus of buttons-only screens (app/app_focus.cpp).
    bool focusRingActive() const;
    const FocusState& focus() const { return focus_; }
    // A field or card that takes the focus like a button: true while it
    // holds the shown focus; Enter pressed for it shows in focus().activate.
    bool focusItem(Rect rect, bool primary);

    void menu();
    void freeDriveScene();
    void startFreeDrive();
    void openShowroom(bool catalogueView);
    void openCustomization();
    // The garage's workshop entry (and its key): the whole customization
    // screen, every list, tool and preparation, returning to the garage.
    void openWorkshop();
    // "< RETOUR" or Escape on the whole customization screen: the car saved,
    // back to the garage when the workshop came from there, else the menu.
    void leaveWorkshop();
    void garageBack();
    void openSettingsLayer();
    // Power bench and sound pop-ups closed, the sound demo stopped.
    void closeGaragePopups();
    EffectAnchors effectAnchors() const;
    void drawParticles(bool frontLayer);
    // After the frame's simulation steps: the effects list, the drawing-only
    // effects and the body motion, from one set of anchors.
    void freeDriveEffectsStep(const DriveInput& input, double dt);
    // The free-drive backdrop: sky, scenery and the road (road_scene.cpp).
    void drawRoadScene();
    // The road view the scene is drawn through.
    const RoadView& roadView() const { return classicFreeDriveLook_ ? kClassicRoadView : kRoadView; }
    // The drawing-only posture of the player's car this frame.
    CarMotionLook playerMotionLook() const;
    // The player's car posture as drawn: the model's pitch and heave plus
    // the drawing-only motion.
    CarPosture playerDrawnPosture() const;
    // Pieces of the free-drive scene (screens/road_scene.cpp); the world
    // ones draw in world units through the road view's transform.
    void drawClassicRoad();
    void drawSkidMarks();
    void drawSpeedLines();
    void drawEffectLayer(bool frontLayer);
    // last-session.txt in the data folder; silent on failure.
    void writeLastSession();
    std::string lastSessionText() const;

    // ---- Showroom and garage --------------------------------------------
    void showroomScene();
    void showroomUpdate();
    void garageScene();
    void garageUpdate();
    void garageActivate();
    // G on the garage: running at the idle speed, its start-up sound.
    void startGarageEngine();
    // Resets the garage engine and stops its sound: with the ignition-off
    // sound when the player switches it off, silently otherwise.
    void stopGarageEngine(bool ignitionOffSound = false);
    // Drawn over the garage and customization screens while open.
    void powerBenchPopup();
    // The showroom's list for its current view, filter, sort and search.
    const std::vector<int>& showroomList();
    // Tab: the other view, unfiltered, its first car selected.
    void switchShowroomView(bool garageView);
    // A car as large as the box allows (scale at most box.max_scale), from
    // the single car texture's alpha border and the wheels.
    void drawCarFitted(const VehicleBuild& build, const DrivetrainSpec& spec, const CarBox& box);
    // The first of largest, largest - 1, ... smallest whose UI-font width fits
    // maxWidth, else fallback.
    float fittedTextSize(const std::string& text, float largest, float smallest, float maxWidth,
                         float fallback) const;

    // ---- Customization ----------------------------------------------------
    void customizationScene();
    void customizationUpdate();
    void openCustomizationGroup(int group, int slot);
    void openCosmeticSlot(int slot);
    // The list the picker shows now; built again only when what it depends on changes.
    const std::vector<int>& customizationEntries();
    // Equips the highlighted entry of the open list and saves the car; a
    // refusal leaves the build as it was and says why on the status line.
    void equipCustomizationSelection();
    // "PRÉPA MAX": the strongest parts, saved. "BASE": the factory parts, saved.
    void prepareMaxBuild();
    void restoreStockParts();
    // The active build with the highlighted entry fitted, and its drivetrain
    // (derived again only when that build changes).
    VehicleBuild customizationPreviewBuild();
    const DrivetrainSpec& customizationPreviewSpec();
    int customizationPreviewDerivations() const { return customizationPreview_.derivations(); }
    // Label and state of the picker's equip button for the highlighted entry.
    EquipButton customizationEquipButton();

    // ---- Tuning, saved configurations and the settings layer ------------
    void transmissionScene();
    void suspensionScene();
    void postureScene();
    void openTransmission();
    void openSuspension();
    void openPosture();
    void savedConfigurationsScene();
    void savedConfigurationsUpdate();
    void settingsScene();
    void confirmScene();
    // The settings layer shows its volume page (the mixer previews the
    // edited volumes while it is open).
    bool volumePageOpen() const { return volumePageOpen_; }
    // The copies the tuning screens edit; nothing reaches the active build
    // until a save adopts one.
    const VehicleBuild& transmissionCopy() const { return transmissionCopy_; }
    const VehicleBuild& suspensionCopy() const { return suspensionCopy_; }
    Screen tuningReturnScreen() const { return tuningReturn_; }
    // Adopt the copy as the active build (validated) and write the car; the
    // status line confirms only a successful write.
    bool saveTransmission();
    bool saveSuspension();
    // The customization backdrop of the current index, plain, behind the
    // transmission and suspension screens.
    // The tuning screens' backdrop with a car standing on it at (at, scale)
    // and a veil over both, drawn from one cached picture.
    void drawTuningBackground(const VehicleBuild& build, const DrivetrainSpec& spec, Vec2 at, float scale, Color veil);
    CachedLayer tuningBackground_;
    // One labelled stepper-and-slider row of the suspension and posture
    // screens; the slider stores its value to shownStep, the precision of
    // valueText, so the figure shown is the figure kept.
    void suspensionRow(int row, const std::string& label, double& value, double min, double max, double step,
                       const std::string& valueText, double shownStep);
    void postureRow(int row, const std::string& label, double& value, double min, double max, double step,
                    const std::string& valueText, double shownStep);
    // One stepper row of the settings layer: -1 for "<", +1 for ">", else 0.
    int settingRow(float y, const std::string& label, const std::string& value);
    // The settings layer's page of the seven category volumes.
    void volumePage();
    void openVolumePage();
    // Pending volumes back to the live ones, page closed.
    void cancelVolumePage();
    // Live settings with the page's volumes written to settings.ini.
    bool saveVolumes();
    int activeVolumeRow() const { return volumeRow_; }

    // ---- Sound --------------------------------------------------------------
    // The engine-sound pop-up, drawn over the garage and customization
    // screens while open.
    void soundPopup();
    // The mixer: one-shots, engine sound, menu music; not ready without a
    // device or with --no-audio.
    AudioMixer& audio() { return audio_; }
    const AudioMixer& audio() const { return audio_; }
    // Menu-music context code of the current screen (-1 on free drive).
    int musicContext() const;

    // ---- Smoke test ----------------------------------------------------------
    // The inspection board of a smoke frame over the screen (none outside
    // its frames).
    void inspectionView(long long frame);
    // The script entries of the current frame (after the frame was drawn
    // and its deferred action ran).
    void smokeStep();
    // One report line, "PASS name" or "FAIL name"; a failure clears the
    // pass flag and the run goes on.
    void smokeCheck(bool ok, const std::string& name);
    bool smokePassed() const { return smokePass_; }
    // What run() returns: in the smoke test 2 once any check failed, else 0.
    int exitCode() const { return options_.smokeTest && !smokePass_ ? 2 : 0; }
    const std::vector<std::string>& smokeReportLines() const { return smokeLines_; }
    // smoke-report.txt: header, every line, the frame-cap timing.
    std::string smokeReportText() const;
    // Shutdown step 4: the report in the data folder and the verdict on
    // standard output. A data folder that cannot be created throws.
    void finishSmokeTest(std::ostream& verdictOut);
    // One script step: the exhaust part on the model at speed on nitrous,
    // one effects update, and whether every flame starts on its outlet.
    void smokeExhaustCheck(int exhaustPart, int model);
    // A key the script presses: down and up again within the next frame,
    // read by that frame's controls as a player's press.
    void smokePressKey(Key key);
    // Every capture the script took is on disk with its state; how many are
    // not and the first of them (empty when all are, or without a capture
    // folder).
    std::string smokeMissingCaptures() const;
    // The fifty-line state written beside every capture, as it is now.
    StateDump stateDump();
    // Waits until every queued screenshot is written.
    void finishCaptures();

    FreeDriveWorld& freeDrive() { return freeDrive_; }
    const EffectsState& effects() const { return effects_; }
    const VisualEffects& visualEffects() const { return visualEffects_; }
    const BodyMotion& bodyMotion() const { return bodyMotion_; }
    // The whole free drive at one moment, to come back to it (benchmarks
    // draw the same busy moment frame after frame).
    struct FreeDriveSnapshot {
        FreeDriveWorld world;
        EffectsState effects;
        VisualEffects visual;
        BodyMotion motion;
    };
    FreeDriveSnapshot freeDriveSnapshot() const { return {freeDrive_, effects_, visualEffects_, bodyMotion_}; }
    void restoreFreeDrive(const FreeDriveSnapshot& snapshot);
    // Draws free drive as it was first built (flat road, lanes 96 apart at
    // 1:1, plain particles, no drawing-only effects): the reference the
    // frame benchmark measures the current look against.
    void setClassicFreeDriveLook(bool classic) { classicFreeDriveLook_ = classic; }
    bool freeDrivePaused() const { return freeDrivePaused_; }
    double simulationAccumulator() const { return simulationAccumulator_; }
    const DriveInput& driveInput() const { return driveInput_; }
    const std::string& tooltip() const { return tooltip_; }
    // Where the tooltip box lands for the current text and layout mouse.
    Rect tooltipRect() const;
    // Where the FPS counter is drawn on the current screen, clear of its buttons.
    Rect fpsCounterRect() const;
    // A scene method called on its own sees the pointer (and this frame's
    // press, if any) at mouse, on the layout as it stands.
    void setLayoutMouseForTest(Vec2 mouse);
    // Texts and buttons drawn from now on are added to log (null: none).
    void setDrawLog(DrawLog* log) { drawLog_ = log; }
    void setSceneInputEnabled(bool enabled) { sceneInputEnabled_ = enabled; }
    // Traffic, ABS and traction control of the live settings reach the
    // running drive; the step accumulator starts again.
    void handSettingsToDrive();

    StorageRoot storageRoot() const { return StorageRoot{options_.dataDir}; }
    bool activeCarOwned() const;
    const GarageInventory& inventory() const { return inventory_; }
    const DrivetrainSpec& drivetrain() const { return drivetrain_; }
    VehicleBuild& mutableActiveBuild() { return activeBuild_; }
    ShowroomState& showroom() { return showroom_; }
    GarageMenuState& garageMenu() { return garageMenu_; }
    SavedConfigurationsState& savedConfigurations() { return savedConfigurations_; }
    CustomizationState& customization() { return customization_; }
    GarageEngineState& garageEngine() { return garageEngine_; }
    PopupState& popups() { return popups_; }

private:
    void openGarageFirstPage();
    // Start-up: the active car's build from its car file, or from a whole
    // profile.ini when the car file is missing or damaged; profile.ini
    // rewritten only when it says something else. What the player should
    // know goes to notices.
    void settleActiveCar(const ProfileRead& profile, int catalogueIndex, std::vector<std::string>& notices);

    void releaseResources();
    void drawScreen();
    // The settings layer and the display confirmation, when open; the layer
    // takes the mouse only when it was open before the screen was drawn.
    void drawOverlays(bool layerWasOpen);
    void drawTooltip();
    void drawFpsCounter();
    // What decides which controls stand where: the screen, its layers and
    // pop-ups, and the switches that swap one set of controls for another.
    std::uint64_t layoutKey() const;
    // At the start of a frame: whether its press counts, on which layout.
    void beginPressFrame();
    // The frame's press went down inside rect, on the layout being drawn,
    // with scene input enabled, and no other control took it: takes it.
    bool takePress(Rect rect);
    // The frame has a press made on the layout being drawn (taken or not),
    // with scene input enabled; fields lose or gain focus by it.
    bool pressOnLayout() const;
    // A drag begun by a press inside grab on this layout, still held or let
    // go this frame: true with where it stands.
    bool dragFrom(Rect grab, Vec2& at);
    void beginFocusFrame();
    // Registers an interactive button; true when it holds the shown focus.
    bool focusButton(Rect rect, bool primary);
    void endFocusFrame();
    // ---- Toolkit, menu and free drive (private part) ----
    void drivingControls(double dt);
    void garageEngineControls(double dt);
    // One step of the garage engine's revs (it must be running).
    void stepGarageEngine(bool throttle, double dt);

    Screen screen_ = Screen::Menu;
    LaunchOptions options_;
    SettingsRecord settings_;
    SettingsRecord settingsEditing_;
    SettingsRecord settingsPrevious_;
    VehicleBuild activeBuild_;
    std::string tooltip_;

    InstanceLock instanceLock_;  // the data folder, for as long as the game runs
    std::unique_ptr<Window> window_;
    Input headlessInput_;  // fed by the caller when there is no window
    std::unique_ptr<Renderer> renderer_;
    Font font_;
    std::map<int, Texture> textures_;
    RenderTarget renderTarget_;
    std::map<int, Image> contentImages_;
    RenderCache renderCache_;  // composed car textures; released before the renderer

    // The text audit: containers declared now, and what overflowed.
    void auditText(const std::string& text, Rect extent);
    void auditBox(const std::string& text, Rect box);
    Rect currentTextContainer() const;
    float smallTextWidth(const std::string& text, float size) const;
    void drawSmallText(const std::string& text, float x, float y, float size, Color colour, const Rect* clip);
    void drawTextClipped(const std::string& text, float x, float y, float size, Color colour, Rect clip);
    void drawPixelLine(const std::string& text, float x, float y, float size, Color colour);
    SmallPixelFont smallFont_;   // its table; the image goes to the texture
    Texture smallFontTexture_;
    bool textAudit_ = false;
    std::vector<Rect> textContainers_;
    std::vector<TextOverflow> textOverflows_;

    bool settingsOverlayOpen_ = false;
    bool confirmationPending_ = false;
    double confirmationDeadline_ = 0;  // monotonic seconds
    std::optional<Resolution> largestClient_;
    Vec2 layoutMouse_;
    bool sceneInputEnabled_ = true;

    GarageInventory inventory_;
    DrivetrainSpec drivetrain_;
    ShowroomState showroom_;
    GarageMenuState garageMenu_;
    SavedConfigurationsState savedConfigurations_;
    CustomizationState customization_;
    GarageEngineState garageEngine_;
    PopupState popups_;
    Screen savedConfigurationsReturn_ = Screen::Garage;

    StatusLine statusLine_;
    DeferredAction deferred_;
    // ---- Free drive and the frame's backdrop ----
    FreeDriveWorld freeDrive_;
    EffectsState effects_;
    VisualEffects visualEffects_;
    BodyMotion bodyMotion_;
    bool classicFreeDriveLook_ = false;
    DriveInput driveInput_;
    bool freeDrivePaused_ = false;
    double simulationAccumulator_ = 0;  // seconds not yet simulated
    Screen showroomReturn_ = Screen::Menu;
    Screen tuningReturn_ = Screen::Garage;  // transmission, suspension and posture
    Rect windowInLayout_{0, 0, 1280, 720};  // the whole window in layout units
    bool backdropInWindow_ = false;         // the frame chose a backdrop for the bars
    SpriteRecord backdropSprite_;           // that backdrop, with its tint and veil
    Color backdropTint_{145, 154, 172, 255};
    float backdropVeil_ = 0.74f;
    // Mouse presses act where they went down, on the layout the player saw:
    // a press is void when the screen or a layer changed since that frame
    // was drawn, one press acts on one control only, and a drag belongs to
    // the control it began on (app/app_press.cpp).
    Vec2 layoutPress_;                  // this frame's press, layout units
    Vec2 layoutDrag_;                   // where a held drag stands, or ended this frame
    bool pressCounts_ = false;          // the frame has a press made on a layout it saw
    std::uint64_t pressLayout_ = 0;     // that layout
    bool pressTaken_ = false;           // a control acted on this frame's press
    std::uint64_t drawnLayout_ = 0;     // the layout the last frame showed
    bool layoutChangedAfterDraw_ = false;  // a deferred action changed it since
    bool dragOwned_ = false;            // a drag began on dragRect_ and is still held
    Rect dragRect_;
    std::uint64_t dragLayout_ = 0;
    long long frameCounter_ = 0;
    bool quit_ = false;
    FocusState focus_;
    DrawLog* drawLog_ = nullptr;

    // ---- Showroom and garage state ----
    struct ShowroomPreview {
        VehicleBuild build;
        DrivetrainSpec spec;
    };
    // Preview builds and figures per catalogue row, kept until the garage or
    // the active car changes: the showroom reads car files only once.
    const ShowroomPreview& showroomPreview(int index);
    // The selection upkeep of every frame.
    void keepShowroomSelection();
    void drawShowroomCards(const std::vector<int>& cards);
    void drawCardFaces(const std::vector<int>& cards);
    void drawShowroomDetail(int index);
    void drawShowroomRemoval();
    // Toggle, save the active car, and return the toggle's message (empty
    // when the save failed: the status line already says so).
    std::string_view toggleRollCage();
    std::string_view toggleHeadlights();
    std::vector<int> showroomList_;
    ShowroomQuery showroomListQuery_;
    std::vector<std::int32_t> showroomListOwned_;
    bool showroomListBuilt_ = false;
    std::map<int, ShowroomPreview> showroomPreviews_;
    std::vector<std::int32_t> previewsOwned_;
    VehicleBuild previewsActive_;
    // Draws paint into the layer when key (with the region's pixels) differs
    // from what it holds; false without a renderer.
    bool refreshLayer(CachedLayer& layer, Rect region, std::vector<int> key, Color clearColour,
                      const std::function<void()>& paint);
    // Copies part (layout units, inside the region) of the layer to the frame.
    void drawLayer(const CachedLayer& layer, Rect part);
    int showroomPreviewGeneration_ = 0;  // counts the clearings of the previews
    CachedLayer showroomCards_;          // the page's cards
    CachedLayer showroomDetail_;         // the backdrop, watermark and car of the detail
    int garageCosmeticSlot_ = 0;  // F7 reopens the cosmetic slot the menu opened last

    // ---- Customization state ----
    // The screen's still layers (backdrop and veil, bands, panel, watermark),
    // drawn once and reused while the backdrop and the window stay the same.
    CachedLayer customizationBackground_;
    void drawCustomizationBackground(bool style);
    EntryListCache customizationList_;
    CachedLayer pickerCards_;
    VehicleBuild pickerCardsBuild_;
    int pickerCardsGeneration_ = 0;
    PreviewSpecCache customizationPreview_;
    EntryListKey customizationListKey() const;
    void reopenCustomizationList();
    void returnToGarageFromCustomization();
    void customizationBody();
    // Highlights entry index of the current list and turns to its page.
    void selectCustomizationEntry(int index);
    void switchCustomizationCar(int step);
    void customizationSearchKeys();
    void customizationPickerKeys();
    void drawCustomizationPicker(float bottomRowLabelSize);
    // The one label size of the bottom row in the screen's present state.
    float customizationBottomRowSize();
    // The page's cards: their faces kept as one picture while nothing they
    // show changes, the clicks taken every frame.
    void drawPickerCards(const int* ids, int shown);
    std::vector<int> pickerCardsKey(const int* ids, int shown);
    void drawPickerCardFace(int id, float x);
    void pickerCardClick(int id, float x);
    // The car with a looks item fitted, as large as the card's picture box.
    // veil: laid over it (the card's fill at half) for a refused entry.
    void drawPickerCar(const VehicleBuild& build, Rect box, Color veil);
    void drawTyreSmokePreview(const VehicleBuild& preview, const DrivetrainSpec& spec, const CarFit& fit);
    void drawCustomizationPreview(const VehicleBuild& preview, const DrivetrainSpec& spec);
    void drawCustomizationStatistics(const DrivetrainSpec& spec);
    // A sprite's source rectangle scaled to fit box, centred in it.
    void drawIconFitted(const SpriteRecord& sprite, Rect box, Color tint);

    // ---- Tuning, saved configurations and settings state ----
    bool volumePageOpen_ = false;
    int volumeRow_ = -1;  // the volume bar being dragged
    VehicleBuild transmissionCopy_;
    VehicleBuild suspensionCopy_;  // shared by the suspension and posture screens

    // ---- Sound state ----
    // Controls step 14: volume categories, horn, engine-sound feed, music.
    void audioControls(double dt);
    // One "<  value  >" row of the sound pop-up over a profile field of the build.
    void profileRow(const char* label, float y, std::int32_t& field, int maximum);
    AudioMixer audio_{sdlAudioOutputFactory()};
    double soundDemoClock_ = 0;  // seconds into the pop-up's engine demo

    // ---- Smoke test state ----
    bool smokePass_ = true;
    std::vector<std::string> smokeLines_;
    double smokeCapTiming_ = 0;        // seconds for 30 frames under a 30 FPS cap
    double smokeMeasurementStart_ = 0;  // platform clock at the start of that measurement
    std::unique_ptr<CaptureWriter> captureWriter_;  // screenshots are encoded off the frame
    void reportCaptureFailures();
    // The script's rows by frame range (app/smoke_script_*.cpp).
    void smokeStartRows(long long frame);
    void smokeRoadRows(long long frame);
    void smokeLooksRows(long long frame);
    void smokePhysicsRows(long long frame);
    void smokePaintRows(long long frame);
    void smokeGarageRows(long long frame);
    void smokeMenuRows(long long frame);
    // Steps several rows share: files read back through the game's own
    // readers, a display change requested as the settings layer does.
    VehicleBuild smokeReadProfile() const;
    SettingsRecord smokeReadSettings() const;
    void smokeRequestDisplay(const SettingsRecord& pending);
    // The active build := the model's factory build with rim 8 and the
    // script's street parts.
    void smokeFixedBuild(int model);
    // A stock model activated from its factory build, saved, on the
    // customization screen.
    void smokeStockModel(int row);
    // The garage := these catalogue rows, each with a factory build file.
    void smokeWriteInventory(const std::vector<int>& rows);
    // One effects update of the running drive with this input.
    void smokeEffectsUpdate(const DriveInput& input, double dt);
    // count fixed steps of the running drive, each followed by an effects
    // update when asked.
    void smokeWorldSteps(int count, const DriveInput& input, bool effects);
    void smokeBurnout(int tyre);
    // Handbrake at the limiter, then released with the throttle held, with
    // traction control as given; records the launch check.
    void smokeRevLaunch(bool tractionControl);
    void smokeRevGarageEngine(double seconds);
    void smokeSelectShowroomRow(int index);
    // The car number of the single car texture composed last, -1 for none.
    int smokeLastComposedModel() const;
    // The customization picker on a part group (channel -1: its default)
    // with a search typed into it.
    void smokeOpenPartList(int group, int channel, const std::string& search);
    // Text typed into the picker's search: the list rebuilt, its first entry
    // highlighted.
    void smokeTypeSearch(const std::string& text);
    // The sort toggle, the highlighted entry kept.
    void smokeSetDescending(bool descending);
    // Whether the open list holds every id of ids.
    bool smokeListHolds(const std::vector<int>& ids);
    // Whether the group's channel lists, searched as the open list is,
    // together hold every id of ids.
    bool smokeGroupHolds(int group, const std::vector<int>& ids) const;
    // A screenshot and its state under name, remembered for the audit at
    // the end of the run.
    void smokeCapture(const std::string& name);
    std::vector<std::string> smokeCaptures_;
    // The keys pressed for the next frame; fed at its start.
    std::vector<Key> smokeKeys_;
    bool smokeKeysFed_ = false;  // keys went into this frame's input
    void feedSmokeKeys();
    // Whether the file's text holds a line for every key of keys.
    bool smokeFileHasKeys(const std::string& path, const std::vector<std::string>& keys) const;
    // The profile read back equals the active build, every key written.
    bool smokeProfileRoundTrips() const;
    // Every flame of both kinds leaves from the mouth of the exhaust tip as
    // the road draws it, one of each kind per outlet.
    bool smokeFlamesLeaveTheTip(const EffectAnchors& anchors) const;
    // What some rows compare with later.
    double smokeDistanceAfterSettings_ = 0;
    DrivetrainSpec smokeStockSpec_;
    SettingsRecord smokeSettingsBeforeVolumes_;
    VehicleBuild smokeActiveBeforeShowroom_;
    // Particle outlets as accent dots with a flame-direction line.
    void drawOutletMarks(const ExhaustOutlets& outlets, float x, float y, float scale, float length);
};

} // namespace korvane
