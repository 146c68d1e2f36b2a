// The batched renderer, read back pixel by pixel from render targets.
#include "display_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Left half green, right half blue.
Image twoTone(int w, int h)
{
    // For an odd width w / 2 rounds down, so blue gets the extra column: w = 5 gives green 0..1
    // and blue 2..4.
    Image image = blankImage(w, h, kGreen);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) image.setPixel(x, y, kBlue);
    return image;
}

// One expected colour at one pixel of a read-back image.
struct PixelCase {
    int x;
    int y;
    Color expected;
};

// Each case is an EXPECT, so every wrong pixel is reported with its coordinates and the checks go
// on past the first failure.
void expectPixels(const Image& image, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& c : cases)
        EXPECT_EQ(image.pixel(c.x, c.y), c.expected) << "at (" << c.x << ", " << c.y << ")";
}

class RendererTest : public DisplayTest {};

} // namespace

TEST_F(RendererTest, QuadRotatesClockwiseAboutItsOrigin)
{
    RenderTarget target(64, 64);
    ASSERT_TRUE(target.valid());
    const Texture texture(twoTone(20, 10));
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // 20 × 10 quad whose centre (origin 10, 5) sits at (32, 32), turned 90°.
    renderer->drawTexture(texture, Rect{0, 0, 20, 10}, Rect{32, 32, 20, 10}, Vec2{10, 5}, 90);
    const Image image = read(target);
    // Clockwise with y pointing down: the 20-wide quad becomes 20 tall, y 22..42, so texture x
    // 0..10 (green) lands on y 22..32 and x 10..20 (blue) on y 32..42.
    expectPixels(image, {
                            {32, 25, kGreen},  // the left half now points up
                            {32, 38, kBlue},   // the right half points down
                            {40, 32, kBlack},  // inside the unrotated quad only
                            {24, 32, kBlack},
                            {28, 30, kGreen},  // width 10 after the turn: x 27..36
                            {36, 40, kBlue},
                        });
}

TEST_F(RendererTest, QuadWithoutRotationPlacesOriginAtPosition)
{
    RenderTarget target(64, 64);
    const Texture texture(twoTone(4, 4));
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // Origin (8, 8) at position (20, 20) puts the 8 × 8 quad on 12..20: green on x 12..15, blue on
    // x 16..19, and nothing at (20, 20).
    renderer->drawTexture(texture, Rect{0, 0, 4, 4}, Rect{20, 20, 8, 8}, Vec2{8, 8}, 0, kWhite);
    // Negative source width mirrors: blue on the left.
    renderer->drawTexture(texture, Rect{0, 0, -4, 4}, Rect{40, 40, 8, 8});
    expectPixels(read(target), {{12, 12, kGreen}, {19, 19, kBlue}, {11, 11, kBlack}, {20, 20, kBlack},
                                {41, 41, kBlue}, {46, 46, kGreen}});
}

TEST_F(RendererTest, TintMultipliesTexels)
{
    RenderTarget target(16, 16);
    const Texture texture(blankImage(2, 2, kWhite));
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // White texels times the tint give the tint itself, and the 2 × 2 texture is stretched over
    // the whole 16 × 16 target.
    renderer->drawTexture(texture, Rect{0, 0, 2, 2}, Rect{0, 0, 16, 16}, Vec2{}, 0, Color{200, 100, 50, 255});
    EXPECT_EQ(read(target).pixel(8, 8), (Color{200, 100, 50, 255}));
}

