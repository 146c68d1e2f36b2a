/*
 * Builds the customization picker's lists and the labels, colours, icons, statistics and layout
 * figures the screen draws from them. Each part group holds tabs that lead to a part channel, to
 * another group, to the rim list or to the transmission screen, and pickerTabs trims them when the
 * garage opened a single list. partEntries filters the main and own-engine part tables by folded
 * search text, drops copies that repeat a main part, sorts the rest and puts the base
 * configuration (id 0) in front when it matches. EntryListCache and PreviewSpecCache keep the last
 * list and the last derived drivetrain, and rebuild only when their key or build differs. The
 * remaining helpers turn a drivetrain spec into text rows, detail lines and an estimated top
 * speed.
 */
#include "screens/customization_lists.h"

#include "render/item_support.h"
#include "render/ui_tables.h"
#include "screens/french_count.h"
#include "vehicle/engine_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/search_text.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace korvane {

namespace {

using enum TabTarget;

// Each tab holds a label, what it leads to and a value, which is a part channel for Channel tabs
// and a group index for Group tabs; here "ÉLECTRIQUE" leads to group 7 of kGroups.
constexpr GroupTab kEngineTabs[] = {{"MOTEURS", Channel, 0}, {"ECU", Channel, 4}, {"ÉLECTRIQUE", Group, 7}};
constexpr GroupTab kWheelTabs[] = {{"JANTES", RimList, 0}, {"PNEUS", Channel, 10}};
constexpr GroupTab kNitrousTabs[] = {{"NOS", Channel, 5}};
constexpr GroupTab kInductionTabs[] = {
    {"TURBOS", Channel, 2}, {"COMPRESSEURS", Channel, 3}, {"INTERCOOLERS", Channel, 7}};
constexpr GroupTab kChassisTabs[] = {
    {"SUSP.", Channel, 1}, {"FREINS", Channel, 12}, {"DIFF.", Channel, 14}, {"BOÎTES", Group, 8}};
constexpr GroupTab kIntakeTabs[] = {
    {"ADMISSION", Channel, 6}, {"PISTONS", Channel, 8}, {"ÉCHAP.", Channel, 9}, {"CARBURANT", Channel, 11}};
constexpr GroupTab kElectricTabs[] = {
    {"BATTERIE", Channel, 16}, {"SYSTÈME", Channel, 17}, {"MOTEUR", Channel, 18}, {"SURCHARGE", Channel, 19}};
constexpr GroupTab kGearboxTabs[] = {
    {"BOÎTES", Channel, 15}, {"EMBRAYAGES", Channel, 13}, {"RÉGLAGES", TransmissionScreen, 0}};

// Indexed by group number; the middle field is the channel a group opens on when no valid channel
// is asked for.
const std::array<PartGroup, kPartGroupCount> kGroups{{
    {"MOTEUR ET ECU", 0, kEngineTabs},
    {"ROUES ET PNEUS", 10, kWheelTabs},
    {"NOS", 5, kNitrousTabs},
    {"SURALIMENTATION", 2, kInductionTabs},
    {"CHÂSSIS", 1, kChassisTabs},
    {"ADMISSION ET ÉCHAPPEMENT", 6, kIntakeTabs},
    {"", -1, {}},  // 6: the cosmetic lists
    {"MOTORISATION ÉLECTRIQUE", 16, kElectricTabs},
    {"BOÎTES ET EMBRAYAGES", 15, kGearboxTabs},
}};

// One label per bottom group, in the same order as kGroups.
constexpr std::array<std::string_view, kBottomGroupCount> kGroupTabLabels{
    "F1 MOTEUR", "F2 ROUES", "F3 NOS", "F4 SURALIM.", "F5 CHÂSSIS", "F6 PIÈCES"};

constexpr std::array<std::string_view, kCosmeticSlotCount> kSlotNames{
    "PEINTURE", "LIVRÉES", "AILERONS", "GALERIES", "KITS COMPLETS", "PARE-CHOCS AV.", "PARE-CHOCS AR.",
    "BAS DE CAISSE", "FREINS", "SIÈGES", "CROCHETS", "ÉCROUS", "VITRES", "TEINTE PHARES", "TEINTE FEUX",
    "AMPOULES"};

// Ordered from the lowest part level to the highest; partLevelColour clamps any level into this
// range.
constexpr std::array<Color, kPartLevelCount> kLevelColours{{
    {173, 185, 198, 255},
    {101, 216, 139, 255},
    {92, 175, 255, 255},
    {196, 129, 255, 255},
    {255, 192, 77, 255},
    {255, 104, 117, 255},
}};

// KELDORAVINE exhausts and tyres that repeat a main part under its name.
constexpr std::array<std::pair<int, int>, 8> kSamePartCopies{{
    {69026, 9026}, {69027, 9027}, {69028, 9028}, {69034, 9034},
    {69037, 9037}, {69038, 9038}, {69049, 9049}, {70021, 10021},
}};

// Output longer than 63 characters is cut by snprintf; the pattern must take exactly one double.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

// Returns null both outside the table and for the cosmetic group, so every caller must check
// before dereferencing.
const PartGroup* partGroup(int group)
{
    if (group < 0 || group >= kPartGroupCount || group == kCosmeticListGroup) return nullptr;
    return &kGroups[std::size_t(group)];
}

std::string_view partGroupTitle(int group, bool tyreSmoke)
{
    if (group == kTyreSmokeGroup && tyreSmoke) return "PNEUS";
    const PartGroup* g = partGroup(group);
    return g ? g->title : std::string_view{};
}

// A group without a table, such as the cosmetic one, yields no tabs at all.
std::vector<GroupTab> pickerTabs(int group, bool fromGarage, bool tyreSmoke)
{
    const PartGroup* g = partGroup(group);
    if (!g) return {};
    std::vector<GroupTab> tabs;
    for (const GroupTab& tab : g->tabs) {
        if (fromGarage) {
            // The garage opened one list: no tab leads to another group, and
            // the tyre-smoke entry reaches the tyres alone.
            if (tab.target == Group) continue;
            if (tyreSmoke && !(tab.target == Channel && tab.value == kTyreSmokeChannel)) continue;
        }
        tabs.push_back(tab);
    }
    return tabs;
}

std::string_view groupTabLabel(int group)
{
    return group >= 0 && group < kBottomGroupCount ? kGroupTabLabels[std::size_t(group)] : std::string_view{};
}

std::string_view cosmeticSlotName(int slot)
{
    return slot >= 0 && slot < kCosmeticSlotCount ? kSlotNames[std::size_t(slot)] : std::string_view{"?"};
}

// A linear scan of the copy table: 69026 gives 9026, while 9026 or any id not listed comes back
// unchanged.
int basePartId(int id)
{
    for (const auto& [copy, main] : kSamePartCopies)
        if (copy == id) return main;
    return id;
}

std::vector<int> partEntries(int channel, std::string_view search, bool descending)
{
    // Both the needle and each row's text go through foldForSearch, so they are compared in the
    // same form; an empty needle matches every row.
    const std::string needle = foldForSearch(search);
    const auto matches = [&needle](std::string_view text) {
        return needle.empty() || foldForSearch(text).find(needle) != std::string::npos;
    };
    std::vector<const PartRecord*> rows;
    const auto take = [&](std::span<const PartRecord> table) {
        for (const PartRecord& row : table) {
            // basePartId differs from the id only for a copy, so this keeps one row per real part
            // on the asked channel.
            if (row.slot != channel || basePartId(row.id) != row.id) continue;
            // The searched text joins name, source label and level name, so typing a level's name
            // finds every part of that level.
            std::string text(row.name);
            text += ' ';
            text += partSourceLabel(row);
            text += ' ';
            text += levelName(partLevel(row));
            if (matches(text)) rows.push_back(&row);
        }
    };
    take(mainPartTable());
    take(ownEngineTable());
    // Levels are worked out once per row, not once per comparison.
    struct Keyed {
        const PartRecord* row;
        int level;
        double score;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const PartRecord* row : rows) keyed.push_back({row, partLevel(*row), partScore(*row)});
    // Ascending order is by level, then score, then heavier first, then higher id first;
    // descending swaps the arguments rather than reversing the result, and stable_sort keeps table
    // order for full ties.
    const auto before = [](const Keyed& a, const Keyed& b) {
        if (a.level != b.level) return a.level < b.level;
        if (a.score != b.score) return a.score < b.score;
        if (a.row->weight_lb != b.row->weight_lb) return a.row->weight_lb > b.row->weight_lb;
        return a.row->id > b.row->id;
    };
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        return descending ? before(b, a) : before(a, b);
    });
    std::vector<int> ids;
    ids.reserve(keyed.size() + 1);
    // The base configuration is not sorted: when its text matches the search it always leads the
    // list, in both orders.
    if (matches(kBaseConfigurationText)) ids.push_back(0);
    for (const Keyed& k : keyed) ids.push_back(k.row->id);
    return ids;
}

