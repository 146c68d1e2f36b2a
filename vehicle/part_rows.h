#pragma once
// The row groups of the main part table, one constant array per group, kept
// in the source files part_rows_*.cpp so each group can be reviewed on its own.
// mainPartTable() joins them in this order.
#include "vehicle/part_catalogue.h"

#include <array>

namespace korvane {

extern const std::array<PartRecord, 16> kSwapEngineParts;        // 1001..1016
extern const std::array<PartRecord, 15> kPcEngineParts;          // 1501..1515
extern const std::array<PartRecord, 145> kCatalogueEngineParts;  // 20000..20144
extern const std::array<PartRecord, 15> kSuspensionParts;        // 2001..2015
extern const std::array<PartRecord, 26> kInductionParts;         // 3001..3026 (turbos, superchargers)
extern const std::array<PartRecord, 8> kEcuParts;                // 4001..4008
extern const std::array<PartRecord, 7> kNitrousParts;            // 5001..5007
extern const std::array<PartRecord, 16> kIntakeParts;            // 6001..6016
extern const std::array<PartRecord, 13> kIntercoolerParts;       // 7001..7013
extern const std::array<PartRecord, 7> kPistonParts;             // 8001..8008
extern const std::array<PartRecord, 50> kExhaustParts;           // 9001..9050
extern const std::array<PartRecord, 39> kTyreParts;              // 10001..10039
extern const std::array<PartRecord, 18> kInductionKitParts;      // 16001..16018
extern const std::array<PartRecord, 113> kStagedParts;           // 21000..21112
extern const std::array<PartRecord, 9> kContrabandParts;         // 22011..22019
extern const std::array<PartRecord, 10> kKeldoravineExhaustParts;  // 69026..69049
extern const std::array<PartRecord, 17> kKeldoravineTyreParts;     // 70002..70033

} // namespace korvane
