// The body-fitted car art: colours the compositor can paint, wheels that fit
// their arches, coverage of every piece table, and anchors that sit on the art.
#include "render/art_body_internal.h"
#include "render/body_geometry.h"
#include "render/car_art.h"

#include "vehicle/wheel_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace korvane {
namespace {

using art::body::isKeyColour;
using art::body::isTrimColour;

constexpr int kW = 220;
constexpr int kH = 70;

Image blank() { return blankImage(kW, kH, kTransparent); }

Image body(int model, int cs) {
    Image img = blank();
    EXPECT_TRUE(art::drawBody(img, model, cs)) << model;
    return img;
}

int countModels(const std::function<bool(Image&, int)>& draw) {
    int n = 0;
    for (int m = 0; m < kModelCount; ++m) {
        Image img = blank();
        if (draw(img, m)) ++n;
    }
    return n;
}

void over(Image& dst, const Image& src) { drawImage(dst, src, Rect{0, 0, kW, kH}, Rect{0, 0, kW, kH}); }

TEST(BodyArt, BodiesUsePaintableColoursAndGlassRules) {
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            const Image img = body(m, cs);
            int opaque = 0, glass = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const Color c = img.pixel(x, y);
                    if (c.a == 255) {
                        ++opaque;
                        ASSERT_TRUE(isKeyColour(c) || isTrimColour(c))
                            << "model " << m << " cs " << cs << " at " << x << "," << y;
                    } else if (c.a > 0) {
                        ++glass;
                        ASSERT_LT(y, 49) << "glass below row 48, model " << m;
                        ASSERT_LT(std::max({c.r, c.g, c.b}), 40) << "glass too bright, model " << m;
                    }
                }
            EXPECT_GT(opaque, 2000) << m;
            EXPECT_GT(glass, 12) << "model " << m << " cs " << cs;
        }
}

TEST(BodyArt, BodiesFitTheirWheels) {
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            const WheelGeometry& w = wheelGeometry(cs, m);
            if (w.wheel_radius <= 0) continue;
            const Image img = body(m, cs);
            for (float wx : {w.rear_wheel_x, w.front_wheel_x}) {
                int around = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        if (img.pixel(x, y).a == 0) continue;
                        const float d = std::hypot(x + 0.5f - wx, y + 0.5f - w.wheel_centre_y);
                        ASSERT_GE(d, w.wheel_radius) << "body inside the wheel, model " << m << " cs " << cs;
                        if (d < w.wheel_radius + 6 && y + 0.5f < w.wheel_centre_y) ++around;
                    }
                EXPECT_GT(around, 30) << "no arch around wheel at " << wx << ", model " << m << " cs " << cs;
            }
        }
}

TEST(BodyArt, CoverageOfEveryTable) {
    const std::vector<int> front{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<int> rear{1, 3, 5, 6, 7, 9, 10, 11, 12};
    const std::vector<int> side{1, 3, 4, 6, 7, 8, 12};
    for (int cs = 0; cs < 3; ++cs) {
        auto kit = [&](int kind, int piece) {
            return countModels([&](Image& img, int m) { return art::drawKitPiece(img, m, cs, kind, piece); });
        };
        for (int piece = 0; piece < 3; ++piece)
            for (int kind = 0; kind <= 13; ++kind) {
                const std::vector<int>& kinds = piece == 0 ? front : (piece == 1 ? rear : side);
                const int n = kit(kind, piece);
                if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
                    EXPECT_GE(n, 186) << "kind " << kind << " piece " << piece;
                    EXPECT_LE(n, 191);
                } else {
                    EXPECT_EQ(n, 0) << "kind " << kind << " piece " << piece;
                }
            }
        for (int wing = 0; wing <= 28; ++wing) {
            const int n = countModels([&](Image& img, int m) { return art::drawWing(img, m, cs, wing); });
            if (wing >= 1 && wing <= 27) {
                EXPECT_GE(n, 177) << wing;
                EXPECT_LE(n, 191) << wing;
            } else {
                EXPECT_EQ(n, 0) << wing;
            }
        }
        for (int v = 0; v < 5; ++v) {
            const int n = countModels([&](Image& img, int m) { return art::drawHeadlights(img, m, cs, v); });
            if (v == 3) {
                EXPECT_EQ(n, 0);
            } else {
                EXPECT_GE(n, 165) << "headlight variant " << v << " cs " << cs;
                EXPECT_LE(n, 166) << "headlight variant " << v << " cs " << cs;
            }
        }
        for (int v = 0; v < 3; ++v) {
            const int n = countModels([&](Image& img, int m) { return art::drawTaillights(img, m, cs, v); });
            EXPECT_GE(n, 170) << "taillight variant " << v << " cs " << cs;
            EXPECT_LE(n, 172) << "taillight variant " << v << " cs " << cs;
        }
        EXPECT_EQ(countModels([&](Image& img, int m) { return art::drawRollCage(img, m, cs); }), 183);
        for (int piece = 0; piece < 2; ++piece) {
            const int n = countModels([&](Image& img, int m) { return art::drawKitMask(img, m, cs, piece); });
            EXPECT_GE(n, 186);
        }
    }
}