std::vector<int> listEntries(const EntryListKey& key)
{
    switch (key.kind) {
    case ListKind::CosmeticSlot: return slotEntries(key.slot, key.search, key.descending);
    case ListKind::Rim: return rimEntries(key.rim_class, key.search, key.descending);
    case ListKind::PerformancePart: return partEntries(key.channel, key.search, key.descending);
    }
    return {};
}

// Returns a reference to the cached vector, which the next call with a different key overwrites.
const std::vector<int>& EntryListCache::entries(const EntryListKey& key)
{
    if (!valid_ || !(key == key_)) {
        ids_ = listEntries(key);
        key_ = key;
        valid_ = true;
        // Counts real rebuilds, so repeated calls with an equal key leave it unchanged.
        ++builds_;
    }
    return ids_;
}

// An empty list still has one page; a list one entry longer than a page has two.
int pickerPageCount(std::size_t count)
{
    return std::max(1, int((count + kPickerCardsPerPage - 1) / kPickerCardsPerPage));
}

// Returns the first position of id, or -1 when it is absent.
int entryIndex(const std::vector<int>& entries, int id)
{
    const auto it = std::find(entries.begin(), entries.end(), id);
    return it == entries.end() ? -1 : int(it - entries.begin());
}

Color partLevelColour(int level) { return kLevelColours[std::size_t(std::clamp(level, 0, kPartLevelCount - 1))]; }

