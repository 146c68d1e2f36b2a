/*
 * Exercises the vehicle build text format: the reader's fallbacks and clamps on hand-written
 * profile text, the writer's layout and name cut, a write then read round trip, the factory build
 * and its engine rule, per-car files with their identity checks, and the upgrade of the active
 * profile with its protected copy. Text is read through readText with the full model count, and
 * writer output is inspected key by key with keyValue. Expected messages are the exact French
 * strings the storage code returns.
 */
#include "storage/build_file.h"

#include "render/cosmetic_catalogue.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

namespace {

VehicleBuild readText(const std::string& text)
{
    // Passes kModelCount as the model count, the bound the car clamping in the cases below relies
    // on.
    return readBuildText(text, kModelCount);
}

// Returns the value of key in writer output, or "(absent)". If the text starts with the key, that
// first line wins; otherwise the last line after "\nkey=". Example: "a=1\nb=2\n" with key "b":
// rfind gives 3, the value starts at 4 + 2 and runs to the newline at 7, giving "2".
std::string keyValue(const std::string& text, const std::string& key)
{
    const std::string prefix = key + "=";
    std::size_t at = text.rfind("\n" + prefix);
    // Adding 1 skips the newline that was found along with the prefix.
    at = text.compare(0, prefix.size(), prefix) == 0 ? 0 : (at == std::string::npos ? at : at + 1);
    if (at == std::string::npos) return "(absent)";
    const std::size_t end = text.find('\n', at);
    // When the key sits on a last line with no newline, end is npos and substr takes the rest of
    // the text.
    return text.substr(at + prefix.size(), end - at - prefix.size());
}

} // namespace

TEST(BuildFile, EmptyProfileGivesDefaults)
{
    // An empty text sets no key, so every field shows its default; the build is not yet
    // factory-initialised and names no factory engine.
    const VehicleBuild b = readText("");
    EXPECT_EQ(b.car, 0);
    EXPECT_EQ(b.content_source, 0);
    EXPECT_EQ(b.rim, 8);
    EXPECT_EQ(b.rear_rim, -1);
    EXPECT_TRUE(b.automatic);
    EXPECT_EQ(b.drive, 1);
    EXPECT_TRUE(b.factory_drive);
    EXPECT_EQ(b.gear_count, 6);
    EXPECT_EQ(b.gear, kDefaultGearRatios);
    EXPECT_EQ(b.gearbox_preset, 0);
    EXPECT_EQ(b.wheelie_tune, 1.0);
    EXPECT_FALSE(b.allow_wheelie);
    EXPECT_FALSE(b.factory_initialized);
    EXPECT_EQ(b.factory_engine_id, 0);
}

namespace {

// One reader case: the text to read, a predicate the resulting build must satisfy, and a name to
// label it.
struct BuildReadCase {
    const char* name;
    std::string text;
    std::function<bool(const VehicleBuild&)> holds;
};

// Lets gtest print a case by its name instead of its raw bytes.
inline std::ostream& operator<<(std::ostream& os, const BuildReadCase& c) { return os << c.name; }

class BuildReadCases : public testing::TestWithParam<BuildReadCase> {};

} // namespace

TEST_P(BuildReadCases, ReaderFallsBackAndClamps)
{
    // The predicate only answers true or false, so the case name is added to say which one failed.
    EXPECT_TRUE(GetParam().holds(readText(GetParam().text))) << GetParam().name;
}

