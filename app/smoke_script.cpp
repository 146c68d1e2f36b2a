// The smoke test's script: entries keyed on the frame number, run after the
// frame was drawn, in script order.
#include "app/app.h"

namespace korvane {

namespace {

// The script is being written row by row; until every row exists the run
// cannot pass.
constexpr bool kScriptComplete = false;

} // namespace

void App::smokeStep()
{
    switch (frameCounter_) {
    case 5: captureFrame("menu.png"); break;
    case kSmokeLastFrame:
        if (!kScriptComplete) smokeCheck(false, "smoke script is complete (rows between frames 6 and 819 are not built yet)");
        quit_ = true;
        break;
    default: break;
    }
}

} // namespace korvane
