// The smoke test's bookkeeping: report lines, verdict, report file, and the
// rear-exhaust board's wheel record.
#include "app/app.h"
#include "screens/inspection_views.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;

namespace {

// Builds an App in smoke-test mode whose data directory is the temporary folder, so each test
// finds smoke-report.txt inside it.
App smokeApp(const TempDir& data)
{
    LaunchOptions options;
    options.dataDir = data.str();
    options.smokeTest = true;
    return App(std::move(options));
}

// The line the report is expected to open with; the check lines are compared right after it, with
// no gap.
constexpr const char* kHeader = "Native Linux rendering smoke test. Physical PC GPU and audio are not established.\n";

} // namespace

TEST(SmokeReport, OneFailingCheckTurnsTheVerdictAndKeepsEveryLine)
{
    TempDir data;
    App app = smokeApp(data);
    // Checks are recorded in call order, and one false among trues is enough for smokePassed to
    // read false before the run has even finished.
    app.smokeCheck(true, "first");
    app.smokeCheck(false, "second");
    app.smokeCheck(true, "third");
    EXPECT_FALSE(app.smokePassed());
    // Run the whole script headless so the run reaches its last frame.
    while (!app.quitRequested()) app.stepFrame(0);
    std::ostringstream verdict;
    // finishSmokeTest writes the one-line verdict to the given stream and the report to the data
    // folder.
    app.finishSmokeTest(verdict);
    EXPECT_EQ(verdict.str(), "SMOKE FAIL\n");
    const std::string report = readFile(data.str() + "/smoke-report.txt");
    // rfind from position 0 can only match at offset 0, so a result of 0 means the report starts
    // with the header and all three check lines, the FAIL one kept in its place.
    EXPECT_EQ(report.rfind(std::string(kHeader) + "PASS first\nFAIL second\nPASS third\n", 0), 0u) << report;
    // The timing is the last line; headless it is whatever 30 uncapped
    // frames took.
    const std::size_t last = report.rfind('\n', report.size() - 2);
    // The search starts at size − 2 to step over the trailing newline, so last is the newline
    // before the final line; 34 is the length of "\ncap_30_fps_elapsed_for_30_frames=", so only
    // the key is compared, never the timing.
    EXPECT_EQ(report.compare(last, 34, "\ncap_30_fps_elapsed_for_30_frames="), 0) << report.substr(last);
}

TEST(SmokeReport, AFailedCheckTurnsTheExitCode)
{
    TempDir data;
    App app = smokeApp(data);
    app.smokeCheck(true, "first");
    // Before any failure the exit code is 0; after one false check it is 2, and later passing
    // checks do not bring it back.
    EXPECT_EQ(app.exitCode(), 0);
    app.smokeCheck(false, "second");
    app.smokeCheck(true, "third");
    EXPECT_EQ(app.exitCode(), 2);

    // A normal launch without smokeTest, in its own subfolder, has exit code 0.
    LaunchOptions play;
    play.dataDir = data.str("play");
    App normal(std::move(play));
    EXPECT_EQ(normal.exitCode(), 0);
}

TEST(SmokeReport, ARunEndedBeforeItsLastFrameNeverPasses)
{
    TempDir data;
    App app = smokeApp(data);
    // Ten frames of 1/30 s stop far short of the script's end, so finishing is expected to add a
    // failing line naming frame 10 even though every explicit check passed.
    for (int frame = 0; frame < 10; ++frame) app.stepFrame(1.0 / 30);
    app.smokeCheck(true, "early");
    std::ostringstream verdict;
    app.finishSmokeTest(verdict);
    EXPECT_EQ(verdict.str(), "SMOKE FAIL\n");
    EXPECT_FALSE(app.smokePassed());
    EXPECT_EQ(app.smokeReportLines().back(), "FAIL smoke test ran to its last scripted frame (ended at frame 10)");
    // Ended before the frame-cap measurement: the timing reads 0.
    const std::string report = readFile(data.str() + "/smoke-report.txt");
    // 36 is 34 for the key, plus the digit 0 and the newline, so the report must end with a timing
    // of exactly 0.
    EXPECT_EQ(report.substr(report.size() - 36), "\ncap_30_fps_elapsed_for_30_frames=0\n");
}

TEST(SmokeReport, ScriptEndsTheLoopAfterFrame820)
{
    TempDir data;
    App app = smokeApp(data);
    int frames = 0;
    // The 2000 bound keeps the loop finite if quit is never requested; 821 calls means quit is
    // first seen after the step counted as frame 820 from 0.
    while (!app.quitRequested() && frames < 2000) {
        app.stepFrame(0);
        ++frames;
    }
    EXPECT_EQ(frames, 821);
}

TEST(InspectionViews, FramesChooseTheirBoards)
{
    // Pairs on both sides of each boundary pin the ranges: 419 gives none and 420 ExhaustAnchors,
    // 431 still ExhaustAnchors and 432 none, so that board covers frames 420 to 431 inclusive.
    const std::pair<long long, InspectionView> cases[] = {
        {419, InspectionView::None},           {420, InspectionView::ExhaustAnchors},
        {431, InspectionView::ExhaustAnchors}, {432, InspectionView::None},
        {552, InspectionView::BonnetExhausts}, {557, InspectionView::BonnetExhausts},
        {558, InspectionView::Palettes},       {560, InspectionView::Palettes},
        {737, InspectionView::None},           {738, InspectionView::RearOcclusion},
        {741, InspectionView::None},           {742, InspectionView::KeldoravineCatalogue},
        {749, InspectionView::KeldoravineCatalogue}, {750, InspectionView::None},
    };
    // The frame is streamed on failure so the mismatching case is named.
    for (const auto& [frame, view] : cases) EXPECT_EQ(inspectionViewFor(frame), view) << frame;
}

TEST(InspectionViews, OcclusionRecordNamesEachRowsRearWheel)
{
    // A default DrivetrainSpec feeds the record, expected as a JSON array with one object per row
    // and a final newline.
    const std::string json = exhaustWheelOcclusionJson(DrivetrainSpec{});
    // Row 0: the Civic's rear wheel at (62, 58), radius 12.5, scale 1.9.
    EXPECT_EQ(json.rfind("[{\"left_x\":187.8,\"right_x\":827.8,\"y\":180.2,\"radius\":17.1,\"row\":0},", 0), 0u)
        << json;
    EXPECT_EQ(json.back(), '\n');
    // The last object must be row 3, closing the array.
    EXPECT_NE(json.find("\"row\":3}]"), std::string::npos);
    // The wheelie row's rear wheel slides along the tilted body: its x is
    // not the level car's 62 * 1.9 + 70, its height stays on the ground.
    const std::string row3 = json.substr(json.rfind("{\"left_x\":"));
    // Row 3 must not reuse row 0's left_x of 187.8, while its radius matches row 0's 17.1.
    EXPECT_EQ(row3.find("{\"left_x\":187.8,"), std::string::npos) << row3;
    EXPECT_NE(row3.find(",\"y\":648.2,\"radius\":17.1,\"row\":3}"), std::string::npos) << row3;
}