TEST(BodyArt, PiecesAreKeyColoured) {
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; m += 7) {
            for (int kind = 1; kind <= 12; ++kind)
                for (int piece = 0; piece < 3; ++piece) {
                    Image img = blank();
                    if (!art::drawKitPiece(img, m, cs, kind, piece)) continue;
                    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
                        const Color c{img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
                        if (c.a == 0) continue;
                        ASSERT_TRUE(isKeyColour(c) || isTrimColour(c)) << m << " kit " << kind << "/" << piece;
                    }
                }
            for (int wing = 1; wing <= 27; ++wing) {
                Image img = blank();
                if (!art::drawWing(img, m, cs, wing)) continue;
                for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
                    const Color c{img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
                    if (c.a != 0) {
                        ASSERT_TRUE(isKeyColour(c)) << m << " wing " << wing;
                    }
                }
            }
        }
}

// The same wing kind is the same drawing on every model, only moved, so the
// atlas stores it once.
TEST(BodyArt, WingKindIsOneDrawingPlacedPerModel) {
    auto crop = [](const Image& img) {
        const Rect r = alphaBorder(img, 0.0f);
        Image out = blankImage(int(r.width), int(r.height), kTransparent);
        drawImage(out, img, r, Rect{0, 0, r.width, r.height});
        return out;
    };
    for (int wing = 1; wing <= 27; ++wing) {
        Image a = blank();
        ASSERT_TRUE(art::drawWing(a, 0, 0, wing));
        const Image ref = crop(a);
        for (int m : {3, 20, 39, 52, 96, 147, 190}) {
            Image b = blank();
            ASSERT_TRUE(art::drawWing(b, m, 2, wing));
            const Image c = crop(b);
            EXPECT_EQ(c.width, ref.width) << wing << " on " << m;
            EXPECT_EQ(c.pixels, ref.pixels) << wing << " on " << m;
        }
    }
}

TEST(BodyArt, DeleteKitHasNoPiecesButMasksExist) {
    for (int m = 0; m < kModelCount; ++m)
        for (int piece = 0; piece < 3; ++piece) {
            Image img = blank();
            EXPECT_FALSE(art::drawKitPiece(img, m, 0, 2, piece));
        }
    Image mask = blank();
    ASSERT_TRUE(art::drawKitMask(mask, 0, 0, 0));
    int marked = 0;
    for (std::size_t i = 3; i < mask.pixels.size(); i += 4) marked += mask.pixels[i] > 128;
    EXPECT_GT(marked, 100);
}

// A kit only swaps what lies beyond the wheel arches: no pixel a front or
// rear mask erases (the delete kits erase exactly these) lies over a wheel,
// its arch and lip (the wheel radius plus the arch's air and lip) or on the
// flank between the wheels, on any model of any copy.
TEST(BodyArt, KitMasksStayBeyondTheArches) {
    int checked = 0;
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            const WheelGeometry& w = wheelGeometry(cs, m);
            if (w.wheel_radius <= 0) continue;
            const float reach = w.wheel_radius + 4.5f;
            for (int piece = 0; piece < 2; ++piece) {
                Image mask = blank();
                if (!art::drawKitMask(mask, m, cs, piece)) continue;
                int removed = 0, inZone = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                        if (mask.pixel(x, y).a <= 128) continue;
                        ++removed;
                        const float xc = x + 0.5f;
                        if (xc > w.rear_wheel_x - reach && xc < w.front_wheel_x + reach) ++inZone;
                    }
                EXPECT_EQ(inZone, 0) << "copy " << cs << " model " << m << " piece " << piece;
                // The bumper itself is still taken.
                if (m != 93 && m != 131 && m != 134) EXPECT_GT(removed, 20) << "copy " << cs << " model " << m;
                ++checked;
            }
        }
    EXPECT_GT(checked, 1000);
}

