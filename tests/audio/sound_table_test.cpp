/*
 * Checks the sound table against the file list kept here, whose position in kNames is the id.
 * Every id must have one row with its file name, and ids outside the table must give null or an
 * empty path. The later tests pin down four things: the folder each sound set reads from, each
 * id's stream gain with its one per-set exception, the category of each one-shot and stream slot,
 * and which ids are engine samples. Reordering kNames or the table shifts every later id and fails
 * these checks.
 */
#include "audio/sound_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace korvane {
namespace {

// The ids and file names as the game's data lists them.
constexpr const char* kNames[kSoundIdCount] = {
    "sfx_bov2.ogg", "snd_crash1.wav", "snd_crash2.wav", "snd_crash3.wav", "snd_shop.ogg", "bgm_map.ogg",
    "snd_tournament_ava.wav", "snd_tournament_vs.wav", "snd_swoosh2.wav", "snd_crowd_soft.ogg",
    "snd_crowd_loud.ogg", "snd_crowd_roar1.ogg", "snd_crowd_roar2.ogg", "snd_airhorn.ogg",
    "snd_airhorn_long.ogg", "snd_swoosh_loud.wav", "snd_tournament_win.ogg", "sfx_bov4.ogg", "snd_badge.ogg",
    "sfx_box3.ogg", "sfx_engine.wav", "sfx_engine2.wav", "sfx_engine2e.wav", "sfx_engine3.wav",
    "sfx_engine4.wav", "sfx_horn.wav", "sfx_lose.wav", "sfx_starter.wav", "sfx_supercharger.wav",
    "sfx_turbo.ogg", "sfx_win.wav", "snd_sell.wav", "snd_alert.wav", "snd_back.ogg", "snd_buy.wav",
    "snd_banner.ogg", "snd_begin.wav", "snd_button.ogg", "snd_count.wav", "snd_go.wav", "snd_install.wav",
    "snd_install2.wav", "snd_lift.wav", "snd_pop.wav", "snd_shift.wav", "snd_start.ogg", "bgm_title.ogg",
    "sfx_engine5.wav", "snd_logo.ogg", "snd_tick.ogg", "snd_beep.ogg", "snd_swoosh.wav", "snd_ambient.ogg",
    "sfx_bov5.ogg", "snd_button_light.wav", "snd_toggle.wav", "snd_swipe.wav", "snd_key.wav", "snd_town.ogg",
    "snd_counter.wav", "snd_crate.wav", "snd_levelup.wav", "snd_stat.wav", "snd_money.wav", "snd_moneybig.wav",
    "snd_buycar.wav", "snd_predrag.wav", "snd_moneylose.wav", "snd_racemenu_go.wav", "snd_racemenu_back.ogg",
    "snd_ok.wav", "sfx_engine_6.ogg", "snd_crate_open.ogg", "sfx_engine_7.wav", "snd_tech.wav",
    "snd_spray.wav", "snd_nos.wav", "sfx_bov1.ogg", "sfx_engine8.wav", "engine_test1.wav", "engine_test2.wav",
    "engine_test3.wav", "snd_police_siren.wav", "snd_police_warn.wav", "snd_scrape.ogg", "snd_bags.ogg",
    "snd_roll.wav", "snd_stop.wav", "snd_lever.wav", "snd_money_win.wav", "snd_dailyReceive.ogg",
    "snd_dailyWin.ogg", "snd_rewardStop.wav", "snd_rewardWin.wav",
};

TEST(SoundTable, EveryIdWithItsFile)
{
    // Stops here if the table and kNames differ in length, so the lookups below only reach listed
    // ids.
    ASSERT_EQ(soundRows().size(), std::size_t(kSoundIdCount));
    for (int id = 0; id < kSoundIdCount; ++id) {
        const SoundRow* row = soundRow(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, id);
        // The row keeps name and extension apart. Joined, they must give the listed file, such as
        // snd_button.ogg for id 37.
        EXPECT_EQ(std::string(row->name) + std::string(row->extension), kNames[id]) << id;
    }
    EXPECT_EQ(soundRow(-1), nullptr);
    // kNames ends with snd_rewardWin.wav at id 93, so 94 is the first id past the list.
    EXPECT_EQ(soundRow(94), nullptr);
}

TEST(SoundTable, PathRulePerSet)
{
    // Ids that have their own file in set 2. Any other id in set 2 falls back to the audio/
    // folder.
    const std::set<int> keldoravineOwn{4, 20, 21, 22, 23, 24, 26, 30, 34, 43, 46, 47, 48, 53, 58, 73, 76, 78, 82};
    for (int id = 0; id < kSoundIdCount; ++id) {
        const std::string file = kNames[id];
        EXPECT_EQ(soundPath(0, id), "audio/" + file);
        EXPECT_EQ(soundPath(1, id), "audio-original/" + file);
        // Set 2 mixes folders. Id 4 is listed, so it reads audio-keldoravine/snd_shop.ogg. Id 37
        // is not, so it reads audio/snd_button.ogg.
        EXPECT_EQ(soundPath(2, id), (keldoravineOwn.count(id) ? "audio-keldoravine/" : "audio/") + file) << id;
        // The row's own flag must mark exactly the ids in the set above.
        EXPECT_EQ(soundRow(id)->keldoravine_own, keldoravineOwn.count(id) == 1);
    }
    // Sets outside 0..2 are clamped; unknown ids have no file.
    EXPECT_EQ(soundPath(-3, 37), "audio/snd_button.ogg");
    // Set 7 lands on set 2, the only set where id 4 reads from audio-keldoravine/.
    EXPECT_EQ(soundPath(7, 4), "audio-keldoravine/snd_shop.ogg");
    // An id outside the table gives an empty path rather than a bare folder name.
    EXPECT_EQ(soundPath(0, 94), "");
    EXPECT_EQ(soundSetLabel(0), "vornick/");
    EXPECT_EQ(soundSetLabel(1), "original/");
    EXPECT_EQ(soundSetLabel(2), "keldoravine/");
}

TEST(SoundTable, StreamGains)
{
    // Gains checked in every set. Engine ids 21 to 23 and 47 share 0.81, while 20 sits at 0.33 and
    // 24 at 0.93.
    const std::pair<int, float> listed[] = {
        {20, 0.33f}, {21, 0.81f}, {22, 0.81f}, {23, 0.81f}, {47, 0.81f}, {24, 0.93f}, {28, 0.43f}, {29, 0.68f},
        {58, 1.0f},  {71, 1.0f},  {73, 1.0f},  {76, 1.0f},  {78, 1.0f},  {80, 1.0f}, {81, 1.0f},  {79, 0.53f},
    };
    for (auto [id, gain] : listed)
        for (int set = 0; set < kSoundSetCount; ++set) EXPECT_FLOAT_EQ(soundStreamGain(set, id), gain) << id;
    float lowest = 1.0f;
    for (int id = 0; id < kSoundIdCount; ++id) {
        const float g = soundRow(id)->stream_gain;
        // Every row's gain lies in [0.14, 1], and the check after the loop shows that 0.14 is
        // actually reached.
        EXPECT_GE(g, 0.14f);
        EXPECT_LE(g, 1.0f);
        lowest = std::min(lowest, g);
        // Id 82 is the one gain that depends on the set: sets 0 and 1 give 1.0, while set 2 gives
        // 1.5, above the rows' ceiling of 1.
        if (id != 82) {
            EXPECT_EQ(soundStreamGain(0, id), g);
            EXPECT_EQ(soundStreamGain(1, id), g);
            EXPECT_EQ(soundStreamGain(2, id), g);
        }
    }
    EXPECT_FLOAT_EQ(lowest, 0.14f);
    EXPECT_FLOAT_EQ(soundStreamGain(0, 82), 1.0f);
    EXPECT_FLOAT_EQ(soundStreamGain(1, 82), 1.0f);
    EXPECT_FLOAT_EQ(soundStreamGain(2, 82), 1.5f);
    // An id outside the table yields gain 0 rather than an error.
    EXPECT_FLOAT_EQ(soundStreamGain(0, 200), 0.0f);
}

TEST(SoundTable, CategoriesOfOneShotsAndSlots)
{
    // Any id outside these three sets is an effect. The sets share no id, so the order of the
    // checks below does not change the result.
    const std::set<int> turbo{0, 17, 53, 77}, engine{27, 45}, interface{33, 34, 37, 40, 41, 55};
    for (int id = 0; id < kSoundIdCount; ++id) {
        SoundCategory expected = SoundCategory::Effects;
        if (turbo.count(id)) expected = SoundCategory::Turbo;
        if (engine.count(id)) expected = SoundCategory::Engine;
        if (interface.count(id)) expected = SoundCategory::Interface;
        EXPECT_EQ(oneShotCategory(id), expected) << id;
    }
    // Expected category per stream slot, indexed by slot: two engine slots, two turbo, then
    // effects, ambience and music.
    const SoundCategory slots[kStreamSlotCount] = {SoundCategory::Engine, SoundCategory::Engine,  SoundCategory::Turbo,
                                                   SoundCategory::Turbo,  SoundCategory::Effects, SoundCategory::Ambience,
                                                   SoundCategory::Music};
    for (int slot = 0; slot < kStreamSlotCount; ++slot) EXPECT_EQ(streamSlotCategory(slot), slots[slot]);
}

TEST(SoundTable, EngineSamplesAreTwelvePerSet)
{
    std::set<int> engine;
    for (int id = 0; id < kSoundIdCount; ++id)
        if (soundIsEngineSample(id)) engine.insert(id);
    // The check takes only an id, so the same twelve ids hold in every set. Ids 79 to 81 are the
    // engine_test files.
    EXPECT_EQ(engine, (std::set<int>{20, 21, 22, 23, 24, 47, 71, 73, 78, 79, 80, 81}));
}

} // namespace
} // namespace korvane
