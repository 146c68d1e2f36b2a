/*
 * Tests runPhysicsBenchmark, which writes telemetry.csv and physics-report.json into a new folder
 * and throws on bad input. The reference car's run is checked for scenario row counts, the CSV and
 * JSON layout, and locale-independent numbers. Further tests cover refusal of existing paths,
 * creation of nested folders, an empty path and a folder that cannot be created. A parameterised
 * suite gives three altered cars that must fail with the anomaly message after both reports are
 * written. errorOf returns the runtime_error message, or an empty string on success.
 */
#include "tools/physics_benchmark.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

using test::readFile;
using test::TempDir;

const char* const kFreshFolder = "Choisissez un nouveau dossier de mesure : aucun fichier existant ne sera remplacé.";
const char* const kAnomaly = "Le banc de physique a détecté une anomalie ; consulter les rapports.";

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A default-built DrivetrainSpec is the reference car the passing tests use.
std::string errorOf(const std::string& folder, const DrivetrainSpec& car = DrivetrainSpec{})
{
    try {
        runPhysicsBenchmark(folder, car);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(PhysicsBenchmark, ReferenceCarWritesBothFilesAndPasses)
{
    TempDir temp;
    const std::string folder = temp.str("bench");
    ASSERT_NO_THROW(runPhysicsBenchmark(folder));

    const std::vector<std::string> csv = lines(readFile(folder + "/telemetry.csv"));
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv[0], "scenario,time_s,distance_m,speed_kmh,rpm,gear,shift_remaining_s,throttle,brake");
    std::map<std::string, int> counts;
    std::map<std::string, std::string> first;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        // The first CSV field is the scenario name. The first row of each scenario is kept, and
        // every row must have 9 fields.
        const std::string name = csv[i].substr(0, csv[i].find(','));
        if (counts[name]++ == 0) first[name] = csv[i];
        EXPECT_EQ(std::count(csv[i].begin(), csv[i].end(), ','), 8) << csv[i];
    }
    // One row per 12 steps of 1/120 s gives 0.1 s per row. So 600 rows span 60 s, 100 rows span 10
    // s and 150 rows span 15 s, matching the durations in the measurement names.
    EXPECT_EQ(counts["launch"], 600);
    EXPECT_EQ(counts["coast_100"], 100);
    EXPECT_EQ(counts["manual_first"], 150);
    EXPECT_GT(counts["braking_100_0"], 0);
    EXPECT_GT(counts["rolling_80_120"], 0);
    EXPECT_EQ(counts.size(), 5u);
    // Logged after the first step (index 0), in the classic number format.
    EXPECT_EQ(first["launch"].rfind("launch,0.008333333333,", 0), 0u) << first["launch"];
    // The last two fields are throttle and brake: braking runs at 0,1 and the rolling test at 1,0.
    EXPECT_EQ(first["braking_100_0"].substr(first["braking_100_0"].size() - 4), ",0,1");
    EXPECT_EQ(first["rolling_80_120"].substr(first["rolling_80_120"].size() - 4), ",1,0");

    const std::vector<std::string> json = lines(readFile(folder + "/physics-report.json"));
    // The report has a fixed shape of exactly 18 lines.
    ASSERT_EQ(json.size(), 18u);
    EXPECT_EQ(json[0], "{");
    EXPECT_EQ(json[1], "  \"schema\": 1,");
    EXPECT_EQ(json[2], "  \"model\": \"native-provisional-v0.3\",");
    EXPECT_EQ(json[3], "  \"original_game_equivalence_validated\": false,");
    EXPECT_EQ(json[4], "  \"step_seconds\": 0.008333333333,");
    EXPECT_EQ(json[5], "  \"vehicle\": {\"mass_kg\": 1240, \"peak_torque_nm\": 345, \"wheel_radius_m\": 0.32, "
                       "\"final_drive\": 3.9, \"tyre_friction\": 1.08, \"drive\": \"rear\", "
                       "\"driven_weight_fraction\": 0.52, \"wheelbase_m\": 2.6, \"centre_of_gravity_height_m\": 0.5},");
    EXPECT_EQ(json[6], "  \"measurements\": {");
    const char* const keys[] = {"zero_to_100_s",          "quarter_mile_s",     "speed_after_60_s_kmh",
                                "braking_100_to_0_m",     "braking_100_to_0_s", "coast_speed_after_10_s_kmh",
                                "rolling_80_to_120_s",    "manual_first_speed_after_15_s_kmh"};
    for (int i = 0; i < 8; ++i) {
        const std::string prefix = std::string("    \"") + keys[i] + "\": ";
        EXPECT_EQ(json[7 + i].rfind(prefix, 0), 0u) << json[7 + i];
        // Every measurement line but the last ends with a comma.
        EXPECT_EQ(json[7 + i].back() == ',', i < 7) << json[7 + i];
    }
    EXPECT_EQ(json[15], "  },");
    EXPECT_EQ(json[16], "  \"sanity_checks_passed\": true");
    EXPECT_EQ(json[17], "}");

    // The until-runs log one line per 12 steps actually run, the first at index 0.
    const auto value = [&](int line) { return std::stod(json[line].substr(json[line].find(": ") + 2)); };
    const long brakingSteps = std::lround(value(11) * 120.0);
    const long rollingSteps = std::lround(value(13) * 120.0);
    // Logging at step indices 0, 12, 24 and so on gives ceil(steps / 12) rows. 25 steps log
    // indices 0, 12 and 24, which is (25 + 11) / 12 = 3.
    EXPECT_EQ(counts["braking_100_0"], (brakingSteps + 11) / 12);
    EXPECT_EQ(counts["rolling_80_120"], (rollingSteps + 11) / 12);
}

