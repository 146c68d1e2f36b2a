#pragma once
// The large engine tables, kept in their own source files for review:
// engine_tables_shapes.cpp (curves and stage ranges of the catalogue and PC
// engines) and engine_tables_choices.cpp (engines offered per vehicle variant).
#include "vehicle/engine_tables.h"

namespace korvane {

extern const std::array<EngineShape, kCatalogueEngineCount> kCatalogueEngineShapes;  // 20000..20144
extern const std::array<EngineShape, kPcEngineCount> kPcEngineShapes;                // 1501..1515
extern const std::array<EngineStageRange, kCatalogueEngineCount> kEngineStageRanges;  // 20000..20144
extern const std::array<EngineChoice, kEngineChoiceCount> kEngineChoices;

} // namespace korvane
