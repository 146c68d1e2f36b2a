// The saved-configurations screen: named builds as pages of six cards, the
// name field, and saving, updating and loading them.
#include "app/app.h"

#include "render/sprite_tables.h"
#include "screens/french_count.h"
#include "screens/text_entry.h"
#include "screens/tuning_model.h"
#include "storage/build_file.h"
#include "vehicle/model_names.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace korvane {

namespace {


bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

int pageCount(std::size_t count)
{
    return std::max(1, int((count + kSavedConfigurationsPerPage - 1) / kSavedConfigurationsPerPage));
}

std::string engineName(const VehicleBuild& build)
{
    const int id = build.partIn(PartSlot::Engine);
    const PartRecord* row = id != 0 ? partById(id) : nullptr;
    return row ? std::string(row->name) : std::string("Moteur stock");
}

} // namespace

std::string configurationNumberLabel(int number) { return "N° " + std::to_string(number); }

void App::savedConfigurationsUpdate()
{
    SavedConfigurationsState& s = savedConfigurations_;
    const Input& in = input();
    // Control + F opens the name field from the keyboard, as it opens the
    // showroom's search.
    if (!s.name_entry && in.controlPressed(Key::F)) {
        s.name_entry = true;
        return;
    }
    if (s.name_entry) {
        if (in.controlPressed(Key::A)) s.name.clear();
        const FieldEdit edit = editUtf8Field(s.name, kMaxConfigurationNameBytes, in);
        if (edit.refused != 0) statusLine_.fail(refusedCharacterMessage(edit.refused));
        if (in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter)) saveConfiguration(false);
        return;
    }
    // Once the arrows (or a pad) show the focus, Enter presses what it is
    // on; before, Enter loads the configuration chosen with the mouse.
    if ((in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter)) && s.selected != 0 && !focus_.visible) {
        loadConfiguration();
        return;
    }
    if (in.keyPressed(Key::PageDown)) ++s.page;
    if (in.keyPressed(Key::PageUp)) --s.page;
}

