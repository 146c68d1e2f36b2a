// The suspension screen and its reduced form, the posture screen: ride
// height, springs, damping, weight balance and wheelie behaviour, edited on
// one copy of the active build that only the save buttons adopt.
#include "app/app.h"

#include "render/sprite_tables.h"
#include "screens/tuning_model.h"
#include "vehicle/tuning.h"
#include "vehicle/wheel_geometry.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace korvane {

namespace {

// Fill of the posture screen's panels.
constexpr Color kPostureBox{10, 13, 19, 240};

// One double formatted into a 64-byte buffer; snprintf truncates longer output.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Half-open test: points on the right or bottom edge are outside.
bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

} // namespace

void App::openSuspension()
{
    // Both screens return here on cancel. Edits go to suspensionCopy_ until a save adopts them.
    tuningReturn_ = screen_;
    suspensionCopy_ = activeBuild_;
    statusLine_.clear();
    screen_ = Screen::Suspension;
}

void App::openPosture()
{
    // Same setup as openSuspension; both screens share suspensionCopy_ and saveSuspension.
    tuningReturn_ = screen_;
    suspensionCopy_ = activeBuild_;
    statusLine_.clear();
    screen_ = Screen::Posture;
}

bool App::saveSuspension()
{
    // The copy is validated, then becomes the active build before the write. A failed write still
    // leaves it adopted, but returns false so save-and-drive stops.
    validateSuspension(suspensionCopy_);
    activeBuild_ = suspensionCopy_;
    if (!saveActiveCar()) return false;
    statusLine_.succeed("Suspension enregistrée.");
    return true;
}

void App::suspensionRow(int row, const std::string& label, double& value, double min, double max, double step,
                        const std::string& valueText, double shownStep)
{
    // Rows sit 86 px apart from y = 143; row 3 is at 401.
    const float y = 143.0f + 86.0f * row;
    fitLine(label, 754, y, 275, 18, 13, kSecondaryText);
    fitLine(valueText, 1037, y, 200, 18, 13, kAccent);
    // Buttons move by step, while the slider snaps to shownStep so the stored value matches what
    // is shown. Ride height, for example, steps 5 mm by button and 1 mm by slider.
    if (button(Rect{754, y + 30, 33, 30}, "-", false)) value = stepDown(value, step, min);
    if (slider(Rect{802, y + 40, 374, 10}, value, min, max)) value = snapToShown(value, shownStep, min, max);
    if (button(Rect{1190, y + 30, 33, 30}, "+", false)) value = stepUp(value, step, max);
}

void App::postureRow(int row, const std::string& label, double& value, double min, double max, double step,
                     const std::string& valueText, double shownStep)
{
    // Rows sit 72 px apart from y = 132.
    const float y = 132.0f + 72.0f * row;
    pixelText(label, 54, y, 16, kWhite);
    uiText(valueText, 365, y, 16, kAccent);
    if (button(Rect{54, y + 28, 29, 25}, "-", false)) value = stepDown(value, step, min);
    if (button(Rect{433, y + 28, 29, 25}, "+", false)) value = stepUp(value, step, max);
    // Same rules as suspensionRow, with the slider handled after both buttons.
    if (slider(Rect{96, y + 37, 322, 9}, value, min, max)) value = snapToShown(value, shownStep, min, max);
}

