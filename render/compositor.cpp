/*
 * Builds a car picture from the atlas pages and a VehicleBuild, and places the pieces that are
 * drawn around it. composeCar runs the steps in a fixed order: body sprite, kit pieces (mask
 * erase, then blend), paint and livery recolouring of the key palette, glass tint, interior behind
 * the body, headlight and taillight layers, the wing, and finally the move into the taller car
 * canvas where the roof item and front accessory land on their anchors. buildText gives the string
 * the texture cache keys on. Exhaust outlets come from the body or bonnet anchor tables. Wheel
 * placement comes from a posture derived from the drivetrain spec and an optional drive state.
 * Nothing here keeps state between calls; the page map is always passed in.
 */
#include "render/compositor.h"

#include "render/body_geometry.h"
#include "render/cosmetic_catalogue.h"
#include "render/piece_tables.h"
#include "sim/drive.h"
#include "vehicle/drivetrain.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace korvane {

namespace {

// Slot numbers as the cosmetic catalogue defines them.
constexpr int kSlotPaint = static_cast<int>(CosmeticSlot::Paint);
constexpr int kSlotLivery = static_cast<int>(CosmeticSlot::Livery);
constexpr int kSlotWing = static_cast<int>(CosmeticSlot::Wing);
constexpr int kSlotRoof = static_cast<int>(CosmeticSlot::RoofItem);
// The front, rear and side kit slots follow each other from FrontBumper, so the rear and side
// pieces are read as kSlotFrontPiece + 1 and + 2; a full kit fills any piece slot left at 0.
constexpr int kSlotFullKit = static_cast<int>(CosmeticSlot::BodyKit);
constexpr int kSlotFrontPiece = static_cast<int>(CosmeticSlot::FrontBumper);
constexpr int kSlotBrakes = static_cast<int>(CosmeticSlot::Brakes);
constexpr int kSlotSeat = static_cast<int>(CosmeticSlot::Seat);
constexpr int kSlotFrontAccessory = static_cast<int>(CosmeticSlot::FrontAccessory);
constexpr int kSlotWindowTint = static_cast<int>(CosmeticSlot::WindowTint);
constexpr int kSlotHeadlightTint = static_cast<int>(CosmeticSlot::HeadlightTint);
constexpr int kSlotTaillightTint = static_cast<int>(CosmeticSlot::TaillightTint);
constexpr int kSlotBulb = static_cast<int>(CosmeticSlot::HeadlightBulb);
// The delete kit is fitted even without a sprite of its own, so its mask still erases the stock
// bumper.
constexpr int kDeleteKit = 2;
// paintBody tints glass only in these rows.
constexpr int kGlassRows = 49;  // windows sit in body-canvas rows 0..48

// Canvas pivots of the generic pieces.
constexpr int kSeatPivot = 16;
constexpr int kRoofPivotX = 60;
constexpr int kRoofPivotY = 45;
constexpr int kAccessoryPivotX = 12;
constexpr int kAccessoryPivotY = 13;
// Reference point moved by the body's place in the car canvas.
constexpr int kCarRefX = kReferenceX + kBodyInCarX;  // 65
constexpr int kCarRefY = kReferenceY + kBodyInCarY;  // 124

int clampModel(int model) { return std::clamp(model, 0, kModelCount - 1); }

// A NaN or negative value fails v > 0 and gives 0, and anything from 255 up gives 255; 254.9 gives
// 254, not 255.
std::uint8_t clampChannel(double v)
{
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint8_t>(v);  // truncated
}

// Straight-alpha "over" of one texel, the same rule as drawImage.
inline void blendPixel(std::uint8_t* d, const std::uint8_t* s)
{
    const std::uint8_t a = s[3];
    if (a == 0) return;
    // A fully opaque texel, or any texel over a pixel with no alpha, is copied whole. This also
    // skips the division below, which needs outA above zero.
    if (a == 255 || d[3] == 0) {
        // Over a transparent pixel the result is the texel itself.
        std::memcpy(d, s, 4);
        return;
    }
    const float sa = a / 255.0f;
    const float da = d[3] / 255.0f;
    // Straight-alpha over with alphas in 0..1. For a texel of alpha 128 (0.502) over an opaque
    // pixel, outA is 0.502 + 0.498 = 1, and each channel is 0.502 × source + 0.498 × destination.
    const float outA = sa + da * (1.0f - sa);
    for (int c = 0; c < 3; ++c) {
        const float v = (s[c] * sa + d[c] * da * (1.0f - sa)) / outA;
        d[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(outA * 255.0f), 0L, 255L));
}

// Calls fn(destination pixel, page texel) for every texel with some alpha of
// the sprite drawn with its canvas at (ox, oy) on dst: what composeSprite
// followed by a blend would visit, without the intermediate canvas.
template <class Fn>
void forEachTexel(const std::map<int, Image>& pageImages, const SpriteRecord& sprite, Image& dst, int ox, int oy, Fn fn)
{
    if (isEmptySprite(sprite) || sprite.page < 0 || !dst.valid()) return;
    const auto it = pageImages.find(sprite.page);
    if (it == pageImages.end() || !it->second.valid()) return;
    const Image& page = it->second;
    // Canvas position = page position - (x, y) + (dx, dy); clipped to the
    // page, the source rectangle, the canvas and the destination.
    const int shiftX = sprite.dx - sprite.x;
    const int shiftY = sprite.dy - sprite.y;
    // A page column px lands at canvas column px + shiftX and at destination column px + shiftX +
    // ox. The start is the largest column that is inside the page, inside the source rectangle,
    // and not left of either canvas. For x = 100, dx = 3, shiftX is −97, so page column 100
    // becomes canvas column 3.
    const int x0 = std::max({0, sprite.x, -shiftX, -shiftX - ox});
    const int y0 = std::max({0, sprite.y, -shiftY, -shiftY - oy});
    // The end bounds are the same four limits taken on the right edge; an empty range (x1 ≤ x0)
    // draws nothing.
    const int x1 = std::min({page.width, sprite.x + sprite.w, sprite.canvasW - shiftX, dst.width - ox - shiftX});
    const int y1 = std::min({page.height, sprite.y + sprite.h, sprite.canvasH - shiftY, dst.height - oy - shiftY});
    for (int py = y0; py < y1; ++py) {
        const std::uint8_t* src = page.pixels.data() + (std::size_t(py) * page.width + x0) * 4;
        std::uint8_t* d = dst.pixels.data() + (std::size_t(py + shiftY + oy) * dst.width + (x0 + shiftX + ox)) * 4;
        for (int px = x0; px < x1; ++px, src += 4, d += 4) {
            // Texels with zero alpha never reach fn, so fn does not have to test for them.
            if (src[3] != 0) fn(d, src);
        }
    }
}

void blendSprite(const std::map<int, Image>& pageImages, const SpriteRecord& sprite, Image& dst, int ox, int oy)
{
    forEachTexel(pageImages, sprite, dst, ox, oy, [](std::uint8_t* d, const std::uint8_t* t) { blendPixel(d, t); });
}

// Anchor offsets are whole pixels in our tables; a fractional one goes to the
// pixel it falls in.
int pixelOf(double v) { return static_cast<int>(std::floor(v)); }

// Kit pieces in the order front, rear, side, as composeCar fits them.
void fitKitPiece(const std::map<int, Image>& pageImages, Image& image, int cs, int m, int kind, int piece)
{
    if (kind == 0) return;
    const std::optional<ModelSprites> table = kitPieceSprite(cs, kind, piece);
    const bool real = table && hasSprite(modelSprite(*table, m));
    // Any other kit without a sprite for this model leaves the body untouched and does not even
    // erase the stock bumper.
    if (kind != kDeleteKit && !real) return;
    // Only the front and rear pieces have masks; the side piece is blended straight over the body.
    if (piece <= 1) eraseWithKitMask(pageImages, image, cs, m, piece);
    if (real) blendSprite(pageImages, modelSprite(*table, m), image, 0, 0);
}

} // namespace