// An id that no table knows, and part id 0, fall back to "ORIGINAL".
std::string entrySourceLabel(ListKind kind, int id)
{
    switch (kind) {
    case ListKind::CosmeticSlot:
        if (const CosmeticItem* item = itemById(id)) return std::string(cosmeticSourceLabel(item->source_mask));
        break;
    case ListKind::Rim:
        if (const RimRecord* rim = rimById(id)) return std::string(cosmeticSourceLabel(rim->source_mask));
        break;
    case ListKind::PerformancePart:
        if (const PartRecord* part = id != 0 ? partById(id) : nullptr) return std::string(partSourceLabel(*part));
        break;
    }
    return "ORIGINAL";
}

// Returns base ids, so a part copy counts as its main part when compared with list entries.
int equippedEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode)
{
    switch (kind) {
    case ListKind::CosmeticSlot:
        return slot >= 0 && slot < kCosmeticSlotCount ? baseItemId(build.cosmetic[std::size_t(slot)]) : 0;
    case ListKind::Rim:
        // The rear rim is reported only in rear-only mode and only when one is set (index 0 or
        // more).
        return baseRimId(axleMode == int(RimAxleMode::RearOnly) && build.rear_rim >= 0 ? build.rear_rim : build.rim);
    case ListKind::PerformancePart:
        return channel >= 0 && channel < kPartSlotCount ? basePartId(build.part[std::size_t(channel)]) : 0;
    }
    return 0;
}

bool isEquippedEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode, int id)
{
    if (equippedEntry(build, kind, slot, channel, axleMode) != id) return false;
    // In both-axle mode a rim counts as equipped only if no separate rear rim is set or the rear
    // one is the same base rim.
    if (kind == ListKind::Rim && axleMode == int(RimAxleMode::Both))
        return build.rear_rim < 0 || baseRimId(build.rear_rim) == id;
    return true;
}

// Rims are never refused here; parts are checked against the slot rule and cosmetics against item
// support.
bool entryRefused(const VehicleBuild& build, ListKind kind, int /*slot*/, int channel, int id)
{
    switch (kind) {
    case ListKind::PerformancePart: return !slotAllowed(build, channel, id != 0);
    case ListKind::CosmeticSlot: return !itemSupport(build, id).supported;
    case ListKind::Rim: break;
    }
    return false;
}