// Each case reads one text and checks a few fields: out-of-range cars are clamped (500 to 190, -3
// to 0), an item or part given to another slot is dropped, a bad rim or drive falls back to its
// default, final_drive=7 becomes 3.9, sound_on above 15, sound_off below 0 and bov above 3 become
// -1, content_source=7 becomes 2 and brings audio_source to 2 as well, best_time=121 is dropped
// while 11.5 is kept, and a 60-byte name is cut to 48 bytes.
INSTANTIATE_TEST_SUITE_P(
    BuildFile, BuildReadCases,
    testing::Values(
        BuildReadCase{"car above the models", "car=500\n", [](const VehicleBuild& b) { return b.car == 190; }},
        BuildReadCase{"negative car", "car=-3\n", [](const VehicleBuild& b) { return b.car == 0; }},
        BuildReadCase{"item of another slot", "cosmetic_3=104002\n", [](const VehicleBuild& b) { return b.cosmetic[3] == 0; }},
        BuildReadCase{"item of its own slot", "cosmetic_4=104002\ncosmetic_0=100001\n",
                 [](const VehicleBuild& b) { return b.cosmetic[4] == 104002 && b.cosmetic[0] == 100001; }},
        BuildReadCase{"unknown rim", "rim=-5\nrear_rim=999999\n",
                 [](const VehicleBuild& b) { return b.rim == 8 && b.rear_rim == -1; }},
        BuildReadCase{"drive without factory_drive", "drive=2\n",
                 [](const VehicleBuild& b) { return b.drive == 2 && !b.factory_drive; }},
        BuildReadCase{"bad drive", "drive=3\nfactory_drive=1\n",
                 [](const VehicleBuild& b) { return b.drive == 1 && b.factory_drive; }},
        BuildReadCase{"wheelie allowed without tune", "allow_wheelie=1\n",
                 [](const VehicleBuild& b) { return b.wheelie_tune == 0.0 && b.allow_wheelie; }},
        BuildReadCase{"wheelie allowed with full tune", "allow_wheelie=1\nwheelie_tune=1\n",
                 [](const VehicleBuild& b) { return b.wheelie_tune == 1.0 && !b.allow_wheelie; }},
        BuildReadCase{"ratios not falling", "gear_count=4\ngear_1=3\ngear_2=3\ngear_3=3\ngear_4=3\ngear_5=3\ngear_6=3\n"
                                       "gear_7=3\ngear_8=3\ngear_9=3\ngear_10=3\n",
                 [](const VehicleBuild& b) { return b.gear == kDefaultGearRatios && b.gear_count == 4; }},
        BuildReadCase{"final drive 7", "final_drive=7\n", [](const VehicleBuild& b) { return b.final_drive == 3.9; }},
        BuildReadCase{"sound choices out of range", "sound_on=16\nsound_off=-2\nbov=4\n",
                 [](const VehicleBuild& b) { return b.sound_on == -1 && b.sound_off == -1 && b.bov == -1; }},
        BuildReadCase{"sound choices in range", "sound_on=15\nsound_off=0\nbov=3\n",
                 [](const VehicleBuild& b) { return b.sound_on == 15 && b.sound_off == 0 && b.bov == 3; }},
        BuildReadCase{"content and audio source clamped", "content_source=7\n",
                 [](const VehicleBuild& b) { return b.content_source == 2 && b.audio_source == 2; }},
        BuildReadCase{"best time out of range", "best_time=121\n", [](const VehicleBuild& b) { return b.best_time == 0.0; }},
        BuildReadCase{"best time kept", "best_time=11.5\n", [](const VehicleBuild& b) { return b.best_time == 11.5; }},
        BuildReadCase{"ride height clamped", "ride_height_mm=200\nspring_stiffness=nan\n",
                 [](const VehicleBuild& b) { return b.ride_height_mm == 120.0 && b.spring_stiffness == 1.0; }},
        BuildReadCase{"old exhaust id renamed", "part_exhaust=69026\nversion=8\n",
                 [](const VehicleBuild& b) { return b.partIn(PartSlot::Exhaust) == 9026; }},
        BuildReadCase{"part of another slot refused", "part_turbo=5002\n",
                 [](const VehicleBuild& b) { return b.partIn(PartSlot::Turbo) == 0; }},
        BuildReadCase{"long name cut to 48 bytes", "saved_name=" + std::string(60, 'n') + "\n",
                 [](const VehicleBuild& b) { return b.saved_name == std::string(48, 'n'); }}));

TEST(BuildFile, WriterNormalisesTheName)
{
    VehicleBuild b;
    b.saved_name = "\t" + std::string(60, 'a');
    const std::string text = writeBuildText(b);
    // The output holds 47 'a's: the tab is gone and the name is cut well below its 60 characters.
    EXPECT_EQ(keyValue(text, "saved_name"), std::string(47, 'a'));

    b.saved_name = std::string(47, 'a') + "é";  // the cut falls inside the last character
    // With é as two UTF-8 bytes the name is 49 bytes, and the half character is dropped rather
    // than written.
    EXPECT_EQ(keyValue(writeBuildText(b), "saved_name"), std::string(47, 'a'));
}

