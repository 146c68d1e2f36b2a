// The transmission screen: drive layout, shifting, gearbox presets, every
// ratio, final drive and shift time, edited on a copy of the active build
// that only the save buttons adopt.
#include "app/app.h"

#include "render/ui_tables.h"
#include "storage/build_file.h"
#include "screens/tuning_model.h"
#include "vehicle/tuning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace korvane {

namespace {

std::string format(const char* pattern, double value)
{
    char text[48];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A move the player made, not the rounding of a bound computed from a
// neighbour (0.69 − 0.05 lies a hair below 0.64): the slider's own threshold.
bool changed(double before, double after) { return std::abs(after - before) > 1e-8; }

} // namespace

void App::openTransmission()
{
    tuningReturn_ = screen_;
    transmissionCopy_ = activeBuild_;
    statusLine_.clear();
    screen_ = Screen::Transmission;
}

void App::drawTuningBackground(const VehicleBuild& build, const DrivetrainSpec& spec, Vec2 at, float scale, Color veil)
{
    const SpriteRecord sprite = customizationBackdropSprite(activeBuild_.content_source, customization_.backdrop);
    // The letterbox bars show the same backdrop.
    backdropInWindow_ = true;
    backdropSprite_ = sprite;
    backdropTint_ = kWhite;
    backdropVeil_ = 0;
    if (!renderer_ || !renderTarget_.valid()) return;
    // Backdrop, car and veil change only with the car or the window: kept as
    // one picture, the frame copies it instead of blending it all again.
    const CanvasTransform canvas = canvasTransform(1, 1, float(renderTarget_.width()), float(renderTarget_.height()));
    const float zoom = canvas.layoutZoom;
    const Rect surface{-canvas.layoutOffset.x / zoom, -canvas.layoutOffset.y / zoom, renderTarget_.width() / zoom,
                       renderTarget_.height() / zoom};
    const Rect area = windowInLayout_;
    const auto q = [](float v) { return int(std::lround(v * 16)); };
    const std::size_t car = std::hash<std::string>{}(writeBuildText(build));
    std::vector<int> key{activeBuild_.content_source, customization_.backdrop, q(area.x), q(area.y), q(area.width),
                         q(area.height), int(car & 0x7fffffff), int(car >> 32 & 0x7fffffff), spec.tyre_index,
                         q(float(spec.body_drop_px)), spec.exhaust_index, q(at.x), q(at.y), q(scale),
                         veil.r, veil.g, veil.b, veil.a};
    refreshLayer(tuningBackground_, surface, std::move(key), kDarkInk, [&] {
        drawSprite(sprite, area, kWhite, 0);
        drawCar(build.car, build.rim, at.x, at.y, scale, 0.0, true, spec.tyre_index, spec.body_drop_px,
                spec.exhaust_index, -1.0, &build, nullptr, false, true);
        if (veil.a > 0) fillRect(Rect{0, 0, 1280, 720}, veil);
    });
    drawLayer(tuningBackground_, surface);
}

bool App::saveTransmission()
{
    activeBuild_ = transmissionCopy_;
    validateGearbox(activeBuild_);
    if (!saveActiveCar()) return false;
    statusLine_.succeed("Transmission enregistrée.");
    return true;
}

void App::transmissionScene()
{
    VehicleBuild& copy = transmissionCopy_;

    // 1 to 3. Backdrop, the active car as it is now, the veil.
    drawTuningBackground(activeBuild_, drivetrain_, Vec2{365, 310}, 2.3f, Color{10, 15, 23, 224});

    // 4, 5. Title, status and the way back.
    uiText("TRANSMISSION / BOÎTE", 34, 25, 29, kAccent);
    fitLine(statusLine_.empty() ? "Boîtes inspirées du réel • enregistrer pour appliquer" : statusLine_.text(), 34, 69,
            980, 16, 11, statusLine_.empty() ? kSecondaryText : statusToneColour(statusLine_.tone(), kSecondaryText));
    if (button(Rect{1030, 23, 217, 48}, "RETOUR", false)) screen_ = tuningReturn_;

    // 6, 7. Drive layout and shifting, one row of labels.
    const std::string shifting = copy.automatic ? "AUTOMATIQUE" : "MANUELLE";
    const float driveSize = rowLabelSize({{306, driveLayoutLabel(0)}, {306, driveLayoutLabel(1)},
                                          {306, driveLayoutLabel(2)}, {217, shifting}});
    for (int i = 0; i < 3; ++i) {
        const bool chosen = !copy.factory_drive && copy.drive == i;
        if (button(Rect{34.0f + 321.0f * i, 105, 306, 40}, std::string(driveLayoutLabel(i)), chosen, true, driveSize)) {
            copy.drive = i;
            copy.factory_drive = false;
        }
    }
    if (button(Rect{1030, 105, 217, 40}, shifting, false, true, driveSize))
        copy.automatic = !copy.automatic;

    // 8. Presets: lit only while the gearbox still is the preset the file
    // names (a preset number over other ratios lights none).
    const int shownPreset = shownGearboxPreset(copy);
    float presetSize = 20;
    for (int j = 0; j < kGearboxPresetCount; ++j)
        presetSize = std::min(presetSize, buttonLabelSize(std::string(gearboxPresetLabel(j)), 235));
    for (int j = 0; j < kGearboxPresetCount; ++j) {
        if (button(Rect{34, 163.0f + 44.0f * j, 235, 36}, std::string(gearboxPresetLabel(j)), shownPreset == j, true,
                   presetSize)) {
            applyGearboxPreset(copy, j);
            statusLine_.clear();
        }
    }

    // 9, 10. The ratios with their theoretical top speed, from the copy.
    const DrivetrainSpec spec = deriveDrivetrain(copy);
    for (int k = 0; k < 10; ++k) {
        const int gear = k + 1;
        const int column = k < 5 ? 0 : 1;
        const float x = 306.0f + 470.0f * column;
        const float y = 163.0f + 70.0f * (k % 5);
        const bool active = gear <= copy.gear_count;
        uiText("RAPPORT " + std::to_string(gear), x + 5, y, 16, active ? kWhite : kSecondaryText);
        if (!active) {
            uiText("INACTIF", x + 180, y, 16, kSecondaryText);
            fillRect(Rect{x + 43, y + 34, 340, 12}, Color{33, 42, 51, 255});
            continue;
        }
        double& ratio = copy.gear[k];
        uiText(format("%.3f", ratio), x + 138, y, 17, kValueAmber);
        uiText(format("%.0f km/h", gearSpeedKmh(spec.redline_rpm, spec.wheel_radius_m, ratio, copy.final_drive)),
               x + 290, y, 16, kSecondaryText);
        const RatioBounds bounds = gearRatioBounds(copy.gear, k);
        const double before = ratio;
        if (button(Rect{x, y + 25, 32, 31}, "-", false)) ratio = stepDown(ratio, 0.01, bounds.lower);
        if (button(Rect{x + 395, y + 25, 32, 31}, "+", false)) ratio = stepUp(ratio, 0.01, bounds.upper);
        slider(Rect{x + 43, y + 34, 340, 12}, ratio, bounds.lower, bounds.upper);
        if (changed(before, ratio)) copy.gearbox_preset = kGearboxPresetCustom;
    }

    // 11. Gear count.
    uiText("NOMBRE DE RAPPORTS", 34, 535, 16, kSecondaryText);
    if (button(Rect{34, 562, 38, 32}, "-", false)) {
        copy.gear_count = std::max(copy.gear_count - 1, 1);
        copy.gearbox_preset = kGearboxPresetCustom;
    }
    uiText(std::to_string(copy.gear_count), 119, 568, 23, kValueAmber);
    if (button(Rect{231, 562, 38, 32}, "+", false)) {
        copy.gear_count = std::min(copy.gear_count + 1, 10);
        copy.gearbox_preset = kGearboxPresetCustom;
    }

    // 12. Shift time.
    uiText("PASSAGE DE RAPPORT", 34, 606, 15, kSecondaryText);
    if (button(Rect{34, 632, 38, 30}, "-", false)) {
        copy.shift_seconds = stepDown(copy.shift_seconds, 0.01, kShiftSecondsMin);
        copy.gearbox_preset = kGearboxPresetCustom;
    }
    if (button(Rect{231, 632, 38, 30}, "+", false)) {
        copy.shift_seconds = stepUp(copy.shift_seconds, 0.01, kShiftSecondsMax);
        copy.gearbox_preset = kGearboxPresetCustom;
    }
    uiText(format("%.0f ms", copy.shift_seconds * 1000.0), 102, 638, 17, kWhite);

    // 13. Back to the catalogue's drive layout.
    if (button(Rect{34, 674, 235, 24}, "TRANSMISSION D'ORIGINE", copy.factory_drive)) copy.factory_drive = true;

    // 14, 15. Final drive and the note on what the speeds mean.
    uiText("PONT FINAL", 316, 535, 20, kWhite);
    uiText(format("%.2f", copy.final_drive), 920, 535, 20, kValueAmber);
    const double finalBefore = copy.final_drive;
    if (button(Rect{306, 566, 32, 31}, "-", false)) copy.final_drive = stepDown(copy.final_drive, 0.01, kFinalDriveMin);
    if (button(Rect{1171, 566, 32, 31}, "+", false)) copy.final_drive = stepUp(copy.final_drive, 0.01, kFinalDriveMax);
    slider(Rect{350, 576, 809, 12}, copy.final_drive, kFinalDriveMin, kFinalDriveMax);
    if (changed(finalBefore, copy.final_drive)) copy.gearbox_preset = kGearboxPresetCustom;
    uiText("km/h au limiteur : valeur théorique, selon les pneus. La puissance et la traînée limitent la vitesse "
           "réelle.",
           306, 615, 14, kSecondaryText);

    // 16. Cancel, reset, save, save and drive.
    const float bottom = rowLabelSize(
        {{196, "ANNULER"}, {203, "RÉINITIALISER"}, {231, "ENREGISTRER"}, {272, "PRENDRE LA ROUTE"}});
    if (button(Rect{306, 654, 196, 40}, "ANNULER", false, true, bottom)) {
        copy = activeBuild_;
        screen_ = tuningReturn_;
    }
    if (button(Rect{515, 654, 203, 40}, "RÉINITIALISER", false, true, bottom)) applyGearboxPreset(copy, 0);
    if (button(Rect{731, 654, 231, 40}, "ENREGISTRER", true, true, bottom)) saveTransmission();
    if (button(Rect{975, 654, 272, 40}, "PRENDRE LA ROUTE", true, true, bottom)) {
        deferred_.place([this] {
            if (saveTransmission()) startFreeDrive();
        });
    }
}

} // namespace korvane
