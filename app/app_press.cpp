// Where a mouse press acts. A click is taken where the button went down, not
// where the pointer is at the end of the frame; only on the layout the player
// saw when pressing (a screen or layer that changed in between, by a key or a
// deferred action, voids it); by one control at most; and a drag moves only
// the control it began on, for as long as that control's layout stays.
#include "app/app.h"

namespace korvane {

namespace {

bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

bool sameRect(Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

} // namespace

std::uint64_t App::layoutKey() const
{
    std::uint64_t key = static_cast<std::uint32_t>(screen_);
    const auto bit = [&key](bool b) { key = key << 1 | (b ? 1u : 0u); };
    bit(settingsOverlayOpen_);
    bit(confirmationPending_);
    bit(volumePageOpen_);
    bit(popups_.power_bench);
    bit(popups_.sound);
    bit(freeDrivePaused_);
    bit(customization_.picker_open);
    bit(customization_.opened_from_garage);
    bit(garageMenu_.hide_interface);
    bit(showroom_.pending_removal >= 0);
    bit(showroom_.garage_view);
    key = key << 8 | static_cast<std::uint8_t>(customization_.list_kind);
    key = key << 16 | static_cast<std::uint16_t>(garageMenu_.page);
    return key;
}

void App::beginPressFrame()
{
    const Input& in = input();
    pressTaken_ = false;
    if (in.mousePressed()) dragOwned_ = false;  // a new press: any earlier drag is over
    else if (!in.mouseDown() && !in.mouseReleased()) dragOwned_ = false;
    // The layout this frame starts on is the one the player saw, unless the
    // last frame's deferred action changed it after drawing.
    pressCounts_ = in.mousePressed() && !layoutChangedAfterDraw_;
    pressLayout_ = layoutKey();
    layoutChangedAfterDraw_ = false;
}

bool App::pressOnLayout() const
{
    return pressCounts_ && sceneInputEnabled_ && layoutKey() == pressLayout_;
}

bool App::takePress(Rect rect)
{
    if (pressTaken_ || !pressOnLayout() || !inside(rect, layoutPress_)) return false;
    pressTaken_ = true;
    return true;
}

bool App::dragFrom(Rect grab, Vec2& at)
{
    if (takePress(grab)) {
        dragOwned_ = true;
        dragRect_ = grab;
        dragLayout_ = layoutKey();
    }
    if (!dragOwned_ || !sameRect(dragRect_, grab)) return false;
    if (dragLayout_ != layoutKey()) {
        dragOwned_ = false;  // the screen changed under the held button
        return false;
    }
    if (!sceneInputEnabled_) return false;
    at = layoutDrag_;
    return true;
}

void App::setLayoutMouseForTest(Vec2 mouse)
{
    layoutMouse_ = layoutPress_ = layoutDrag_ = mouse;
    beginPressFrame();
}

} // namespace korvane
