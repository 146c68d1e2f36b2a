/*
 * Holds the fixed table of sound rows and answers lookups over it: the row for an id, the file
 * path and stream gain for a sound set, the set's label, and the volume category of one-shot
 * sounds and stream slots. Set numbers are clamped to 0..2 before use, while unknown ids give
 * nullptr, an empty path or a gain of 0. Path and gain depend on the set: set 1 reads every file
 * from its own folder, set 2 only the rows marked as its own, and set 2 alone changes one row's
 * gain.
 */
#include "audio/sound_table.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

// Columns: id, name, extension, stream gain, KELDORAVINE has its own file.
// The stream gains of the streamed rows (engine samples, turbo, supercharger,
// nitrous, town) balance the recordings against each other; the other rows'
// gains only matter if they are ever streamed and follow their loudness.
const std::array<SoundRow, kSoundIdCount> kSoundRows{{
    {0, "sfx_bov2", ".ogg", 0.70f, false},
    {1, "snd_crash1", ".wav", 0.90f, false},
    {2, "snd_crash2", ".wav", 0.90f, false},
    {3, "snd_crash3", ".wav", 0.90f, false},
    {4, "snd_shop", ".ogg", 0.80f, true},
    {5, "bgm_map", ".ogg", 0.14f, false},
    {6, "snd_tournament_ava", ".wav", 0.80f, false},
    {7, "snd_tournament_vs", ".wav", 0.80f, false},
    {8, "snd_swoosh2", ".wav", 0.80f, false},
    {9, "snd_crowd_soft", ".ogg", 0.45f, false},
    {10, "snd_crowd_loud", ".ogg", 0.45f, false},
    {11, "snd_crowd_roar1", ".ogg", 0.45f, false},
    {12, "snd_crowd_roar2", ".ogg", 0.45f, false},
    {13, "snd_airhorn", ".ogg", 1.00f, false},
    {14, "snd_airhorn_long", ".ogg", 1.00f, false},
    {15, "snd_swoosh_loud", ".wav", 0.80f, false},
    {16, "snd_tournament_win", ".ogg", 0.80f, false},
    {17, "sfx_bov4", ".ogg", 0.70f, false},
    {18, "snd_badge", ".ogg", 0.80f, false},
    {19, "sfx_box3", ".ogg", 0.80f, false},
    {20, "sfx_engine", ".wav", 0.33f, true},
    {21, "sfx_engine2", ".wav", 0.81f, true},
    {22, "sfx_engine2e", ".wav", 0.81f, true},
    {23, "sfx_engine3", ".wav", 0.81f, true},
    {24, "sfx_engine4", ".wav", 0.93f, true},
    {25, "sfx_horn", ".wav", 1.00f, false},
    {26, "sfx_lose", ".wav", 0.80f, true},
    {27, "sfx_starter", ".wav", 0.80f, false},
    {28, "sfx_supercharger", ".wav", 0.43f, false},
    {29, "sfx_turbo", ".ogg", 0.68f, false},
    {30, "sfx_win", ".wav", 0.80f, true},
    {31, "snd_sell", ".wav", 0.80f, false},
    {32, "snd_alert", ".wav", 0.80f, false},
    {33, "snd_back", ".ogg", 0.60f, false},
    {34, "snd_buy", ".wav", 0.80f, true},
    {35, "snd_banner", ".ogg", 0.80f, false},
    {36, "snd_begin", ".wav", 0.80f, false},
    {37, "snd_button", ".ogg", 0.60f, false},
    {38, "snd_count", ".wav", 0.80f, false},
    {39, "snd_go", ".wav", 0.80f, false},
    {40, "snd_install", ".wav", 0.80f, false},
    {41, "snd_install2", ".wav", 0.80f, false},
    {42, "snd_lift", ".wav", 0.80f, false},
    {43, "snd_pop", ".wav", 0.80f, true},
    {44, "snd_shift", ".wav", 0.80f, false},
    {45, "snd_start", ".ogg", 0.80f, false},
    {46, "bgm_title", ".ogg", 0.14f, true},
    {47, "sfx_engine5", ".wav", 0.81f, true},
    {48, "snd_logo", ".ogg", 0.80f, true},
    {49, "snd_tick", ".ogg", 0.60f, false},
    {50, "snd_beep", ".ogg", 0.60f, false},
    {51, "snd_swoosh", ".wav", 0.80f, false},
    {52, "snd_ambient", ".ogg", 0.45f, false},
    {53, "sfx_bov5", ".ogg", 0.70f, true},
    {54, "snd_button_light", ".wav", 0.60f, false},
    {55, "snd_toggle", ".wav", 0.60f, false},
    {56, "snd_swipe", ".wav", 0.60f, false},
    {57, "snd_key", ".wav", 0.60f, false},
    {58, "snd_town", ".ogg", 1.00f, true},
    {59, "snd_counter", ".wav", 0.80f, false},
    {60, "snd_crate", ".wav", 0.80f, false},
    {61, "snd_levelup", ".wav", 0.80f, false},
    {62, "snd_stat", ".wav", 0.80f, false},
    {63, "snd_money", ".wav", 0.80f, false},
    {64, "snd_moneybig", ".wav", 0.80f, false},
    {65, "snd_buycar", ".wav", 0.80f, false},
    {66, "snd_predrag", ".wav", 0.80f, false},
    {67, "snd_moneylose", ".wav", 0.80f, false},
    {68, "snd_racemenu_go", ".wav", 0.80f, false},
    {69, "snd_racemenu_back", ".ogg", 0.80f, false},
    {70, "snd_ok", ".wav", 0.80f, false},
    {71, "sfx_engine_6", ".ogg", 1.00f, false},
    {72, "snd_crate_open", ".ogg", 0.80f, false},
    {73, "sfx_engine_7", ".wav", 1.00f, true},
    {74, "snd_tech", ".wav", 0.80f, false},
    {75, "snd_spray", ".wav", 0.80f, false},
    {76, "snd_nos", ".wav", 1.00f, true},
    {77, "sfx_bov1", ".ogg", 0.70f, false},
    {78, "sfx_engine8", ".wav", 1.00f, true},
    {79, "engine_test1", ".wav", 0.53f, false},
    {80, "engine_test2", ".wav", 1.00f, false},
    {81, "engine_test3", ".wav", 1.00f, false},
    {82, "snd_police_siren", ".wav", 1.00f, true},
    {83, "snd_police_warn", ".wav", 1.00f, false},
    {84, "snd_scrape", ".ogg", 0.80f, false},
    {85, "snd_bags", ".ogg", 0.80f, false},
    {86, "snd_roll", ".wav", 0.80f, false},
    {87, "snd_stop", ".wav", 0.80f, false},
    {88, "snd_lever", ".wav", 0.80f, false},
    {89, "snd_money_win", ".wav", 0.80f, false},
    {90, "snd_dailyReceive", ".ogg", 0.80f, false},
    {91, "snd_dailyWin", ".ogg", 0.80f, false},
    {92, "snd_rewardStop", ".wav", 0.80f, false},
    {93, "snd_rewardWin", ".wav", 0.80f, false},
}};