// Works on a copy, so the live build is untouched; a cosmetic slot out of range leaves the copy as
// it was.
VehicleBuild fitEntry(const VehicleBuild& build, ListKind kind, int slot, int channel, int axleMode, int id)
{
    VehicleBuild fitted = build;
    switch (kind) {
    case ListKind::CosmeticSlot:
        if (slot >= 0 && slot < kCosmeticSlotCount) fitted.cosmetic[std::size_t(slot)] = id;
        break;
    case ListKind::Rim: setRim(fitted, id, axleMode); break;
    case ListKind::PerformancePart: equipPart(fitted, channel, id); break;
    }
    return fitted;
}

// Derives a drivetrain only when the build differs from the last one, so a preview redrawn each
// frame costs one derivation per change.
const DrivetrainSpec& PreviewSpecCache::specFor(const VehicleBuild& build)
{
    if (!valid_ || !(build == build_)) {
        spec_ = deriveDrivetrain(build);
        build_ = build;
        valid_ = true;
        ++derivations_;
    }
    return spec_;
}

// Redline rpm over top gear times final drive gives wheel rpm, times the circumference over 60
// gives m/s, times 3.6 gives km/h: 7000 rpm, 0.33 m radius, ratio 1.0 and final drive 4.0 give
// 60.48 m/s, about 218 km/h.
double theoreticalTopSpeedKmh(const DrivetrainSpec& spec)
{
    const int top = std::clamp(spec.gear_count, 1, int(spec.gear_ratios.size())) - 1;
    const double divisor = spec.gear_ratios[std::size_t(top)] * 60.0 * spec.final_drive;
    // Written as a negation so that a NaN divisor also returns 0 instead of dividing.
    if (!(std::abs(divisor) > 1e-9)) return 0.0;
    return spec.redline_rpm * 2.0 * std::numbers::pi * spec.wheel_radius_m / divisor * 3.6;
}

// Any layout other than 0 and 1 reads as AWD.
std::string_view driveLayoutCode(int layout) { return layout == 0 ? "FWD" : layout == 1 ? "RWD" : "AWD"; }

std::array<StatisticRow, kStatisticRowCount> statisticRows(const DrivetrainSpec& spec)
{
    return {{
        {"PUISSANCE", format("%.0f HP", spec.peak_hp_boost)},
        {"AVEC NOS", format("%.0f HP", spec.peak_hp_nos)},
        {"POIDS", format("%.0f kg", spec.mass_kg)},
        {"GRIP", format("%.0f", spec.tyre_grip * 1000.0)},
        {"V. THÉORIQUE", format("%.0f km/h", theoreticalTopSpeedKmh(spec))},
        {"TRANSMISSION", std::string(driveLayoutCode(spec.drive_layout))},
    }};
}

// The %+ flag always shows the sign: 412.4 against 380 gives "GAIN : +32 HP".
std::string gainText(double previewHp, double activeHp) { return format("GAIN : %+.0f HP", previewHp - activeHp); }

EquipButton equipButton(ListKind kind, bool listEmpty, bool listed, bool equipped, int id, bool accepted)
{
    // With nothing listed there is nothing to take out either.
    if (listEmpty) return {"ÉQUIPER", false};
    if (listed && equipped) return {"ÉQUIPÉ", false};
    // Outside the rim list, id 0 is the base configuration, so choosing it takes the part out.
    const std::string_view label = kind == ListKind::Rim || id != 0 ? "ÉQUIPER" : "RETIRER";
    // The button is enabled only for an entry that is both in the current list and accepted by the
    // build.
    return {label, listed && accepted};
}

