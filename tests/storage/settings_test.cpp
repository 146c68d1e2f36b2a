/*
 * Checks loading and saving of the settings file. A missing file gives a default SettingsRecord.
 * Saving the defaults gives exactly kDefaultFile, with no ".bak". Loading fixes bad values, as the
 * parameterised cases show. Values written with saveSettings read back exactly. A failed save
 * leaves the previous file in place. The safe-mode and smoke-test presets override a few fields.
 */
#include "storage/settings.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;

namespace {

// These are the bytes saveSettings must produce for a default record: "version=1" first, keys in a
// fixed order, switches as 0 or 1, and volumes of 1.0 written as "1".
constexpr const char* kDefaultFile = "version=1\n"
                                     "mode=windowed\n"
                                     "width=1280\n"
                                     "height=720\n"
                                     "fps=120\n"
                                     "vsync=1\n"
                                     "quality=2\n"
                                     "show_fps=0\n"
                                     "sound=1\n"
                                     "traffic=1\n"
                                     "abs=1\n"
                                     "traction_control=1\n"
                                     "volume_master=1\n"
                                     "volume_engine=1\n"
                                     "volume_turbo=1\n"
                                     "volume_effects=1\n"
                                     "volume_ambience=1\n"
                                     "volume_interface=1\n"
                                     "volume_music=1\n";

// The temporary folder is removed when this returns, which is safe because only the loaded record
// is kept.
SettingsRecord loadText(const std::string& text)
{
    TempDir dir;
    writeFile(dir.str("settings.ini"), text);
    return loadSettings(dir.str("settings.ini"));
}

} // namespace

TEST(Settings, MissingFileGivesDefaults)
{
    TempDir dir;
    EXPECT_EQ(loadSettings(dir.str("settings.ini")), SettingsRecord{});
}

// The file goes in a subfolder that does not exist yet, so the save also has to create that
// folder.
TEST(Settings, DefaultFileIsByteExact)
{
    TempDir dir;
    const std::string path = dir.str("sub/settings.ini");
    std::string error;
    ASSERT_TRUE(saveSettings(SettingsRecord{}, path, error)) << error;
    EXPECT_EQ(readFile(path), kDefaultFile);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));  // no backup for this file
}

namespace {

// name labels the case. holds checks the record loaded from text, which lets each case test only
// the fields it concerns.
struct SettingsReadCase {
    const char* name;
    const char* text;
    std::function<bool(const SettingsRecord&)> holds;
};

inline std::ostream& operator<<(std::ostream& os, const SettingsReadCase& c) { return os << c.name; }

class SettingsReadCases : public testing::TestWithParam<SettingsReadCase> {};

} // namespace

TEST_P(SettingsReadCases, NormalisesOnTheWayIn)
{
    EXPECT_TRUE(GetParam().holds(loadText(GetParam().text))) << GetParam().name;
}

// The mode must be exactly "windowed", "borderless" or "fullscreen"; anything else, such as a
// capital or a trailing space, gives windowed. If either width or height is out of range, both
// reset to 1280x720. An fps that is not an accepted value, or that fails to parse, gives 120,
// while 0 means no cap. Quality outside 0 to 2 gives 2. Any non-zero integer turns a switch on,
// and text that does not parse keeps the default. A volume that does not parse gives 1.0, and a
// parsed one is clamped to [0, 1].
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsReadCases,
    testing::Values(
        SettingsReadCase{"capital F reads windowed", "mode=Fullscreen\n",
                 [](const SettingsRecord& r) { return r.mode == DisplayMode::Windowed; }},
        SettingsReadCase{"borderless", "mode=borderless\r\n",
                 [](const SettingsRecord& r) { return r.mode == DisplayMode::Borderless; }},
        SettingsReadCase{"fullscreen with a space reads windowed", "mode=fullscreen \n",
                 [](const SettingsRecord& r) { return r.mode == DisplayMode::Windowed; }},
        SettingsReadCase{"bad height resets both", "width=1920\nheight=200\n",
                 [](const SettingsRecord& r) { return r.width == 1280 && r.height == 720; }},
        SettingsReadCase{"bad width resets both", "width=7681\nheight=1080\n",
                 [](const SettingsRecord& r) { return r.width == 1280 && r.height == 720; }},
        SettingsReadCase{"valid size kept", "width=800\nheight=450\n",
                 [](const SettingsRecord& r) { return r.width == 800 && r.height == 450; }},
        SettingsReadCase{"fps 75 becomes 120", "fps=75\n", [](const SettingsRecord& r) { return r.fps == 120; }},
        SettingsReadCase{"fps 0 means no cap", "fps=0\n", [](const SettingsRecord& r) { return r.fps == 0; }},
        SettingsReadCase{"fps 60 with a space is the default", "fps=60 \n",
                 [](const SettingsRecord& r) { return r.fps == 120; }},
        SettingsReadCase{"later fps wins", "fps=30\nfps=165\n", [](const SettingsRecord& r) { return r.fps == 165; }},
        SettingsReadCase{"quality -1 becomes 2", "quality=-1\n",
                 [](const SettingsRecord& r) { return r.quality == GraphicsQuality::Elevee; }},
        SettingsReadCase{"quality 3 becomes 2", "quality=3\n",
                 [](const SettingsRecord& r) { return r.quality == GraphicsQuality::Elevee; }},
        SettingsReadCase{"quality 0 kept", "quality=0\n",
                 [](const SettingsRecord& r) { return r.quality == GraphicsQuality::Faible; }},
        SettingsReadCase{"switches: any non-zero integer is on", "vsync=0\nshow_fps=-4\nsound=0\nabs=2\ntraffic=x\n",
                 [](const SettingsRecord& r) { return !r.vsync && r.show_fps && !r.sound && r.abs && r.traffic; }},
        SettingsReadCase{"music nan", "volume_music=nan\n", [](const SettingsRecord& r) { return r.volume_music == 1.0; }},
        SettingsReadCase{"music empty", "volume_music=\n", [](const SettingsRecord& r) { return r.volume_music == 1.0; }},
        SettingsReadCase{"music decimal comma", "volume_music=2,5\n",
                 [](const SettingsRecord& r) { return r.volume_music == 1.0; }},
        SettingsReadCase{"music -3 clamps to 0", "volume_music=-3\n",
                 [](const SettingsRecord& r) { return r.volume_music == 0.0; }},
        SettingsReadCase{"engine 4 clamps to 1", "volume_engine=4\nvolume_turbo=0.25\n",
                 [](const SettingsRecord& r) { return r.volume_engine == 1.0 && r.volume_turbo == 0.25; }}));

