#pragma once
// The game's sounds: 94 ids, the same in the three sound sets (VORNICK,
// ORIGINAL, KELDORAVINE); each id has a name, a file per set under the asset
// folder, a gain used when it plays through a stream slot, and the volume
// category it belongs to as a one-shot sound.
#include <span>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr int kSoundIdCount = 94;
inline constexpr int kSoundSetCount = 3;
// The menu music: one composition in a dry and a garage mix.
inline constexpr const char* kMenuMusicDry = "music/menu-keldoravine.ogg";
inline constexpr const char* kMenuMusicGarage = "music/menu-keldoravine-garage.ogg";

// The seven volume categories, in settings order.
enum class SoundCategory : int {
    Master = 0,
    Engine = 1,
    Turbo = 2,
    Effects = 3,
    Ambience = 4,
    Interface = 5,
    Music = 6,
};
inline constexpr int kSoundCategoryCount = 7;

struct SoundRow {
    int id;
    std::string_view name;       // file name without extension, e.g. "snd_button"
    std::string_view extension;  // ".wav" or ".ogg", the same in every set
    float stream_gain;           // applied only when played through a stream slot
    bool keldoravine_own;        // the KELDORAVINE set has its own file for this id
};

// The 94 rows in id order.
std::span<const SoundRow> soundRows();
// Row of id 0..93, else nullptr.
const SoundRow* soundRow(int id);

// Sets outside 0..2 are clamped.
int clampSoundSet(int set);
// "audio/", "audio-original/" or "audio-keldoravine/" + name + extension,
// by the rule of each set; "" for an unknown id.
std::string soundPath(int set, int id);
// The stream gain of id in a set (0 for an unknown id).
float soundStreamGain(int set, int id);
// "vornick/", "original/", "keldoravine/" (reports of the audio check).
std::string_view soundSetLabel(int set);
// The sound's name contains "engine": an engine sample that is loop-conditioned.
bool soundIsEngineSample(int id);

// Category of a one-shot sound id: blow-off valves turbo, the starter sounds
// engine, the menu clicks interface, every other id effects.
SoundCategory oneShotCategory(int id);

// The seven stream slots and the category each one plays in.
inline constexpr int kStreamSlotCount = 7;
enum StreamSlot : int {
    kSlotEngineOnLoad = 0,
    kSlotEngineOffLoad = 1,
    kSlotTurbo = 2,
    kSlotSupercharger = 3,
    kSlotNitrous = 4,
    kSlotAmbience = 5,
    kSlotReserved = 6,
};
SoundCategory streamSlotCategory(int slot);

// Ids the engine sound uses by name.
inline constexpr int kSoundBlowOff2 = 0;
inline constexpr int kSoundCrash1 = 1;
inline constexpr int kSoundBlowOff4 = 17;
inline constexpr int kSoundHorn = 25;
inline constexpr int kSoundSupercharger = 28;
inline constexpr int kSoundTurbo = 29;
inline constexpr int kSoundButton = 37;
inline constexpr int kSoundInstall = 40;
inline constexpr int kSoundPop = 43;
inline constexpr int kSoundShift = 44;
inline constexpr int kSoundEngineStart = 45;
inline constexpr int kSoundBlowOff5 = 53;
inline constexpr int kSoundTown = 58;
inline constexpr int kSoundNitrous = 76;
inline constexpr int kSoundBlowOff1 = 77;

} // namespace korvane
