#pragma once
// The one object that holds the game state while the program runs: it
// opens the window, runs the frame loop and releases everything at the end.
#include "app/app_frame.h"
#include "app/launch_options.h"
#include "platform/font.h"
#include "platform/os_image.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "render/render_cache_gl.h"
#include "screens/customization_lists.h"
#include "sim/effects.h"
#include "sim/free_drive.h"
#include "storage/garage_inventory.h"
#include "storage/saved_configurations.h"
#include "storage/settings.h"
#include "storage/storage_root.h"
#include "storage/vehicle_build.h"
#include "vehicle/drivetrain.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct DriveState;
struct GlyphMetrics;
struct SpriteRecord;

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

// The one line of text shown to the player; empty when there is nothing to say.
class StatusLine {
public:
    void set(std::string text) { text_ = std::move(text); }
    void clear() { text_.clear(); }
    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

inline constexpr const char* kWindowTitle = "Korvane | Vornick Native";
// The game runs on Linux: the message names the executable as it is here.
inline constexpr const char* kAssetsMissingError =
    "Ressources manquantes. Extrayez entièrement le ZIP, puis lancez KorvaneNative.";
inline constexpr const char* kFontMissingError = "Police d'interface introuvable.";
inline constexpr const char* kSurfaceError = "Impossible de créer la surface de rendu.";

// Palette entries the shell itself draws with.
inline constexpr Color kDarkInk{10, 15, 23, 255};
inline constexpr Color kAccent{75, 230, 190, 255};
inline constexpr Color kSecondaryText{153, 173, 190, 255};
inline constexpr Color kTooltipFill{15, 15, 18, 248};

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
    std::string search;  // printable ASCII, at most 40 bytes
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
    int backdrop = 0;
    double last_click_time = -1e9;  // monotonic seconds
    int last_clicked_id = -1;
    // The one list the garage opened: its group, or its cosmetic slot (-1: none).
    int garage_group = -1;
    int garage_slot = -1;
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

inline constexpr std::size_t kMaxConfigurationNameBytes = 40;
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
    void saveConfiguration(bool update);
    void loadConfiguration();
    // Start-up steps 3 to 5: profile, garage inventory, car files, drivetrain.
    void loadPlayerData();
    // Start-up steps 10 to 13: atlas pages, content sheets, sprite tables.
    void loadAtlases();

    // Draws a car with its body canvas's top-left at (x, y); see app_draw_car.cpp.
    // model wraps into 0..190; build null draws the bare body (traffic);
    // driveState null draws the car level and still.
    void drawCar(int model, int rim, float x, float y, float scale, double wheelAngle, bool shadow, int tyreStyle,
                 double heightOffset, int exhaustStyle, double driveWheelAngle, const VehicleBuild* build,
                 const DriveState* driveState, bool sharedCache, bool drawExhaust);
    RenderCache& renderCache() { return renderCache_; }

    // ---- UI toolkit, main menu, free drive, session summary ----------------
    // Immediate-mode widgets in layout units; each returns what the mouse did
    // to it this frame.
    bool button(Rect rect, const std::string& text, bool primary, bool enabled = true);
    bool slider(Rect rect, double& value, double min, double max);
    void pixelText(const std::string& text, float x, float y, float size, Color colour);
    float pixelTextWidth(const std::string& text, float size) const;
    void drawGlyph(const GlyphMetrics& glyph, float x, float y, float scale, Color colour);
    void drawSprite(const SpriteRecord& sprite, Rect rect, Color tint, float veil);
    void drawStrip(const SpriteRecord& sprite, float y, float height, double scroll, Color tint);
    void drawBackdrop(bool roadScene);
    // Fill, 2-unit outline and the highlight line 2 units inside the top edge.
    void drawPanel(Rect rect, Color fill);
    // Drawing primitives for the scenes. Without a window they draw nothing,
    // so a scene still lays out and hit-tests its widgets when App runs
    // headless.
    void fillRect(Rect rect, Color colour);
    void outlineRect(Rect rect, float thickness, Color colour);
    void drawLine(Vec2 from, Vec2 to, float thickness, Color colour);
    void fillTriangle(Vec2 a, Vec2 b, Vec2 c, Color colour);
    // TrueType text in the UI font, spacing 0; (x, y) is the top-left.
    void uiText(const std::string& text, float x, float y, float size, Color colour);
    float uiTextWidth(const std::string& text, float size) const;
    // A one-shot sound (sound id of the mixer's table) when the mixer is
    // ready and the sound switch is on.
    void playSound(int id, double volume);

