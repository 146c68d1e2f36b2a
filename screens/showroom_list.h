#pragma once
// Which catalogue rows the showroom lists and in what order, and the other
// pure rules of the showroom: the selection upkeep, keyboard moves and the
// two-line split of long names in the fact panel.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

inline constexpr int kShowroomCardsPerPage = 6;
inline constexpr int kShowroomGaragePlaces = 8;
inline constexpr std::size_t kShowroomSearchMaxBytes = 80;
// A primary row the catalogue view leaves out all the same; owners still
// see it in their garage view.
inline constexpr int kShowroomHiddenRow = 261;

enum class ShowroomSort : int { Model = 0, Category = 1, BasePower = 2 };
inline constexpr int kShowroomSortCount = 3;

struct ShowroomQuery {
    bool garage_view = false;
    int category = -1;  // -1: every category, else a VehicleCategory
    int sort = 0;       // ShowroomSort
    std::string search; // UTF-8, matched without regard to case or accents
    bool operator==(const ShowroomQuery&) const = default;
};

// Catalogue indices shown, in display order. owned: the garage inventory.
std::vector<int> buildShowroomList(const ShowroomQuery& query, std::span<const std::int32_t> owned);

// "name id source-label" of a row folded as searches compare (foldForSearch).
const std::string& showroomHaystack(int index);
// Base power of a row's stock engine, the "PUISSANCE BASE" key.
double showroomBasePower(int index);
// "MODÈLE", "CATÉGORIE", "PUISSANCE BASE".
std::string_view showroomSortLabel(int sort);

struct ShowroomPosition {
    int page = 0;
    int selected = -1;
};
// Each frame: the page clamped to the pages the list fills, and the first car
// of that page selected when the selection is not in a non-empty list.
ShowroomPosition showroomUpkeep(const std::vector<int>& list, ShowroomPosition position);
// Keyboard move by delta places, clamped to the list; the page follows.
ShowroomPosition showroomMove(const std::vector<int>& list, ShowroomPosition position, int delta);
// Index of a catalogue row in the list, -1 when absent.
int showroomPositionOf(const std::vector<int>& list, int index);
int showroomPageCount(std::size_t listSize);

// The main button under the cards: use an owned car, add one from the
// catalogue, or say the garage is full.
struct ShowroomMainButton {
    std::string_view label;
    bool enabled;
};
ShowroomMainButton showroomMainButton(bool garageView, int selected, bool selectedOwned, int ownedCount);

// The fact panel's name: whole on one line when fitsLine says it fits;
// otherwise split at the last space whose first part fits, the rest going
// to the second line. The second part is empty when the name stays on one
// line (it fits, or no first part fits: the line is then cut).
std::pair<std::string, std::string> splitShowroomName(std::string_view name,
                                                      const std::function<bool(std::string_view)>& fitsLine);

} // namespace korvane
