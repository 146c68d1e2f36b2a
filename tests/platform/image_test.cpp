// CPU images: PNG round trip, drawing one image into another, alpha border.
#include "platform/os_image.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

} // namespace

TEST(Image, BlankPixelsAndBounds)
{
    Image image = blankImage(3, 2, kRed);
    ASSERT_TRUE(image.valid());
    // Four bytes per pixel, so a 3 x 2 image holds 24 bytes.
    EXPECT_EQ(image.pixels.size(), 24u);
    image.setPixel(2, 1, kBlue);
    image.setPixel(3, 0, kBlue);   // outside: ignored
    image.setPixel(-1, 0, kBlue);  // outside: ignored
    EXPECT_EQ(image.pixel(2, 1), kBlue);
    EXPECT_EQ(image.pixel(0, 0), kRed);
    // Reading outside the bounds gives kTransparent rather than failing.
    EXPECT_EQ(image.pixel(3, 0), kTransparent);
    // A zero dimension makes the image invalid.
    EXPECT_FALSE(blankImage(0, 5, kRed).valid());
}

TEST(Image, PngRoundTripIsLossless)
{
    TempDir dir;
    // Partial alpha with distinct channel values shows the colour comes back unchanged rather than
    // premultiplied.
    Image image = blankImage(5, 4, Color{10, 20, 30, 40});
    image.setPixel(4, 3, Color{250, 128, 1, 255});
    ASSERT_TRUE(exportImagePng(image, dir.str("a.png")));
    std::string error;
    const auto loaded = loadImagePng(dir.str("a.png"), &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, 5);
    EXPECT_EQ(loaded->height, 4);
    EXPECT_EQ(loaded->pixels, image.pixels);
    // Same image, same bytes.
    EXPECT_EQ(encodeImagePng(image), encodeImagePng(*loaded));
}

TEST(Image, LoadFailuresReportAReason)
{
    TempDir dir;
    writeFile(dir.str("bad.png"), "not a png at all");
    std::string error;
    EXPECT_FALSE(loadImagePng(dir.str("bad.png"), &error));
    EXPECT_FALSE(error.empty());
    // The error pointer is optional; a missing file still fails without it.
    EXPECT_FALSE(loadImagePng(dir.str("missing.png")));
    EXPECT_FALSE(exportImagePng(Image{}, dir.str("empty.png")));
}

TEST(Image, DrawScalesWithNearestSamplingAndClips)
{
    Image src = blankImage(2, 1, kRed);
    src.setPixel(1, 0, kBlue);
    Image dst = blankImage(8, 4, kTransparent);
    // Two source pixels stretched over 8 destination columns starting at -2 give each 4 columns:
    // red covers -2..1, blue covers 2..5, columns 6 and 7 stay empty. The 2-row destination leaves
    // row 2 untouched.
    drawImage(dst, src, Rect{0, 0, 2, 1}, Rect{-2, 0, 8, 2});
    EXPECT_EQ(dst.pixel(0, 0), kRed);  // source x 0 covers dest -2..1
    EXPECT_EQ(dst.pixel(1, 1), kRed);
    EXPECT_EQ(dst.pixel(2, 0), kBlue);
    EXPECT_EQ(dst.pixel(5, 1), kBlue);
    EXPECT_EQ(dst.pixel(6, 0), kTransparent);
    EXPECT_EQ(dst.pixel(0, 2), kTransparent);
    // Mirrored: blue first.
    Image mirrored = blankImage(4, 1, kTransparent);
    // A negative source width reverses the sampling, so each source pixel still covers two columns
    // but blue comes first.
    drawImage(mirrored, src, Rect{0, 0, -2, 1}, Rect{0, 0, 4, 1});
    EXPECT_EQ(mirrored.pixel(0, 0), kBlue);
    EXPECT_EQ(mirrored.pixel(1, 0), kBlue);
    EXPECT_EQ(mirrored.pixel(2, 0), kRed);
    EXPECT_EQ(mirrored.pixel(3, 0), kRed);
}

TEST(Image, DrawBlendsStraightAlphaWithTint)
{
    Image dst = blankImage(4, 1, kBlue);
    const Image half = blankImage(1, 1, Color{255, 0, 0, 128});
    drawImage(dst, half, Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1});
    // Alpha 128 weighs the source by 128/255, about 0.502: red 255 x 0.502 rounds to 128, blue 255
    // x 0.498 to 127, and alpha stays 255 over an opaque pixel.
    EXPECT_EQ(dst.pixel(0, 0), (Color{128, 0, 127, 255}));
    // Over a transparent pixel the source colour is kept as is.
    Image clear = blankImage(1, 1, kTransparent);
    drawImage(clear, half, Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1});
    EXPECT_EQ(clear.pixel(0, 0), (Color{255, 0, 0, 128}));
    // Tint multiplies colour and alpha.
    const Image white = blankImage(1, 1, kWhite);
    // A green tint on white yields pure green.
    drawImage(dst, white, Rect{0, 0, 1, 1}, Rect{1, 0, 1, 1}, Color{0, 255, 0, 255});
    EXPECT_EQ(dst.pixel(1, 0), (Color{0, 255, 0, 255}));
    // A tint with zero alpha makes the source contribute nothing, leaving blue.
    drawImage(dst, white, Rect{0, 0, 1, 1}, Rect{2, 0, 1, 1}, Color{255, 255, 255, 0});
    EXPECT_EQ(dst.pixel(2, 0), kBlue);
}

TEST(Image, AlphaBorderIsTheSmallestRectAboveThreshold)
{
    Image image = blankImage(10, 8, kTransparent);
    // No pixel above the threshold gives an empty rect.
    EXPECT_EQ(alphaBorder(image, 0).width, 0);
    image.setPixel(2, 3, Color{0, 0, 0, 200});
    image.setPixel(6, 5, Color{0, 0, 0, 30});
    // Bounds are inclusive: x 2..6 gives width 5, y 3..5 gives height 3.
    const Rect all = alphaBorder(image, 0);
    EXPECT_EQ(all.x, 2);
    EXPECT_EQ(all.y, 3);
    EXPECT_EQ(all.width, 5);
    EXPECT_EQ(all.height, 3);
    // The threshold is a fraction of 255, so alpha 200 passes and alpha 30 drops out, leaving only
    // (2, 3).
    const Rect strong = alphaBorder(image, 0.5f);  // above 127.5
    EXPECT_EQ(strong.x, 2);
    EXPECT_EQ(strong.width, 1);
    EXPECT_EQ(strong.height, 1);
}