// The key joins the car, content source, roll cage, headlights and every cosmetic id with colons,
// in that order. Only these fields enter the text, so builds that agree on them share one cached
// texture.
std::string buildText(const VehicleBuild& build)
{
    std::string text;
    text.reserve(128);
    text += std::to_string(build.car);
    text += ':';
    text += std::to_string(build.content_source);
    text += build.roll_cage ? ":1" : ":0";
    text += build.headlights ? ":1" : ":0";
    for (int id : build.cosmetic) {
        text += ':';
        text += std::to_string(id);
    }
    return text;
}

// A negative art source means the item has no copy of its own, and the build's content source is
// used.
int artSourceOf(int artSource, const VehicleBuild& build) { return artSource >= 0 ? artSource : build.content_source; }

int slotArtSource(const VehicleBuild& build, int slot)
{
    const CosmeticItem* item = slotItem(build, slot);
    // A missing item gives −1 and so falls back to the build's source; partArtSource below does
    // the same for a missing part.
    return artSourceOf(item ? item->art_source : -1, build);
}

int partArtSource(const VehicleBuild& build, PartSlot slot)
{
    const PartRecord* part = partById(build.partIn(slot));
    return artSourceOf(part ? part->art_source : -1, build);
}

int frontKitKind(const VehicleBuild& build)
{
    // The piece's own slot wins; the full kit only fills in when the piece slot is 0. rearKitKind
    // and sideKitKind repeat this at offsets 1 and 2.
    const int piece = slotKind(build, kSlotFrontPiece);
    return piece != 0 ? piece : slotKind(build, kSlotFullKit);
}

