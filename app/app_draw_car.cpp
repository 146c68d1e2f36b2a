// App::drawCar: the one operation that draws a car anywhere. The body comes
// from the cached composite; shadow, exhaust tip and wheels are drawn live.
#include "app/app.h"

#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/piece_tables.h"
#include "render/sprite_tables.h"
#include "sim/drive.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
constexpr Color kShadowColour{0, 0, 0, 89};  // black at 35 %
constexpr Color kTyreDiscColour{12, 13, 18, 255};
constexpr float kWheelArtRadius = 25.0f;
constexpr int kLugNuts = 5;

Rect sourceOf(const SpriteRecord& s) { return Rect{float(s.x), float(s.y), float(s.w), float(s.h)}; }

// A sprite record at (x, y) with scale s, unrotated; a missing page is an
// internal error (map::at), an empty record draws nothing.
void drawRecord(Renderer& r, const std::map<int, Texture>& pages, const SpriteRecord& sprite, float x, float y,
                float scale)
{
    if (sprite.page < 0 || isEmptySprite(sprite)) return;
    r.drawTexture(pages.at(sprite.page), sourceOf(sprite),
                  Rect{x + sprite.dx * scale, y + sprite.dy * scale, sprite.w * scale, sprite.h * scale}, Vec2{}, 0.0f,
                  kWhite);
}

} // namespace