// A comma as decimal point and grouping in the process locale must not reach the files.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(PhysicsBenchmark, NumbersIgnoreTheProcessLocale)
{
    // std::locale takes ownership of the facet. The previous global is restored right after the
    // run, before any assertion can end the test.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    TempDir temp;
    const std::string folder = temp.str("bench");
    runPhysicsBenchmark(folder);
    std::locale::global(previous);
    const std::vector<std::string> json = lines(readFile(folder + "/physics-report.json"));
    ASSERT_EQ(json.size(), 18u);
    EXPECT_EQ(json[4], "  \"step_seconds\": 0.008333333333,");
    EXPECT_NE(json[5].find("\"mass_kg\": 1240,"), std::string::npos);
    const std::string csv = readFile(folder + "/telemetry.csv");
    EXPECT_EQ(csv.find(";"), std::string::npos);
    EXPECT_NE(csv.find("launch,0.008333333333,"), std::string::npos);
}

TEST(PhysicsBenchmark, SecondRunIntoTheSameFolderFailsBeforeTouchingIt)
{
    TempDir temp;
    const std::string folder = temp.str("bench");
    runPhysicsBenchmark(folder);
    const std::string csv = readFile(folder + "/telemetry.csv");
    const std::string json = readFile(folder + "/physics-report.json");
    // The timestamp shows the file was not rewritten, not only that its content matches.
    const auto stamp = std::filesystem::last_write_time(folder + "/telemetry.csv");

    EXPECT_EQ(errorOf(folder), kFreshFolder);
    // A trailing slash names the same folder and is refused the same way.
    EXPECT_EQ(errorOf(folder + "/"), kFreshFolder);
    EXPECT_EQ(readFile(folder + "/telemetry.csv"), csv);
    EXPECT_EQ(readFile(folder + "/physics-report.json"), json);
    EXPECT_EQ(std::filesystem::last_write_time(folder + "/telemetry.csv"), stamp);

    // An existing empty folder is refused as well, and so is a file of that name.
    EXPECT_EQ(errorOf(temp.str()), kFreshFolder);
    test::writeFile(temp.str("file"), "x");
    EXPECT_EQ(errorOf(temp.str("file")), kFreshFolder);
    EXPECT_EQ(readFile(temp.str("file")), "x");
}

TEST(PhysicsBenchmark, NestedFolderIsCreatedWithItsParents)
{
    TempDir temp;
    // Three missing levels and a trailing slash are all accepted.
    const std::string folder = temp.str("a/b/c/");
    ASSERT_NO_THROW(runPhysicsBenchmark(folder));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.str("a/b/c/telemetry.csv")));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.str("a/b/c/physics-report.json")));
}

TEST(PhysicsBenchmark, EmptyPathIsRefused) { EXPECT_EQ(errorOf(""), "Un dossier de mesure est requis."); }

TEST(PhysicsBenchmark, UncreatableFolderReportsThePlatformText)
{
    TempDir temp;
    // A plain file stands where a parent folder must go, so creation fails with a platform error
    // rather than the fresh-folder message.
    test::writeFile(temp.str("plain"), "x");
    const std::string error = errorOf(temp.str("plain/sub/bench"));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, kFreshFolder);
}

struct AnomalyCase {
    // Printed with a failing expectation to show which car failed.
    const char* name;
    DrivetrainSpec car;
};

DrivetrainSpec draggy()
{
    DrivetrainSpec car;
    car.drag_area_m2 = 20.0;  // never reaches 120 km/h from 80 within 30 s
    return car;
}

DrivetrainSpec lowRedline()
{
    DrivetrainSpec car;
    car.redline_rpm = 2000.0;  // first gear cannot reach 100 km/h
    car.upshift_rpm = 1900.0;
    return car;
}

DrivetrainSpec revsPastTheLimiter()
{
    DrivetrainSpec car;
    car.launch_rpm = 9000.0;  // the engine never drops below 9000 rpm under throttle
    return car;
}

// Each car is one parameter; see INSTANTIATE_TEST_SUITE_P below.
class PhysicsBenchmarkAnomaly : public ::testing::TestWithParam<AnomalyCase> {};

TEST_P(PhysicsBenchmarkAnomaly, FailsAfterWritingBothReports)
{
    TempDir temp;
    const std::string folder = temp.str("bench");
    // The anomaly is reported only after both files exist, with sanity_checks_passed set to false.
    EXPECT_EQ(errorOf(folder, GetParam().car), kAnomaly) << GetParam().name;
    const std::vector<std::string> json = lines(readFile(folder + "/physics-report.json"));
    ASSERT_EQ(json.size(), 18u);
    EXPECT_EQ(json[16], "  \"sanity_checks_passed\": false");
    EXPECT_FALSE(readFile(folder + "/telemetry.csv").empty());
}

INSTANTIATE_TEST_SUITE_P(Cars, PhysicsBenchmarkAnomaly,
                         ::testing::Values(AnomalyCase{"draggy", draggy()}, AnomalyCase{"low redline", lowRedline()},
                                           AnomalyCase{"past the limiter", revsPastTheLimiter()}));

} // namespace
} // namespace korvane