int rearKitKind(const VehicleBuild& build)
{
    const int piece = slotKind(build, kSlotFrontPiece + 1);
    return piece != 0 ? piece : slotKind(build, kSlotFullKit);
}

int sideKitKind(const VehicleBuild& build)
{
    const int piece = slotKind(build, kSlotFrontPiece + 2);
    return piece != 0 ? piece : slotKind(build, kSlotFullKit);
}

void blendOver(Image& dst, const Image& src, int x, int y)
{
    if (!dst.valid() || !src.valid()) return;
    // Clipped to dst. With a negative x, the left columns of src are skipped, because the source
    // pointer starts at column x0 − x.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(dst.width, x + src.width);
    const int y1 = std::min(dst.height, y + src.height);
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* s = src.pixels.data() + (std::size_t(row - y) * src.width + (x0 - x)) * 4;
        std::uint8_t* d = dst.pixels.data() + (std::size_t(row) * dst.width + x0) * 4;
        for (int col = x0; col < x1; ++col, s += 4, d += 4) blendPixel(d, s);
    }
}

void eraseWithKitMask(const std::map<int, Image>& pageImages, Image& body, int contentSource, int model, int piece)
{
    const SpriteRecord& mask = modelSprite(kitMaskSprites(contentSource, piece), model);
    if (isEmptySprite(mask)) return;
    forEachTexel(pageImages, mask, body, 0, 0, [](std::uint8_t* d, const std::uint8_t* t) {
        // Only mask texels above alpha 128 clear the body pixel, to fully transparent; weaker mask
        // texels leave it as it was.
        if (t[3] > 128) std::memset(d, 0, 4);
    });
}

// Fits only the front piece (0): the body as it looks with this front kit, with no paint applied.
Image bodyWithFrontKit(const std::map<int, Image>& pageImages, int contentSource, int model, int kitKind)
{
    const int m = clampModel(model);
    Image image = composeSprite(pageImages, bodySprite(contentSource, m));
    fitKitPiece(pageImages, image, contentSource, m, kitKind, 0);
    return image;
}

