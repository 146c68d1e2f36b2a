// Keyboard and pad focus for the screens and layers that are buttons only
// (the menu, the pause layer, the settings and confirmation layers, the
// tuning screens, the garage's pop-ups): the arrows move a focus from button to button, by where
// they are drawn, and Enter presses the focused one. A game pad plays as
// those keys (platform/gamepad.h), so the same buttons work from a pad.
// The saved configurations join them (their name field and cards take the
// focus as buttons do) while no name is being typed, and so does the
// customization screen while no list is open (its group cards, tool row
// and bottom row): there Left and Right keep switching cars until Up or
// Down, or a pad, shows the focus. Screens with keys of
// their own for the arrows and Enter (the showroom's list, the garage menu,
// customization, free drive on the road) keep them; there the focus stays
// off.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

Vec2 centre(Rect r) { return Vec2{r.x + r.width / 2, r.y + r.height / 2}; }

// The nearest button in the direction (dx, dy), sideways distance counting
// double; -1 when there is none that way.
int neighbour(const std::vector<Rect>& rects, int from, float dx, float dy)
{
    const Vec2 a = centre(rects[std::size_t(from)]);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (int(i) == from) continue;
        const Vec2 b = centre(rects[i]);
        const float along = (b.x - a.x) * dx + (b.y - a.y) * dy;
        if (along < 1) continue;
        const float across = std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

} // namespace

bool App::focusRingActive() const
{
    // Layers and the garage's pop-ups are buttons only: the screen under
    // them takes no input while they are open.
    if (confirmationPending_ || settingsOverlayOpen_) return true;
    if (popups_.power_bench || popups_.sound) return true;
    switch (screen_) {
    case Screen::Menu:
    case Screen::Transmission:
    case Screen::Suspension:
    case Screen::Posture: return true;
    case Screen::SavedConfigurations: return !savedConfigurations_.name_entry;
    case Screen::Customization:
    case Screen::CustomizationDirect: return !customization_.picker_open && !customization_.opened_from_garage;
    case Screen::FreeDrive: return freeDrivePaused_;
    default: return false;
    }
}

void App::beginFocusFrame()
{
    const Input& in = input();
    const bool active = focusRingActive();
    const int context = active ? int(screen_) | int(settingsOverlayOpen_) << 8 | int(confirmationPending_) << 9 |
                                     int(freeDrivePaused_) << 10 | int(popups_.power_bench) << 11 |
                                     int(popups_.sound) << 12
                               : -1;
    if (context != focus_.context) {
        focus_.previous.clear();
        focus_.previousPrimary.clear();
        focus_.focused = -1;
        focus_.visible = false;
        focus_.context = context;
    }
    const Vec2 mouse = in.mousePosition();
    const bool mouseMoved = mouse.x != focus_.mouse.x || mouse.y != focus_.mouse.y;
    focus_.mouse = mouse;
    focus_.current.clear();
    focus_.currentPrimary.clear();
    focus_.activate = false;
    const int count = int(focus_.previous.size());
    if (!active) return;
    const bool sideways = in.keyPressedOrRepeated(Key::Left) || in.keyPressedOrRepeated(Key::Right);
    const bool carArrowsOnly = (screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect) &&
                               !popups_.power_bench && !popups_.sound;
    const bool arrow = in.keyPressedOrRepeated(Key::Up) || in.keyPressedOrRepeated(Key::Down) ||
                       (sideways && !carArrowsOnly);
    if (count == 0) {
        // A layer that just opened has no buttons known yet: the focus shows
        // once this frame has drawn them.
        focus_.revealPending = arrow || in.padInUse();
        return;
    }
    if (mouseMoved && !in.padInUse()) focus_.visible = false;  // the mouse takes over
    if (focus_.focused >= count) focus_.focused = count - 1;
    // Where the focus first shows: the first primary button (the layer's
    // main way on), else the first one.
    const auto firstFocus = [&] {
        for (int i = 0; i < count; ++i)
            if (focus_.previousPrimary[std::size_t(i)]) return i;
        return 0;
    };
    if (in.padInUse() && !focus_.visible) {
        // With a pad there is no pointer: show where A will press at once.
        if (focus_.focused < 0) focus_.focused = firstFocus();
        focus_.visible = true;
    }
    const struct {
        Key key;
        float dx, dy;
    } arrows[] = {{Key::Up, 0, -1}, {Key::Down, 0, 1}, {Key::Left, -1, 0}, {Key::Right, 1, 0}};
    const bool carArrows = (screen_ == Screen::Customization || screen_ == Screen::CustomizationDirect) &&
                           !popups_.power_bench && !popups_.sound;
    for (const auto& a : arrows) {
        if (!in.keyPressedOrRepeated(a.key)) continue;
        if (!focus_.visible || focus_.focused < 0) {
            if (carArrows && a.dx != 0) continue;  // still the car switch
            if (focus_.focused < 0) focus_.focused = firstFocus();
            focus_.visible = true;
            continue;
        }
        const int next = neighbour(focus_.previous, focus_.focused, a.dx, a.dy);
        if (next >= 0) focus_.focused = next;
    }
    const bool enter = (in.keyPressed(Key::Enter) && !in.altPressed(Key::Enter)) ||
                       (in.keyPressed(Key::KeypadEnter) && !in.altPressed(Key::KeypadEnter));
    focus_.activate = enter && focus_.visible && focus_.focused >= 0;
}

bool App::focusItem(Rect rect, bool primary) { return focusButton(rect, primary); }

bool App::focusButton(Rect rect, bool primary)
{
    if (focus_.context < 0) return false;
    const int index = int(focus_.current.size());
    focus_.current.push_back(rect);
    focus_.currentPrimary.push_back(primary);
    return focus_.visible && index == focus_.focused;
}

void App::endFocusFrame()
{
    if (focus_.context < 0) return;
    focus_.previous = focus_.current;
    focus_.previousPrimary = focus_.currentPrimary;
    if (focus_.revealPending && !focus_.previous.empty()) {
        const auto primary = std::find(focus_.previousPrimary.begin(), focus_.previousPrimary.end(), true);
        focus_.focused = primary == focus_.previousPrimary.end() ? 0 : int(primary - focus_.previousPrimary.begin());
        focus_.visible = true;
    }
    focus_.revealPending = false;
}

} // namespace korvane
