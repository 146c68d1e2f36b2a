// The free-drive scene under the cars: sky, scenery, the road surface, skid
// marks and speed lines, and the effects in their two layers. World pieces
// (effects, marks) are in the units of the effects list and are drawn
// through the road view; the rest is laid out on the screen directly.
#include "app/app.h"

#include "render/ui_tables.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

double floorModulo(double v, double m) { return v - std::floor(v / m) * m; }

Color faded(Color c, double alpha)
{
    c.a = std::uint8_t(std::clamp(alpha, 0.0, 1.0) * 255.0);
    return c;
}

Color smokeTint(const SmokeColour& c, double alpha) { return faded(Color{c.r, c.g, c.b, 255}, alpha); }

// 0..1 from a few integers, for flicker.
double flicker(long long tick, int salt)
{
    std::uint32_t h = std::uint32_t(tick) * 2654435761u ^ std::uint32_t(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return double(h & 0xFFFF) / 65535.0;
}

// Smoke tint of the night road: cool and dim.
constexpr Color kNightRoadTint{150, 150, 196, 255};

} // namespace

void App::drawRoadScene()
{
    if (!renderer_) return;
    if (classicFreeDriveLook_) {
        drawClassicRoad();
        return;
    }
    Renderer& r = *renderer_;
    const RoadView& view = roadView();
    const bool keldoravine = activeBuild_.content_source == static_cast<int>(ContentSource::Keldoravine);
    const DriveState& s = freeDrive_.state;
    const double scroll = roadScroll(view, s.distance_m);

    // Sky, then the scenery strips scrolling slower the further they stand.
    drawSprite(skySprite(keldoravine), Rect{0, 0, 1280, 340}, kWhite, 0);
    drawStrip(stripSprite(keldoravine, 0), 130, 160, 0.035 * scroll, Color{150, 167, 190, 255});
    if (settings_.quality != GraphicsQuality::Faible)
        drawStrip(stripSprite(keldoravine, 1), 150, 160, 0.16 * scroll, Color{152, 171, 193, 220});
    drawStrip(stripSprite(keldoravine, 2), 226, 75, 0.55 * scroll, Color{104, 132, 130, 255});

    // The road: smeared copies of the tile as the speed climbs.
    const double kmh = s.speed_mps * 3.6;
    const int blur = kmh < 110 ? 0 : kmh < 185 ? 1 : 2;
    const SpriteRecord tile = roadTileSprite(blur);
    const Texture& page = textures_.at(tile.page);
    const Color tint = keldoravine ? kNightRoadTint : kWhite;
    // Each copy ends on a whole unit where the next begins: no seam, no gap.
    // The source keeps a hair inside the tile: where the render target is
    // smaller than the layout, a copy's edge falls on a pixel centre and
    // could sample the transparent margin, which the opaque tile would draw
    // black.
    const Rect source{float(tile.x) + 0.02f, float(tile.y) + 0.02f, float(tile.w) - 0.04f, float(tile.h) - 0.04f};
    const double phase = floorModulo(scroll, kRoadTilePeriod);
    for (int k = 0; -phase + k * kRoadTilePeriod < 1280; ++k) {
        const double left = std::round(-phase + k * kRoadTilePeriod);
        const double right = std::round(-phase + (k + 1) * kRoadTilePeriod);
        r.drawTexture(page, source, Rect{float(left), float(kRoadTileTopY), float(right - left), float(tile.h)}, Vec2{},
                      0, tint);
    }
    // Below the tile, behind and between the panels: the verge in shadow.
    r.fillRect(Rect{0, float(kRoadTileTopY + kRoadTileHeight), 1280, 720 - float(kRoadTileTopY + kRoadTileHeight)},
               Color{21, 30, 35, 255});
    drawSkidMarks();
    drawSpeedLines();
}

