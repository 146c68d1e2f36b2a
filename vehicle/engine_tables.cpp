#include "vehicle/engine_tables.h"

#include "vehicle/engine_tables_rows.h"

#include <algorithm>

namespace korvane {

namespace {

// Index 0 stands for "no family" and reads zero everywhere.
constexpr std::array<EngineFamily, kEngineFamilyCount> kEngineFamilies{{
    {"", 0.0, 0.0},
    {"SR20", 8000.0, 2.0},
    {"2JZ", 8200.0, 3.0},
    {"K20", 8400.0, 2.0},
    {"RB25", 8300.0, 2.5},
    {"RB26", 8300.0, 2.6},
    {"1JZ", 8000.0, 2.5},
    {"VR38", 7900.0, 3.8},
    {"LS", 7500.0, 7.0},
    {"FR9", 7000.0, 5.8},
    {"F1X", 7875.0, 4.5},
    {"Hemi", 7100.0, 6.2},
    {"Hemi 24K", 7100.0, 6.2},
    {"LSX", 6500.0, 7.4},
    {"LT5", 7000.0, 6.2},
    {"Spoon", 8600.0, 2.0},
    {"2AR", 8100.0, 2.5},
}};

// Forced-induction kits. Kind: 0 single, 1 parallel twin, 2 sequential twin,
// 3 variable geometry, 4 twin-screw supercharger (fitted in the supercharger
// slot), 5 quad. Engine speeds are for a 3.0 L engine; weight repeats the part row.
constexpr std::array<InductionKit, kInductionKitCount> kInductionKits{{
    // id kind count psi cap onset full spool onset2 full2 share1 pitch volume lb
    {16001, 0, 1, 10, 400, 1800, 3600, 0.35, 0, 0, 1.0, 0.95, 0.28, 38},
    {16002, 3, 1, 16, 600, 1700, 3400, 0.26, 0, 0, 1.0, 1.05, 0.30, 44},
    {16003, 1, 2, 20, 1000, 2100, 4000, 0.32, 0, 0, 1.0, 1.15, 0.35, 72},
    {16004, 4, 1, 22, 800, 1000, 2300, 0.12, 0, 0, 1.0, 1.25, 0.28, 64},
    {16005, 3, 1, 28, 1000, 2200, 4300, 0.34, 0, 0, 1.0, 1.10, 0.38, 50},
    {16006, 1, 2, 32, 1600, 2300, 4400, 0.38, 0, 0, 1.0, 1.05, 0.43, 86},
    {16007, 0, 1, 35, 1500, 3000, 5500, 0.52, 0, 0, 1.0, 0.85, 0.45, 58},
    {16008, 4, 1, 38, 1800, 1300, 3200, 0.18, 0, 0, 1.0, 1.30, 0.38, 78},
    {16009, 0, 1, 44, 2200, 3600, 6200, 0.65, 0, 0, 1.0, 0.75, 0.50, 66},
    {16010, 1, 2, 48, 3200, 2800, 5000, 0.40, 0, 0, 1.0, 1.05, 0.48, 104},
    {16011, 3, 1, 52, 2800, 2600, 4800, 0.36, 0, 0, 1.0, 1.15, 0.46, 62},
    {16012, 2, 2, 58, 4200, 1700, 4200, 0.40, 3600, 5800, 0.55, 1.15, 0.48, 120},
    {16013, 5, 4, 64, 6000, 1800, 4000, 0.44, 3800, 6000, 0.55, 1.10, 0.48, 168},
    {16014, 4, 1, 68, 5200, 1400, 3400, 0.22, 0, 0, 1.0, 1.35, 0.45, 96},
    {16015, 1, 2, 74, 9000, 3400, 6400, 0.60, 0, 0, 1.0, 0.95, 0.55, 132},
    {16016, 5, 4, 78, 11000, 2000, 4400, 0.48, 4000, 6500, 0.50, 1.00, 0.52, 184},
    {16017, 3, 2, 82, 12000, 3000, 5600, 0.48, 0, 0, 1.0, 1.20, 0.52, 140},
    {16018, 5, 4, 85, 14000, 2000, 4200, 0.45, 3800, 6500, 0.50, 1.15, 0.58, 196},
}};

// Staged rows: id, level, slot, variant, stage value (fixed by the level).
// Variants: suspension 0 lowering springs, 1 coilovers, 2 air; forced
// induction 1 single turbo, 2 twin turbo, 3 centrifugal, 4 roots; tyres
// 0 road, 1 semi-slick, 2 drift, 3 drag radial, 4 all-terrain, 5 burnout.
constexpr std::array<StageUpgrade, kStageUpgradeCount> kStageUpgrades{{
    {21000, 0, 1, 0, 0.04},  // Vornick Suspension Ressorts courts Basic
    {21001, 0, 1, 1, 0.04},  // Vornick Suspension Combinés filetés Basic
    {21002, 1, 1, 0, 0.15},  // Vornick Suspension Ressorts courts Sport
    {21003, 1, 1, 1, 0.15},  // Vornick Suspension Combinés filetés Sport
    {21004, 1, 1, 2, 0.15},  // Vornick Suspension Pneumatique Sport
    {21005, 2, 1, 0, 0.35},  // Vornick Suspension Ressorts courts Pro
    {21006, 2, 1, 1, 0.35},  // Vornick Suspension Combinés filetés Pro
    {21007, 2, 1, 2, 0.35},  // Vornick Suspension Pneumatique Pro
    {21008, 3, 1, 0, 0.65},  // Vornick Suspension Ressorts courts Super
    {21009, 3, 1, 1, 0.65},  // Vornick Suspension Combinés filetés Super
    {21010, 3, 1, 2, 0.65},  // Vornick Suspension Pneumatique Super
    {21011, 4, 1, 0, 1.0},  // Vornick Suspension Ressorts courts Elite
    {21012, 4, 1, 1, 1.0},  // Vornick Suspension Combinés filetés Elite
    {21013, 4, 1, 2, 1.0},  // Vornick Suspension Pneumatique Elite
    {21014, 0, 2, 1, 0.04},  // Vornick Suralimentation Turbo simple Basic
    {21015, 0, 3, 3, 0.04},  // Vornick Suralimentation Compresseur centrifuge Basic
    {21016, 0, 3, 4, 0.04},  // Vornick Suralimentation Compresseur volumétrique Basic
    {21017, 1, 2, 1, 0.15},  // Vornick Suralimentation Turbo simple Sport
    {21018, 1, 3, 3, 0.15},  // Vornick Suralimentation Compresseur centrifuge Sport
    {21019, 1, 3, 4, 0.15},  // Vornick Suralimentation Compresseur volumétrique Sport
    {21020, 2, 2, 1, 0.35},  // Vornick Suralimentation Turbo simple Pro
    {21021, 2, 2, 2, 0.35},  // Vornick Suralimentation Biturbo Pro
    {21022, 2, 3, 3, 0.35},  // Vornick Suralimentation Compresseur centrifuge Pro
    {21023, 2, 3, 4, 0.35},  // Vornick Suralimentation Compresseur volumétrique Pro
    {21024, 3, 2, 1, 0.65},  // Vornick Suralimentation Turbo simple Super
    {21025, 3, 2, 2, 0.65},  // Vornick Suralimentation Biturbo Super
    {21026, 3, 3, 3, 0.65},  // Vornick Suralimentation Compresseur centrifuge Super
    {21027, 3, 3, 4, 0.65},  // Vornick Suralimentation Compresseur volumétrique Super
    {21028, 4, 2, 1, 1.0},  // Vornick Suralimentation Turbo simple Elite
    {21029, 4, 2, 2, 1.0},  // Vornick Suralimentation Biturbo Elite
    {21030, 4, 3, 3, 1.0},  // Vornick Suralimentation Compresseur centrifuge Elite
    {21031, 4, 3, 4, 1.0},  // Vornick Suralimentation Compresseur volumétrique Elite
    {21032, 0, 4, 0, 0.04},  // Vornick Gestion Cartographie Basic
    {21033, 1, 4, 0, 0.15},  // Vornick Gestion Cartographie Sport
    {21034, 2, 4, 0, 0.35},  // Vornick Gestion Cartographie Pro
    {21035, 3, 4, 0, 0.65},  // Vornick Gestion Cartographie Super
    {21036, 4, 4, 0, 1.0},  // Vornick Gestion Cartographie Elite
    {21037, 2, 5, 0, 0.35},  // Vornick Protoxyde Injection directe Pro
    {21038, 4, 5, 0, 1.0},  // Vornick Protoxyde Injection directe Elite
    {21039, 0, 6, 0, 0.04},  // Vornick Admission Filtre conique Basic
    {21040, 0, 6, 0, 0.04},  // Vornick Admission Boîte à air carbone Basic
    {21041, 1, 6, 0, 0.15},  // Vornick Admission Filtre conique Sport
    {21042, 1, 6, 0, 0.15},  // Vornick Admission Boîte à air carbone Sport
    {21043, 2, 6, 0, 0.35},  // Vornick Admission Filtre conique Pro
    {21044, 2, 6, 0, 0.35},  // Vornick Admission Boîte à air carbone Pro
    {21045, 3, 6, 0, 0.65},  // Vornick Admission Filtre conique Super
    {21046, 3, 6, 0, 0.65},  // Vornick Admission Boîte à air carbone Super
    {21047, 4, 6, 0, 1.0},  // Vornick Admission Filtre conique Elite
    {21048, 4, 6, 0, 1.0},  // Vornick Admission Boîte à air carbone Elite
    {21049, 0, 9, 0, 0.04},  // Vornick Échappement Ligne inox Basic
    {21050, 1, 9, 0, 0.15},  // Vornick Échappement Ligne inox Sport
    {21051, 2, 9, 0, 0.35},  // Vornick Échappement Ligne inox Pro
    {21052, 3, 9, 0, 0.65},  // Vornick Échappement Ligne inox Super
    {21053, 4, 9, 0, 1.0},  // Vornick Échappement Ligne inox Elite
    {21054, 0, 10, 0, 0.04},  // Vornick Pneus Route Basic
    {21055, 0, 10, 4, 0.04},  // Vornick Pneus Tout-terrain Basic
    {21056, 1, 10, 0, 0.15},  // Vornick Pneus Route Sport
    {21057, 1, 10, 2, 0.15},  // Vornick Pneus Drift Sport
    {21058, 1, 10, 4, 0.15},  // Vornick Pneus Tout-terrain Sport
    {21059, 1, 10, 5, 0.15},  // Vornick Pneus Burnout Sport
    {21060, 2, 10, 0, 0.35},  // Vornick Pneus Route Pro
    {21061, 2, 10, 1, 0.35},  // Vornick Pneus Semi-slick Pro
    {21062, 2, 10, 2, 0.35},  // Vornick Pneus Drift Pro
    {21063, 2, 10, 3, 0.35},  // Vornick Pneus Drag radial Pro
    {21064, 2, 10, 4, 0.35},  // Vornick Pneus Tout-terrain Pro
    {21065, 2, 10, 5, 0.35},  // Vornick Pneus Burnout Pro
    {21066, 3, 10, 1, 0.65},  // Vornick Pneus Semi-slick Super
    {21067, 3, 10, 2, 0.65},  // Vornick Pneus Drift Super
    {21068, 3, 10, 3, 0.65},  // Vornick Pneus Drag radial Super
    {21069, 3, 10, 5, 0.65},  // Vornick Pneus Burnout Super
    {21070, 4, 10, 1, 1.0},  // Vornick Pneus Semi-slick Elite
    {21071, 4, 10, 3, 1.0},  // Vornick Pneus Drag radial Elite
    {21072, 0, 11, 0, 0.04},  // Vornick Carburant Haute pression Basic
    {21073, 1, 11, 0, 0.15},  // Vornick Carburant Haute pression Sport
    {21074, 2, 11, 0, 0.35},  // Vornick Carburant Haute pression Pro
    {21075, 3, 11, 0, 0.65},  // Vornick Carburant Haute pression Super
    {21076, 4, 11, 0, 1.0},  // Vornick Carburant Haute pression Elite
    {21077, 0, 12, 0, 0.04},  // Vornick Freins Disques percés Basic
    {21078, 1, 12, 0, 0.15},  // Vornick Freins Disques percés Sport
    {21079, 2, 12, 0, 0.35},  // Vornick Freins Disques percés Pro
    {21080, 3, 12, 0, 0.65},  // Vornick Freins Disques percés Super
    {21081, 4, 12, 0, 1.0},  // Vornick Freins Disques percés Elite
    {21082, 0, 13, 0, 0.04},  // Vornick Embrayage Multidisque Basic
    {21083, 1, 13, 0, 0.15},  // Vornick Embrayage Multidisque Sport
    {21084, 2, 13, 0, 0.35},  // Vornick Embrayage Multidisque Pro
    {21085, 3, 13, 0, 0.65},  // Vornick Embrayage Multidisque Super
    {21086, 4, 13, 0, 1.0},  // Vornick Embrayage Multidisque Elite
    {21087, 0, 14, 0, 0.04},  // Vornick Différentiel Autobloquant Basic
    {21088, 1, 14, 0, 0.15},  // Vornick Différentiel Autobloquant Sport
    {21089, 2, 14, 0, 0.35},  // Vornick Différentiel Autobloquant Pro
    {21090, 3, 14, 0, 0.65},  // Vornick Différentiel Autobloquant Super
    {21091, 4, 14, 0, 1.0},  // Vornick Différentiel Autobloquant Elite
    {21092, 0, 16, 0, 0.04},  // Vornick Batterie Refroidissement liquide Basic
    {21093, 2, 16, 0, 0.35},  // Vornick Batterie Refroidissement liquide Pro
    {21094, 4, 16, 0, 1.0},  // Vornick Batterie Refroidissement liquide Elite
    {21095, 0, 17, 0, 0.04},  // Vornick Électronique Onduleur SiC Basic
    {21096, 2, 17, 0, 0.35},  // Vornick Électronique Onduleur SiC Pro
    {21097, 4, 17, 0, 1.0},  // Vornick Électronique Onduleur SiC Elite
    {21098, 0, 18, 0, 0.04},  // Vornick Moteur électrique Bobinage épingle Basic
    {21099, 2, 18, 0, 0.35},  // Vornick Moteur électrique Bobinage épingle Pro
    {21100, 4, 18, 0, 1.0},  // Vornick Moteur électrique Bobinage épingle Elite
    {21101, 1, 19, 0, 0.15},  // Vornick Surcharge Boost batterie Sport
    {21102, 2, 19, 0, 0.35},  // Vornick Surcharge Boost batterie Pro
    {21103, 3, 19, 0, 0.65},  // Vornick Surcharge Boost batterie Super
    {21104, 4, 19, 0, 1.0},  // Vornick Surcharge Boost batterie Elite
    {21105, 0, 15, 0, 0.04},  // Vornick Boîte 4 rapports Basic
    {21106, 0, 15, 0, 0.04},  // Vornick Boîte 5 rapports Basic
    {21107, 0, 15, 0, 0.04},  // Vornick Boîte 6 rapports Basic
    {21108, 1, 15, 0, 0.15},  // Vornick Boîte 4 rapports Sport
    {21109, 1, 15, 0, 0.15},  // Vornick Boîte 5 rapports Sport
    {21110, 2, 15, 0, 0.35},  // Vornick Boîte 6 rapports Pro
    {21111, 3, 15, 0, 0.65},  // Vornick Boîte 7 rapports Super
    {21112, 4, 15, 0, 1.0},  // Vornick Boîte 8 rapports Elite
    {22011, 5, 11, 0, 1.3},  // PC Fuel Contrebande
    {22012, 5, 12, 0, 1.3},  // PC Brakes Contrebande
    {22013, 5, 13, 0, 1.3},  // PC Clutch Contrebande
    {22014, 5, 14, 0, 1.3},  // PC Differential Contrebande
    {22015, 5, 15, 0, 1.3},  // PC Gearbox Contrebande
    {22016, 5, 16, 0, 1.3},  // PC Battery Cooling Contrebande
    {22017, 5, 17, 0, 1.3},  // PC Electrical Contrebande
    {22018, 5, 18, 0, 1.3},  // PC Motor Components Contrebande
    {22019, 5, 19, 0, 1.3},  // PC Overcharge Contrebande
}};

constexpr std::array<double, 6> kStageValues{0.04, 0.15, 0.35, 0.65, 1.0, 1.3};

} // namespace

const EngineFamily& engineFamily(int index)
{
    return kEngineFamilies[static_cast<std::size_t>(index >= 1 && index < kEngineFamilyCount ? index : 0)];
}

const EngineShape* engineShapeFor(int id)
{
    if (id >= 20000 && id < 20000 + kCatalogueEngineCount) {
        return &kCatalogueEngineShapes[static_cast<std::size_t>(id - 20000)];
    }
    if (id >= 1501 && id < 1501 + kPcEngineCount) return &kPcEngineShapes[static_cast<std::size_t>(id - 1501)];
    return nullptr;
}

const EngineStageRange* engineStageRangeFor(int id)
{
    if (id >= 20000 && id < 20000 + kCatalogueEngineCount) {
        return &kEngineStageRanges[static_cast<std::size_t>(id - 20000)];
    }
    return nullptr;
}

const InductionKit* inductionKitFor(int id)
{
    if (id >= 16001 && id < 16001 + kInductionKitCount) return &kInductionKits[static_cast<std::size_t>(id - 16001)];
    return nullptr;
}

const StageUpgrade* stageUpgradeFor(int id)
{
    if (id >= 21000 && id <= 21112) return &kStageUpgrades[static_cast<std::size_t>(id - 21000)];
    if (id >= 22011 && id <= 22019) return &kStageUpgrades[static_cast<std::size_t>(113 + id - 22011)];
    return nullptr;
}

std::span<const EngineShape> catalogueEngineShapes() { return kCatalogueEngineShapes; }
std::span<const EngineShape> pcEngineShapes() { return kPcEngineShapes; }
std::span<const EngineStageRange> engineStageRanges() { return kEngineStageRanges; }
std::span<const InductionKit> inductionKits() { return kInductionKits; }
std::span<const StageUpgrade> stageUpgrades() { return kStageUpgrades; }
std::span<const EngineChoice> engineChoiceRows() { return kEngineChoices; }

const EngineChoice* defaultEngineChoice(int model, int contentSource)
{
    for (const EngineChoice& row : kEngineChoices) {
        if (row.is_default && row.model == model && row.content_source == contentSource) return &row;
    }
    return nullptr;
}

double stageValueForLevel(int level)
{
    return kStageValues[static_cast<std::size_t>(std::clamp(level, 0, 5))];
}

double suspensionDrop(int subIndex)
{
    if (subIndex < 0 || subIndex >= static_cast<int>(kSuspensionDropTable.size())) return 0.0;
    return kSuspensionDropTable[static_cast<std::size_t>(subIndex)];
}

} // namespace korvane
