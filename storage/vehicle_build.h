#pragma once
// The persisted configuration of one car (profile.ini and vehicles/*.ini).
// Field names are the file keys; the arrays stand for the numbered keys
// cosmetic_0..cosmetic_15, part_<slot name> in slot order and gear_1..gear_10.
#include "vehicle/part_slot.h"

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

inline constexpr int kCosmeticSlotCount = 16;
inline constexpr int kMaxGears = 10;
inline constexpr std::array<double, kMaxGears> kDefaultGearRatios{3.15, 2.1, 1.55, 1.22, 1.0,
                                                                   0.82, 0.68, 0.56, 0.46, 0.38};

struct VehicleBuild {
    bool factory_initialized = true;
    std::int32_t factory_engine_id = -1;
    std::string saved_name;  // UTF-8, at most 48 bytes
    std::int32_t car = 0;    // model number 0..190
    std::int32_t rim = 8;
    std::int32_t rear_rim = -1;  // -1: same as rim
    std::int32_t content_source = 0;
    std::int32_t audio_source = 0;
    std::array<std::int32_t, kCosmeticSlotCount> cosmetic{};  // 0 = empty
    bool roll_cage = false;
    bool headlights = false;
    bool factory_drive = true;
    double best_time = 0.0;
    bool automatic = true;
    std::int32_t drive = 1;
    std::array<std::int32_t, kPartSlotCount> part{};  // indexed by PartSlot; 0 = stock part
    std::int32_t sound_on = -1;
    std::int32_t sound_off = -1;
    std::int32_t bov = -1;
    std::int32_t gearbox_preset = 0;
    std::int32_t gear_count = 6;
    std::array<double, kMaxGears> gear = kDefaultGearRatios;  // gear[0] is gear_1
    double final_drive = 3.9;
    double shift_seconds = 0.15;
    double ride_height_mm = 0.0;
    double spring_stiffness = 1.0;
    double damping_ratio = 0.65;
    double front_bias = 0.0;
    double wheelie_tune = 1.0;
    bool allow_wheelie = false;

    std::int32_t& partIn(PartSlot slot) { return part[static_cast<int>(slot)]; }
    std::int32_t partIn(PartSlot slot) const { return part[static_cast<int>(slot)]; }

    bool operator==(const VehicleBuild&) const = default;
};

} // namespace korvane