// Values set directly in memory get the same fixes as on load: an unknown mode gives Windowed, an
// unknown quality gives Elevee, and a NaN volume gives 1.0.
TEST(Settings, NormaliseRejectsOutOfRangeEnums)
{
    SettingsRecord r;
    r.mode = static_cast<DisplayMode>(7);
    r.quality = static_cast<GraphicsQuality>(-2);
    r.volume_effects = std::nan("");
    const SettingsRecord n = normaliseSettings(r);
    EXPECT_EQ(n.mode, DisplayMode::Windowed);
    EXPECT_EQ(n.quality, GraphicsQuality::Elevee);
    EXPECT_EQ(n.volume_effects, 1.0);
}

// Volumes are written with 17 significant digits, so every double reads back equal: 0.7 becomes
// "0.69999999999999996". Values that are exact in binary, such as 0.5, still print short.
TEST(Settings, WriteReadRoundTripIsExact)
{
    SettingsRecord r;
    r.mode = DisplayMode::Fullscreen;
    r.width = 2560;
    r.height = 1440;
    r.fps = 144;
    r.vsync = false;
    r.show_fps = true;
    r.sound = false;
    r.traffic = false;
    r.abs = false;
    r.traction_control = false;
    r.volume_master = 0.7;
    r.volume_engine = 0.1 + 0.2;
    r.volume_turbo = 1.0 / 3.0;
    r.volume_effects = 0.5;
    r.volume_ambience = 0.0;
    r.volume_interface = 1e-05;
    r.volume_music = 0.123456789012345678;
    r.quality = GraphicsQuality::Moyenne;

    TempDir dir;
    std::string error;
    ASSERT_TRUE(saveSettings(r, dir.str("settings.ini"), error)) << error;
    const std::string text = readFile(dir.str("settings.ini"));
    EXPECT_NE(text.find("volume_master=0.69999999999999996\n"), std::string::npos);
    EXPECT_NE(text.find("volume_effects=0.5\n"), std::string::npos);
    EXPECT_NE(text.find("mode=fullscreen\n"), std::string::npos);
    EXPECT_EQ(loadSettings(dir.str("settings.ini")), r);
}

// A folder at path + ".tmp" makes the save fail at the open step, before "settings.ini" is
// touched.
TEST(Settings, FailedSaveKeepsThePreviousFile)
{
    TempDir dir;
    const std::string path = dir.str("settings.ini");
    writeFile(path, kDefaultFile);
    std::filesystem::create_directory(path + ".tmp");
    SettingsRecord r;
    r.fps = 30;
    std::string error;
    EXPECT_FALSE(saveSettings(r, path, error));
    EXPECT_EQ(error, "Impossible d'ouvrir le fichier de réglages : un dossier porte le nom du fichier.");
    EXPECT_EQ(readFile(path), kDefaultFile);
}

// The refusal comes from the replace step. Once write permission is restored, the same save
// succeeds and fps 30 reads back.
TEST(Settings, AReadOnlyFileIsRefusedAndKept)
{
    // A rename would replace it silently; a protected file stays as it is.
    TempDir dir;
    const std::string path = dir.str("settings.ini");
    writeFile(path, kDefaultFile);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    SettingsRecord r;
    r.fps = 30;
    std::string error;
    EXPECT_FALSE(saveSettings(r, path, error));
    EXPECT_EQ(error, "Impossible de remplacer le fichier : permission refusée.");
    EXPECT_EQ(readFile(path), kDefaultFile);
    // Writable again, the same save goes through.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(saveSettings(r, path, error)) << error;
    EXPECT_EQ(loadSettings(path).fps, 30);
}

// Both presets use a 960-wide window. Safe mode caps at 60 fps with vsync off and sound on. The
// smoke test runs uncapped (fps 0) with sound off.
TEST(Settings, StartUpOverrides)
{
    const SettingsRecord safe = safeModeSettings();
    EXPECT_EQ(safe.width, 960);
    EXPECT_EQ(safe.height, 540);
    EXPECT_EQ(safe.fps, 60);
    EXPECT_FALSE(safe.vsync);
    EXPECT_TRUE(safe.sound);
    const SettingsRecord smoke = smokeTestSettings();
    EXPECT_EQ(smoke.fps, 0);
    EXPECT_FALSE(smoke.sound);
    EXPECT_EQ(smoke.width, 960);
}