    void menu();
    void freeDriveScene();
    void startFreeDrive();
    void openShowroom(bool catalogueView);
    void openCustomization();
    void garageBack();
    void openSettingsLayer();
    EffectAnchors effectAnchors() const;
    void drawParticles(bool frontLayer);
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

    // ---- Sound --------------------------------------------------------------
    // The engine-sound pop-up, drawn over the garage and customization
    // screens while open.
    void soundPopup();

    FreeDriveWorld& freeDrive() { return freeDrive_; }
    const EffectsState& effects() const { return effects_; }
    bool freeDrivePaused() const { return freeDrivePaused_; }
    double simulationAccumulator() const { return simulationAccumulator_; }
    const DriveInput& driveInput() const { return driveInput_; }
    const std::string& tooltip() const { return tooltip_; }
    // Where the tooltip box lands for the current text and layout mouse.
    Rect tooltipRect() const;
    void setLayoutMouseForTest(Vec2 mouse) { layoutMouse_ = mouse; }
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

    void releaseResources();
    void drawScreen();
    // The settings layer and the display confirmation, when open.
    void drawOverlays();
    void drawTooltip();
    void drawFpsCounter();
    // Until a screen has its own scene: its name, honestly.
    void placeholderScene(Screen screen);
    // ---- Toolkit, menu and free drive (private part) ----
    void drivingControls(double dt);
    void garageEngineControls(double dt);

    Screen screen_ = Screen::Menu;
    LaunchOptions options_;
    SettingsRecord settings_;
    SettingsRecord settingsEditing_;
    SettingsRecord settingsPrevious_;
    VehicleBuild activeBuild_;
    std::string tooltip_;

    std::unique_ptr<Window> window_;
    Input headlessInput_;  // fed by the caller when there is no window
    std::unique_ptr<Renderer> renderer_;
    Font font_;
    std::map<int, Texture> textures_;
    RenderTarget renderTarget_;
    std::map<int, Image> contentImages_;
    RenderCache renderCache_;  // composed car textures; released before the renderer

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
    DriveInput driveInput_;
    bool freeDrivePaused_ = false;
    double simulationAccumulator_ = 0;  // seconds not yet simulated
    Screen showroomReturn_ = Screen::Menu;
    Screen tuningReturn_ = Screen::Garage;  // transmission, suspension and posture
    Rect windowInLayout_{0, 0, 1280, 720};  // the whole window in layout units
    bool backdropInWindow_ = false;         // the frame chose a menu backdrop
    int backdropSource_ = 0;                // content source of that backdrop
    Rect sliderGrab_;                       // the slider the held button dragged last
    bool sliderGrabbed_ = false;
    long long frameCounter_ = 0;
    bool quit_ = false;

    // ---- Showroom and garage state ----

    // ---- Customization state ----
    // The screen's still layers (backdrop and veil, bands, panel, watermark)
    // drawn once into a target of the frame's size and reused while the
    // backdrop, the watermark and the window stay the same.
    struct CustomizationBackground {
        RenderTarget target;
        int source = -1;
        int backdrop = -1;
        bool style = false;
        Rect area{};
    };
    CustomizationBackground customizationBackground_;
    void drawCustomizationBackground(bool style);
    EntryListCache customizationList_;
    PreviewSpecCache customizationPreview_;
    EntryListKey customizationListKey() const;
    void reopenCustomizationList();
    void returnToGarageFromCustomization();
    void customizationBody();
    // Highlights entry index of the current list and turns to its page.
    void selectCustomizationEntry(int index);
    void switchCustomizationCar(int step);
    void toggleCustomizationRollCage();
    void customizationSearchKeys();
    void customizationPickerKeys();
    void drawCustomizationPicker();
    void drawPickerCard(int id, float x);
    void drawCustomizationPreview(const VehicleBuild& preview, const DrivetrainSpec& spec);
    void drawCustomizationStatistics(const DrivetrainSpec& spec);
    // text shrunk from size towards minSize until it fits maxWidth, then cut
    // with "..." when it still does not; size returns the size used.
    std::string fittedText(const std::string& text, float& size, float minSize, float maxWidth) const;
    // A sprite's source rectangle scaled to fit box, centred in it.
    void drawIconFitted(const SpriteRecord& sprite, Rect box, Color tint);

    // ---- Tuning, saved configurations and settings state ----
    bool volumePageOpen_ = false;

    // ---- Sound state ----

    // ---- Smoke test state ----
};

} // namespace korvane