// Gearbox, clutch and brake channels describe the previewed drivetrain; an induction kit shows its
// own boost and power cap; everything else shows the equipped state.
std::string detailLine(ListKind kind, int channel, int id, const DrivetrainSpec& preview, bool equipped)
{
    char text[96];
    if (kind == ListKind::PerformancePart) {
        if (channel == int(PartSlot::Gearbox)) {
            std::snprintf(text, sizeof text, "%s | pont %.2f",
                          frenchCount(preview.gear_count, "rapport", "rapports").c_str(), preview.final_drive);
            return text;
        }
        if (channel == int(PartSlot::Clutch)) return format("Passage : %.0f ms", preview.shift_time_s * 1000.0);
        if (channel == int(PartSlot::Brakes)) return format("Freinage : %.1f m/s²", preview.brake_decel);
        if (const InductionKit* kit = inductionKitFor(id)) {
            std::snprintf(text, sizeof text, "%.0f PSI | %.0f HP max", kit->boost_psi, kit->power_cap_hp);
            return text;
        }
    }
    return equipped ? "PIÈCE ÉQUIPÉE" : "ENTRÉE POUR ÉQUIPER";
}

// Tries the stage table by id, then, for a car's own engine, the stage table of the engine it
// sounds like, then the name of a PC engine; an empty view means no layout is known.
std::string_view engineLayout(int id)
{
    if (const EngineStageRange* range = engineStageRangeFor(id)) return range->layout;
    // A car's own engine sounds like the catalogue engine it follows.
    if (id >= kOwnEngineFirstId && id <= kOwnEngineLastId)
        if (const EngineStageRange* range = engineStageRangeFor(vehicleRecord(id - kOwnEngineFirstId).sound_engine_id))
            return range->layout;
    // PC engines name their layout; their family stands for the others.
    if (const PartRecord* row = isPcEngineId(id) ? partById(id) : nullptr) {
        if (row->name.find("Flat-") != std::string_view::npos) return "F6";
        if (row->name.find("Rotor") != std::string_view::npos) return "Wankel";
    }
    return {};
}

namespace {

// The engine icon of a layout: flat, rotary and electric have their own;
// V and W engines take the family picture of their size; -1: none chosen.
int engineIconOfLayout(std::string_view layout)
{
    // Order matters: every layout starting with "F" takes the flat icon, and "V1" catches any
    // layout beginning with those two characters.
    const auto starts = [&layout](std::string_view p) { return layout.substr(0, p.size()) == p; };
    if (starts("F")) return kFlatEngineIcon;
    if (starts("Wankel")) return kRotaryEngineIcon;
    if (starts("Électrique")) return kElectricEngineIcon;
    if (starts("V6")) return 7;                          // VR38DETT
    if (starts("V8")) return 8;                          // LS
    if (starts("V1") || starts("W")) return 10;          // F1X, the twelve
    if (starts("L6")) return 2;                          // 2JZ
    if (starts("L4") || starts("L3") || starts("L2")) return 0;
    return -1;
}

} // namespace

// The sub index is clamped to the icons a group has; the max with 0 keeps the range valid even for
// a group with no icons.
PartIconChoice partIconFor(int channel, int id)
{
    const PartRecord* part = id != 0 ? partById(id) : nullptr;
    const int sub = part ? part->sub_index : 0;
    const auto clamped = [sub](PartIconGroup group) {
        return PartIconChoice{group, std::clamp(sub, 0, std::max(partIconCount(group) - 1, 0))};
    };
    const auto common = [](CommonPartIcon icon) { return PartIconChoice{PartIconGroup::Common, int(icon)}; };
    switch (static_cast<PartSlot>(channel)) {
    case PartSlot::Engine:
        // An engine whose layout maps to an icon uses it; otherwise, and for id 0, the engine
        // group is indexed by sub index.
        if (const int icon = part ? engineIconOfLayout(engineLayout(id)) : -1; icon >= 0)
            return PartIconChoice{PartIconGroup::Engine, icon};
        return clamped(PartIconGroup::Engine);
    case PartSlot::Fuel: return common(CommonPartIcon::Fuel);
    case PartSlot::BatteryCooling: return common(CommonPartIcon::Battery);
    case PartSlot::Electrical: return common(CommonPartIcon::ElectricSystem);
    case PartSlot::MotorComponents: return common(CommonPartIcon::ElectricMotor);
    case PartSlot::Overcharge: return common(CommonPartIcon::Overboost);
    case PartSlot::Gearbox: return common(CommonPartIcon::Gearbox);
    case PartSlot::Clutch: return common(CommonPartIcon::Clutch);
    case PartSlot::Brakes: return common(CommonPartIcon::Brakes);
    case PartSlot::Differential: return common(CommonPartIcon::Differential);
    case PartSlot::Suspension: return clamped(PartIconGroup::Suspension);
    case PartSlot::Turbo:
    case PartSlot::Supercharger: return clamped(PartIconGroup::Induction);
    case PartSlot::Ecu: return clamped(PartIconGroup::Ecu);
    case PartSlot::Nos: return clamped(PartIconGroup::Nitrous);
    case PartSlot::Intake: return clamped(PartIconGroup::Intake);
    case PartSlot::Intercooler: return clamped(PartIconGroup::Intercooler);
    case PartSlot::Pistons: return clamped(PartIconGroup::Pistons);
    case PartSlot::Exhaust: return clamped(PartIconGroup::Exhaust);
    // Channels not listed above get the first common icon.
    default: return PartIconChoice{PartIconGroup::Common, 0};
    }
}

