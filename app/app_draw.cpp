#include "app/app.h"

#include "app/capture_writer.h"
#include "app/state_dump.h"
#include "render/ui_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

void App::drawFrame()
{
    if (!window_) {
        // Headless: no pixels, but the scenes still run so their widgets
        // take this frame's clicks; the fed mouse is in layout units.
        layoutMouse_ = headlessInput_.mousePosition();
        layoutPress_ = headlessInput_.mousePressPosition();
        layoutDrag_ = headlessInput_.mouseDragPosition();
        tooltip_.clear();
        sceneInputEnabled_ = !settingsOverlayOpen_ && !confirmationPending_;
        const bool layerOpen = settingsOverlayOpen_;
        drawScreen();
        drawOverlays(layerOpen);
        drawnLayout_ = layoutKey();
        return;
    }
    if (!renderer_ || !renderTarget_.valid()) return;
    Renderer& r = *renderer_;
    // The window is created without high-DPI scaling, so its drawable and its
    // logical size agree; right after a resize the drawable is the truth.
    const float windowW = float(window_->framebufferWidth());
    const float windowH = float(window_->framebufferHeight());
    const float surfaceW = float(renderTarget_.width());
    const float surfaceH = float(renderTarget_.height());

    // 1. Canvas transform and the layout mouse, before anything is drawn.
    const CanvasTransform canvas = canvasTransform(windowW, windowH, surfaceW, surfaceH);
    layoutMouse_ = canvas.toLayout(window_->input().mousePosition());
    layoutPress_ = canvas.toLayout(window_->input().mousePressPosition());
    layoutDrag_ = canvas.toLayout(window_->input().mouseDragPosition());
    const Vec2 windowTopLeft = canvas.toLayout(Vec2{0, 0});
    const Vec2 windowBottomRight = canvas.toLayout(Vec2{windowW, windowH});
    windowInLayout_ = Rect{windowTopLeft.x, windowTopLeft.y, windowBottomRight.x - windowTopLeft.x,
                           windowBottomRight.y - windowTopLeft.y};

    // 2. Into the render target, in layout units.
    r.beginWindow(window_->framebufferWidth(), window_->framebufferHeight(), int(windowW), int(windowH));
    r.beginTarget(renderTarget_);
    // No clear here: drawBackdrop clears the target first thing.
    r.beginCamera(Camera2D{canvas.layoutOffset, Vec2{}, 0, canvas.layoutZoom});

    // 3.
    tooltip_.clear();
    sceneInputEnabled_ = !settingsOverlayOpen_ && !confirmationPending_;

    // 4. Backdrop: the road scene in free drive, else the menu backdrop.
    drawBackdrop(screen_ == Screen::FreeDrive);

    // 5. The current screen.
    const bool layerOpen = settingsOverlayOpen_;
    drawScreen();

    // 6. Overlays.
    drawOverlays(layerOpen);
    drawnLayout_ = layoutKey();

    // 7, 8.
    drawTooltip();
    drawFpsCounter();

    // 9. The smoke test's inspection boards on their frames.
    if (options_.smokeTest) inspectionView(frameCounter_);

    // 10. The render target, letterboxed into the window.
    r.endCamera();
    r.endTarget();
    // The window-level backdrop only shows in the letterbox bars; when the
    // frame covers the whole window there are none to fill, nor to clear:
    // the target (cleared opaque) replaces every window pixel.
    const bool bars = canvas.windowOffset.x >= 0.5f || canvas.windowOffset.y >= 0.5f;
    if (bars) r.clear(kBlack);
    if (screen_ != Screen::FreeDrive && bars) {
        if (backdropInWindow_)
            drawSprite(backdropSprite_, Rect{0, 0, windowW, windowH}, backdropTint_, backdropVeil_);
        else
            r.fillRect(Rect{0, 0, windowW, windowH}, kDarkInk);
    }
    r.drawRenderTarget(renderTarget_, canvas.targetInWindow(surfaceW, surfaceH), kWhite);
    r.flush();
}

