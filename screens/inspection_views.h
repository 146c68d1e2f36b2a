#pragma once
// The smoke test's inspection boards: which board a frame shows, and the
// wheel positions the rear-exhaust board records beside its capture.
#include <string>

#include "vehicle/drivetrain.h"

namespace korvane {

enum class InspectionView { None, ExhaustAnchors, BonnetExhausts, Palettes, RearOcclusion, KeldoravineCatalogue };

// The board drawn over smoke frame `frame`, None outside the fixed ranges.
InspectionView inspectionViewFor(long long frame);

// "VORNICK", "ORIGINAL" or "KELDORAVINE" for content source 0, 1, 2.
const char* sourceWord(int contentSource);

// The JSON array of the rear-exhaust board: one object per row with the
// rear wheel's left and right screen x, its y, the marked radius and the
// row index, as written to exhaust-wheel-occlusion.json. The wheelie row
// is posed with the drivetrain the car drawing poses cars with.
std::string exhaustWheelOcclusionJson(const DrivetrainSpec& postureSpec);

} // namespace korvane
