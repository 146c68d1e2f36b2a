#include "app/app.h"

#include "app/app_icon.h"
#include "app/capture_writer.h"
#include "app/state_dump.h"
#include "app/ui_font.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace korvane {

namespace {

constexpr const char* kScreenNames[kScreenCount] = {
    "Menu",   "CustomizationDirect", "FreeDrive", "Customization", "Transmission",
    "Suspension", "SavedConfigurations", "Showroom", "Garage",        "Posture",
};

} // namespace

const char* screenName(Screen screen)
{
    const int value = static_cast<int>(screen);
    return value >= 0 && value < kScreenCount ? kScreenNames[value] : "?";
}

App::App(LaunchOptions options) : options_(std::move(options)) {}

App::~App() { releaseResources(); }

void App::releaseResources()
{
    // The engine sound stops before the device closes.
    audio_.stopEngine(false);
    audio_.shutdown();
    // GPU objects go before the context that owns them; car textures are
    // flushed and released before the pages they were composed from.
    captureWriter_.reset();  // writes what is still queued
    releaseRenderCache(renderCache_, renderer_.get());
    renderTarget_ = RenderTarget();
    showroomCards_ = CachedLayer();
    showroomDetail_ = CachedLayer();
    customizationBackground_ = CachedLayer();
    textures_.clear();
    font_ = Font();
    smallFontTexture_ = Texture();
    renderer_.reset();
    window_.reset();
    contentImages_.clear();
    deferred_.clear();
}

void App::initialise()
{
    // 1. The marker proves the asset folder was extracted whole.
    if (!fs::exists(fs::path(options_.assetsDir) / "provenance.json")) throw std::runtime_error(kAssetsMissingError);

    // One game per data folder, before anything in it is read or written: a
    // second launch stops here and writes nothing there. A folder that cannot
    // be made holds nothing to protect; the game runs and says it saves nothing.
    std::string notice;
    switch (instanceLock_.acquire(options_.dataDir, notice)) {
    case LockOutcome::Held: notice.clear(); break;
    case LockOutcome::NoFolder: notice += " Rien ne sera enregistré."; break;
    case LockOutcome::Busy:
    case LockOutcome::Inaccessible: throw std::runtime_error(notice);
    }

    // 2. Settings from the data folder (defaults when absent).
    std::string settingsNotice;
    settings_ = loadSettings((fs::path(options_.dataDir) / "settings.ini").string(), &settingsNotice);

    // 3 to 5. The active car, the garage and the drivetrain.
    loadPlayerData();
    // What start-up could not read or write, said once on the first screen.
    for (const std::string& n : {settingsNotice, notice})
        if (!n.empty()) statusLine_.fail(statusLine_.empty() ? n : n + "  " + statusLine_.text());
    const StatusLine startupNotice = statusLine_;

    // 6. Start-up overrides of the live copy; never written back.
    if (options_.smokeTest) {
        settings_ = smokeTestSettings();
        activeBuild_.car = 20;
        activeBuild_.rim = 8;
    } else if (options_.safeMode) {
        settings_ = safeModeSettings();
    }

    // 7. The window and its context.
    requestWindowClass();
    window_ = std::make_unique<Window>(WindowConfig{kWindowTitle, 960, 540, true});
    applyWindowIcon();
    renderer_ = std::make_unique<Renderer>();

    // 8. Escape never closes the window (the platform layer has no exit key).
    window_->setMinimumSize(800, 450);
    snapResolution(settings_);

    // 9. The interface font.
    font_ = Font((fs::path(options_.assetsDir) / "ui.ttf").string(), kUiFontCodePoints);
    if (!font_.valid()) throw std::runtime_error(kFontMissingError);

    // 10 to 13. Atlases, content sheets and the sprite tables.
    loadAtlases();

    // 14. Display settings, with the fallback window as a second chance.
    if (!applyDisplaySettings(settings_)) {
        SettingsRecord fallback = settings_;
        fallback.mode = DisplayMode::Windowed;
        fallback.width = 960;
        fallback.height = 540;
        settingsOverlayOpen_ = false;
        if (!applyDisplaySettings(fallback)) throw std::runtime_error(kSurfaceError);
    }
    statusLine_ = startupNotice;
    // A blank frame lets the driver adopt the window's new size before the
    // first real frame is drawn.
    renderer_->beginWindow(window_->framebufferWidth(), window_->framebufferHeight(), window_->width(),
                           window_->height());
    renderer_->clear(kBlack);
    window_->present();

    // 15.
    settingsEditing_ = settings_;

    // 16. The audio device; without one the game runs silent.
    if (!options_.noAudio && !options_.smokeTest) {
        audio_.start(options_.assetsDir);
        audio_.setSoundSet(activeBuild_.audio_source);
    }

    // 17. --free-drive starts on the road.
    if (options_.freeDrive) startFreeDrive();
}

} // namespace korvane
