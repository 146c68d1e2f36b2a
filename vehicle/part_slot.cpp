/*
 * Maps a slot number to its build-file key and list label through one table indexed by slot;
 * numbers outside the table get a fixed fallback string instead.
 */
#include "vehicle/part_slot.h"

namespace korvane {

namespace {

struct SlotName {
    const char* key;
    const char* label;
};

// Entries must follow PartSlot order, because the slot number is used directly as the index; for
// example, slot 2 gives "turbo" and "TURBOS".
constexpr std::array<SlotName, kPartSlotCount> kSlotNames{{
    {"engine", "MOTEURS"},
    {"suspension", "SUSPENSIONS"},
    {"turbo", "TURBOS"},
    {"supercharger", "SUPERCHARGERS"},
    {"ecu", "ECU"},
    {"nos", "NOS"},
    {"intake", "INTAKES"},
    {"intercooler", "INTERCOOLERS"},
    {"pistons", "PISTONS"},
    {"exhaust", "EXHAUSTS"},
    {"tires", "TIRES"},
    {"fuel", "CARBURANT"},
    {"brakes", "FREINS"},
    {"clutch", "EMBRAYAGES"},
    {"differential", "DIFFÉRENTIELS"},
    {"gearbox", "BOÎTES"},
    {"battery_cooling", "REFROIDISSEMENT BATTERIE"},
    {"electrical", "SYSTÈME ÉLECTRIQUE"},
    {"motor_components", "MOTEUR ÉLECTRIQUE"},
    {"overcharge", "SURCHARGE"},
}};

} // namespace

const char* partSlotKey(int slot)
{
    // The bounds test runs before indexing, so -1 or 20 returns "invalid" rather than reading
    // outside the array.
    return slot >= 0 && slot < kPartSlotCount ? kSlotNames[slot].key : "invalid";
}

const char* partSlotLabel(int slot)
{
    return slot >= 0 && slot < kPartSlotCount ? kSlotNames[slot].label : "?";
}

} // namespace korvane
