#pragma once
// The arithmetic of the engine sound, free of any device: which engine and
// samples a build sounds like, how pitch and load follow the engine, the
// induction level behind the turbo and supercharger, the blow-off valve, and
// the weights of an engine pack's loops.
#include "audio/engine_samples.h"

#include <span>
#include <utility>

namespace korvane {

struct VehicleBuild;
struct DrivetrainSpec;

// The engine whose sounds the build uses (its own engine may name another).
int soundEngineId(const VehicleBuild& build);
// How an engine fires: its family (which sample and pack character suit it)
// and its firing events per turn of the crank (cylinders / 2 for a
// four-stroke, rotors per turn of the eccentric shaft for a rotary; 0 for an
// electric motor).
struct EngineFiring {
    FiringFamily family = FiringFamily::InlineFour;
    double events_per_rev = 2.0;
};
EngineFiring engineFiring(int engineId);
// The firing of the build's sound engine.
EngineFiring buildFiring(const VehicleBuild& build);
// The sample recorded from an engine of the family (the rotary's on-load one).
int familySampleId(FiringFamily family);
// (on-load sample id, off-load sample id), profiles of the build applied.
// AUTO sides play the family's own sample; a rotary has an off-load one.
std::pair<int, int> engineSampleIds(const VehicleBuild& build);
// The sample profile rows ("PROFIL 1" is row 0): (on id, off id).
std::pair<int, int> engineSampleProfile(int row);

// Smoothed engine load and sample pitch.
struct EngineTone {
    double load = 0.0;
    double pitch = 0.0;
    bool initialised = false;
};
// Playback ratio of a sample of the engine's own family: rpm over the
// recording's speed, so the firing note follows the engine exactly.
double engineTargetPitch(double rpm);
// The ratio a slot plays sample id at, from the tone's pitch: a sample of
// another firing rate is retuned to the engine's (a three-cylinder on the
// four's sample plays it three quarters as fast). Samples that do not fire
// (the electric motor) keep the tone's pitch.
double samplePlaybackPitch(double tonePitch, int sampleId, double eventsPerRev);
// Sample engines grow louder with speed: 0.53 at 1000 rpm, 1 at 7000 rpm.
double sampleSpeedLevel(double rpm);
// One frame: heard → load and pitch glide (65/100 ms, 35 ms); not heard →
// dropped to load 0 and the target pitch.
void updateEngineTone(EngineTone& tone, double rpm, bool heard, bool onLoad, double dt);
// Induction pressure in psi for the turbo and supercharger sounds.
double inductionLevel(bool stationary, double rpm, double load, const DrivetrainSpec& spec, double stateBoostPsi);

struct SlotLevel {
    double volume = 0.0;
    double pitch = 1.0;
};
// Turbo whistle volume and pitch at induction level l (before the audible factor).
SlotLevel turboWhistle(double l, const DrivetrainSpec& spec);
// Valve sound when a boosted throttle closes: the build's profile 0..3
// (higher counts as 3), else the engine's own kind, else by boost.
int blowOffSoundId(int bovProfile, const DrivetrainSpec& spec);
// The valve "ÉCOUTER VALVE" plays for a profile value (-1 AUTO, 0..3).
int blowOffSoundForProfile(int bovProfile);

// Bilinear weight of one grid point along an axis of ascending points.
double gridAxisWeight(std::span<const double> points, double value, double point);
struct LoopMix {
    double weight = 0.0;
    double pitch = 1.0;  // playback ratio rpm / loop speed, in [0.5, 1.75]
};
// A pack loop recorded at (loopRpm, loopLoad) at engine speed rpm and load;
// the load-0 loops serve the off-load side, the others the on-load side.
// firingRatio: the engine's firing events per turn over the pack's. An
// engine of another firing rate plays the pack as its engine would sound
// firing as often: at rpm × firingRatio of the pack's engine (the speed
// weights and the pitch follow that speed; the pitch bounds scale with it).
LoopMix packLoopMix(std::span<const double> speeds, double loopRpm, double loopLoad, double rpm, double load,
                    bool onAuto, bool offAuto, double firingRatio = 1.0);

} // namespace korvane
