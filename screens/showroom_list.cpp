/*
 * Builds the ordered list of catalogue indices the showroom shows, and keeps the page and
 * selection consistent with that list. A static table, built on first use, holds a folded search
 * text and a base power for every catalogue row, so each rebuild only folds the query.
 * buildShowroomList filters by garage ownership or primary-row status, then by category and search
 * substring, and stable-sorts by the chosen key with the name as tiebreak. showroomUpkeep and
 * showroomMove take the built list and return a clamped page and selection. showroomMainButton and
 * splitShowroomName are separate rules for the button label and the fact panel's name.
 */
#include "screens/showroom_list.h"

#include "vehicle/part_catalogue.h"
#include "vehicle/primary_rows.h"
#include "vehicle/search_text.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <array>

namespace korvane {

namespace {

// Built once: the list is rebuilt on every keystroke of the search field.
struct RowKeys {
    // Name, id and source label joined by single spaces and folded, so one substring search covers
    // all three.
    std::array<std::string, kVehicleCount> haystack;
    std::array<double, kVehicleCount> base_power{};
    RowKeys()
    {
        for (int i = 0; i < kVehicleCount; ++i) {
            const VehicleRecord& row = vehicleRecord(i);
            std::string& h = haystack[std::size_t(i)];
            h.append(row.name).append(" ").append(row.id).append(" ").append(contentSourceLabel(primaryRowOf(i)));
            h = foldForSearch(h);
            const PartRecord* engine = partById(row.stock_engine_id);
            // When partById finds no stock engine (null), the record's own hp stands in as the
            // base power.
            base_power[std::size_t(i)] = engine ? engine->value : row.hp;
        }
    }
};

const RowKeys& rowKeys()
{
    // Function-local static: the table is filled on the first call and shared by every later one.
    static const RowKeys keys;
    return keys;
}

std::string_view nameOf(int index) { return vehicleRecord(index).name; }

} // namespace

const std::string& showroomHaystack(int index)
{
    // Out-of-range indices read the nearest end row instead of past the array; for example, -3
    // reads row 0.
    return rowKeys().haystack[std::size_t(std::clamp(index, 0, kVehicleCount - 1))];
}

double showroomBasePower(int index)
{
    return rowKeys().base_power[std::size_t(std::clamp(index, 0, kVehicleCount - 1))];
}

std::string_view showroomSortLabel(int sort)
{
    static constexpr std::array<std::string_view, kShowroomSortCount> kLabels{"MODÈLE", "CATÉGORIE",
                                                                              "PUISSANCE BASE"};
    // A sort value outside the enum gets the nearest label, matching the clamp used for the other
    // lookups.
    return kLabels[std::size_t(std::clamp(sort, 0, kShowroomSortCount - 1))];
}

std::vector<int> buildShowroomList(const ShowroomQuery& query, std::span<const std::int32_t> owned)
{
    const RowKeys& keys = rowKeys();
    // The needle is folded exactly as the haystacks were, so case or accent differences alone
    // never prevent a match.
    const std::string needle = foldForSearch(query.search);
    std::vector<int> list;
    list.reserve(kVehicleCount);
    for (int i = 0; i < kVehicleCount; ++i) {
        if (query.garage_view) {
            // Garage view lists exactly the owned indices, including rows the catalogue view
            // skips. The linear find runs once per catalogue row.
            if (std::find(owned.begin(), owned.end(), i) == owned.end()) continue;
        } else if (!isPrimaryRow(i) || i == kShowroomHiddenRow) {
            continue;
        }
        // A category outside [0, kVehicleCategoryCount), such as -1, disables this filter.
        if (query.category >= 0 && query.category < kVehicleCategoryCount && vehicleRecord(i).category != query.category)
            continue;
        // An empty needle keeps every row.
        if (!needle.empty() && keys.haystack[std::size_t(i)].find(needle) == std::string::npos) continue;
        list.push_back(i);
    }
    // string_view compares bytes as unsigned, and a prefix sorts first.
    switch (static_cast<ShowroomSort>(query.sort)) {
    // Sort values outside the enum fall through to the default case, which is name order.
    case ShowroomSort::Category:
        std::stable_sort(list.begin(), list.end(), [](int a, int b) {
            const int ca = vehicleRecord(a).category, cb = vehicleRecord(b).category;
            return ca != cb ? ca < cb : nameOf(a) < nameOf(b);
        });
        break;
    case ShowroomSort::BasePower:
        std::stable_sort(list.begin(), list.end(), [&keys](int a, int b) {
            const double pa = keys.base_power[std::size_t(a)], pb = keys.base_power[std::size_t(b)];
            // Highest power first, with equal powers ordered by name; for example, 300 comes
            // before 250.
            return pa != pb ? pa > pb : nameOf(a) < nameOf(b);
        });
        break;
    case ShowroomSort::Model:
    default:
        // Stable sort: rows with equal names keep catalogue order.
        std::stable_sort(list.begin(), list.end(), [](int a, int b) { return nameOf(a) < nameOf(b); });
        break;
    }
    return list;
}

int showroomPageCount(std::size_t listSize)
{
    // Ceiling division with a floor of one page, so an empty list still has page 0. With 13 cars:
    // (13+5)/6 = 3 pages; with 0 cars: max(1, 0) = 1.
    return std::max(1, int((listSize + kShowroomCardsPerPage - 1) / kShowroomCardsPerPage));
}

int showroomPositionOf(const std::vector<int>& list, int index)
{
    const auto it = std::find(list.begin(), list.end(), index);
    // Returns the first occurrence in the list.
    return it == list.end() ? -1 : int(it - list.begin());
}

ShowroomPosition showroomUpkeep(const std::vector<int>& list, ShowroomPosition position)
{
    // The page is clamped to [0, pages-1]; an empty list leaves page 0.
    position.page = std::clamp(position.page, 0, showroomPageCount(list.size()) - 1);
    if (!list.empty() && showroomPositionOf(list, position.selected) < 0)
        position.selected = list[std::size_t(position.page * kShowroomCardsPerPage)];
    return position;
}

ShowroomPosition showroomMove(const std::vector<int>& list, ShowroomPosition position, int delta)
{
    if (list.empty()) return position;
    // A selection missing from the list moves as if it sat at position 0.
    const int from = std::max(0, showroomPositionOf(list, position.selected));
    const int to = std::clamp(from + delta, 0, int(list.size()) - 1);
    // The page follows the new position; for example, position 7 lands on page 1.
    return ShowroomPosition{to / kShowroomCardsPerPage, list[std::size_t(to)]};
}

ShowroomMainButton showroomMainButton(bool garageView, int selected, bool selectedOwned, int ownedCount)
{
    // In garage view this label always shows, enabled only when the selected car is owned.
    if (selectedOwned || garageView) return {"UTILISER CETTE VOITURE", selectedOwned};
    // Reached only for an unowned car in catalogue view.
    if (ownedCount >= kShowroomGaragePlaces) return {"GARAGE PLEIN — 8 / 8", false};
    return {"AJOUTER AU GARAGE", selected >= 0};
}

std::pair<std::string, std::string> splitShowroomName(std::string_view name,
                                                      const std::function<bool(std::string_view)>& fitsLine)
{
    if (fitsLine(name)) return {std::string(name), {}};
    // Spaces are tried from last to first; a space at index 0 is skipped because it would leave an
    // empty first line.
    for (std::size_t space = name.rfind(' '); space != std::string_view::npos && space > 0;
         space = name.rfind(' ', space - 1)) {
        const std::string_view first = name.substr(0, space);
        // The space itself goes to neither line.
        if (fitsLine(first)) return {std::string(first), std::string(name.substr(space + 1))};
    }
    // When no first part fits, the whole name stays on line one.
    return {std::string(name), {}};
}

} // namespace korvane