void App::savedConfigurationsScene()
{
    SavedConfigurationsState& s = savedConfigurations_;

    // 1, 2. Panel and titles.
    fillRect(Rect{35, 32, 1210, 650}, Color{16, 22, 29, 250});
    outlineRect(Rect{35, 32, 1210, 650}, 2, Color{5, 5, 8, 245});
    drawLine(Vec2{37, 34}, Vec2{1243, 34}, 1, Color{92, 93, 100, 180});
    TextContainer inPanel(*this, Rect{35, 32, 1210, 650});
    uiText("CONFIGURATIONS ENREGISTRÉES", 68, 56, 31, kAccent);
    fitLine("Préparations nommées. Charger une voiture absente nécessite une place libre dans le garage.", 68, 96, 1140,
            17, 12, kSecondaryText);

    // 5. The page of cards. They come before the name field and its button
    // so the focus, when it first shows, lands on the chosen card.
    const int pages = pageCount(s.list.size());
    s.page = std::clamp(s.page, 0, pages - 1);
    readSavedConfigurationPage();
    const std::size_t first = std::size_t(s.page) * kSavedConfigurationsPerPage;
    for (int i = 0; i < kSavedConfigurationsPerPage && first + i < s.list.size(); ++i) {
        const SavedConfiguration& c = s.list[first + i];
        const float x = i % 2 == 0 ? 68.0f : 650.0f;
        const float y = 207.0f + 106.0f * float(i / 2);
        const Rect card{x, y, 559, 91};
        const bool selected = c.number == s.selected;
        fillRect(card, selected ? Color{47, 73, 68, 255} : Color{32, 42, 51, 255});
        outlineRect(card, 1, selected ? kAccent : kSecondaryText);
        const DrivetrainSpec spec = deriveDrivetrain(c.build);
        // The composed car on the right of its card, wheels near the bottom edge.
        const CarPlacement car =
            fitCarInBox(wheelGeometry(c.build.content_source, c.build.car),
                        bodyBorderInCar(bodySprite(c.build.content_source, c.build.car)), spec.body_drop_px,
                        CarBox{x + 480, y + 84, 140, 70, 0.8f});
        drawCar(c.build.car, c.build.rim, car.x, car.y, car.scale, 0.0, false, spec.tyre_index, spec.body_drop_px,
                spec.exhaust_index, -1.0, &c.build, nullptr, true, true);
        // The words keep left of the car drawn on the card's right.
        TextContainer inCard(*this, card);
        // Its number first, so configurations of the same name stay apart.
        const std::string number = configurationNumberLabel(c.number);
        uiText(number, x + 16, y + 10, 21, kAccent);
        const float nameX = x + 16 + uiTextWidth(number, 21) + 12;
        const std::string name =
            c.build.saved_name.empty() ? "Voiture " + std::to_string(c.number) : c.build.saved_name;
        const float nameWidth = x + 400 - nameX;
        const float nameSize = fitText(name, nameWidth, 21, TextBoxStyle{21, 15, kWhite}).size;
        fitLine(name, nameX, y + 10 + (21 - nameSize) / 2, nameWidth, nameSize, nameSize, kWhite);
        fitLine(std::string(modelName(c.build.car, c.build.content_source)), x + 16, y + 38, 390, 16, 12,
                kSecondaryText);
        // The power shown is the peak with boost and without nitrous, the
        // figure the car's own readouts call its power.
        char figures[160];
        std::snprintf(figures, sizeof figures, "%.0f HP | %s | %s", spec.peak_hp_boost,
                      frenchCount(c.build.gear_count, "rapport", "rapports").c_str(), engineName(c.build).c_str());
        // A file that could not be read says why instead of figures it has not got.
        if (c.problem.empty()) fitLine(figures, x + 16, y + 63, 390, 13, 11, kAccent);
        else fitLine(c.problem, x + 16, y + 63, 390, 13, 11, kOrange);
        // The arrows choose a card as a click does; Enter on it loads it.
        const bool focused = sceneInputEnabled_ && focusItem(card, selected);
        if (focused) outlineRect(Rect{x - 4, y - 4, 559 + 8, 91 + 8}, 2, kAccent);
        const bool clicked = takePress(card);
        if ((clicked || focused) && s.selected != c.number) {
            s.selected = c.number;
            s.name = cutUtf8(c.build.saved_name, kMaxConfigurationNameBytes);
            s.name_entry = false;
        }
        if (focused && focus_.activate) {
            loadConfiguration();
            if (screen_ != Screen::SavedConfigurations) return;
        }
    }

    // 3. The name field; any press elsewhere ends the entry. Enter on its
    // focus (a pad's A) opens it too.
    const Rect field{68, 132, 730, 47};
    if (pressOnLayout()) s.name_entry = inside(field, layoutPress_);
    const bool fieldFocused = sceneInputEnabled_ && focusItem(field, false);
    if (fieldFocused && focus_.activate) s.name_entry = true;
    // Control + F is named while it would open the field.
    textField(field, s.name, s.name_entry ? "Nom de la voiture..." : "Nom de la voiture... (Ctrl+F)", Vec2{82, 146},
              19, s.name_entry, Color{43, 43, 49, 255}, kWhite);
    if (fieldFocused) outlineRect(Rect{field.x - 4, field.y - 4, field.width + 8, field.height + 8}, 2, kAccent);

    // 4.
    if (button(Rect{824, 132, 385, 47}, "ENREGISTRER UNE NOUVELLE", true)) saveConfiguration(false);

    // 6.
    if (s.list.empty())
        fitLine("Aucune voiture enregistrée. Donnez un nom à votre première configuration.", 92, 307, 1100, 22, 15,
                kSecondaryText);

    // 7. Pages.
    if (button(Rect{68, 543, 43, 31}, "<", false, s.page >= 1)) --s.page;
    if (button(Rect{450, 543, 43, 31}, ">", false, s.page + 1 < pages)) ++s.page;
    char counter[64];
    std::snprintf(counter, sizeof counter, "%i / %i  |  %s", s.page + 1, pages,
                  frenchCount(int(s.list.size()), "voiture", "voitures").c_str());
    uiText(counter, 132, 552, 16, kSecondaryText);

    // 8.
    const bool chosen = s.selected != 0;
    const float size = rowLabelSize({{305, "CHARGER"}, {305, "METTRE À JOUR"}, {305, "RETOUR"}});
    if (button(Rect{68, 596, 305, 48}, "CHARGER", true, chosen, size)) loadConfiguration();
    if (button(Rect{392, 596, 305, 48}, "METTRE À JOUR", false, chosen, size)) saveConfiguration(true);
    if (button(Rect{904, 596, 305, 48}, "RETOUR", false, true, size)) screen_ = savedConfigurationsReturn_;

    // 9.
    if (!statusLine_.empty())
        fitLine(statusLine_.text(), 68, 658, 1140, 16, 11, statusToneColour(statusLine_.tone(), kWhite));
}

} // namespace korvane