void paintBody(const std::map<int, Image>& pageImages, Image& image, const VehicleBuild& build, bool withLivery,
               bool withGlassTint)
{
    if (!image.valid()) return;
    const int paint = slotKind(build, kSlotPaint);
    const int livery = withLivery ? slotKind(build, kSlotLivery) : 0;
    const int glass = slotKind(build, kSlotWindowTint);

    // Row 0 of the build's own palettes holds the key colours the body art is drawn in. The target
    // colours come from the paint item's art source, so a paint from another copy can recolour
    // this body.
    const PaintPalette& key = paintPalettes(build.content_source)[0];
    // A paint kind outside 1..kPaintPaletteCount leaves the key colours as drawn, although livery
    // and glass are still applied.
    const bool painted = paint >= 1 && paint <= kPaintPaletteCount;
    const PaintPalette* colours =
        painted ? &paintPalettes(slotArtSource(build, kSlotPaint))[std::size_t(paint - 1)] : nullptr;

    std::array<std::array<int, 4>, kPaletteColourCount> keyRgba{};
    std::array<std::array<std::uint8_t, 4>, kPaletteColourCount> paintRgba{};
    for (int i = 0; i < kPaletteColourCount; ++i) {
        for (int c = 0; c < 4; ++c) {
            // Colours are packed RGBA with red in the top byte, so 0xFF8000FF reads as 255, 128,
            // 0, 255.
            keyRgba[i][c] = int((key[i] >> (24 - 8 * c)) & 0xFF);
            if (colours) paintRgba[i][c] = std::uint8_t(((*colours)[i] >> (24 - 8 * c)) & 0xFF);
        }
    }

    Image liveryImage;
    if (livery != 0) liveryImage = composeSprite(pageImages, liverySprite(slotArtSource(build, kSlotLivery), livery));
    // A livery whose canvas differs in size from the image is ignored.
    const bool hasLivery = liveryImage.valid() && liveryImage.width == image.width &&
                           liveryImage.height == image.height;
    // Any glass kind above 3 uses the colour of kind 3; any kind above 0 turns tinting on.
    const TintRgb tint = windowTintColour(std::min(glass, 3));
    const int tintRgb[3] = {tint.r, tint.g, tint.b};

    for (int row = 0; row < image.height; ++row) {
        std::uint8_t* p = image.pixels.data() + std::size_t(row) * image.width * 4;
        const std::uint8_t* l = hasLivery ? liveryImage.pixels.data() + std::size_t(row) * image.width * 4 : nullptr;
        const bool glassRow = withGlassTint && glass > 0 && row < kGlassRows;
        for (int col = 0; col < image.width; ++col, p += 4) {
            const std::uint8_t alpha = p[3];
            if (alpha == 0) continue;  // matches no key colour and is no glass
            int match = -1;
            for (int i = 0; i < kPaletteColourCount; ++i) {
                const int d0 = p[0] - keyRgba[i][0];
                const int d1 = p[1] - keyRgba[i][1];
                const int d2 = p[2] - keyRgba[i][2];
                const int d3 = p[3] - keyRgba[i][3];
                // A squared RGBA distance below 2 accepts an exact match or one channel off by
                // one. The first key colour in palette order wins.
                if (d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3 < 2) {
                    match = i;
                    break;
                }
            }
            if (match >= 0) {
                // Shade of the pixel before painting, as a real number (0..3): an
                // integer quotient would black the livery out on every dark key shade.
                const double shade = (p[0] + p[1] + p[2]) / 255.0;
                if (colours) std::memcpy(p, paintRgba[std::size_t(match)].data(), 4);
                if (l) {
                    const std::uint8_t* lp = l + std::size_t(col) * 4;
                    const double a = lp[3] / 255.0;
                    if (a > 0.0) {
                        // The livery texel mixes with the painted colour by its own alpha. At
                        // alpha 1 on a key pixel of shade 0.47, a livery channel of 200 becomes
                        // 94.
                        for (int c = 0; c < 3; ++c) p[c] = clampChannel((1.0 - a) * p[c] + shade * lp[c] * a);
                    }
                }
            }
            // This runs after painting on the same pixel, so any pixel that is semi-transparent
            // with every channel below 40 in the glass rows counts as glass.
            if (glassRow && p[3] >= 1 && p[3] <= 254 && std::max({p[0], p[1], p[2]}) < 40) {
                for (int c = 0; c < 3; ++c) p[c] = std::uint8_t((p[c] + tintRgb[c]) / 2);
                // Colour moves halfway to the tint and alpha halfway to opaque: alpha 100 becomes
                // 100 + 77 = 177.
                p[3] = std::uint8_t(p[3] + (255 - p[3]) / 2);
            }
        }
    }
}

