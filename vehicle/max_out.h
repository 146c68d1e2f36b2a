#pragma once
// "Maximum preparation": replace a build's parts by the strongest combination.
namespace korvane {

struct VehicleBuild;

// Fits the strongest part of every slot, then tries every engine with every
// turbo and supercharger and keeps the combination with the highest boosted
// peak power (the first one in table order among equals).
void maxOutBuild(VehicleBuild& build);

// The same search done the direct way, one full derivation per engine and
// induction pair; kept as the reference the fast search must match.
void maxOutBuildReference(VehicleBuild& build);

} // namespace korvane
