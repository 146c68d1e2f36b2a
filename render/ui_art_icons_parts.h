#pragma once
// The picker-card pictures of the parts whose look tells what they are:
// engines by layout and size, turbochargers by size, superchargers by type,
// suspensions and intakes by kind. Indexed by the part row's sub-index.
#include "platform/os_image.h"

namespace korvane::uiart {

// Each paints onto a transparent square canvas (any size) and leaves the
// outline to the caller. Engines 0..16 are the swap families (0 the car's
// own); the three after them are the layouts no family draws.
void drawEnginePart(Image& canvas, int subIndex);      // 0..19
void drawSuspensionPart(Image& canvas, int subIndex);  // 0..23
void drawInductionPart(Image& canvas, int subIndex);   // 0..26
void drawIntakePart(Image& canvas, int subIndex);      // 0..21

} // namespace korvane::uiart