void drawLightLayer(const std::map<int, Image>& pageImages, Image& image, const VehicleBuild& build,
                    const SpriteRecord& sprite, int tintKind, bool headlight)
{
    if (isEmptySprite(sprite)) return;
    // A bulb colours only headlights, and only while the headlights are switched on.
    const int bulb = headlight && build.headlights ? slotKind(build, kSlotBulb) : 0;
    const double darkening = headlightDarkening(tintKind);
    // Tint kinds 1, 2, 3 and 10 darken by headlightDarkening. Any other positive kind acts as a
    // colour film, but only on headlights; taillights with such a kind draw untinted.
    const bool darken = tintKind == 1 || tintKind == 2 || tintKind == 3 || tintKind == 10;
    const bool filter = headlight && tintKind > 0 && !darken;
    const TintRgb film = headlightColourFilter(std::min(tintKind, 9));
    const int filmRgb[3] = {film.r, film.g, film.b};
    // Texels without alpha draw nothing, so only those with some are tinted.
    forEachTexel(pageImages, sprite, image, 0, 0, [&](std::uint8_t* d, const std::uint8_t* t) {
        std::uint8_t p[4] = {t[0], t[1], t[2], t[3]};
        if (bulb == 2) {
            p[0] = clampChannel(p[0] * 0.65);
            p[1] = clampChannel(p[1] * 0.85);
        } else if (bulb == 3) {
            p[1] = clampChannel(p[1] * 0.88);
            p[2] = clampChannel(p[2] * 0.4);
        }
        if (darken) {
            for (int c = 0; c < 3; ++c) p[c] = clampChannel(p[c] * (1.0 - darkening));
        } else if (filter) {
            // Each channel is scaled by the film channel over 255: a film of 255 keeps the
            // channel, 128 roughly halves it.
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(p[c] * filmRgb[c] / 255);
        }
        blendPixel(d, p);
    });
}

