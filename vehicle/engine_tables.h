#pragma once
// Static engine data: swap-engine families, the curve and sound of catalogue
// and PC engines, the stage range of catalogue engines, forced-induction kits,
// staged upgrade rows, the engines offered per vehicle and the suspension drop.
#include <array>
#include <span>
#include <string_view>

namespace korvane {

inline constexpr int kEngineFamilyCount = 17;  // index 0 = none, 1..16 swap families
inline constexpr int kCatalogueEngineCount = 145;
inline constexpr int kPcEngineCount = 15;
inline constexpr int kInductionKitCount = 18;
inline constexpr int kStageUpgradeCount = 122;  // 21000..21112 and 22011..22019
inline constexpr int kEngineChoiceCount = 623;

struct EngineFamily {
    std::string_view name;  // swap engine name, "" for index 0
    double redline_rpm;
    double displacement_l;
};

struct EngineShape {
    int id;
    int slot;
    double redline_rpm;
    double displacement_l;
    double reserved;
    double peak_rpm;   // on the engine's own rpm scale
    double width_rpm;  // same scale
    double floor;
    double engine_inertia;  // kg m^2
    int sound_on_id;
    int sound_off_id;
    double stock_boost_psi;
    bool supercharged;
};

struct EngineStageRange {
    int id;
    int slot;
    std::string_view layout;  // "Électrique", "F4", "V8", "W16"...
    double base_hp;
    double max_hp;
    double displacement_l;
    double rev_ceiling_rpm;
    bool electric;
    std::string_view sound_profile;
    int level;  // explicit part level 0..4, -1 = none
};

struct InductionKit {
    int id;
    int kind;   // 0 single, 1 parallel twin, 2 sequential, 3 variable geometry, 4 twin-screw supercharger, 5 quad
    int count;  // turbochargers
    double boost_psi;
    double power_cap_hp;
    double onset_rpm;
    double full_rpm;
    double spool_s;
    double onset2_rpm;
    double full2_rpm;
    double share1;
    double whistle_pitch;
    double whistle_volume;
    double weight_lb;
};

struct StageUpgrade {
    int id;
    int level;    // 0..5
    int slot;     // PartSlot index
    int variant;  // turbo 0..5, tyres 0..5, suspension 0..2, else 0
    double value;
};

struct EngineChoice {
    int model;
    int content_source;
    int engine_id;
    bool is_default;
};

// Family by index; indices outside 1..16 give the empty family 0 (redline 0).
const EngineFamily& engineFamily(int index);
// Catalogue engine 20000..20144 or PC engine 1501..1515, else nullptr.
const EngineShape* engineShapeFor(int id);
// Catalogue engine 20000..20144, else nullptr.
const EngineStageRange* engineStageRangeFor(int id);
// Kit 16001..16018, else nullptr.
const InductionKit* inductionKitFor(int id);
// Staged row 21000..21112 or 22011..22019, else nullptr.
const StageUpgrade* stageUpgradeFor(int id);

std::span<const EngineShape> catalogueEngineShapes();  // 145 rows, id order
std::span<const EngineShape> pcEngineShapes();         // 15 rows, id order
std::span<const EngineStageRange> engineStageRanges(); // 145 rows, id order
std::span<const InductionKit> inductionKits();
std::span<const StageUpgrade> stageUpgrades();
std::span<const EngineChoice> engineChoiceRows();
// The row flagged default for (model, content_source), else nullptr.
const EngineChoice* defaultEngineChoice(int model, int contentSource);

// Stage value by level 0..5 (clamped).
double stageValueForLevel(int level);

// Body drop in sprite pixels by suspension drop index 0..16.
inline constexpr std::array<double, 17> kSuspensionDropTable{
    0.0, 0.5, 1.0, 1.5, 2.0, 2.0, 2.5, 3.0, 3.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 3.0};
// Drop of a suspension sub_index; 0 outside 0..16.
double suspensionDrop(int subIndex);

} // namespace korvane
