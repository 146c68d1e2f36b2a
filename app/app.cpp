#include "app/app.h"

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

const std::vector<Resolution> kWindowedResolutions{{800, 450},   {960, 540},   {1280, 720},  {1600, 900},
                                                   {1920, 1080}, {2560, 1440}, {3840, 2160}};

} // namespace

const char* screenName(Screen screen)
{
    const int value = static_cast<int>(screen);
    return value >= 0 && value < kScreenCount ? kScreenNames[value] : "?";
}

Resolution nearestResolution(Resolution wanted, const std::vector<Resolution>& list)
{
    if (list.empty() || std::find(list.begin(), list.end(), wanted) != list.end()) return wanted;
    Resolution best = list.front();
    int bestDistance = -1;
    for (const Resolution& r : list) {
        const int distance = std::abs(r.width - wanted.width) + std::abs(r.height - wanted.height);
        if (bestDistance < 0 || distance < bestDistance) {
            best = r;
            bestDistance = distance;
        }
    }
    return best;
}

App::App(LaunchOptions options) : options_(std::move(options)) {}

App::~App() { releaseResources(); }

void App::releaseResources()
{
    // GPU objects go before the context that owns them.
    renderTarget_ = RenderTarget();
    textures_.clear();
    font_ = Font();
    renderer_.reset();
    window_.reset();
    contentImages_.clear();
    deferred_.clear();
}

void App::initialise()
{
    // 1. The marker proves the asset folder was extracted whole.
    if (!fs::exists(fs::path(options_.assetsDir) / "provenance.json")) throw std::runtime_error(kAssetsMissingError);

    // 2. Settings from the data folder (defaults when absent).
    settings_ = loadSettings((fs::path(options_.dataDir) / "settings.ini").string());

    // 6. Start-up overrides of the live copy; never written back.
    if (options_.smokeTest) {
        settings_ = smokeTestSettings();
        activeBuild_.car = 20;
        activeBuild_.rim = 8;
    } else if (options_.safeMode) {
        settings_ = safeModeSettings();
    }

    // 7. The window and its context.
    window_ = std::make_unique<Window>(WindowConfig{kWindowTitle, 960, 540, true});
    renderer_ = std::make_unique<Renderer>();

    // 8. Escape never closes the window (the platform layer has no exit key).
    window_->setMinimumSize(800, 450);
    snapResolution(settings_);

    // 9. The interface font.
    font_ = Font((fs::path(options_.assetsDir) / "ui.ttf").string(), kUiFontBaseSize, kUiFontCodePoints);
    if (!font_.valid()) throw std::runtime_error(kFontMissingError);

    // 14. Display settings, with the fallback window as a second chance.
    if (!applyDisplaySettings(settings_)) {
        SettingsRecord fallback = settings_;
        fallback.mode = DisplayMode::Windowed;
        fallback.width = 960;
        fallback.height = 540;
        settingsOverlayOpen_ = false;
        if (!applyDisplaySettings(fallback)) throw std::runtime_error(kSurfaceError);
    }
    statusLine_.clear();
    // A blank frame lets the driver adopt the window's new size before the
    // first real frame is drawn.
    renderer_->beginWindow(window_->framebufferWidth(), window_->framebufferHeight(), window_->width(),
                           window_->height());
    renderer_->clear(kBlack);
    window_->present();

    // 15.
    settingsEditing_ = settings_;
}

std::optional<Resolution> App::largestWindowClientSize() const
{
    if (!window_) return std::nullopt;
    const IntRect area = window_->monitorUsableArea();
    const FrameBorders frame = window_->frameBorders();
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return Resolution{area.width - frame.left - frame.right, area.height - frame.top - frame.bottom};
}

std::vector<Resolution> App::resolutionsForMode(DisplayMode mode)
{
    if (mode == DisplayMode::Borderless) return kWindowedResolutions;
    if (mode == DisplayMode::Fullscreen) {
        std::vector<Resolution> list;
        if (!window_) return list;
        for (const VideoMode& m : window_->videoModes()) {
            if (m.bitsPerPixel < 24 || m.width < 800 || m.width > 7680 || m.height < 450 || m.height > 4320) continue;
            list.push_back(Resolution{m.width, m.height});
        }
        std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
            return a.width != b.width ? a.width < b.width : a.height < b.height;
        });
        list.erase(std::unique(list.begin(), list.end()), list.end());
        if (list.empty()) {
            const IntRect monitor = window_->monitorBounds();
            list.push_back(Resolution{monitor.width, monitor.height});
        }
        return list;
    }
    if (window_ && !window_->fullscreen()) {
        const auto largest = largestWindowClientSize();
        if (largest && largest->width > 0 && largest->height > 0) {
            largestClient_ = largest;
        } else {
            const IntRect monitor = window_->monitorBounds();
            largestClient_ = Resolution{monitor.width - 32, monitor.height - 80};
        }
    }
    if (!largestClient_) return kWindowedResolutions;
    std::vector<Resolution> list;
    for (const Resolution& r : kWindowedResolutions)
        if (r.width <= largestClient_->width && r.height <= largestClient_->height) list.push_back(r);
    if (list.empty()) list.push_back(Resolution{800, 450});
    return list;
}

void App::snapResolution(SettingsRecord& record)
{
    const Resolution r = nearestResolution(Resolution{record.width, record.height}, resolutionsForMode(record.mode));
    record.width = r.width;
    record.height = r.height;
}

bool App::applyDisplaySettings(const SettingsRecord& requested)
{
    if (!window_) return false;
    const SettingsRecord record = normaliseSettings(requested);
    renderer_->flush();
    RenderTarget target(record.width, record.height);
    if (!target.valid()) {
        statusLine_.set("Résolution indisponible : réglages conservés.");
        return false;
    }
    window_->leaveFullscreen();
    window_->leaveBorderless();
    window_->setDecorated(true);
    window_->setSize(record.width, record.height);
    switch (record.mode) {
    case DisplayMode::Borderless:
        window_->enterBorderless();
        break;
    case DisplayMode::Fullscreen:
        window_->enterFullscreen(record.width, record.height);
        break;
    case DisplayMode::Windowed: {
        const IntRect monitor = window_->monitorBounds();
        int dx = (monitor.width - record.width) / 2;
        int dy = (monitor.height - record.height) / 2;
        if (dx < 1) dx = 0;
        if (dy < 1) dy = 0;
        window_->setPosition(monitor.x + dx, monitor.y + dy);
        break;
    }
    }
    window_->setVsync(record.vsync);
    window_->clock().setTargetFps(record.fps);
    const bool reached = record.mode == DisplayMode::Borderless   ? window_->borderless()
                         : record.mode == DisplayMode::Fullscreen ? window_->fullscreen()
                                                                  : !window_->borderless() && !window_->fullscreen();
    if (!reached) {
        statusLine_.set("Ce mode d'affichage n'a pas pu être activé.");
        return false;
    }
    renderTarget_ = std::move(target);
    settings_ = record;
    return true;
}

} // namespace korvane