TEST_F(RendererTest, AdditiveBlendAddsAndAlphaBlendMixes)
{
    RenderTarget target(32, 16);
    renderer->beginTarget(target);
    renderer->clear(Color{50, 60, 0, 255});
    renderer->setBlendMode(BlendMode::Additive);
    renderer->fillRect(Rect{0, 0, 16, 16}, Color{100, 0, 10, 255});
    // Adds to 150 + 200 and 60 + 250, both clamped to 255; blue stays 0 + 10 + 0 = 10.
    renderer->fillRect(Rect{0, 0, 8, 16}, Color{200, 250, 0, 255});  // saturates
    renderer->setBlendMode(BlendMode::Alpha);
    renderer->fillRect(Rect{16, 0, 16, 16}, Color{250, 0, 0, 0});  // fully transparent: no change
    renderer->fillRect(Rect{24, 0, 8, 16}, Color{255, 255, 255, 255});
    const Image image = read(target);
    // Right of x 8 only the first add applies: 50 + 100, 60 + 0, 0 + 10.
    expectPixels(image, {{12, 8, Color{150, 60, 10, 255}},
                         {4, 8, Color{255, 255, 10, 255}},
                         {20, 8, Color{50, 60, 0, 255}},
                         {28, 8, kWhite}});
}

TEST_F(RendererTest, HalfAlphaMixesEvenly)
{
    RenderTarget target(8, 8);
    renderer->beginTarget(target);
    renderer->clear(kBlue);
    // Alpha 128 of 255: red ends near 255 × 128 / 255 = 128 and blue near 255 × 127 / 255 = 127,
    // hence the tolerance of 1.
    renderer->fillRect(Rect{0, 0, 8, 8}, Color{255, 0, 0, 128});
    const Color c = read(target).pixel(4, 4);
    EXPECT_NEAR(c.r, 128, 1);
    EXPECT_NEAR(c.b, 127, 1);
    EXPECT_EQ(c.g, 0);
}

TEST_F(RendererTest, CameraZoomAndOffset)
{
    RenderTarget target(64, 64);
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // World (0, 0) lands on (10, 10) and zoom 2 makes the 5 × 5 rectangle 10 × 10, covering pixels
    // 10..19.
    renderer->beginCamera(Camera2D{Vec2{10, 10}, Vec2{0, 0}, 0, 2});
    renderer->fillRect(Rect{0, 0, 5, 5}, kRed);
    renderer->endCamera();
    renderer->fillRect(Rect{50, 50, 2, 2}, kGreen);  // camera ended: untransformed
    expectPixels(read(target), {{10, 10, kRed}, {19, 19, kRed}, {20, 20, kBlack}, {9, 9, kBlack},
                                {50, 50, kGreen}, {52, 52, kBlack}});
}

TEST_F(RendererTest, CameraTargetLandsOnOffsetAndRotates)
{
    RenderTarget target(64, 64);
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // World (100, 100) at (32, 32); a bar to its right turns downward at 90°.
    renderer->beginCamera(Camera2D{Vec2{32, 32}, Vec2{100, 100}, 90, 1});
    // The bar spans world x 100..120 and y 99..101. Turned 90° about (100, 100), it runs down from
    // (32, 32) to y 52 at x 31..33, so the unturned spot (40, 32) stays black.
    renderer->fillRect(Rect{100, 99, 20, 2}, kRed);
    expectPixels(read(target), {{32, 40, kRed}, {32, 50, kRed}, {40, 32, kBlack}, {32, 24, kBlack}});
}

TEST_F(RendererTest, TransformStackTranslatesRotatesAndRestores)
{
    RenderTarget target(64, 64);
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // Each pop restores the transform saved by its matching push, so the inner rotation never
    // reaches the blue square.
    renderer->pushTransform();
    renderer->translate(20, 0);
    renderer->fillRect(Rect{0, 0, 4, 4}, kRed);
    renderer->pushTransform();
    renderer->translate(20, 40);
    // The inner translation adds to the outer one: the origin is now (40, 40) before the turn.
    renderer->rotate(90);
    renderer->fillRect(Rect{0, 0, 10, 2}, kGreen);  // now x 38..40, y 40..50
    renderer->popTransform();
    renderer->fillRect(Rect{0, 10, 4, 4}, kBlue);  // back to translate(20, 0)
    renderer->popTransform();
    // Both pops done: back to no transform, so white lands at 0..4 and (1, 11) stays black.
    renderer->fillRect(Rect{0, 0, 4, 4}, kWhite);
    expectPixels(read(target), {{21, 1, kRed}, {39, 45, kGreen}, {45, 41, kBlack}, {21, 11, kBlue},
                                {1, 1, kWhite}, {1, 11, kBlack}});
}

