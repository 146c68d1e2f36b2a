// Free drive on screen: the road's cars lane by lane between the two
// particle layers, the collision flash, the head-up display and the pause
// layer.
#include "screens/hud.h"

#include "app/app.h"

#include "render/art_traffic.h"
#include "render/cosmetic_catalogue.h"
#include "render/sprite_tables.h"
#include "render/ui_tables.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace korvane {

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;
constexpr double kUnitsPerMetre = 48.0;
constexpr Color kRevTrack{40, 51, 65, 255};

Color faded(Color c, double alpha)
{
    c.a = std::uint8_t(std::clamp(alpha, 0.0, 1.0) * 255.0);
    return c;
}

Color smokeColour(const SmokeColour& c) { return Color{c.r, c.g, c.b, 255}; }

// Wheel turn in degrees for a distance rolled, kept within one turn.
double wheelDegrees(double travel, double radius)
{
    return std::fmod(travel / std::max(radius, 1e-6) * kRadToDeg, 360.0);
}

} // namespace

HudTexts hudTexts(const FreeDriveWorld& world, const VehicleBuild& build)
{
    const DriveState& s = world.state;
    const DrivetrainSpec& spec = world.spec;
    HudTexts t;
    char text[96];
    std::snprintf(text, sizeof text, "%.2f km", s.distance_m / 1000.0);
    t.distance = text;
    std::snprintf(text, sizeof text, "%03i", int(s.speed_mps * 3.6));
    t.speed = text;
    std::snprintf(text, sizeof text, "%.0f HP moteur", s.engine_hp);
    t.power = text;
    const char* absWord = !spec.abs ? "OFF" : s.abs_active ? "ACTIF" : "ON";
    const char* tcWord = !spec.traction_control ? "OFF" : s.tc_active ? "ACTIF" : "ON";
    t.assists = std::string("ABS ") + absWord + "   TC " + tcWord;
    t.assists_warning = s.abs_active || s.tc_active;
    if (s.wheelie_bar_contact) t.wheelie = "WHEELIE BAR";
    else if (s.front_lift_m > 0.02) t.wheelie = "WHEELIE";
    if (s.burnout) t.drive_word = "BURNOUT";
    else if (s.clutch_slip && s.wheel_slip > 0.15) t.drive_word = "PATINAGE";
    else if (s.neutral) t.drive_word = "POINT MORT";
    else if (s.handbrake) t.drive_word = "FREIN À MAIN", t.drive_word_warning = true;
    const int drive = effectiveDrive(build);
    const char* driveWord = drive == 0 ? "TRACTION" : drive == 1 ? "PROPULSION" : "4 ROUES MOTRICES";
    t.mode = std::string(build.automatic ? "AUTO  •  " : "MANUELLE  •  ") + driveWord;
    t.gear = s.neutral ? std::string(1, 'N') : std::to_string(s.gear);
    std::snprintf(text, sizeof text, "%04i tr/min", int(s.rpm));
    t.rpm = text;
    t.rev_fill = std::clamp(s.rpm / std::max(spec.redline_rpm, 1.0), 0.0, 1.0) * 228.0;
    t.rev_warning = s.rpm > spec.upshift_rpm;
    if (spec.nos_hp <= 0) std::snprintf(text, sizeof text, "Boost %.1f psi   NOS absent", s.boost_psi);
    else std::snprintf(text, sizeof text, "Boost %.1f psi   NOS %.1f s", s.boost_psi, s.nos_left_s);
    t.boost = text;
    return t;
}

HudTextPlaces hudTextPlaces(const HudMeasure& measure, const HudTexts& hud)
{
    HudTextPlaces p;
    p.speed = {52, 587, 60};
    p.unit = {192, 620, 22};
    p.assists = {44, 664, 14};

    // The mode on the left of the first row; the status words at its right end.
    const float rowEnd = kHudMiddlePanel.x + kHudMiddlePanel.width - 18;
    p.mode = {344, 595, 17};
    float right = rowEnd;
    if (!hud.drive_word.empty()) {
        p.drive_word = {right - measure(hud.drive_word, 17), 595, 17};
        right = p.drive_word.x - 18;
    }
    p.wheelie = {right - measure(hud.wheelie, 16), 596, 16};

    // Engine speed, power and the boost line in a column right of the gear.
    const float gearRoom = 58;
    const float gearWidth = measure(hud.gear, 57);
    const float gearSize = gearWidth > gearRoom ? 57 * gearRoom / gearWidth : 57;
    p.gear = {927, 596 + (57 - gearSize) * 0.5f, gearSize};
    p.rpm = {994, 588, 23};
    p.power = {994, 617, 16};
    p.boost = {912, 669, 13};
    return p;
}

