// The customization screen's keys: groups and lists on the F-keys, the
// search field, Tab through groups, slots or the garage list's tabs, the
// garage engine, the picker's pages and selection, and switching cars.
#include "app/app.h"

#include "screens/text_entry.h"

#include <algorithm>

namespace korvane {

namespace {

// Groups reached through another group's tab count as that group when
// stepping with Tab; a cosmetic list steps from before group 0.
int homeGroup(int group)
{
    if (group == 7) return 0;
    if (group == 8) return 4;
    if (group < 0 || group >= kBottomGroupCount) return -1;
    return group;
}

bool opensList(const GroupTab& tab) { return tab.target == TabTarget::Channel || tab.target == TabTarget::RimList; }

} // namespace

void App::customizationUpdate()
{
    const Input& in = input();
    CustomizationState& c = customization_;
    if (!c.picker_open) c.search_focus = false;
    const bool locked = c.opened_from_garage;
    const Screen entered = screen_;

    // 1. Search from anywhere on the screen.
    if (in.controlPressed(Key::F)) {
        if (!c.picker_open) reopenCustomizationList();
        if (c.picker_open) {
            c.search_focus = true;
            c.replace_on_type = true;
        }
    }
    // 2. Screens, groups and the slot list on the F-keys.
    if (!locked) {
        if (in.keyPressed(Key::F11) && !c.search_focus) {
            openSavedConfigurations();
            return;
        }
        if (in.keyPressed(Key::F9) && !c.search_focus) {
            openSuspension();
            return;
        }
        for (int g = 0; g < kBottomGroupCount; ++g)
            if (in.keyPressed(Key(int(Key::F1) + g))) openCustomizationGroup(g, -1);
        if (in.keyPressed(Key::F7)) openCosmeticSlot(c.slot);
    }
    // 3. The roll cage, saved without a message.
    if (!locked && in.keyPressed(Key::F8)) toggleRollCage();  // the screen shows no message for it
    // 4. The search field takes every other key while active.
    if (c.search_focus) {
        customizationSearchKeys();
        return;
    }
    // 5. Tab, or the pad's bumpers (E and C stand for them): the next or
    // previous group, slot or tab.
    const bool back = in.plainPressed(Key::C) || (in.keyPressed(Key::Tab) && (in.keyDown(Key::LeftShift) ||
                                                                             in.keyDown(Key::RightShift)));
    if (in.keyPressed(Key::Tab) || in.plainPressed(Key::E) || in.plainPressed(Key::C)) {
        const int step = back ? -1 : 1;
        if (locked) {
            // The garage's list: its own tabs that open a list, nothing beyond.
            if (c.garage_slot < 0) {
                std::vector<GroupTab> tabs = pickerTabs(c.group, true, c.tyre_smoke);
                std::erase_if(tabs, [](const GroupTab& t) { return !opensList(t); });
                const int n = int(tabs.size());
                int at = -1;
                for (int i = 0; i < n; ++i) {
                    const bool rimTab = tabs[i].target == TabTarget::RimList;
                    if (rimTab ? c.list_kind == ListKind::Rim
                               : c.list_kind == ListKind::PerformancePart && tabs[i].value == c.channel)
                        at = i;
                }
                if (n > 0) {
                    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
                    if (next != at || !c.picker_open) {
                        const GroupTab& t = tabs[std::size_t(next)];
                        openCustomizationGroup(c.group, t.target == TabTarget::RimList ? -1 : t.value);
                    }
                }
            }
        } else if (c.picker_open && c.list_kind == ListKind::CosmeticSlot) {
            openCosmeticSlot(c.slot + step);
        } else {
            const int home = homeGroup(c.group);
            const int next = home < 0 ? (step > 0 ? 0 : kBottomGroupCount - 1)
                                      : ((home + step) % kBottomGroupCount + kBottomGroupCount) % kBottomGroupCount;
            openCustomizationGroup(next, -1);
        }
    }
    // 6. Rim classes on the digit keys.
    if (c.picker_open && c.list_kind == ListKind::Rim) {
        static constexpr Key kDigits[] = {Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6};
        for (int i = 0; i < int(std::size(kDigits)); ++i) {
            if (!in.keyPressed(kDigits[i])) continue;
            c.rim_class = i;
            // The highlighted rim stays when the class still lists it.
            const int at = entryIndex(customizationEntries(), c.selection);
            selectCustomizationEntry(std::max(at, 0));
        }
    }
    // 7. The garage engine.
    if (in.keyPressed(Key::G)) {
        if (garageEngine_.running) stopGarageEngine(true);
        else startGarageEngine();
    }
    if (screen_ != entered) return;
    // 8, 9.
    customizationPickerKeys();
}

void App::customizationSearchKeys()
{
    const Input& in = input();
    CustomizationState& c = customization_;
    const std::string before = c.search;
    if (in.controlPressed(Key::A)) c.replace_on_type = true;
    // Accented letters are typed as they are (the lists fold them): the
    // field edits UTF-8 like the other text fields. Text typed with Control
    // held belongs to a chord, not to the field.
    const bool typing = !in.controlDown() && std::any_of(in.typedText().begin(), in.typedText().end(),
                                                         [](char32_t cp) { return cp >= 32 && cp != 127; });
    const bool erasing = in.keyPressedOrRepeated(Key::Backspace);
    if (c.replace_on_type && (typing || erasing)) {
        // The highlighted text goes first; Backspace then has nothing more to take.
        c.search.clear();
        c.replace_on_type = false;
        if (typing) {
            std::string typed;
            editUtf8Field(typed, kCustomizationSearchBytes, in);
            c.search = typed;
        }
    } else {
        editUtf8Field(c.search, kCustomizationSearchBytes, in);
    }
    if (c.search != before) selectCustomizationEntry(0);
    if (in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter)) {
        c.search_focus = false;
        c.replace_on_type = false;
        equipCustomizationSelection();
    }
}