void App::drawClassicRoad()
{
    Renderer& r = *renderer_;
    const bool keldoravine = activeBuild_.content_source == static_cast<int>(ContentSource::Keldoravine);
    const double d = freeDrive_.state.distance_m * 48.0;
    drawSprite(skySprite(keldoravine), Rect{0, 0, 1280, 340}, kWhite, 0);
    drawStrip(stripSprite(keldoravine, 0), 130, 160, 0.035 * d, Color{150, 167, 190, 255});
    if (settings_.quality != GraphicsQuality::Faible)
        drawStrip(stripSprite(keldoravine, 1), 150, 160, 0.16 * d, Color{152, 171, 193, 220});
    drawStrip(stripSprite(keldoravine, 2), 252, 75, 0.55 * d, Color{104, 132, 130, 255});
    r.fillRect(Rect{0, 318, 1280, 312}, Color{45, 49, 59, 255});
    r.fillRect(Rect{0, 322, 1280, 5}, Color{230, 222, 176, 255});
    r.fillRect(Rect{0, 615, 1280, 4}, Color{230, 222, 176, 255});
    const double phase = d - std::floor(d / 576.0) * 576.0;
    for (double x = -phase; x < 1280; x += 576) {
        r.fillRect(Rect{float(x), 420, 192, 4}, Color{171, 173, 181, 255});
        r.fillRect(Rect{float(x), 516, 192, 4}, Color{171, 173, 181, 255});
    }
    if (settings_.quality == GraphicsQuality::Elevee) {
        for (int i = 0; i < 38; ++i) {
            const float x = float(floorModulo(71.0 * i - d, 1320.0) - 20.0);
            const float y = float((47 * i) % 252 + 350);
            r.fillRect(Rect{x, y, 18, 1}, Color{65, 70, 83, 255});
        }
    }
    r.fillRect(Rect{0, 625, 1280, 95}, Color{21, 30, 35, 255});
}

void App::drawSkidMarks()
{
    Renderer& r = *renderer_;
    const RoadView& view = roadView();
    const double d = freeDrive_.state.distance_m;
    const double top = view.lane0_top_y + 2, bottom = view.lane0_top_y + 3 * view.lane_height - 2;
    for (const SkidMark& m : visualEffects_.marks) {
        const double x0 = screenX(view, kPlayerWorldX + (std::min(m.start_m, m.end_m) - d) * kWorldUnitsPerMetre);
        const double x1 = screenX(view, kPlayerWorldX + (std::max(m.start_m, m.end_m) - d) * kWorldUnitsPerMetre);
        // A tyre standing still still leaves its patch.
        const double w = std::max(x1 - x0, 10.0);
        if (x0 > 1280 || x0 + w < 0) continue;
        // Kept on the asphalt whatever the lane position did.
        const double y = std::clamp(screenY(view, m.y), top, bottom);
        const float alpha = float(std::clamp(0.18 + 0.5 * m.darkness, 0.0, 0.7));
        r.fillRect(Rect{float(x0), float(y - 2), float(w), 3}, faded(Color{14, 14, 17, 255}, alpha));
        r.fillRect(Rect{float(x0), float(y - 3), float(w), 1}, faded(Color{14, 14, 17, 255}, alpha * 0.45));
    }
}

void App::drawSpeedLines()
{
    const DriveState& s = freeDrive_.state;
    const double cue = speedCue(s.speed_mps);
    if (cue <= 0) return;
    Renderer& r = *renderer_;
    const double scroll = roadScroll(roadView(), s.distance_m);
    const int count = 8 + int(22 * cue);
    for (int i = 0; i < count; ++i) {
        const double a = flicker(i, 1), b = flicker(i, 2), c = flicker(i, 3);
        // Air streaks over the scenery, road streaks on the asphalt; both
        // outrun the road so the eye reads wind.
        const bool air = i % 3 != 0;
        const double y = air ? 120 + a * 185 : kRoadView.lane0_top_y + 4 + a * (3 * kRoadView.lane_height - 8);
        const double length = (70 + 190 * b) * (0.45 + 0.55 * cue);
        const double rate = 1.25 + 0.9 * c;
        const double span = 1280 + length + 200;
        const double x = floorModulo(c * span - rate * scroll, span) - length - 100;
        const double alpha = (air ? 0.3 + 0.35 * b : 0.16 + 0.2 * b) * (0.35 + 0.65 * cue);
        const Color colour = air ? Color{236, 242, 255, 255} : Color{170, 176, 190, 255};
        // A bright head and a fading tail.
        r.fillRect(Rect{float(x), float(y), float(length * 0.35), 1}, faded(colour, alpha * 0.45));
        r.fillRect(Rect{float(x + length * 0.35), float(y), float(length * 0.65), air && b > 0.6 ? 2.f : 1.f},
                   faded(colour, alpha));
    }
}

