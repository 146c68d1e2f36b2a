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

bool sameSuspension(const VehicleBuild& a, const VehicleBuild& b)
{
    return a.ride_height_mm == b.ride_height_mm && a.spring_stiffness == b.spring_stiffness &&
           a.damping_ratio == b.damping_ratio && a.front_bias == b.front_bias && a.wheelie_tune == b.wheelie_tune &&
           a.allow_wheelie == b.allow_wheelie;
}

std::vector<int> pcInductionKits()
{
    std::vector<int> ids;
    for (int id = 16001; id <= 16018; ++id) ids.push_back(id);
    return ids;
}

} // namespace korvane