void App::drawScreen()
{
    beginFocusFrame();
    switch (screen_) {
    case Screen::Menu: menu(); break;
    case Screen::CustomizationDirect:
    case Screen::Customization: customizationScene(); break;
    case Screen::FreeDrive: freeDriveScene(); break;
    case Screen::Transmission: transmissionScene(); break;
    case Screen::Suspension: suspensionScene(); break;
    case Screen::SavedConfigurations: savedConfigurationsScene(); break;
    case Screen::Showroom: showroomScene(); break;
    case Screen::Garage: garageScene(); break;
    case Screen::Posture: postureScene(); break;
    }
}

void App::drawOverlays(bool layerWasOpen)
{
    if (settingsOverlayOpen_) {
        // A layer the screen opened this frame does not take the press that
        // opened it ("PARAMÈTRES" lies under the ABS button).
        sceneInputEnabled_ = !confirmationPending_ && layerWasOpen;
        settingsScene();
    }
    if (confirmationPending_) {
        sceneInputEnabled_ = true;
        confirmScene();
    }
    endFocusFrame();
}

void App::drawTooltip()
{
    if (tooltip_.empty() || settingsOverlayOpen_ || confirmationPending_ || popups_.power_bench || popups_.sound)
        return;
    const Rect box = tooltipRect();
    renderer_->fillRect(box, kTooltipFill);
    renderer_->outlineRect(box, 1, kAccent);
    // A tip wider than the largest box is cut, not run past it.
    boxText(tooltip_, Rect{box.x + 10, box.y + 8, box.width - 20, 15}, TextBoxStyle{15, 15, kWhite});
}

Rect App::fpsCounterRect() const
{
    const bool noLayer = !settingsOverlayOpen_ && !confirmationPending_;
    // Each screen's counter sits in a gap of its own, clear of every button:
    // customization above its header buttons, the suspension screen between
    // its header and its settings panel.
    if ((screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect) && noLayer)
        return Rect{1150, 2, 110, 21};
    if (screen_ == Screen::Transmission && noLayer) return Rect{1050, 74, 151, 24};
    if (screen_ == Screen::Suspension && noLayer) return Rect{1084, 99, 151, 21};
    // The showroom's main button fills the bottom right: the counter sits
    // under the places count instead.
    if (screen_ == Screen::Showroom && noLayer) return Rect{1121, 72, 151, 24};
    return Rect{1121, 691, 151, 24};
}

void App::drawFpsCounter()
{
    if (!settings_.show_fps || (screen_ == Screen::Garage && garageMenu_.hide_interface)) return;
    const Rect box = fpsCounterRect();
    const float size = box.height < 24 ? 14 : 16;
    char text[32];
    std::snprintf(text, sizeof text, "%i FPS", window_->clock().fps());
    renderer_->fillRect(box, kDarkInk);
    uiText(text, box.x + 12, box.y + (box.height - size) / 2, size, kAccent);
}

void App::captureFrame(const std::string& name)
{
    if (options_.captureDir.empty() || !window_) return;
    std::error_code ec;
    fs::create_directories(options_.captureDir, ec);
    if (ec || !fs::is_directory(options_.captureDir))
        throw std::runtime_error("Dossier de capture impossible à créer : " + options_.captureDir);
    renderer_->flush();
    const std::string path = (fs::path(options_.captureDir) / name).string();
    if (!captureWriter_) captureWriter_ = std::make_unique<CaptureWriter>();
    captureWriter_->write(window_->screenshot(), path);
    // The state beside it, as it is now; a file that cannot be opened is
    // skipped.
    std::ofstream state(path + ".state", std::ios::trunc);
    if (state) state << stateDumpText(stateDump());
}

void App::finishCaptures()
{
    if (!captureWriter_) return;
    captureWriter_->finish();
    reportCaptureFailures();
}

void App::reportCaptureFailures()
{
    if (!captureWriter_) return;
    // A screenshot that cannot be written is not fatal: the game goes on.
    for (const std::string& path : captureWriter_->takeFailures())
        statusLine_.fail("Capture impossible : " + fs::path(path).filename().string());
}

} // namespace korvane
