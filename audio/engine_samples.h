#pragma once
// What each engine sample of the sound sets is a recording of: the kind of
// engine, how often it fires per turn of the crank (of the eccentric shaft
// for a rotary), and the speed and load it was recorded at. The sound
// generator records them so; the game pitches them so that every car sounds
// at its own firing rate. Plain constants, shared by both.
#include <array>
#include <string>

namespace korvane {

enum class FiringFamily : int {
    Electric,
    InlineFour,
    FlatFour,
    InlineSix,
    FlatSix,
    V6,
    V8CrossPlane,
    V8FlatPlane,
    V10,
    V12,
    Rotary,
};

struct EngineSampleRecording {
    int id;  // sound id
    FiringFamily family;
    double events_per_rev;  // four-stroke: cylinders / 2; rotary: rotors
    double rpm;             // engine (eccentric shaft) speed of the recording
    double load;            // 0 off load … 1 full load
};

// The middle of the range most engines use (idle to redline in about three
// octaves either side), so the playback ratio stays between 0.15 and 3.
inline constexpr double kEngineSampleRpm = 3500;

// The twelve engine samples. Piston engines are recorded at a firm part
// load, which serves both the on-load and the off-load side; the rotary has
// one of each.
inline constexpr std::array<EngineSampleRecording, 12> kEngineSampleRecordings{{
    {20, FiringFamily::Rotary, 2, kEngineSampleRpm, 0.5},
    {21, FiringFamily::InlineFour, 2, kEngineSampleRpm, 0.8},
    {22, FiringFamily::Electric, 0, kEngineSampleRpm, 1.0},
    {23, FiringFamily::InlineSix, 3, kEngineSampleRpm, 0.8},
    {24, FiringFamily::V8CrossPlane, 4, kEngineSampleRpm, 0.8},
    {47, FiringFamily::FlatFour, 2, kEngineSampleRpm, 0.8},
    {71, FiringFamily::V6, 3, kEngineSampleRpm, 0.8},
    {73, FiringFamily::FlatSix, 3, kEngineSampleRpm, 0.8},
    {78, FiringFamily::Rotary, 2, kEngineSampleRpm, 0.0},
    {79, FiringFamily::V10, 5, kEngineSampleRpm, 0.8},
    {80, FiringFamily::V12, 6, kEngineSampleRpm, 0.8},
    {81, FiringFamily::V8FlatPlane, 4, kEngineSampleRpm, 0.8},
}};

constexpr const EngineSampleRecording* engineSampleRecording(int id)
{
    for (const EngineSampleRecording& r : kEngineSampleRecordings)
        if (r.id == id) return &r;
    return nullptr;
}

// Firing events a second: rpm / 60 × events per revolution.
constexpr double firingHz(double eventsPerRev, double rpm) { return rpm / 60.0 * eventsPerRev; }

// Overrun pops and crackles: one-shots the game plays when the throttle
// closes at speed (not part of any sound set).
inline constexpr int kOverrunPopCount = 4;
inline constexpr int kOverrunCrackleCount = 4;
inline constexpr const char* kOverrunFolder = "overrun";
// "overrun/pop_1.ogg" … "overrun/crackle_4.ogg" (index from 0).
inline std::string overrunPath(bool crackle, int index)
{
    return std::string(kOverrunFolder) + (crackle ? "/crackle_" : "/pop_") + std::to_string(index + 1) + ".ogg";
}

} // namespace korvane
