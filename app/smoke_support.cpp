#include "app/smoke_support.h"

namespace korvane {

DriveInput smokeDriveInput(long long frame)
{
    DriveInput input;
    input.throttle = true;
    input.brake = frame >= 260 && frame <= 266;
    input.automatic = true;
    input.nitrous = frame >= 235;
    return input;
}

} // namespace korvane