void App::customizationPickerKeys()
{
    const Input& in = input();
    CustomizationState& c = customization_;
    if (!c.picker_open) {
        // Once the focus shows, the arrows and Enter are the focus's.
        if (focus_.visible) return;
        if (in.keyPressed(Key::Right)) switchCustomizationCar(+1);
        else if (in.keyPressed(Key::Left)) switchCustomizationCar(-1);
        else if ((in.keyPressed(Key::Enter) && !in.altPressed(Key::Enter)) || in.keyPressed(Key::KeypadEnter))
            reopenCustomizationList();  // the current group's list, as Ctrl+F opens it
        return;
    }
    const std::vector<int>& list = customizationEntries();
    const int count = int(list.size());
    const int pages = pickerPageCount(list.size());
    int pageStep = 0;
    if (in.keyPressed(Key::PageDown)) ++pageStep;
    if (in.keyPressed(Key::PageUp)) --pageStep;
    const Vec2 mouse = window_ ? layoutMouse_ : in.mousePosition();
    if (in.wheelSteps() != 0 && mouse.x > 30 && mouse.y > 534 && mouse.y < 650)
        pageStep += in.wheelSteps() > 0 ? -1 : 1;
    if (pageStep != 0) {
        const int page = std::clamp(std::clamp(c.page, 0, pages - 1) + pageStep, 0, pages - 1);
        if (page != c.page) selectCustomizationEntry(page * kPickerCardsPerPage);
    }
    if (count > 0) {
        const int at = entryIndex(list, c.selection);
        int to = at;
        if (in.keyPressed(Key::Right) || in.keyPressed(Key::Down)) to = at < 0 ? 0 : at + 1;
        if (in.keyPressed(Key::Left) || in.keyPressed(Key::Up)) to = at < 0 ? 0 : at - 1;
        if (in.keyPressed(Key::Home)) to = 0;
        if (in.keyPressed(Key::End)) to = count - 1;
        if (to != at) selectCustomizationEntry(std::clamp(to, 0, count - 1));
    }
    if (in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter)) equipCustomizationSelection();
}

} // namespace korvane