TEST_F(RendererTest, RenderTargetIsStoredBottomUpAndDrawnUpright)
{
    RenderTarget source(32, 32);
    RenderTarget upright(32, 32);
    RenderTarget raw(32, 32);
    renderer->beginTarget(source);
    renderer->clear(kBlue);
    renderer->fillRect(Rect{0, 0, 32, 8}, kRed);  // a red band at the top
    EXPECT_EQ(read(source).pixel(16, 2), kRed);   // readPixels is top row first

    renderer->beginTarget(upright);
    renderer->clear(kBlack);
    // drawRenderTarget undoes the bottom-up storage, so the red band comes out at the top again.
    renderer->drawRenderTarget(source, Rect{0, 0, 32, 32});
    renderer->beginTarget(raw);
    renderer->clear(kBlack);
    renderer->drawTexture(source.texture(), Rect{0, 0, 32, 32}, Rect{0, 0, 32, 32});
    expectPixels(read(upright), {{16, 2, kRed}, {16, 29, kBlue}});
    // Drawn as a plain texture the rows come out flipped.
    expectPixels(read(raw), {{16, 2, kBlue}, {16, 29, kRed}});
}

TEST_F(RendererTest, ShapesCoverTheirArea)
{
    RenderTarget target(64, 64);
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // A 3-unit border on 2..22: (4, 12) lies in the left band, (20, 20) in the bottom-right
    // corner, and (12, 12) in the hollow middle.
    renderer->outlineRect(Rect{2, 2, 20, 20}, 3, kRed);
    // Radius 8: (50, 12) lies 6 from the centre and is inside, (53, 12) lies 9 away and is
    // outside.
    renderer->fillCircle(Vec2{44, 12}, 8, kGreen);
    // Radii 12 across and 4 down: (54, 44) is 10 across and inside, (44, 49) is 5 down and
    // outside.
    renderer->fillEllipse(Vec2{44, 44}, 12, 4, kBlue);
    renderer->fillTriangle(Vec2{2, 40}, Vec2{20, 40}, Vec2{2, 58}, kWhite);
    // 4 thick about y 30 covers y 28..32, so rows 29 and 31 are red and row 33 is not.
    renderer->drawLine(Vec2{24, 30}, Vec2{60, 30}, 4, kRed);
    expectPixels(read(target), {
                                   {3, 3, kRed},     {4, 12, kRed},    {12, 12, kBlack},  // outline, hollow
                                   {20, 20, kRed},   {44, 12, kGreen}, {50, 12, kGreen},
                                   {53, 12, kBlack}, {44, 5, kGreen},  {44, 44, kBlue},
                                   {54, 44, kBlue},  {44, 49, kBlack}, {4, 42, kWhite},
                                   {18, 56, kBlack}, {40, 29, kRed},   {40, 31, kRed},
                                   {40, 33, kBlack},
                               });
}