void App::suspensionScene()
{
    // Every control writes straight into the copy, never into activeBuild_.
    VehicleBuild& copy = suspensionCopy_;

    // 1, 2. Backdrop and the copy's car, standing at the height being edited.
    const DrivetrainSpec spec = deriveDrivetrain(copy);
    // The drivetrain is derived from the copy every frame, so the car, the shares and the masses
    // reflect unsaved edits.
    drawTuningBackground(copy, spec, Vec2{150, 245}, 2.5f, kTransparent);

    // 3. Header.
    drawPanel(Rect{34, 18, 1212, 81}, kPanelFill);
    // Each emplace replaces the previous panel's container; reset before the bottom buttons leaves
    // them outside any panel.
    std::optional<TextContainer> inPanel(std::in_place, *this, Rect{34, 18, 1212, 81});
    uiText("RÉGLAGES SUSPENSION", 57, 34, 28, kAccent);
    fitLine("Hauteur, ressorts, amortissement et équilibre de la voiture", 57, 72, 960, 16, 12, kSecondaryText);
    // Leaves without saving; the next open copies activeBuild_ afresh.
    if (button(Rect{1040, 35, 180, 43}, "RETOUR", false)) screen_ = tuningReturn_;

    // 4. The four settings.
    const double front = spec.front_weight_share;
    drawPanel(Rect{734, 120, 510, 491}, kPanelFill);
    inPanel.emplace(*this, Rect{734, 120, 510, 491});
    suspensionRow(0, "HAUTEUR (ajustement)", copy.ride_height_mm, kRideHeightMinMm, kRideHeightMaxMm, 5,
                  format("%+.0f mm", copy.ride_height_mm), 1);
    suspensionRow(1, "RIGIDITÉ DES RESSORTS", copy.spring_stiffness, kSpringStiffnessMin, kSpringStiffnessMax, 0.1,
                  format("×%.2f", copy.spring_stiffness), 0.01);
    suspensionRow(2, "AMORTISSEMENT", copy.damping_ratio, kDampingRatioMin, kDampingRatioMax, 0.05,
                  format("%.2f", copy.damping_ratio), 0.01);
    char balance[48];
    // For example, a share of 0.55 shows "55 / 45 %".
    std::snprintf(balance, sizeof balance, "%.0f / %.0f %%", front * 100.0, (1.0 - front) * 100.0);
    // The shares show whole percents: the bias moves by hundredths.
    suspensionRow(3, "MASSE AVANT / ARRIÈRE", copy.front_bias, kFrontBiasMin, kFrontBiasMax, 0.01, balance, 0.01);

    // 5. Where 50/50 lies for this drive layout.
    const double even = balancedFrontBias(effectiveDrive(copy));
    const float markerX = balanceMarkerX(even);
    drawLine(Vec2{markerX, 435}, Vec2{markerX, 456}, 1, kValueAmber);
    uiText("ARRIÈRE", 802, 422, 11, kSecondaryText);
    uiText("AVANT", 1138, 422, 11, kSecondaryText);
    // The third argument is true while the derived share is within 0.005 of one half.
    if (button(Rect{markerX - 71, 465, 142, 22}, "50/50", std::abs(front - 0.5) < 0.005)) copy.front_bias = even;

    // 6. What the wheelie setting does with this car.
    uiText("Cabrage réglé par Wheelie / Balanced", 754, 508, 18, kAccent);
    fitLine(spec.wheelie_bar ? "Wheelie bar équipée : appui arrière contre le cabrage."
                             : "Un wheelie exige assez de couple et d'adhérence.",
            754, 553, 470, 14, 11, kSecondaryText);
    char masses[64];
    std::snprintf(masses, sizeof masses, "Avant %.0f kg / Arrière %.0f kg", spec.mass_kg * front,
                  spec.mass_kg * (1.0 - front));
    uiText(masses, 754, 576, 14, kSecondaryText);

    // 7. Wheelie gauge: 0 full wheelie, 1 full stability.
    drawPanel(Rect{34, 424, 674, 85}, kPanelFill);
    inPanel.emplace(*this, Rect{34, 424, 674, 85});
    pixelText("WHEELIE", 54, 434, 17, kWhite);
    pixelText("BALANCED", 529, 434, 17, kWhite);
    // The gauge follows a drag that began on it; the press that opened this
    // screen, still held, never sets it.
    const Rect gauge{54, 456, 634, 42};
    // wheelieTuneAt turns the drag's x into the tune value.
    if (Vec2 at; dragFrom(gauge, at) && inside(gauge, at)) copy.wheelie_tune = wheelieTuneAt(at.x);
    // The WHEELIE and BALANCED labels act as shortcuts to 0 and 1; the else-if takes at most one
    // of them per frame.
    if (takePress(Rect{54, 430, 155, 25}))
        copy.wheelie_tune = 0.0;
    else if (takePress(Rect{529, 430, 159, 25}))
        copy.wheelie_tune = 1.0;
    // Handle x is 54 + 634 × tune; for example, tune 0.5 puts it at 371. The brighter fill covers
    // the part left of it.
    const float handle = 54.0f + 634.0f * float(copy.wheelie_tune);
    fillRect(Rect{54, 466, 634, 22}, Color{21, 80, 140, 255});
    fillRect(Rect{54, 466, handle - 54, 22}, Color{44, 133, 222, 255});
    fillRect(Rect{handle - 10, 459, 20, 36}, Color{210, 215, 219, 255});
    fillRect(Rect{handle - 10, 459, 20, 5}, kWhite);
    uiText("Cabrage", 54, 496, 10, kSecondaryText);
    uiText("Stabilité au départ", 548, 496, 10, kSecondaryText);

    // 8. Presets.
    drawPanel(Rect{34, 519, 674, 92}, kPanelFill);
    inPanel.emplace(*this, Rect{34, 519, 674, 92});
    uiText("PRÉRÉGLAGES", 53, 535, 16, kSecondaryText);
    const Rect presets[kSuspensionPresetCount] = {
        {53, 562, 153, 33}, {214, 562, 153, 33}, {375, 562, 153, 33}, {536, 562, 151, 33}};
    float presetSize = 20;
    // presetSize starts at 20 and drops to the smallest size that fits any label, so all four
    // presets share one size.
    for (int i = 0; i < kSuspensionPresetCount; ++i)
        presetSize = std::min(presetSize, buttonLabelSize(std::string(suspensionPresetLabel(i)), presets[i].width));
    for (int i = 0; i < kSuspensionPresetCount; ++i)
        if (button(presets[i], std::string(suspensionPresetLabel(i)), false, true, presetSize))
            applySuspensionPreset(copy, i);

    // 9. Cancel, save, save and drive.
    inPanel.reset();
    const float bottom =
        rowLabelSize({{244, "ANNULER"}, {288, "ENREGISTRER"}, {447, "ENREGISTRER ET PRENDRE LA ROUTE"}});
    if (button(Rect{34, 644, 244, 46}, "ANNULER", false, true, bottom)) screen_ = tuningReturn_;
    if (button(Rect{489, 644, 288, 46}, "ENREGISTRER", true, true, bottom)) saveSuspension();
    if (button(Rect{797, 644, 447, 46}, "ENREGISTRER ET PRENDRE LA ROUTE", true, true, bottom)) {
        // Saving and driving run through deferred_. Free drive starts only when the write
        // succeeded.
        deferred_.place([this] {
            if (saveSuspension()) startFreeDrive();
        });
    }

    // 10.
    if (!statusLine_.empty())
        fitLine(statusLine_.text(), 57, 619, 1170, 16, 11, statusToneColour(statusLine_.tone(), kWhite));
}