void App::drawEffectLayer(bool frontLayer)
{
    Renderer& r = *renderer_;
    const double zoom = roadView().zoom;
    const auto sprite = [&](const EffectSprite& e, double x, double y, double sx, double sy, double degrees,
                            Color tint) {
        const SpriteRecord& rec = e.sprite;
        r.drawTexture(textures_.at(rec.page), Rect{float(rec.x), float(rec.y), float(rec.w), float(rec.h)},
                      Rect{float(x), float(y), float(rec.w * sx), float(rec.h * sy)},
                      Vec2{float((e.pivot_x - rec.dx) * sx), float((e.pivot_y - rec.dy) * sy)}, float(degrees), tint);
    };
    // Standing on (x, y): smoke billows up off the road.
    const auto puff = [&](int variant, double x, double y, double radius, Color tint) {
        const SpriteRecord rec = cloudPuffSprite(variant);
        r.drawTexture(textures_.at(rec.page), Rect{float(rec.x), float(rec.y), float(rec.w), float(rec.h)},
                      Rect{float(x - radius), float(y - 1.6 * radius), float(2 * radius), float(2 * radius)}, Vec2{},
                      0, tint);
    };
    // A streak 6 to 10 screen units long with a white-hot core.
    const auto spark = [&](double x, double y, double vx, double vy, double length, double c) {
        const double speed = std::max(std::hypot(vx, vy), 1e-6);
        const double l = length / zoom;
        const Vec2 head{float(x), float(y)};
        const Vec2 tail{float(x - vx / speed * l), float(y - vy / speed * l)};
        const Vec2 core{float(x - vx / speed * l * 0.6), float(y - vy / speed * l * 0.6)};
        r.setBlendMode(BlendMode::Additive);
        r.drawLine(tail, head, float(2.2 / zoom), faded(Color{255, 140, 36, 255}, c));
        r.drawLine(core, head, float(1.1 / zoom), faded(Color{255, 250, 225, 255}, c));
        r.setBlendMode(BlendMode::Alpha);
    };
    const long long tick = std::llround(freeDrive_.elapsed_s * 60);

    if (!frontLayer)
        for (const CloudPuff& p : visualEffects_.puffs)
            if (!p.front_layer) puff(p.variant, p.x, p.y, puffRadius(p), smokeTint(p.colour, puffOpacity(p)));

    int index = 0;
    for (const Particle& p : effects_.particles) {
        ++index;
        const int kind = static_cast<int>(p.kind);
        const bool front = p.front_layer || kind >= 2;
        if (front != frontLayer) continue;
        const double c = 1.0 - p.age_s / p.lifetime_s;
        switch (p.kind) {
        case ParticleKind::WheelspinSmoke:
        case ParticleKind::SkidSmoke: {
            // The list's puffs keep their size and fade; drawn with the cloud's art.
            const double radius = 8.5 * (2 * p.age_s + 1) * p.size;
            puff(kind, p.x, p.y, radius, smokeTint(p.colour, 0.65 * c));
            break;
        }
        case ParticleKind::ExhaustFlame:
        case ParticleKind::NitrousFlame: {
            // Three flickering colours, hottest inside.
            const bool nitrous = p.kind == ParticleKind::NitrousFlame;
            const int f = int(p.age_s * 30) % kFlameFrameCount;
            const double degrees = std::atan2(p.dir_y, p.dir_x) * kRadToDeg - 180.0;
            const double jitter = 0.8 + 0.4 * flicker(tick, p.outlet * 7 + kind);
            const double stretch = nitrous ? 1.7 : 1.0;
            const double s = p.size * jitter;
            const Color outer = nitrous ? Color{70, 90, 255, 255} : Color{255, 72, 28, 255};
            const Color middle = nitrous ? Color{90, 215, 255, 255} : Color{255, 170, 48, 255};
            const Color core = nitrous ? Color{235, 248, 255, 255} : Color{255, 244, 196, 255};
            const double fade = nitrous ? 0.9 * c + 0.1 : c;
            sprite(flameSprite(f), p.x, p.y, 1.25 * s * stretch, 1.2 * s, degrees, faded(outer, 0.85 * fade));
            r.setBlendMode(BlendMode::Additive);
            sprite(flameSprite((f + 2) % kFlameFrameCount), p.x, p.y, 0.95 * s * stretch, 0.85 * s, degrees,
                   faded(middle, fade));
            sprite(flameSprite((f + 4) % kFlameFrameCount), p.x, p.y, 0.55 * s * stretch, 0.5 * s, degrees,
                   faded(core, fade));
            r.setBlendMode(BlendMode::Alpha);
            break;
        }
        case ParticleKind::Spark:
            spark(p.x, p.y, p.vx, p.vy, 6 + 4 * flicker(index, 9), c);
            break;
        }
    }

    if (frontLayer) {
        for (const CloudPuff& p : visualEffects_.puffs)
            if (p.front_layer) puff(p.variant, p.x, p.y, puffRadius(p), smokeTint(p.colour, puffOpacity(p)));
        for (const SparkTrail& k : visualEffects_.sparks)
            spark(k.x, k.y, k.vx, k.vy, k.length, 1.0 - k.age_s / k.lifetime_s);
    }
}

} // namespace korvane