// The rear tip is a short stub: its mouth just behind the bumper, its pipe
// against the valance, for every body the anchor table is read from (the
// main bodies: the table's copies are equal).
TEST(BodyArt, RearExhaustTouchesTheTail) {
    for (int cs = 0; cs < 1; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            if (wheelGeometry(cs, m).wheel_radius <= 0) continue;
            const art::body::Geometry g = art::body::buildGeometry(m, cs);
            const BodyAnchors& a = bodyAnchors(cs, m);
            const float mouthX = a.rear_exhaust.x + 62 + 3.5f, mouthY = a.rear_exhaust.y + 58 - 0.5f;
            EXPECT_GE(mouthX, g.xR - 3.0f) << "copy " << cs << " model " << m;
            EXPECT_LE(mouthX, float(g.xR)) << "copy " << cs << " model " << m;
            // Within two rows of the body's lower edge at the tail.
            int bottom = -1;
            for (int y = kH - 1; y >= 0 && bottom < 0; --y)
                if (g.solid.at(g.xR + 2, y)) bottom = y;
            EXPECT_NEAR(mouthY, bottom, 2.5f) << "copy " << cs << " model " << m;
        }
    // The tip art stands at most six pixels out of its mouth.
    Image tip = blankImage(140, 71, kTransparent);
    ASSERT_TRUE(art::drawExhaustTip(tip, 0, 0));
    int x0 = 140, x1 = -1;
    for (int y = 0; y < 71; ++y)
        for (int x = 0; x < 140; ++x)
            if (tip.pixel(x, y).a > 0) x0 = std::min(x0, x), x1 = std::max(x1, x);
    EXPECT_LE(x1 - x0 + 1, 10);
}

TEST(BodyArt, WheelieBarReachesItsContactPoint) {
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            Image img = blank();
            if (!art::drawKitPiece(img, m, cs, 11, 1)) continue;
            const WheelieBarGeometry& bar = wheelieBarGeometry(cs, m);
            EXPECT_GT(img.pixel(bar.bar_x, bar.bar_y - 1).a, 0) << "model " << m;
            EXPECT_EQ(img.pixel(bar.bar_x, bar.bar_y + 1).a, 0) << "model " << m;
        }
}

TEST(BodyArt, ModelZeroAnchors) {
    for (int cs = 0; cs < 3; ++cs) {
        const BodyAnchors& a = bodyAnchors(cs, 0);
        EXPECT_FLOAT_EQ(a.rear_exhaust.x, -35.5f);  // was (-31, 3): now the stub behind the bumper
        EXPECT_FLOAT_EQ(a.rear_exhaust.y, -2);
        EXPECT_FLOAT_EQ(a.side_exhaust.x, 0);
        EXPECT_FLOAT_EQ(a.side_exhaust.y, 6);
        EXPECT_FLOAT_EQ(a.roof.x, 35);
        // The Civic from its own side profile: the roof as before, the belt
        // and bonnet higher than on its shape row (was seat -18, spare -16,
        // bonnet pot 43, rear exhaust 1).
        EXPECT_FLOAT_EQ(a.roof.y, -42);
        EXPECT_FLOAT_EQ(a.front_accessory.x, 128);
        EXPECT_FLOAT_EQ(a.front_accessory.y, 0);
        EXPECT_FLOAT_EQ(a.seat.x, 30);
        EXPECT_FLOAT_EQ(a.seat.y, -26);
        EXPECT_FLOAT_EQ(a.spare.x, 103);
        EXPECT_FLOAT_EQ(a.spare.y, -24);
        const HoodExhaustAnchor stock = hoodExhaustAnchor(cs, 0, 0);
        EXPECT_EQ((std::array{stock.x, stock.y, stock.one, stock.fallback}), (std::array{151, 35, 1, 0}));
        const HoodExhaustAnchor vertex = hoodExhaustAnchor(cs, 0, 5);
        EXPECT_EQ((std::array{vertex.x, vertex.y, vertex.one, vertex.fallback}), (std::array{147, 33, 1, 0}));
        const HoodExhaustAnchor del = hoodExhaustAnchor(cs, 0, 2);
        EXPECT_EQ((std::array{del.x, del.y, del.one, del.fallback}), (std::array{151, 35, 1, 1}));
    }
    EXPECT_EQ(bodyAnchorsTable(1).size(), 191u);
    // Out-of-range keys are clamped.
    EXPECT_EQ(&hoodExhaustAnchor(0, 0, 13), &hoodExhaustAnchor(0, 0, 0));
    EXPECT_EQ(&bodyAnchors(0, 500), &bodyAnchors(0, 190));
}

