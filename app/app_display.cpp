/*
 * Lists the resolutions each display mode allows, snaps a requested size to the nearest of them,
 * and applies a settings record to the window. A change runs as a protocol: requestDisplayChange
 * keeps the live record in settingsPrevious_, applies the edited one and opens a confirmation with
 * a 15-second deadline. confirmDisplayChange then writes settings.ini, while revertDisplayChange
 * reapplies the kept record. applyDisplaySettings makes settings_ live only on success, and after
 * each step settingsEditing_ is reset from settings_.
 */
#include "app/app.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// Ascending 16:9 sizes: borderless offers all of them, while windowed keeps those that fit the
// largest client area.
const std::vector<Resolution> kWindowedResolutions{{800, 450},   {960, 540},   {1280, 720},  {1600, 900},
                                                   {1920, 1080}, {2560, 1440}, {3840, 2160}};

constexpr double kConfirmationSeconds = 15.0;
constexpr const char* kRestoredMessage = "Réglages précédents restaurés.";

} // namespace

// Returns wanted unchanged when the list is empty or holds it. Otherwise it picks the smallest
// width-plus-height distance, and the strict comparison keeps the earlier entry on ties. Example:
// 1000x600 gives 960x540 (40+60=100) over 1280x720 (280+120=400).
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

// The monitor's usable area less the window frame. The result can still be zero or negative, which
// the caller checks.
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
            // Keeps modes of at least 24 bits per pixel within 800x450 to 7680x4320.
            if (m.bitsPerPixel < 24 || m.width < 800 || m.width > 7680 || m.height < 450 || m.height > 4320) continue;
            list.push_back(Resolution{m.width, m.height});
        }
        std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
            return a.width != b.width ? a.width < b.width : a.height < b.height;
        });
        // Modes that differ only in bit depth give the same size; after the sort, such duplicates
        // are adjacent and collapse to one entry.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // When no mode passes the filter, the monitor's own size stays selectable.
        if (list.empty()) {
            const IntRect monitor = window_->monitorBounds();
            list.push_back(Resolution{monitor.width, monitor.height});
        }
        return list;
    }
    // The client limit is measured only while not fullscreen; in fullscreen the last measured
    // value is reused.
    if (window_ && !window_->fullscreen()) {
        const auto largest = largestWindowClientSize();
        if (largest && largest->width > 0 && largest->height > 0) {
            largestClient_ = largest;
        } else {
            const IntRect monitor = window_->monitorBounds();
            // Fallback when the measure is unusable: the monitor less a margin for frame and
            // taskbar.
            largestClient_ = Resolution{monitor.width - 32, monitor.height - 80};
        }
    }
    if (!largestClient_) return kWindowedResolutions;
    std::vector<Resolution> list;
    for (const Resolution& r : kWindowedResolutions)
        if (r.width <= largestClient_->width && r.height <= largestClient_->height) list.push_back(r);
    // The smallest size is always offered, even on a monitor too small for it.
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
    const SettingsRecord record = normaliseSettings(requested);
    if (!window_) {
        // Headless (tests): no surface to change, so the record goes live as
        // it would after a successful apply and the protocol runs unchanged.
        settings_ = record;
        handSettingsToDrive();
        return true;
    }
    // The target is built before the window is touched, so a size that cannot be allocated fails
    // with the window and settings_ unchanged.
    renderer_->flush();
    RenderTarget target(record.width, record.height);
    if (!target.valid()) {
        statusLine_.fail("Résolution indisponible : réglages conservés.");
        return false;
    }
    // Every mode starts from a plain decorated window of the new size.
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
        // Centres the window; the clamp keeps it at the monitor's corner when the window is
        // larger. Example: 1920 wide with 1280 gives dx = 320.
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
    // Windowed counts as reached only when neither other mode is still active.
    const bool reached = record.mode == DisplayMode::Borderless   ? window_->borderless()
                         : record.mode == DisplayMode::Fullscreen ? window_->fullscreen()
                                                                  : !window_->borderless() && !window_->fullscreen();
    if (!reached) {
        statusLine_.fail("Ce mode d'affichage n'a pas pu être activé.");
        return false;
    }
    // Only a reached mode replaces the target and the live record.
    renderTarget_ = std::move(target);
    settings_ = record;
    // 10. Traffic, ABS and traction control reach the drive with the rest.
    handSettingsToDrive();
    return true;
}

void App::requestDisplayChange()
{
    // A change awaiting confirmation blocks a new one.
    if (confirmationPending_) return;
    snapResolution(settingsEditing_);
    settingsPrevious_ = settings_;
    if (applyDisplaySettings(settingsEditing_)) {
        // A new question: what was said of the last change is over.
        statusLine_.clear();
        confirmationPending_ = true;
        confirmationDeadline_ = monotonicSeconds() + kConfirmationSeconds;
        return;
    }
    // The failure's message stays unless restoring fails too.
    applyDisplaySettings(settingsPrevious_);
    settingsEditing_ = settings_;
}

void App::confirmDisplayChange()
{
    confirmationPending_ = false;
    settingsEditing_ = settings_;
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);  // a failure shows in the write's error
    std::string error;
    if (saveSettings(settings_, (fs::path(options_.dataDir) / "settings.ini").string(), error))
        statusLine_.succeed("Réglages enregistrés.");
    else
        statusLine_.fail("Réglages actifs, mais enregistrement impossible : " + error);
}

void App::revertDisplayChange()
{
    // A failure to restore is not checked; the edit still follows settings_.
    applyDisplaySettings(settingsPrevious_);
    confirmationPending_ = false;
    settingsEditing_ = settings_;
    statusLine_.set(kRestoredMessage);
}

void App::applyFallbackDisplay()
{
    // Any pending change is undone first, so the safe record never waits for confirmation.
    if (confirmationPending_) revertDisplayChange();
    applyDisplaySettings(safeModeSettings());
    settingsEditing_ = settings_;
    settingsOverlayOpen_ = true;
    volumePageOpen_ = false;
    volumeRow_ = -1;
    statusLine_.set("Affichage de secours. Appliquez vos réglages pour les enregistrer.");
}

} // namespace korvane