TEST(BuildFile, WriterLayout)
{
    // Car 191's factory build, so the expected identity line and stock engine come from
    // vehicleRecord(191).
    VehicleBuild b = makeFactoryBuild(191);
    b.gear[0] = 1.0 / 3.0 + 3.0;  // 12 significant digits
    const std::string text = writeBuildText(b);
    // The file must open with these three lines in this order; the empty saved_name shows the line
    // is written even when blank.
    EXPECT_EQ(text.rfind("saved_name=\nvehicle_id=kvr-original-003\nfactory_initialized=1\n", 0), 0u) << text;
    EXPECT_EQ(keyValue(text, "version"), "8");
    EXPECT_EQ(keyValue(text, "content_source"), "1");
    // Twelve significant digits: the leading 3 and eleven more; gear_2 keeps its factory value and
    // shows no trailing zeros.
    EXPECT_EQ(keyValue(text, "gear_1"), "3.33333333333");
    EXPECT_EQ(keyValue(text, "gear_2"), "2.1");
    EXPECT_EQ(keyValue(text, "part_engine"), std::to_string(vehicleRecord(191).stock_engine_id));
    EXPECT_EQ(keyValue(text, "part_overcharge"), "0");
    // Every line, the last included, ends in a single '\n' and no CRLF is written.
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(BuildFile, WriteReadRoundTrip)
{
    // Each field below is moved off its factory value to one the reader keeps, so equality after
    // reading shows it was written and read back rather than defaulted.
    VehicleBuild b = makeFactoryBuild(2);
    b.saved_name = "Ma WRX";
    b.rim = 8;
    b.cosmetic[0] = 100001;
    b.cosmetic[4] = 104002;
    b.roll_cage = true;
    b.headlights = true;
    b.factory_drive = false;
    b.drive = 0;
    b.automatic = false;
    b.best_time = 12.25;
    b.sound_on = 3;
    b.bov = 2;
    b.gearbox_preset = -1;
    b.gear_count = 5;
    b.final_drive = 4.1;
    b.shift_seconds = 0.3;
    b.ride_height_mm = -20.5;
    b.spring_stiffness = 1.7;
    b.damping_ratio = 0.9;
    b.front_bias = -0.05;
    b.wheelie_tune = 0.4;
    b.allow_wheelie = true;
    // 5002 is a Nos part; the reader refuses the same id in the turbo slot.
    ASSERT_TRUE(equipPart(b, static_cast<int>(PartSlot::Nos), 5002));

    TempDir dir;
    std::string error;
    ASSERT_TRUE(writeBuild(dir.str("profile.ini"), b, error)) << error;
    EXPECT_EQ(readBuild(dir.str("profile.ini"), kModelCount), b);
}

TEST(BuildFile, FactoryBuildAndEngineRule)
{
    const VehicleBuild civic = makeFactoryBuild(0);
    EXPECT_EQ(civic.car, 0);
    EXPECT_TRUE(civic.factory_initialized);
    EXPECT_EQ(civic.factory_engine_id, 30000);
    // Car 0's factory build carries engine 30000 both as its recorded factory engine and in its
    // engine slot, and counts as stock.
    EXPECT_EQ(civic.partIn(PartSlot::Engine), 30000);
    EXPECT_TRUE(isStockBuild(civic));

    const VehicleBuild wrx = makeFactoryBuild(2);
    EXPECT_EQ(wrx.partIn(PartSlot::Engine), 20005);
    // A negative index gives car 0's build and one past the end gives index 429's, the highest
    // index the car file and garage tests accept, since 430 is unknown.
    EXPECT_EQ(makeFactoryBuild(-4), civic);
    EXPECT_EQ(makeFactoryBuild(9999).car, vehicleRecord(429).model);
    EXPECT_EQ(makeFactoryBuild(9999).content_source, 2);

    // A build modified before it was ever initialised keeps its engine choice.
    VehicleBuild modified;
    modified.factory_initialized = false;
    modified.factory_engine_id = 0;
    modified.cosmetic[0] = 100001;
    // Not yet initialised but with a cosmetic fitted, the rule marks it initialised with factory
    // engine -1 and leaves the engine slot empty.
    applyFactoryEngineRule(modified);
    EXPECT_TRUE(modified.factory_initialized);
    EXPECT_EQ(modified.factory_engine_id, -1);
    EXPECT_EQ(modified.partIn(PartSlot::Engine), 0);
    modified.cosmetic[0] = 0;  // and is left alone afterwards
    // Already initialised, so clearing the cosmetic does not bring the factory engine back.
    applyFactoryEngineRule(modified);
    EXPECT_EQ(modified.partIn(PartSlot::Engine), 0);

    VehicleBuild tuned = civic;
    tuned.final_drive = 4.0;
    // A changed final drive makes the build non-stock, while a name and a best time are not taken
    // into account.
    EXPECT_FALSE(isStockBuild(tuned));
    VehicleBuild named = civic;
    named.saved_name = "x";
    named.best_time = 9.0;
    EXPECT_TRUE(isStockBuild(named));
}

TEST(BuildFile, CarFiles)
{
    TempDir dir;
    const std::string folder = dir.str("vehicles");
    VehicleBuild b;
    std::string error;

    // 430 names no car, so no file is looked at and the unknown-car message is given.
    EXPECT_FALSE(loadCarFile(folder, 430, b, error));
    EXPECT_EQ(error, "Voiture inconnue.");

    ASSERT_TRUE(loadCarFile(folder, 191, b, error)) << error;  // never saved: factory build
    EXPECT_EQ(b, makeFactoryBuild(191));
    // The file is named after the vehicle id, not the catalogue index.
    EXPECT_EQ(carFilePath(folder, b), folder + "/kvr-original-003.ini");

    b.cosmetic[0] = 100001;
    ASSERT_TRUE(saveCarFile(folder, b, error)) << error;  // creates the folder
    VehicleBuild loaded;
    ASSERT_TRUE(loadCarFile(folder, 191, loaded, error)) << error;
    // The saved cosmetic comes back, so the file was read rather than a fresh factory build made.
    EXPECT_EQ(loaded, b);

    // Right car and content_source keys, wrong identity line.
    std::string text = readFile(folder + "/kvr-original-003.ini");
    // 27 is the length of "vehicle_id=kvr-original-003" (11 + 16), so the identity text is swapped
    // for another car's.
    text.replace(text.find("vehicle_id=kvr-original-003"), 27, "vehicle_id=kvr-vornick-003");
    writeFile(folder + "/kvr-original-003.ini", text);
    VehicleBuild untouched = makeFactoryBuild(0);
    EXPECT_FALSE(loadCarFile(folder, 191, untouched, error));
    EXPECT_EQ(error, "Identité manquante ou incorrecte dans la sauvegarde de cette voiture.");
    // A refused load leaves the target build as it was, here car 0's factory build.
    EXPECT_EQ(untouched, makeFactoryBuild(0));

    // Right identity line, keys naming another car.
    writeFile(folder + "/kvr-original-003.ini", "vehicle_id=kvr-original-003\r\ncar=3\ncontent_source=0\n");
    EXPECT_FALSE(loadCarFile(folder, 191, untouched, error));
    EXPECT_EQ(error, "Identité incohérente dans la sauvegarde de cette voiture.");
}

TEST(BuildFile, ProfileUpgradeKeepsOneProtectedCopy)
{
    TempDir dir;
    const StorageRoot root{dir.str()};
    // Car 2 without factory_initialized, so the upgrade applies the engine rule to it.
    writeFile(root.profilePath(), "car=2\nversion=8\n");  // never initialised
    VehicleBuild active = readBuild(root.profilePath(), kModelCount);
    std::string error;
    ASSERT_TRUE(upgradeActiveProfile(root, active, error)) << error;
    // Nothing was modified, so car 2 gets its factory engine 20005.
    EXPECT_EQ(active.partIn(PartSlot::Engine), 20005);
    // The protected copy holds the profile's bytes exactly as they were before the upgrade.
    EXPECT_EQ(readFile(root.profileMigrationBackupPath()), "car=2\nversion=8\n");
    EXPECT_EQ(readBuild(root.profilePath(), kModelCount), active);
    // The upgrade also writes the active car's own file into the vehicles folder.
    EXPECT_TRUE(fs::exists(root.vehiclesFolder() + "/kvr-shared-002.ini"));

    // Later upgrades never overwrite the protected copy.
    writeFile(root.profilePath(), "car=0\nversion=8\n");
    VehicleBuild other = readBuild(root.profilePath(), kModelCount);
    ASSERT_TRUE(upgradeActiveProfile(root, other, error)) << error;
    // The copy still holds car 2's text, not car 0's.
    EXPECT_EQ(readFile(root.profileMigrationBackupPath()), "car=2\nversion=8\n");
}

TEST(BuildFile, ProfileUpgradeFailureMessages)
{
    TempDir dir;
    const StorageRoot root{dir.str()};
    writeFile(root.profilePath(), "car=2\n");
    // The child x keeps that folder from being empty; the expected message chains the car prefix,
    // the open error and the system cause for a folder in the file's place.
    fs::create_directories(root.vehiclesFolder() + "/kvr-shared-002.ini.pending.tmp/x");  // car file cannot be written
    VehicleBuild active = readBuild(root.profilePath(), kModelCount);
    std::string error;
    EXPECT_FALSE(upgradeActiveProfile(root, active, error));
    EXPECT_EQ(error, "Impossible d'enregistrer la voiture active : Impossible d'ouvrir le fichier de réglages : un "
                     "dossier porte le nom du fichier.");
}