// Roof items (120 x 90, pivot (60, 45)) and front accessories (24 x 24, pivot
// (12, 13)) placed on their anchors stay inside the 225 x 138 car canvas
// even when their art fills the whole canvas.
TEST(BodyArt, MountsKeepAccessoriesOnTheCarCanvas) {
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            const BodyAnchors& a = bodyAnchors(cs, m);
            const float rx = a.roof.x + 65 - 60, ry = a.roof.y + 124 - 45;
            EXPECT_TRUE(rx >= 0 && ry >= 0 && rx + 120 <= 225 && ry + 90 <= 138) << "roof, model " << m;
            const float fx = a.front_accessory.x + 65 - 12, fy = a.front_accessory.y + 124 - 13;
            EXPECT_TRUE(fx >= 0 && fy >= 0 && fx + 24 <= 225 && fy + 24 <= 138) << "front, model " << m;
            const float sx = a.seat.x + 62 - 16, sy = a.seat.y + 58 - 16;
            EXPECT_TRUE(sx >= 0 && sy >= 0 && sx + 32 <= 220 && sy + 32 <= 70) << "seat, model " << m;
        }
}

// The audit's check: the bonnet anchor sits on an opaque pixel of the body as
// composed with that front kit.
TEST(BodyArt, BonnetAnchorsSitOnTheBonnet) {
    int fallbacks = 0;
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            const Image base = body(m, cs);
            Image mask = blank();
            const bool hasMask = art::drawKitMask(mask, m, cs, 0);
            for (int k = 0; k < kFrontKitKindCount; ++k) {
                const HoodExhaustAnchor& a = hoodExhaustAnchor(cs, m, k);
                EXPECT_EQ(a.one, 1);
                if (a.fallback) {
                    ++fallbacks;
                    continue;
                }
                Image img = base;
                Image piece = blank();
                const bool hasPiece = k != 0 && art::drawKitPiece(img.width ? piece : piece, m, cs, k, 0);
                if ((k == 2 || hasPiece) && hasMask)
                    for (int y = 0; y < kH; ++y)
                        for (int x = 0; x < kW; ++x)
                            if (mask.pixel(x, y).a > 128) img.setPixel(x, y, kTransparent);
                if (hasPiece) over(img, piece);
                EXPECT_GE(img.pixel(a.x, a.y).a, 200) << "model " << m << " cs " << cs << " kit " << k;
                // On the bonnet: ahead of the windscreen and above the front wheel line.
                EXPECT_LT(a.y, 58) << m;
            }
        }
    EXPECT_LT(fallbacks, 3 * 191 * 2);
}

TEST(BodyArt, EveryBodyIsItsOwnCar) {
    std::set<std::uint64_t> seen;
    for (int m = 0; m < kModelCount; ++m) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (std::uint8_t b : body(m, 0).pixels) h = (h ^ b) * 0x100000001b3ull;
        seen.insert(h);
    }
    EXPECT_EQ(seen.size(), 191u);
}