TEST_F(RendererTest, PointAndBilinearFiltering)
{
    Image stripe = blankImage(2, 1, kBlack);
    stripe.setPixel(1, 0, kWhite);
    Texture texture(stripe, TextureFilter::Point);
    RenderTarget target(64, 2);
    renderer->beginTarget(target);
    renderer->clear(kBlack);
    // Two texels stretched to 64 pixels: each texel covers 32 columns.
    renderer->drawTexture(texture, Rect{0, 0, 2, 1}, Rect{0, 0, 64, 1});
    renderer->flush();  // the filter is the texture's: send the point-filtered quad first
    texture.setFilter(TextureFilter::Bilinear);
    renderer->drawTexture(texture, Rect{0, 0, 2, 1}, Rect{0, 1, 64, 1});
    const Image image = read(target);
    EXPECT_EQ(image.pixel(31, 0), kBlack);
    EXPECT_EQ(image.pixel(32, 0), kWhite);
    const Color blended = image.pixel(31, 1);
    // Pixel 31 sits next to the black-to-white edge, so bilinear sampling gives a mid grey. The
    // bounds leave room for where the samples fall.
    EXPECT_GT(blended.r, 60);
    EXPECT_LT(blended.r, 200);
}

TEST_F(RendererTest, TextureUpdateReplacesTexels)
{
    Texture texture(blankImage(4, 4, kRed));
    EXPECT_TRUE(texture.update(blankImage(4, 4, kGreen)));
    // A different size is refused, and the texels stay the green ones set just before, as the read
    // below shows.
    EXPECT_FALSE(texture.update(blankImage(2, 2, kGreen)));
    RenderTarget target(8, 8);
    renderer->beginTarget(target);
    renderer->drawTexture(texture, Rect{0, 0, 4, 4}, Rect{0, 0, 8, 8});
    EXPECT_EQ(read(target).pixel(4, 4), kGreen);
}

TEST_F(RendererTest, OneDrawCallPerRunOfTextureAndBlend)
{
    const Texture a(blankImage(4, 4, kRed));
    const Texture b(blankImage(4, 4, kGreen));
    RenderTarget target(64, 64);
    renderer->beginWindow(window->framebufferWidth(), window->framebufferHeight(), window->width(), window->height());
    renderer->beginTarget(target);
    // i % 60 keeps the 4-wide quads within the 64-wide target. All 500 share one texture and one
    // blend mode.
    for (int i = 0; i < 500; ++i) renderer->drawTexture(a, Rect{0, 0, 4, 4}, Rect{float(i % 60), 0, 4, 4});
    renderer->pushTransform();  // transforms do not break the batch
    renderer->translate(3, 3);
    renderer->drawTexture(a, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4});
    renderer->popTransform();
    renderer->flush();
    EXPECT_EQ(renderer->drawCalls(), 1);
    renderer->drawTexture(b, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4});
    renderer->drawTexture(a, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4});
    renderer->setBlendMode(BlendMode::Additive);
    renderer->drawTexture(a, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4});
    renderer->setBlendMode(BlendMode::Alpha);
    renderer->flush();
    // The count keeps adding across flushes: 1 from the first run, then one each for b, a, and a
    // additive. The switch back to Alpha draws nothing and adds none.
    EXPECT_EQ(renderer->drawCalls(), 4);
}

TEST_F(RendererTest, OversizedRenderTargetIsInvalid)
{
    // A width of 100000 is refused, and an empty Image gives an invalid texture as well.
    RenderTarget target(100000, 10);
    EXPECT_FALSE(target.valid());
    EXPECT_FALSE(Texture(Image{}).valid());
}

TEST_F(RendererTest, WindowScreenshotIsTopRowFirst)
{
    renderer->beginWindow(window->framebufferWidth(), window->framebufferHeight(), window->width(), window->height());
    renderer->clear(kBlue);
    // Window width in window units, so the band spans the full framebuffer even when it has more
    // pixels.
    renderer->fillRect(Rect{0, 0, float(window->width()), 10}, kRed);
    // Flushed before the screenshot so the batched quads are on the window.
    renderer->flush();
    const Image shot = window->screenshot();
    // The shot has the framebuffer's size, not the window's.
    ASSERT_EQ(shot.width, window->framebufferWidth());
    EXPECT_EQ(shot.pixel(5, 5), kRed);
    EXPECT_EQ(shot.pixel(5, shot.height - 5), kBlue);
}