void App::postureScene()
{
    VehicleBuild& copy = suspensionCopy_;

    // 1. The garage bay with the copy standing at the height being edited.
    const DrivetrainSpec spec = deriveDrivetrain(copy);
    // Large faint screen title behind the bay.
    uiText("POSTURE", 48, 125, 92, Color{255, 255, 255, 43});
    // The preview uses the copy, so unsaved height changes show.
    drawCarFitted(copy, spec, CarBox{840, 551, 790, 330, 4.7f});

    // 2, 3. Where the player is, and the three rows.
    pixelText("STYLE / CARROSSERIE / POSTURE", 42, 32, 20, kWhite);
    // Only height, springs and damping are editable here. Balance, wheelie and presets belong to
    // the suspension screen.
    fillRect(Rect{38, 110, 443, 247}, kPostureBox);
    postureRow(0, "HAUTEUR", copy.ride_height_mm, kRideHeightMinMm, kRideHeightMaxMm, 5,
               format("%+.0f mm", copy.ride_height_mm), 1);
    postureRow(1, "RESSORTS", copy.spring_stiffness, kSpringStiffnessMin, kSpringStiffnessMax, 0.1,
               format("×%.2f", copy.spring_stiffness), 0.01);
    postureRow(2, "AMORTISSEMENT", copy.damping_ratio, kDampingRatioMin, kDampingRatioMax, 0.05,
               format("%.2f", copy.damping_ratio), 0.01);

    // 4.
    fillRect(Rect{38, 484, 400, 91}, kPostureBox);
    pixelText("POSTURE ET SUSPENSION", 54, 500, 18, kWhite);
    uiText("Hauteur, rigidité et amortissement de la voiture.", 54, 535, 14, kSecondaryText);

    // 5, 6. Cancel, or save and go back; a failed write leaves its message
    // in the status line the return screen shows.
    const float postureSize = rowLabelSize({{182, "ANNULER"}, {202, "ENREGISTRER"}});
    if (button(Rect{38, 649, 182, 39}, "ANNULER", false, true, postureSize)) screen_ = tuningReturn_;
    if (button(Rect{236, 649, 202, 39}, "ENREGISTRER", true, true, postureSize)) {
        saveSuspension();
        screen_ = tuningReturn_;
    }
    uiText("ÉCHAP : ANNULER", 480, 664, 13, kSecondaryText);
}

} // namespace korvane