TEST(BodyArt, VariantCopiesDifferWhereTheirCarsDo) {
    int original = 0, keldoravine = 0;
    for (int m = 0; m < kModelCount; ++m) {
        const Image main = body(m, 0);
        const bool o = body(m, 1).pixels != main.pixels;
        const bool k = body(m, 2).pixels != main.pixels;
        EXPECT_EQ(o, art::body::hasOwnArt(m, 1)) << m;
        EXPECT_EQ(k, art::body::hasOwnArt(m, 2)) << m;
        original += o;
        keldoravine += k;
    }
    EXPECT_EQ(original, 10);
    EXPECT_EQ(keldoravine, 71);
    // A cabriolet is open: no glass above its doors behind the windscreen.
    const Image closed = body(52, 0);
    const Image open = body(52, 2);
    // Glass behind the windscreen's band (the screen, seen from the side,
    // reaches back a few pixels from its pillar).
    const int behind = int(art::body::buildGeometry(52, 2).xRoofF) - 8;
    auto glassCount = [&](const Image& img) {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < behind; ++x) n += img.pixel(x, y).a > 0 && img.pixel(x, y).a < 255;
        return n;
    };
    EXPECT_EQ(glassCount(open), 0);
    EXPECT_GT(glassCount(closed), 100);
}

TEST(BodyArt, CageAndLightsStayWithTheirBody) {
    for (int m : {0, 34, 52, 120, 181}) {
        const Image b = body(m, 0);
        Image cage = blank();
        if (art::drawRollCage(cage, m, 0)) {
            // The cage is seen through the windows, so part of it lies under glass.
            int underGlass = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    if (cage.pixel(x, y).a > 0 && b.pixel(x, y).a > 0 && b.pixel(x, y).a < 255) ++underGlass;
            EXPECT_GT(underGlass, 10) << m;
        }
        Image head = blank();
        if (art::drawHeadlights(head, m, 0, 1)) {
            const Rect r = alphaBorder(head, 0.0f);
            EXPECT_GT(r.x, 150) << m;  // at the front
        }
    }
    Image canvas = blank();
    EXPECT_FALSE(art::drawHeadlights(canvas, 0, 0, 3));
    EXPECT_FALSE(art::drawHeadlights(canvas, 0, 0, 5));
    EXPECT_FALSE(art::drawTaillights(canvas, 0, 0, 3));
}

TEST(BodyArt, TailLampsSitOnTheBodyNotOnAFactoryWing) {
    // Every lamp pixel rests on body paint or more lamp, never over a gap
    // such as the one under a wing plane.
    for (int cs = 0; cs < 3; ++cs)
        for (int m = 0; m < kModelCount; ++m) {
            Image tail = blank();
            if (!art::drawTaillights(tail, m, cs, 0)) continue;
            const Image b = body(m, cs);
            for (int y = 0; y + 1 < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (tail.pixel(x, y).a == 0 || tail.pixel(x, y + 1).a > 0) continue;
                    EXPECT_EQ(b.pixel(x, y + 1).a, 255) << "model " << m << " cs " << cs << " at " << x << "," << y;
                }
        }
}

TEST(BodyArt, OpenCarWindscreensAreSeeThrough) {
    // Seen edge-on, an open car's screen is lighter glass than a closed
    // car's side windows, so it never reads as a dark slab.
    for (int m : {6, 17, 57, 178, 185}) {
        const Image img = body(m, 0);
        int glass = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = img.pixel(x, y);
                if (c.a == 0 || c.a == 255) continue;
                ++glass;
                EXPECT_LT(c.a, 150) << "model " << m << " at " << x << "," << y;
            }
        EXPECT_GT(glass, 8) << m;
    }
    // Over the door tops the cabin shows: seats and the steering wheel.
    for (int m : {6, 17, 56, 57, 94, 165, 168, 172, 178, 185}) {
        const Image img = body(m, 0);
        int cabin = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = img.pixel(x, y);
                cabin += c == art::body::kFabric || c == art::body::kFabricLight;
            }
        if (art::body::buildGeometry(m, 0).open) EXPECT_GT(cabin, 12) << "model " << m;
    }
    // A Keldoravine cabriolet shows its cabin too.
    EXPECT_TRUE(art::body::buildGeometry(146, 2).open);
    EXPECT_TRUE(art::body::buildGeometry(146, 2).cabin.bits.count() > 12);
}

} // namespace
} // namespace korvane