std::vector<SmokePuff> tyreSmokePuffs(float wheelX, float groundY, float scale)
{
    // A fixed cloud: small and dense at the tyre, larger, higher and
    // thinner as it trails back.
    static constexpr struct {
        float back, up, size, opacity;
        int variant;
    } kPuffs[] = {
        {4, 6, 16, 0.85f, 0},  {14, 10, 20, 0.8f, 1},  {26, 14, 24, 0.72f, 0}, {38, 20, 28, 0.62f, 1},
        {52, 26, 32, 0.52f, 0}, {66, 32, 36, 0.42f, 1}, {82, 40, 40, 0.32f, 0},
    };
    std::vector<SmokePuff> puffs;
    for (const auto& p : kPuffs) {
        // Each puff is a square centred back and up from the wheel by scaled offsets: at scale 1
        // the first puff is 16 wide at (wheelX - 12, groundY - 14).
        const float size = p.size * scale;
        puffs.push_back(SmokePuff{Rect{wheelX - p.back * scale - size / 2, groundY - p.up * scale - size / 2, size, size},
                                  p.variant, p.opacity});
    }
    return puffs;
}

// Joins the present pieces with " | ": running with the start key at 3456.6 rpm and no throttle
// key gives "G : COUPER | 3457 RPM".
std::string garageEngineLine(bool running, double rpm, bool limiter, bool startKey, bool throttleKey)
{
    std::string line;
    const auto add = [&line](std::string_view part) {
        if (!line.empty()) line += " | ";
        line += part;
    };
    if (startKey) add(running ? "G : COUPER" : "G : DÉMARRER");
    if (throttleKey) add("Z : GAZ");
    if (running) {
        add(std::to_string(int(std::lround(rpm))) + " RPM");
        if (limiter) add("RUPTEUR");
    }
    return line;
}

CarFit fitCarInBox(const WheelGeometry& wheels, Rect border, double heightOffset, float boxW, float boxH,
                   float centreX, float bottomY, float maxScale)
{
    const double xr = wheels.rear_wheel_x, xf = wheels.front_wheel_x, yw = wheels.wheel_centre_y;
    // The wheels are allowed 1.3 radii around their centres, so the fit keeps them inside even
    // where the border does not.
    const double reach = 1.3 * wheels.wheel_radius;
    const double h = heightOffset;
    // The border is in car-canvas pixels; the body sits at (3, 66) in it.
    const double left = std::min(xr - reach, double(border.x) - 3.0);
    const double right = std::max(xf + reach, double(border.x + border.width) - 3.0);
    const double top = double(border.y) - 66.0 + h;
    const double bottom = std::max(yw + reach, double(border.y + border.height) - 66.0 + h);
    // The scale is the smallest of the height fit, the width fit and maxScale; extents are floored
    // at 1 so a degenerate car cannot divide by zero.
    const double scale = std::min({double(boxH) / std::max(bottom - top, 1.0), double(boxW) / std::max(right - left, 1.0),
                                   double(maxScale)});
    CarFit fit;
    fit.scale = float(scale);
    // Centres the car's extent on centreX and puts its lowest point on bottomY.
    fit.x = float(centreX - (left + right) * scale / 2.0);
    fit.y = float(bottomY - bottom * scale);
    return fit;
}

} // namespace korvane