HudControlHints hudControlHints(bool pad)
{
    if (pad)
        return {"RT Accélérer   LT Freiner   1re + les deux : burnout",
                "← / → Voies   LB/RB Rapports   Select Boîte   Y F.à main   X NOS   L3 Neutre"};
    return {"Z / ↑ Accélérer   S / ↓ Freiner   1re + les deux : burnout",
            "← / → Voies   E/C Rapports   T Boîte   Espace F.à main   N NOS   V Neutre"};
}

void App::drawParticles(bool frontLayer)
{
    if (!renderer_) return;
    Renderer& r = *renderer_;
    const auto sprite = [&](const EffectSprite& e, double x, double y, double s, double degrees, Color tint) {
        const SpriteRecord& rec = e.sprite;
        r.drawTexture(textures_.at(rec.page), Rect{float(rec.x), float(rec.y), float(rec.w), float(rec.h)},
                      Rect{float(x), float(y), float(rec.w * s), float(rec.h * s)},
                      Vec2{float((e.pivot_x - rec.dx) * s), float((e.pivot_y - rec.dy) * s)}, float(degrees), tint);
    };
    for (const Particle& p : effects_.particles) {
        const int kind = static_cast<int>(p.kind);
        const bool front = p.front_layer || kind >= 2;
        if (front != frontLayer) continue;
        const double c = 1.0 - p.age_s / p.lifetime_s;
        switch (p.kind) {
        case ParticleKind::WheelspinSmoke:
        case ParticleKind::SkidSmoke:
            sprite(smokeSprite(kind), p.x, p.y, (2 * p.age_s + 1) * p.size, 0, faded(smokeColour(p.colour), 0.65 * c));
            break;
        case ParticleKind::ExhaustFlame: {
            const int f = int(p.age_s * 30) % kFlameFrameCount;
            sprite(flameSprite(f), p.x, p.y, p.size, std::atan2(p.dir_y, p.dir_x) * kRadToDeg - 180.0,
                   faded(Color{255, 185, 65, 255}, c));
            break;
        }
        case ParticleKind::NitrousFlame: {
            const double len = 30 * p.size, b = 5 * p.size;
            const Color blue{102, 191, 255, 255};
            r.fillTriangle(Vec2{float(p.x), float(p.y)},
                           Vec2{float(p.x + p.dir_x * len - p.dir_y * b), float(p.y + p.dir_y * len + p.dir_x * b)},
                           Vec2{float(p.x + p.dir_x * len + p.dir_y * b), float(p.y + p.dir_y * len - p.dir_x * b)},
                           faded(blue, 0.75 * c));
            r.fillCircle(Vec2{float(p.x), float(p.y)}, float(2 * p.size), faded(blue, 0.5 * c));
            break;
        }
        case ParticleKind::Spark:
            sprite(sparkSprite(), p.x, p.y, 1.5, std::atan2(p.vy, p.vx) * kRadToDeg, faded(Color{255, 191, 88, 255}, c));
            break;
        }
    }
}

