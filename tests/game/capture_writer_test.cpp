// Screenshots written off the frame thread: every queued picture is on disk
// after finish(), in full, and a path that cannot be written is reported.
#include "app/capture_writer.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace korvane;
using korvane::test::TempDir;

TEST(CaptureWriter, WritesEveryQueuedPictureAndReportsTheOnesThatFail)
{
    TempDir dir;
    CaptureWriter writer;
    for (int i = 0; i < 12; ++i) {
        // Width 64 + i and red channel i * 20 (at most 220, so it fits uint8_t) make each of the
        // 12 files distinguishable after the write.
        Image image = blankImage(64 + i, 32, Color{std::uint8_t(i * 20), 40, 200, 255});
        writer.write(std::move(image), dir.str("shot-" + std::to_string(i) + ".png"));
    }
    // The folder does not exist, so this write fails and must show up in the failure list rather
    // than being lost silently.
    writer.write(blankImage(8, 8, kWhite), dir.str("missing-folder/shot.png"));
    writer.finish();
    for (int i = 0; i < 12; ++i) {
        const auto shot = loadImagePng(dir.str("shot-" + std::to_string(i) + ".png"));
        ASSERT_TRUE(shot) << i;
        EXPECT_EQ(shot->width, 64 + i);
        // Pixel (3, 3) lies inside even the smallest picture (64 × 32).
        EXPECT_EQ(shot->pixel(3, 3), (Color{std::uint8_t(i * 20), 40, 200, 255})) << i;
    }
    const std::vector<std::string> failures = writer.takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], dir.str("missing-folder/shot.png"));
    // takeFailures hands each failure over only once, so a second call is empty.
    EXPECT_TRUE(writer.takeFailures().empty());
}

TEST(CaptureWriter, DestructionWritesWhatIsStillQueued)
{
    TempDir dir;
    {
        CaptureWriter writer;
        // The writer is destroyed without finish(); its destructor alone must still flush all four
        // queued pictures.
        for (int i = 0; i < 4; ++i) writer.write(blankImage(300, 200, kBlack), dir.str(std::to_string(i) + ".png"));
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(loadImagePng(dir.str(std::to_string(i) + ".png"))) << i;
}