Image composeCar(const std::map<int, Image>& pageImages, const VehicleBuild& build)
{
    const int cs = build.content_source;
    const int m = clampModel(build.car);

    // 1, 2. Body, then the kit pieces.
    Image body = composeSprite(pageImages, bodySprite(cs, m));
    // A missing body sprite still leaves a blank body canvas, so every later step has a target of
    // the right size.
    if (!body.valid()) body = blankImage(kBodyCanvasW, kBodyCanvasH, kTransparent);
    for (int piece = 0; piece < 3; ++piece) {
        const int own = slotKind(build, kSlotFrontPiece + piece);
        fitKitPiece(pageImages, body, cs, m, own != 0 ? own : slotKind(build, kSlotFullKit), piece);
    }

    // 3. Paint, livery, glass.
    paintBody(pageImages, body, build, true, true);

    // 4. Interior behind the body: it shows only through the windows.
    Image car = blankImage(body.width, body.height, kTransparent);
    const BodyAnchors& anchors = bodyAnchors(cs, m);
    if (build.roll_cage) blendSprite(pageImages, modelSprite(rollCageSprites(cs), m), car, 0, 0);
    if (const int seat = slotKind(build, kSlotSeat); seat != 0) {
        const SpriteRecord& sprite = seatSprite(slotArtSource(build, kSlotSeat), seat);
        if (hasSprite(sprite)) {
            const AnchorPoint a = anchors.seat;
            blendSprite(pageImages, sprite, car, pixelOf(a.x + kReferenceX - kSeatPivot),
                        pixelOf(a.y + kReferenceY - kSeatPivot));
        }
    }
    blendOver(car, body, 0, 0);

    // 5. Headlights: a front kit with its own lights overrides the switch.
    HeadlightVariant headVariant = build.headlights ? HeadlightVariant::On : HeadlightVariant::Off;
    // Front kits 7, 11 and 12 replace the On/Off choice, so their lights are drawn even with the
    // switch off. Only the bulb colour still follows the switch.
    switch (frontKitKind(build)) {
    case 7: headVariant = HeadlightVariant::FrontKit7; break;
    case 11: headVariant = HeadlightVariant::FrontKit11; break;
    case 12: headVariant = HeadlightVariant::FrontKit12; break;
    default: break;
    }
    drawLightLayer(pageImages, car, build, modelSprite(headlightSprites(cs, headVariant), m),
                   slotKind(build, kSlotHeadlightTint), true);

    // 6. Taillights.
    TaillightVariant tailVariant = TaillightVariant::Default;
    // Rear kit 12 is tested before 7; any other rear kit keeps the default taillights.
    if (const int rear = rearKitKind(build); rear == 12) tailVariant = TaillightVariant::RearKit12;
    else if (rear == 7) tailVariant = TaillightVariant::RearKit7;
    drawLightLayer(pageImages, car, build, modelSprite(taillightSprites(cs, tailVariant), m),
                   slotKind(build, kSlotTaillightTint), false);

    // 7. Wing, painted like the body but without glass.
    if (const std::optional<ModelSprites> wing = wingSprite(cs, slotKind(build, kSlotWing))) {
        const SpriteRecord& sprite = modelSprite(*wing, m);
        if (hasSprite(sprite)) {
            Image wingImage = composeSprite(pageImages, sprite);
            paintBody(pageImages, wingImage, build, true, false);
            blendOver(car, wingImage, 0, 0);
        }
    }

    // 8. Car canvas with room above the roof.
    Image out = blankImage(kCarCanvasW, kCarCanvasH, kTransparent);
    // The body canvas is placed at (kBodyInCarX, kBodyInCarY), leaving room above the roof for
    // items that rise over it.
    blendOver(out, car, kBodyInCarX, kBodyInCarY);

    // 9, 10. Roof item and front accessory on their anchors.
    if (const int roof = slotKind(build, kSlotRoof); roof != 0) {
        const SpriteRecord& sprite = roofItemSprite(slotArtSource(build, kSlotRoof), roof);
        if (hasSprite(sprite)) {
            const AnchorPoint a = anchors.roof;
            // The anchor is an offset from the reference point, moved into car-canvas pixels and
            // then back by the pivot. A roof anchor of (20, −40) puts the top-left at (20 + 65 −
            // 60, −40 + 124 − 45) = (25, 39).
            blendSprite(pageImages, sprite, out, pixelOf(a.x + kCarRefX - kRoofPivotX),
                        pixelOf(a.y + kCarRefY - kRoofPivotY));
        }
    }
    if (const int accessory = slotKind(build, kSlotFrontAccessory); accessory != 0) {
        const SpriteRecord& sprite = frontAccessorySprite(slotArtSource(build, kSlotFrontAccessory), accessory);
        if (hasSprite(sprite)) {
            const AnchorPoint a = anchors.front_accessory;
            blendSprite(pageImages, sprite, out, pixelOf(a.x + kCarRefX - kAccessoryPivotX),
                        pixelOf(a.y + kCarRefY - kAccessoryPivotY));
        }
    }
    return out;
}

ExhaustOutlets exhaustOutletsFor(int contentSource, int model, int frontKit, int style, double heightOffset)
{
    const int m = clampModel(model);
    ExhaustOutlets out;
    // The style is clamped to the known range. Styles below kFirstBonnetExhaustStyle sit on the
    // side or rear body anchors; the rest sit on the bonnet anchor of the front kit.
    out.style = std::clamp(style, 0, kExhaustStyleCount - 1);
    const ExhaustStyle& e = exhaustStyle(out.style);
    out.count = e.outlets;
    if (out.style < kFirstBonnetExhaustStyle) {
        out.over_body = exhaustSideMounted(out.style);
        const BodyAnchors& anchors = bodyAnchors(contentSource, m);
        const AnchorPoint a = out.over_body ? anchors.side_exhaust : anchors.rear_exhaust;
        // 40 and 62: where the rear-exit tips sit on their 140 × 71 canvas.
        out.base_x = a.x + kReferenceX - 40;
        out.base_y = a.y + kReferenceY - 62 + heightOffset;
    } else {
        // Any kit outside 0..kKitKindCount−1 reads as stock; hoodExhaustAnchor also maps kinds
        // outside its own 0..12 to 0.
        const int k = frontKit >= 0 && frontKit < kKitKindCount ? frontKit : 0;
        const HoodExhaustAnchor& a = hoodExhaustAnchor(contentSource, m, k);
        // Bonnet anchors are absolute body-canvas pixels, so only the style's pivot is subtracted,
        // with no reference point.
        out.base_x = a.x - e.pivot_x;
        out.base_y = a.y - e.pivot_y + heightOffset;
        out.over_body = true;
    }
    // At least one and at most three outlet entries are filled, while count keeps the style's own
    // outlet number.
    const int filled = std::clamp(e.outlets, 1, 3);
    for (int i = 0; i < filled; ++i) {
        const ExhaustOutletPoint& o = e.outlet[std::size_t(i)];
        out.outlet[std::size_t(i)] = ExhaustOutlet{out.base_x + o.x, out.base_y + o.y, o.dir_x, o.dir_y};
    }
    return out;
}

