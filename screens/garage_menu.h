#pragma once
// The garage's menu: nine pages of items, each with its label, one-line
// description and the action it runs (App::garageActivate).
#include <span>
#include <string_view>

namespace korvane {

enum class GarageAction : int {
    OpenPage = 0,           // a: page
    CosmeticSlot = 1,       // a: cosmetic slot
    CustomizationGroup = 2, // a: group, b: PartSlot preselected (-1: the group's default)
    ShowroomCatalogue = 3,
    ShowroomGarage = 4,
    Posture = 5,
    Suspension = 6,
    Transmission = 7,
    SoundPopup = 8,
    PowerBench = 9,
    RollCage = 10,
    Headlights = 11,
    Workshop = 12,  // the whole customization screen, back to the garage
};

struct GarageMenuItem {
    int page;
    std::string_view label;
    std::string_view description;
    GarageAction kind;
    int a;
    int b;
};

inline constexpr int kGaragePageCount = 9;
inline constexpr int kGarageMenuItemCount = 46;

// Every item, page by page, in menu order.
std::span<const GarageMenuItem> garageMenuItems();
// The items of one page (empty outside 0..8).
std::span<const GarageMenuItem> garageMenuPage(int page);
// "PERSONNALISER", "STYLE", ... ("" outside 0..8).
std::string_view garagePageTitle(int page);

} // namespace korvane
