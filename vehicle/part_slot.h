#pragma once
// The twenty performance-part slots of a build, in their fixed order.
#include <array>

namespace korvane {

enum class PartSlot : int {
    Engine = 0,
    Suspension = 1,
    Turbo = 2,
    Supercharger = 3,
    Ecu = 4,
    Nos = 5,
    Intake = 6,
    Intercooler = 7,
    Pistons = 8,
    Exhaust = 9,
    Tires = 10,
    Fuel = 11,
    Brakes = 12,
    Clutch = 13,
    Differential = 14,
    Gearbox = 15,
    BatteryCooling = 16,
    Electrical = 17,
    MotorComponents = 18,
    Overcharge = 19,
};

inline constexpr int kPartSlotCount = 20;

// Key used in build files after "part_"; "invalid" outside 0..19.
const char* partSlotKey(int slot);
// List label of the slot; "?" outside 0..19.
const char* partSlotLabel(int slot);

} // namespace korvane