ExhaustOutlets exhaustOutlets(const VehicleBuild& build, int style, double heightOffset)
{
    return exhaustOutletsFor(build.content_source, build.car, frontKitKind(build), style, heightOffset);
}

CarPosture carPosture(const WheelGeometry& wheels, const DriveState* state, const DrivetrainSpec& spec)
{
    CarPosture p;
    // The wheelbase in pixels over the wheelbase in metres gives pixels per metre. Wheels at 40
    // and 160 with 2.4 m give 120 / 2.4 = 50 px/m; w is held at 1 or more.
    const double w = double(wheels.front_wheel_x) - wheels.rear_wheel_x;
    // A non-positive wheelbase would make the scale infinite; such a spec is
    // not derived from any catalogue row, so fall back to the default car's.
    const double wheelbase = spec.wheelbase_m > 0.0 ? spec.wheelbase_m : DrivetrainSpec{}.wheelbase_m;
    p.ppm = std::max(w, 1.0) / wheelbase;
    // The pivot sits at the front-weight share of the wheelbase from the rear wheel: a share of
    // 0.55 gives 40 + 66 = 106. It rises by the CG height, so 0.5 m puts it 25 px above the wheel
    // centres.
    p.px = wheels.rear_wheel_x + w * spec.front_weight_share;
    p.py = wheels.wheel_centre_y - spec.cg_height_m * p.ppm;
    // Without a drive state the posture stays unposed, and placeWheel then ignores pitch, heave
    // and lifts.
    if (state) {
        p.posed = true;
        p.theta = state->pitch_rad;
        p.z = state->heave_m;
        p.front_lift = state->front_lift_m;
        p.rear_lift = state->rear_lift_m;
    }
    return p;
}

WheelPlacement placeWheel(const CarPosture& posture, const WheelGeometry& wheels, double wheelX, bool front,
                          double heightOffset)
{
    WheelPlacement w;
    const double yw = wheels.wheel_centre_y;
    // Unposed: the attach point is the wheel position raised by heightOffset, while the wheel
    // centre stays on the wheel line.
    if (!posture.posed) {
        w.ax = wheelX;
        w.ay = heightOffset + yw;
        w.cx = wheelX;
        w.cy = yw;
        return w;
    }
    const double c = std::cos(posture.theta);
    const double s = std::sin(posture.theta);
    const double dx = wheelX - posture.px;
    const double dy = heightOffset + yw - posture.py;
    // The attach point turns about the pivot (px, py) by the pitch and is then moved by the heave
    // in pixels. At theta 0 it stays at wheelX and heightOffset + yw, minus z × ppm.
    w.ax = posture.px + c * dx + s * dy;
    w.ay = posture.py - s * dx + c * dy - posture.z * posture.ppm;
    // Each axle's lift moves its wheel centre in pixels.
    w.cy = yw - (front ? posture.front_lift : posture.rear_lift) * posture.ppm;
    // The wheel slides along the body's tilted vertical through its body point.
    w.cx = w.ax + ((w.cy - w.ay) / std::max(c, 0.1)) * s;
    return w;
}

} // namespace korvane