void App::drawCar(int model, int rim, float x, float y, float scale, double wheelAngle, bool shadow, int tyreStyle,
                  double heightOffset, int exhaustStyle, double driveWheelAngle, const VehicleBuild* build,
                  const DriveState* driveState, bool sharedCache, bool drawExhaust, const CarMotionLook* motion)
{
    if (!renderer_) return;
    Renderer& r = *renderer_;
    const float s = scale;
    const int cs = build ? build->content_source : activeBuild_.content_source;
    const int m = ((model % kModelCount) + kModelCount) % kModelCount;

    // 1. An id that names no rim falls back to the default rim.
    if (!isRimId(rim)) rim = kDefaultRimId;

    // 2, 3. Wheel geometry and, in free drive, the body's posture from the
    // drivetrain the free-drive world holds for the active car.
    const WheelGeometry& g = wheelGeometry(cs, m);
    const double yw = g.wheel_centre_y;
    const double radius = g.wheel_radius;
    CarPosture posture = carPosture(g, driveState, freeDrive_.spec);
    if (motion && posture.posed) {
        // Free drive's drawing-only pitch and squat ride on the simulated posture.
        posture.theta += motion->extra_pitch_rad;
        posture.z -= motion->lower_px / posture.ppm;
    }
    const float bodyDegrees = float(posture.theta * -kRadToDeg);

    // 4. Ground shadow.
    if (shadow && settings_.quality != GraphicsQuality::Faible) {
        r.fillEllipse(Vec2{std::trunc(x + 110 * s), std::trunc(float(y + (yw + radius) * s))}, std::trunc(87 * s),
                      std::trunc(6 * s), kShadowColour);
    }

    // Body transform: tilt about the centre of gravity, lifted by the heave.
    const float pivotX = float(x + posture.px * s);
    const float pivotY = float(y + posture.py * s);
    auto pushBody = [&] {
        r.pushTransform();
        r.translate(pivotX, float(y + (posture.py - posture.z * posture.ppm) * s));
        r.rotate(bodyDegrees);
        r.translate(-pivotX, -pivotY);
    };

    // 5. Exhaust tip behind everything (rear-exit and upright styles).
    const ExhaustOutlets exhaust = build ? exhaustOutlets(*build, exhaustStyle, heightOffset)
                                         : exhaustOutletsFor(cs, m, 0, exhaustStyle, heightOffset);
    const int exhaustSource = build ? partArtSource(*build, PartSlot::Exhaust) : cs;
    auto drawTip = [&] {
        if (posture.posed) pushBody();
        drawRecord(r, textures_, exhaustTipSprite(exhaustSource, exhaust.style), float(x + exhaust.base_x * s),
                   float(y + exhaust.base_y * s), s);
        if (posture.posed) r.popTransform();
    };
    if (drawExhaust && !exhaust.over_body) drawTip();

    // 6. Wheels, rear first.
    if (radius > 0) {
        const float k = float(radius / kWheelArtRadius) * s;
        const int tyreSource = build ? partArtSource(*build, PartSlot::Tires) : cs;
        const SpriteRecord& tyre = tyreSprite(tyreSource, std::clamp(tyreStyle, 0, kTyreStyleCount - 1));
        const int brakeKind = build ? slotKind(*build, static_cast<int>(CosmeticSlot::Brakes)) : 0;
        const int lugKind = build ? slotKind(*build, static_cast<int>(CosmeticSlot::LugNuts)) : 0;
        const Texture& wellPage = textures_.at(kWellBackdropSprite.page);

        // Canvas centre of the sprite on the wheel centre, rotated about it.
        auto wheelSprite = [&](const SpriteRecord& sprite, Vec2 centre, float originX, float originY, float angle,
                               Color tint = kWhite) {
            if (sprite.page < 0 || isEmptySprite(sprite)) return;
            r.drawTexture(textures_.at(sprite.page), sourceOf(sprite),
                          Rect{centre.x, centre.y, sprite.w * k, sprite.h * k},
                          Vec2{(originX - sprite.dx) * k, (originY - sprite.dy) * k}, angle, tint);
        };
        // A turning piece, smeared over the angle the wheel sweeps in a
        // frame: copy i at 1 / (i + 1) keeps every copy's share equal.
        auto turningSprite = [&](const SpriteRecord& sprite, Vec2 centre, float angle, double sweep) {
            const int copies = sweep < 4 ? 1 : std::clamp(int(sweep / 9) + 2, 2, 6);
            for (int i = 0; i < copies; ++i) {
                const float a = copies == 1 ? angle : float(angle - sweep * i / (copies - 1));
                wheelSprite(sprite, centre, 31, 31, a, Color{255, 255, 255, std::uint8_t(255 / (i + 1))});
            }
        };

        for (int wheel = 0; wheel < 2; ++wheel) {
            const bool front = wheel == 1;
            const double wx = front ? g.front_wheel_x : g.rear_wheel_x;
            const WheelPlacement place = placeWheel(posture, g, wx, front, heightOffset);
            const Vec2 c{float(x + place.cx * s), float(y + place.cy * s)};
            const float angle = float(!front && driveWheelAngle >= 0 ? driveWheelAngle : wheelAngle);
            const double sweep = motion ? (front ? motion->front_blur_deg : motion->rear_blur_deg) : 0.0;

            // 6.1 Well backdrop, turned with the body.
            const SpriteRecord& well = kWellBackdropSprite;
            r.drawTexture(wellPage, sourceOf(well),
                          Rect{float(x + place.ax * s), float(y + place.ay * s), well.w * s, well.h * s},
                          Vec2{17 * s, 15 * s}, bodyDegrees, kWhite);
            // 6.2, 6.3 Tyre disc and tyre.
            r.fillCircle(c, float(0.78 * radius * s), kTyreDiscColour);
            turningSprite(tyre, c, angle, sweep);
            // 6.4 Brakes, unrotated.
            if (brakeKind != 0) {
                wheelSprite(brakeSprite(slotArtSource(*build, static_cast<int>(CosmeticSlot::Brakes)),
                                        std::min(brakeKind, 23)),
                            c, 31, 31, 0);
            }
            // 6.5 Rim, 6.6 its shine (additive) and centre overlay.
            const int rimId = !front && build && build->rear_rim >= 0 ? build->rear_rim : rim;
            if (const RimRecord* record = rimById(rimId)) {
                const int source = build ? artSourceOf(record->art_source, *build)
                                         : (record->art_source >= 0 ? record->art_source : cs);
                turningSprite(rimSprite(source, record->sprite_index), c, angle, sweep);
                const RimOverlayPair pair = rimOverlayPair(record->sprite_index);
                if (pair.shine != 0) {
                    r.setBlendMode(BlendMode::Additive);
                    wheelSprite(rimShineSprite(cs, pair.shine), c, 31, 31, 0);
                    r.setBlendMode(BlendMode::Alpha);
                }
                wheelSprite(rimOverlaySprite(cs, pair.overlay), c, 25, 25, 0);
            } else {
                turningSprite(legacyRimSprite(isLegacyRimId(rimId) ? rimId : kDefaultRimId), c, angle, sweep);
            }
            // 6.7 Lug nuts, 72° apart; each sits 4 art pixels above the centre before turning.
            if (lugKind != 0) {
                const SpriteRecord& nut =
                    lugNutSprite(slotArtSource(*build, static_cast<int>(CosmeticSlot::LugNuts)), lugKind);
                // A blurred wheel shows no single nut.
                if (sweep < 4)
                    for (int i = 0; i < kLugNuts; ++i) wheelSprite(nut, c, 1, 5, angle + 72.0f * i);
            }
        }
    }

    // 7. Body.
    if (posture.posed) pushBody();
    if (build) {
        renderCache_.page_images = &contentImages_;
        const Texture& texture = sharedCache ? cachedCarTexture(renderCache_, r, *build)
                                             : carTexture(renderCache_, r, *build);
        r.drawTexture(texture, Rect{0, 0, float(kCarCanvasW), float(kCarCanvasH)},
                      Rect{x - kBodyInCarX * s, float(y + (heightOffset - kBodyInCarY) * s), kCarCanvasW * s,
                           kCarCanvasH * s},
                      Vec2{}, 0.0f, kWhite);
    } else {
        drawRecord(r, textures_, bodySprite(cs, m), x, float(y + heightOffset * s), s);
    }
    if (posture.posed) r.popTransform();

    // 8. Side and bonnet exhausts over the body.
    if (drawExhaust && exhaust.over_body) drawTip();
}

} // namespace korvane