// The KELDORAVINE siren is recorded quieter than the other sets'.
constexpr int kPoliceSirenId = 82;
// Replaces the row's 1.00 gain only in set 2: soundStreamGain(2, 82) gives 1.5, while
// soundStreamGain(0, 82) gives 1.0.
constexpr float kKeldoravineSirenGain = 1.5f;

} // namespace

// soundRow indexes this array by position, so each row's id field must equal its index.
std::span<const SoundRow> soundRows() { return kSoundRows; }

const SoundRow* soundRow(int id)
{
    // Rejects negative ids and ids of 94 or more before indexing.
    if (id < 0 || id >= kSoundIdCount) return nullptr;
    return &kSoundRows[static_cast<std::size_t>(id)];
}

// For example, -1 becomes 0 and 7 becomes 2.
int clampSoundSet(int set) { return std::clamp(set, 0, kSoundSetCount - 1); }

// For example, soundPath(2, 4) gives "audio-keldoravine/snd_shop.ogg", soundPath(2, 1) gives
// "audio/snd_crash1.wav" because row 1 has no file of its own in set 2, and soundPath(1, 1) gives
// "audio-original/snd_crash1.wav".
std::string soundPath(int set, int id)
{
    const SoundRow* row = soundRow(id);
    if (!row) return {};
    std::string folder = "audio/";
    // Set 0, and set 2 for rows without their own file, keep the "audio/" folder.
    switch (clampSoundSet(set)) {
    case 1: folder = "audio-original/"; break;
    case 2:
        if (row->keldoravine_own) folder = "audio-keldoravine/";
        break;
    default: break;
    }
    return folder + std::string(row->name) + std::string(row->extension);
}

float soundStreamGain(int set, int id)
{
    const SoundRow* row = soundRow(id);
    if (!row) return 0.0f;
    // The set is compared after clamping, so set 9 also gets the louder siren gain.
    if (id == kPoliceSirenId && clampSoundSet(set) == 2) return kKeldoravineSirenGain;
    return row->stream_gain;
}

std::string_view soundSetLabel(int set)
{
    // The default covers set 0 and everything that clamps to it.
    switch (clampSoundSet(set)) {
    case 1: return "original/";
    case 2: return "keldoravine/";
    default: return "vornick/";
    }
}

// A plain substring match: ids 20–24, 47, 71, 73, 78 and 79–81 match, including names like
// "sfx_engine_6" and "engine_test1"; an unknown id gives false.
bool soundIsEngineSample(int id)
{
    const SoundRow* row = soundRow(id);
    return row && row->name.find("engine") != std::string_view::npos;
}

// Switches on the raw id without a bounds check, so unknown and negative ids also fall to Effects.
SoundCategory oneShotCategory(int id)
{
    switch (id) {
    case 0: case 17: case 53: case 77: return SoundCategory::Turbo;
    case 27: case 45: return SoundCategory::Engine;
    case 33: case 34: case 37: case 40: case 41: case 55: return SoundCategory::Interface;
    default: return SoundCategory::Effects;
    }
}

// kSlotReserved and any number outside 0..6, such as -1 or 7, get Music.
SoundCategory streamSlotCategory(int slot)
{
    switch (slot) {
    case kSlotEngineOnLoad:
    case kSlotEngineOffLoad: return SoundCategory::Engine;
    case kSlotTurbo:
    case kSlotSupercharger: return SoundCategory::Turbo;
    case kSlotNitrous: return SoundCategory::Effects;
    case kSlotAmbience: return SoundCategory::Ambience;
    default: return SoundCategory::Music;
    }
}

} // namespace korvane
