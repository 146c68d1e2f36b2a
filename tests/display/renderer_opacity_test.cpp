// Opaque runs are drawn without blending: which texels count as opaque, and
// that the pixels come out as blended drawing would give them.
#include "display_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kClear{0, 0, 0, 0};

// 80 × 4 opaque green with one transparent texel at (70, 2): the hole lies in
// the second 64-bit word of its row.
Image greenWithHole()
{
    Image image = blankImage(80, 4, kGreen);
    image.setPixel(70, 2, kClear);
    return image;
}

struct RegionCase {
    Rect source;
    TextureFilter filter;
    bool opaque;
};

class RendererOpacityTest : public DisplayTest {};

} // namespace

TEST_F(RendererOpacityTest, OpaqueRegionsAroundATransparentTexel)
{
    const RegionCase cases[] = {
        {Rect{0, 0, 70, 4}, TextureFilter::Point, true},        // stops just before the hole
        {Rect{71, 0, 9, 4}, TextureFilter::Point, true},        // starts just after it
        {Rect{0, 0, 71, 4}, TextureFilter::Point, false},       // takes its column in
        {Rect{60, 0, 20, 2}, TextureFilter::Point, true},       // rows above it
        {Rect{69.5f, 0, 1, 2}, TextureFilter::Point, true},     // fractional edges, rows above
        {Rect{69.5f, 2, 1, 1}, TextureFilter::Point, false},    // fractional edges reach it
        {Rect{80, 0, -10, 4}, TextureFilter::Point, false},     // mirrored 70..80
        {Rect{80, 0, -9, 4}, TextureFilter::Point, true},       // mirrored 71..80
        {Rect{0, 0, 70, 4}, TextureFilter::Bilinear, false},    // bilinear reads one texel further
        {Rect{0, 0, 69, 4}, TextureFilter::Bilinear, true},
        {Rect{-5, -5, 20, 20}, TextureFilter::Point, true},     // clamped to the edge texels
        {Rect{60, -1e30f, 1e30f, 2e30f}, TextureFilter::Point, false},  // huge: every column from 60
        {Rect{10, 1, 0, 2}, TextureFilter::Point, false},       // empty: nothing known
    };
    Texture texture(greenWithHole());
    for (const RegionCase& c : cases) {
        texture.setFilter(c.filter);
        EXPECT_EQ(texture.opaqueIn(c.source), c.opaque)
            << c.source.x << ", " << c.source.y << ", " << c.source.width << ", " << c.source.height;
    }
}

TEST_F(RendererOpacityTest, WholeTextureOpacity)
{
    EXPECT_TRUE(Texture(blankImage(3, 3, kRed)).opaqueIn(Rect{0, 0, 3, 3}));
    EXPECT_FALSE(Texture(blankImage(3, 3, kClear)).opaqueIn(Rect{0, 0, 3, 3}));
    // New texels, new opacity.
    Texture texture(blankImage(3, 3, kRed));
    ASSERT_TRUE(texture.update(blankImage(3, 3, Color{255, 0, 0, 254})));
    EXPECT_FALSE(texture.opaqueIn(Rect{0, 0, 3, 3}));
    // Moving keeps what is known.
    Texture moved(std::move(texture));
    ASSERT_TRUE(moved.update(blankImage(3, 3, kRed)));
    EXPECT_TRUE(Texture(std::move(moved)).opaqueIn(Rect{1, 1, 1, 1}));
}

TEST_F(RendererOpacityTest, MixedRunsStillBlend)
{
    // A half-tinted quad, a quad over the hole and an opaque quad share one
    // run: the run blends, whatever its last quad is.
    Texture texture(greenWithHole());
    RenderTarget target(16, 8);
    renderer->beginTarget(target);
    renderer->clear(kBlue);
    renderer->drawTexture(texture, Rect{0, 0, 8, 4}, Rect{0, 4, 8, 4}, Vec2{}, 0, Color{255, 255, 255, 128});
    renderer->drawTexture(texture, Rect{66, 0, 8, 4}, Rect{8, 0, 8, 4});  // hole lands at (12, 2)
    renderer->drawTexture(texture, Rect{0, 0, 8, 4}, Rect{0, 0, 8, 4});
    const Image image = read(target);
    EXPECT_EQ(renderer->drawCalls(), 1);  // they did share one run
    EXPECT_EQ(image.pixel(3, 1), kGreen);
    EXPECT_EQ(image.pixel(12, 2), kBlue);
    EXPECT_EQ(image.pixel(11, 2), kGreen);
    const Color half = image.pixel(3, 6);  // half-tinted: mixed with the blue
    EXPECT_NEAR(half.g, 128, 1);
    EXPECT_NEAR(half.b, 127, 1);
}

TEST_F(RendererOpacityTest, RenderTargetOpacityFollowsItsClear)
{
    RenderTarget opaque(8, 8);
    RenderTarget seeThrough(8, 8);
    renderer->beginTarget(opaque);
    renderer->clear(kRed);
    renderer->setBlendMode(BlendMode::Additive);
    renderer->fillRect(Rect{0, 0, 8, 8}, Color{0, 0, 40, 100});  // keeps alpha at 255
    renderer->setBlendMode(BlendMode::Alpha);
    renderer->beginTarget(seeThrough);
    renderer->clear(kClear);
    renderer->fillRect(Rect{0, 0, 4, 8}, kRed);
    renderer->endTarget();
    EXPECT_TRUE(opaque.texture().opaqueIn(Rect{0, 0, 8, 8}));
    EXPECT_FALSE(seeThrough.texture().opaqueIn(Rect{0, 0, 8, 8}));

    RenderTarget shown(8, 8);
    renderer->beginTarget(shown);
    renderer->clear(kGreen);
    renderer->drawRenderTarget(seeThrough, Rect{0, 0, 8, 8});
    const Image image = read(shown);
    EXPECT_EQ(image.pixel(1, 4), kRed);
    EXPECT_EQ(image.pixel(6, 4), kGreen);  // the transparent half still shows what is behind
}