void App::freeDriveScene()
{
    if (!renderer_) return;
    Renderer& r = *renderer_;
    const FreeDriveWorld& world = freeDrive_;
    const DriveState& s = world.state;
    const DrivetrainSpec& spec = world.spec;
    const RoadView& view = roadView();
    const bool classic = classicFreeDriveLook_;

    // The world through the road view: the back effects, the cars lane by
    // lane (top lane first, the player in the lane it is closest to), the
    // front effects. The road itself is the backdrop.
    r.pushTransform();
    r.translate(float(screenX(view, 0)), 0);
    r.scale(float(view.zoom), float(view.zoom));
    if (classic) drawParticles(false);
    else drawEffectLayer(false);
    const int playerLane = std::clamp(int(std::lround(world.lane_position)), 0, kLaneCount - 1);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (world.traffic_enabled) {
            for (std::size_t slot = 0; slot < world.traffic.size(); ++slot) {
                const TrafficCar& car = world.traffic[slot];
                if (car.lane != lane) continue;
                const double x = trafficWorldX(view, car.x_m, s.distance_m);
                if (!carOnScreen(view, x)) continue;
                const double angle = std::fmod(car.x_m / 0.32 * kRadToDeg, 360.0);
                // Our choice over the bare key-coloured body: each traffic car
                // wears a factory paint of its model and slot (through the
                // shared cache), so the road reads as traffic, not as copies
                // of the player's stock car.
                const VehicleBuild paint = trafficBuild(car.model, int(slot), activeBuild_.content_source);
                const double y = carWorldY(view, lane, wheelGeometry(paint.content_source, car.model));
                CarMotionLook motion;
                if (!classic) motion.rear_blur_deg = motion.front_blur_deg = wheelBlurSweep(car.speed_mps, 0.32);
                drawCar(car.model, paint.rim, float(x), float(y), float(kCarWorldScale), angle, true, 0, 0.0, 0, -1.0,
                        &paint, nullptr, true, true, &motion);
            }
        }
        if (lane == playerLane) {
            const double radius = spec.wheel_radius_m;
            const double y = carWorldY(view, world.lane_position,
                                       wheelGeometry(activeBuild_.content_source, activeBuild_.car));
            const CarMotionLook motion = playerMotionLook();
            drawCar(activeBuild_.car, activeBuild_.rim, float(kPlayerWorldX), float(y), float(kCarWorldScale),
                    wheelDegrees(s.front_wheel_travel_m, radius), true, drivetrain_.tyre_index,
                    drivetrain_.body_drop_px, drivetrain_.exhaust_index, wheelDegrees(s.rear_wheel_travel_m, radius),
                    &activeBuild_, &s, false, true, &motion);
        }
    }
    if (classic) drawParticles(true);
    else drawEffectLayer(true);
    r.popTransform();

    // The first 0.2 s after a hit. The first look tinted the whole frame;
    // now a red glow closes in from the scene's edges (a fraction of the
    // fill, so the hit's sparks and smoke stay within the frame's budget)
    // and the HUD stays clear.
    if (world.collision_cooldown_s > 1.0) {
        if (classic) {
            r.fillRect(Rect{0, 0, 1280, 720}, Color{230, 41, 55, 25});
        } else {
            const Rect scene{0, 86, 1280, 492};
            for (int band = 0; band < 3; ++band) {
                const float t = 14.0f * float(band), w = 14.0f;
                const Color red{230, 41, 55, std::uint8_t(70 - 22 * band)};
                r.fillRect(Rect{scene.x + t, scene.y + t, scene.width - 2 * t, w}, red);
                r.fillRect(Rect{scene.x + t, scene.y + scene.height - t - w, scene.width - 2 * t, w}, red);
                r.fillRect(Rect{scene.x + t, scene.y + t + w, w, scene.height - 2 * (t + w)}, red);
                r.fillRect(Rect{scene.x + scene.width - t - w, scene.y + t + w, w, scene.height - 2 * (t + w)}, red);
            }
        }
    }

    const HudTexts hud = hudTexts(world, activeBuild_);
    // 1 to 6. Title band.
    r.fillRect(Rect{0, 0, 1280, 86}, Color{10, 15, 23, 237});
    font_.draw(r, "MODE LIBRE", Vec2{35, 23}, 30, 0, kWhite);
    font_.draw(r, hud.distance, Vec2{280, 31}, 20, 0, kSecondaryText);
    if (!world.traffic_enabled) font_.draw(r, "TRAFIC DÉSACTIVÉ", Vec2{445, 32}, 17, 0, kSecondaryText);
    if (button(Rect{814, 17, 238, 51}, "PARAMÈTRES", false)) openSettingsLayer();
    if (button(Rect{1066, 17, 177, 51}, freeDrivePaused_ ? "REPRENDRE" : "PAUSE", false))
        freeDrivePaused_ = !freeDrivePaused_;

    // Every HUD text sits inside its panel (hudTextPlaces): the assists under
    // the speed, the status words at the end of the driving-mode row, the
    // engine's power under its speed.
    const HudTextPlaces places = hudTextPlaces([this](const std::string& text, float size) {
        return font_.measure(text, size);
    }, hud);
    auto draw = [&](const std::string& text, const HudTextPlace& at, Color colour) {
        if (!text.empty()) font_.draw(r, text, Vec2{at.x, at.y}, at.size, 0, colour);
    };

    // 7 to 13. Speed, assists and the status words.
    drawPanel(kHudLeftPanel, kPanelFill);
    draw(hud.speed, places.speed, kWhite);
    draw("km/h", places.unit, kSecondaryText);
    draw(hud.assists, places.assists, hud.assists_warning ? kOrange : kSecondaryText);

    // 14 to 17. Driving mode, the status words and the keys.
    drawPanel(kHudMiddlePanel, kPanelFill);
    draw(hud.mode, places.mode, kAccent);
    draw(hud.wheelie, places.wheelie, kAccent);
    draw(hud.drive_word, places.drive_word, hud.drive_word_warning ? kOrange : kAccent);
    const HudControlHints hints = hudControlHints(input().padInUse());
    font_.draw(r, hints.keys, Vec2{344, 625}, 17, 0, kWhite);
    font_.draw(r, hints.more, Vec2{344, 655}, 14, 0, kSecondaryText);

    // 18 to 23. Gear, engine speed and power, rev bar, boost and nitrous.
    drawPanel(kHudRightPanel, kPanelFill);
    draw(hud.gear, places.gear, kOrange);
    draw(hud.rpm, places.rpm, kWhite);
    draw(hud.power, places.power, kOrange);
    r.fillRect(Rect{994, 644, 228, 9}, kRevTrack);
    r.fillRect(Rect{994, 644, float(hud.rev_fill), 9}, hud.rev_warning ? kOrange : kAccent);
    draw(hud.boost, places.boost, s.nos_active ? kOrange : kSecondaryText);
    const PartRecord* nitrous = partById(activeBuild_.partIn(PartSlot::Nos));
    if (nitrous && nitrous->slot == static_cast<int>(PartSlot::Nos)) {
        const SpriteRecord& bottle = nitrousBottleSprite(std::clamp(nitrous->sub_index, 0, kNitrousBottleCount - 1));
        if (hasSprite(bottle)) {
            const float k = 0.18f;
            r.drawTexture(textures_.at(bottle.page), Rect{float(bottle.x), float(bottle.y), float(bottle.w), float(bottle.h)},
                          Rect{1180 + bottle.dx * k, 657 + bottle.dy * k, bottle.w * k, bottle.h * k}, Vec2{}, 0, kWhite);
        }
    }

    // A save that failed on the road (T, K) says so under the title band.
    if (statusLine_.tone() == StatusTone::Failure) {
        const float size = fittedTextSize(statusLine_.text(), 15, 10, 1200, 10);
        r.fillRect(Rect{29, 92, uiTextWidth(statusLine_.text(), size) + 16, size + 12}, Color{10, 15, 23, 230});
        font_.draw(r, statusLine_.text(), Vec2{37, 98}, size, 0, kOrange);
    }

    // 24. Pause layer.
    if (freeDrivePaused_ && !settingsOverlayOpen_) {
        r.fillRect(Rect{0, 86, 1280, 480}, Color{10, 15, 23, 153});
        drawPanel(Rect{416, 184, 448, 320}, kPanelFill);
        font_.draw(r, "PAUSE", Vec2{574, 211}, 32, 0, kWhite);
        if (button(Rect{452, 271, 376, 54}, "REPRENDRE", true)) freeDrivePaused_ = false;
        if (button(Rect{452, 340, 376, 54}, "PARAMÈTRES", false)) openSettingsLayer();
        if (button(Rect{452, 409, 376, 54}, "RETOUR AU MENU", false)) {
            freeDrivePaused_ = false;
            screen_ = Screen::Menu;
        }
    }
}

} // namespace korvane
