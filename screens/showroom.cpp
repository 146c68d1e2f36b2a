// The showroom: the whole catalogue or the player's own cars, six cards to a
// page with search, category filter and sort, the selected car large with
// its facts, and the buttons that add, use or remove a car.
#include "app/app.h"

#include "render/art_traffic.h"
#include "render/ui_tables.h"
#include "screens/showroom_list.h"
#include "screens/text_entry.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/primary_rows.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace korvane {

namespace {

constexpr Color kTopBand{9, 13, 19, 225};
constexpr Color kBottomBand{9, 13, 19, 242};
constexpr Color kSearchFill{35, 40, 49, 255};
constexpr Color kFactPanelFill{8, 10, 15, 242};
constexpr Color kEngineBoxFill{34, 39, 48, 255};
constexpr Color kDialogFill{18, 27, 39, 245};
constexpr Color kDialogOutline{5, 5, 8, 245};
constexpr Color kDialogHighlight{92, 93, 100, 180};
// Engine classes BASIC .. CONTREBANDE.
constexpr std::array<Color, kPartLevelCount> kLevelColours{{
    {173, 185, 198, 255}, {101, 216, 139, 255}, {92, 175, 255, 255},
    {196, 129, 255, 255}, {255, 192, 77, 255}, {255, 104, 117, 255},
}};

bool inside(Rect r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

std::string horsepower(double hp)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f HP", hp);
    return text;
}

bool enterPressed(const Input& in) { return in.keyPressed(Key::Enter) || in.keyPressed(Key::KeypadEnter); }

} // namespace

float App::fittedTextSize(const std::string& text, float largest, float smallest, float maxWidth, float fallback) const
{
    for (float size = largest; size >= smallest; size -= 1)
        if (uiTextWidth(text, size) <= maxWidth) return size;
    return fallback;
}

const std::vector<int>& App::showroomList()
{
    const ShowroomQuery query{showroom_.garage_view, showroom_.category_filter, showroom_.sort, showroom_.search};
    if (!showroomListBuilt_ || query != showroomListQuery_ || inventory_.cars != showroomListOwned_) {
        showroomList_ = buildShowroomList(query, inventory_.cars);
        showroomListQuery_ = query;
        showroomListOwned_ = inventory_.cars;
        showroomListBuilt_ = true;
    }
    return showroomList_;
}

void App::keepShowroomSelection()
{
    const ShowroomPosition kept = showroomUpkeep(showroomList(), ShowroomPosition{showroom_.page, showroom_.selected});
    showroom_.page = kept.page;
    showroom_.selected = kept.selected;
}

void App::switchShowroomView(bool garageView)
{
    showroom_.garage_view = garageView;
    showroom_.category_filter = -1;
    showroom_.search.clear();
    showroom_.search_focus = false;
    showroom_.pending_removal = -1;
    const std::vector<int>& list = showroomList();
    showroom_.page = 0;
    showroom_.selected = list.empty() ? -1 : list.front();
    statusLine_.clear();
}

const App::ShowroomPreview& App::showroomPreview(int index)
{
    // A car added, removed or made active, or the active build edited: the
    // files and figures behind the cards may have changed.
    if (previewsOwned_ != inventory_.cars || !(previewsActive_ == activeBuild_)) {
        showroomPreviews_.clear();
        ++showroomPreviewGeneration_;
        previewsOwned_ = inventory_.cars;
        previewsActive_ = activeBuild_;
    }
    if (const auto it = showroomPreviews_.find(index); it != showroomPreviews_.end()) return it->second;
    ShowroomPreview preview;
    // Shown in the model's factory colour until the player paints it.
    preview.build = inFactoryColour(previewBuildOf(index));
    preview.spec = deriveDrivetrain(preview.build);
    return showroomPreviews_.emplace(index, std::move(preview)).first->second;
}

void App::showroomUpdate()
{
    const Input& in = input();
    keepShowroomSelection();

    // 1. The removal question takes every key until it is answered.
    if (showroom_.pending_removal >= 0) {
        if (enterPressed(in)) removeCarFromGarage(showroom_.pending_removal);
        return;
    }

    // 2. The other view.
    if (in.keyPressed(Key::Tab) && !showroom_.search_focus) switchShowroomView(!showroom_.garage_view);

    // 3, 4. The search field.
    bool searchChanged = false;
    if (in.controlPressed(Key::F)) showroom_.search_focus = true;
    if (showroom_.search_focus) {
        if (in.controlPressed(Key::A) && !showroom_.search.empty()) {
            showroom_.search.clear();
            searchChanged = true;
        }
        const FieldEdit edit = editUtf8Field(showroom_.search, kShowroomSearchMaxBytes, in);
        if (edit.changed) searchChanged = true;
        if (edit.refused != 0) statusLine_.fail(refusedCharacterMessage(edit.refused));
        if (searchChanged) {
            const std::vector<int>& list = showroomList();
            showroom_.page = 0;
            showroom_.selected = list.empty() ? -1 : list.front();
        }
        if (enterPressed(in)) showroom_.search_focus = false;
        return;
    }

    // 5. Moving along the list, removal and the main action.
    const std::vector<int>& list = showroomList();
    if (list.empty()) return;
    int delta = 0;
    if (in.keyPressedOrRepeated(Key::PageUp)) delta = -kShowroomCardsPerPage;
    else if (in.keyPressedOrRepeated(Key::PageDown)) delta = kShowroomCardsPerPage;
    else if (in.keyPressedOrRepeated(Key::Right) || in.keyPressedOrRepeated(Key::Down)) delta = 1;
    else if (in.keyPressedOrRepeated(Key::Left) || in.keyPressedOrRepeated(Key::Up)) delta = -1;
    if (delta != 0) {
        const ShowroomPosition moved = showroomMove(list, ShowroomPosition{showroom_.page, showroom_.selected}, delta);
        showroom_.page = moved.page;
        showroom_.selected = moved.selected;
    }
    if (in.keyPressed(Key::Delete) && showroom_.garage_view && inventory_.owns(showroom_.selected))
        showroom_.pending_removal = showroom_.selected;
    else if (enterPressed(in))
        selectShowroomCar();
}

void App::showroomScene()
{
    const Input& in = input();
    const bool inputEnabled = sceneInputEnabled_;
    // The removal question is modal: the screen under it takes no clicks.
    if (showroom_.pending_removal >= 0) sceneInputEnabled_ = false;
    keepShowroomSelection();
    const bool garageView = showroom_.garage_view;
    const int ownedCount = int(inventory_.cars.size());
    char text[96];

    // 1. Bands over the backdrop.
    fillRect(Rect{0, 0, 1280, 112}, kTopBand);
    fillRect(Rect{0, 491, 1280, 229}, kBottomBand);

    // 2, 3. Title and the two views.
    uiText(std::string("VOITURES / ") + (garageView ? "MON GARAGE" : "SHOWROOM"), 38, 30, 24, kWhite);
    // Tab switches the view except while the search takes the keys.
    const std::string mine = showroom_.search_focus ? "MON GARAGE" : "MON GARAGE [TAB]";
    const std::string all = showroom_.search_focus ? "SHOWROOM" : "SHOWROOM [TAB]";
    const float tabs = rowLabelSize({{190, mine}, {190, all}});
    if (button(Rect{38, 70, 190, 32}, mine, garageView, true, tabs) && !garageView) switchShowroomView(true);
    if (button(Rect{242, 70, 190, 32}, all, !garageView, true, tabs) && garageView) switchShowroomView(false);

    // 4. Places taken.
    std::snprintf(text, sizeof text, "%i / 8 PLACES", ownedCount);
    uiText(text, 1081, 38, 20, ownedCount >= kShowroomGaragePlaces ? kOrange : kAccent);

    // 5. Search box; a press anywhere moves the focus in or out of it.
    const Rect searchBox{725, 27, 320, 35};
    if (pressOnLayout()) showroom_.search_focus = inside(searchBox, layoutPress_);
    textField(searchBox, showroom_.search, showroom_.search_focus ? "Rechercher..." : "Rechercher... (Ctrl+F)",
              Vec2{737, 38}, 15, showroom_.search_focus, kSearchFill, kWhite);

    // 6. Category filter: -1 (all) -> 0 -> ... -> 7 -> -1.
    int& filter = showroom_.category_filter;
    bool listReset = false;
    if (button(Rect{38, 500, 32, 29}, "<", false)) {
        filter = filter <= -1 ? kVehicleCategoryCount - 1 : filter - 1;
        listReset = true;
    }
    if (button(Rect{363, 500, 32, 29}, ">", false)) {
        filter = filter >= kVehicleCategoryCount - 1 ? -1 : filter + 1;
        listReset = true;
    }
    uiText(filter < 0 ? std::string("TOUTES CATÉGORIES") : std::string(categoryLabel(filter)), 82, 509, 14, kAccent);

    // 7. Sort.
    float sortSize = 20;
    for (int i = 0; i < kShowroomSortCount; ++i)
        sortSize = std::min(sortSize, buttonLabelSize(std::string(showroomSortLabel(i)), 162));
    for (int i = 0; i < kShowroomSortCount; ++i) {
        if (button(Rect{426.0f + 174.0f * i, 500, 162, 29}, std::string(showroomSortLabel(i)), showroom_.sort == i,
                   true, sortSize)) {
            showroom_.sort = i;
            listReset = true;
        }
    }
    if (listReset) {
        showroom_.page = 0;
        showroom_.selected = -1;
        keepShowroomSelection();
    }

    // 8. The wheel over the card strip moves the selection.
    const std::vector<int>& list = showroomList();
    if (sceneInputEnabled_ && in.wheelSteps() != 0 && inside(Rect{0, 534, 1280, 115}, layoutMouse_)) {
        const int steps = int(std::lround(in.wheelSteps()));
        const ShowroomPosition moved = showroomMove(list, ShowroomPosition{showroom_.page, showroom_.selected}, -steps);
        showroom_.page = moved.page;
        showroom_.selected = moved.selected;
    }

    // 9. Pages.
    const int pages = showroomPageCount(list.size());
    const auto showPage = [&](int page) {
        showroom_.page = page;
        if (!list.empty()) showroom_.selected = list[std::size_t(page * kShowroomCardsPerPage)];
    };
    if (button(Rect{4, 565, 26, 58}, "<", false, showroom_.page >= 1)) showPage(showroom_.page - 1);
    if (button(Rect{1250, 565, 26, 58}, ">", false, showroom_.page + 1 < pages)) showPage(showroom_.page + 1);

    // 10. The page's cards (copied: a click below may rebuild the list).
    std::vector<int> cards;
    for (int k = 0; k < kShowroomCardsPerPage; ++k) {
        const std::size_t at = std::size_t(showroom_.page * kShowroomCardsPerPage + k);
        if (at < list.size()) cards.push_back(list[at]);
    }
    drawShowroomCards(cards);

    // 11. Position in the list.
    const int position = showroomPositionOf(showroomList(), showroom_.selected);
    std::snprintf(text, sizeof text, "%i / %i", position + 1, int(showroomList().size()));
    uiText(text, 1100, 510, 16, kSecondaryText);

    // 12. The main action, for a car the list shows.
    const int selected = position >= 0 ? showroom_.selected : -1;
    const bool selectedOwned = selected >= 0 && inventory_.owns(selected);
    const ShowroomMainButton mainButton = showroomMainButton(garageView, selected, selectedOwned, ownedCount);
    const float bottom = rowLabelSize({{365, mainButton.label}, {225, "RETIRER [SUPPR]"}, {175, "RETOUR"}});
    if (button(Rect{880, 668, 365, 36}, std::string(mainButton.label), true, mainButton.enabled, bottom))
        selectShowroomCar();

    // 13. Removal and the way back.
    if (button(Rect{635, 668, 225, 36}, "RETIRER [SUPPR]", false, garageView && selectedOwned, bottom))
        showroom_.pending_removal = selected;
    if (button(Rect{440, 668, 175, 36}, "RETOUR", false, true, bottom)) screen_ = showroomReturn_;

    // 14.
    uiText("FLÈCHES / MOLETTE : CHOISIR", 38, 684, 13, kSecondaryText);

    // 15, 16. Nothing to show, or the selected car in detail.
    if (selected < 0) {
        // A dark panel keeps the words off the street lamps of the backdrop.
        const Rect panel{40, 228, 760, 104};
        drawPanel(panel, kCalmGround);
        TextContainer inPanel(*this, panel);
        uiText("AUCUNE VOITURE SÉLECTIONNÉE", 60, 250, 28, kSecondaryText);
        const bool emptyGarage = garageView && inventory_.cars.empty();
        uiText(emptyGarage ? "Garage vide. Ouvrez le showroom pour ajouter une voiture."
                           : "Modifiez la recherche ou la catégorie.",
               60, 298, 19, kSecondaryText);
    } else {
        drawShowroomDetail(selected);
    }

    // 17. Status line.
    if (!statusLine_.empty()) {
        fitLine(statusLine_.text(), 38, 476, 850, 14, 10, statusToneColour(statusLine_.tone(), kWhite));
    }

    // 18. The removal question, the one layer taking clicks.
    sceneInputEnabled_ = inputEnabled;
    if (showroom_.pending_removal >= 0) drawShowroomRemoval();
}

namespace {

constexpr float kCardStripX = 38;
constexpr float kCardStripY = 538;
constexpr float kCardW = 192;
constexpr float kCardH = 108;
constexpr float kCardStep = 202;

float cardX(std::size_t k) { return kCardStripX + kCardStep * float(k); }

} // namespace

void App::drawCardFaces(const std::vector<int>& cards)
{
    const int active = catalogueIndexOf(activeBuild_);
    // Each card whole before the next (fill, car, words): nothing of one
    // card is drawn over its neighbour.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const int index = cards[k];
        const float x = cardX(k);
        const Rect card{x, kCardStripY, kCardW, kCardH};
        const bool selected = index == showroom_.selected;
        fillRect(card, selected ? kCardFillSelected : kCardFill);
        if (selected) {
            outlineRect(card, 3, kWhite);
            fillTriangle(Vec2{card.x, 538}, Vec2{card.x, 556}, Vec2{card.x + 24, 538}, kAccent);
        } else {
            outlineRect(card, 1, kCardOutline);
        }
        const ShowroomPreview& preview = showroomPreview(index);
        const VehicleBuild& b = preview.build;
        const DrivetrainSpec& s = preview.spec;
        drawCar(b.car, b.rim, x + 26, 562, 0.64f, 0.0, true, s.tyre_index, s.body_drop_px, s.exhaust_index, -1.0, &b,
                nullptr, true, true);
        TextContainer inCard(*this, card);
        fitLine(std::string(vehicleRecord(index).name), x + 8, 545, 176, 14, 9, kWhite);
        // Power with the build's boost, as the customization screen shows it.
        uiText(horsepower(s.peak_hp_boost), x + 8, 626, 12, kAccent);
        if (inventory_.owns(index))
            fitLine(index == active ? "ACTIVE" : "GARAGE", x + 133, 626, 52, 10, 8,
                    index == active ? kOrange : kSecondaryText);
    }
}

void App::drawShowroomCards(const std::vector<int>& cards)
{
    // Each card is an opaque picture that changes only with the page, the
    // selection, the garage or a build: drawn once, then copied every frame
    // in one batch. The previews come first: reading them may say that a
    // car file is damaged, and it renews the generation the key holds.
    for (const int index : cards) showroomPreview(index);
    std::vector<int> key{showroom_.selected, catalogueIndexOf(activeBuild_), showroomPreviewGeneration_};
    key.insert(key.end(), cards.begin(), cards.end());
    key.push_back(-1);
    key.insert(key.end(), inventory_.cars.begin(), inventory_.cars.end());
    const Rect strip{kCardStripX, kCardStripY, cardX(kShowroomCardsPerPage - 1) + kCardW - kCardStripX, kCardH};
    if (refreshLayer(showroomCards_, strip, std::move(key), kCardFill, [&] { drawCardFaces(cards); })) {
        for (std::size_t k = 0; k < cards.size(); ++k) drawLayer(showroomCards_, Rect{cardX(k), kCardStripY, kCardW, kCardH});
    }
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (cards[k] == showroom_.selected) fillRect(Rect{cardX(k), 644, 192, 3}, kAccent);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (takePress(Rect{cardX(k), kCardStripY, kCardW, kCardH})) {
            showroom_.selected = cards[k];
            showroom_.search_focus = false;
            playSound(37, 0.4);
        }
    }
}

void App::drawShowroomDetail(int index)
{
    const VehicleRecord& row = vehicleRecord(index);
    const ShowroomPreview& preview = showroomPreview(index);
    const DrivetrainSpec& s = preview.spec;
    char text[64];

    // The watermark and the car over the backdrop, kept as one picture: only
    // the backdrop lies under them (the bands and the panel are clear of it).
    // Down to y 476: the shadow reaches 2.25 × scale below the box's floor.
    const Rect region{44, 130, 856, 346};
    const auto paint = [&](bool backdrop) {
        if (backdrop) drawSprite(menuBackdropSprite(activeBuild_.content_source), windowInLayout_, kWhite, 0);
        uiText(showroom_.garage_view ? "GARAGE" : "SHOWROOM", 44, 130, 104, withAlpha(kAccent, 0.13f));
        drawCarFitted(preview.build, s, CarBox{475, 465, 842, 300, 4.4f});
    };
    const std::vector<int> key{index,
                               showroomPreviewGeneration_,
                               showroom_.garage_view,
                               activeBuild_.content_source,
                               int(std::lround(windowInLayout_.x * 16)),
                               int(std::lround(windowInLayout_.y * 16)),
                               int(std::lround(windowInLayout_.width * 16)),
                               int(std::lround(windowInLayout_.height * 16))};
    if (refreshLayer(showroomDetail_, region, key, kDarkInk, [&] { paint(true); })) drawLayer(showroomDetail_, region);
    else paint(false);

    // Fact panel: its fills first, then its words, in two batches.
    fillRect(Rect{956, 84, 292, 403}, kFactPanelFill);
    fillRect(Rect{956, 84, 292, 4}, kAccent);
    fillRect(Rect{973, 207, 257, 26}, kEngineBoxFill);
    drawLine(Vec2{973, 370}, Vec2{1230, 370}, 1, kSeparator);
    // The words of the panel stay inside it: 973 to 1230.
    TextContainer inPanel(*this, Rect{956, 84, 292, 403});
    constexpr float kPanelTextW = 257;
    const auto [first, second] = splitShowroomName(
        row.name, [&](std::string_view line) { return uiTextWidth(std::string(line), 19) <= kPanelTextW; });
    if (second.empty()) {
        fitLine(first, 973, 110, kPanelTextW, 19, 12, kWhite);
    } else {
        fitLine(first, 973, 103, kPanelTextW, 19, 12, kWhite);
        fitLine(second, 973, 129, kPanelTextW, 18, 12, kWhite);
    }
    uiText(std::string(contentSourceLabel(primaryRowOf(index))), 973, 160, 12, kSecondaryText);
    uiText(std::string(categoryLabel(row.category)), 973, 183, 13, kAccent);

    // The engine's class: the fitted engine, else the car's own.
    const PartRecord* engine = partById(preview.build.partIn(PartSlot::Engine));
    const PartRecord* classed = engine ? engine : partById(row.origin_engine_id);
    const int level = classed ? std::clamp(partLevel(*classed), 0, kPartLevelCount - 1) : 0;
    uiText("MOTEUR", 981, 215, 12, kSecondaryText);
    uiText(std::string(levelName(level)), 1091, 214, 13, kLevelColours[std::size_t(level)]);

    const char* drive = s.drive_layout == 0 ? "FWD" : s.drive_layout == 1 ? "RWD" : "AWD";
    std::snprintf(text, sizeof text, "%.0f kg", s.mass_kg);
    const std::string weight = text;
    std::snprintf(text, sizeof text, "%.0f RPM", s.redline_rpm);
    const std::array<std::pair<const char*, std::string>, 4> facts{{
        {"PUISSANCE", horsepower(s.peak_hp_boost)},
        {"POIDS", weight},
        {"TRANSMISSION", drive},
        {"RÉGIME MAX", text},
    }};
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const float y = 249.0f + 30.0f * float(i);
        uiText(facts[i].first, 973, y, 13, kSecondaryText);
        uiText(facts[i].second, 1230 - uiTextWidth(facts[i].second, 16), y - 2, 16, kWhite);
    }
    uiText("MOTEUR ÉQUIPÉ", 973, 384, 12, kSecondaryText);
    const std::string engineName = engine ? std::string(engine->name) : std::string("Moteur d'origine");
    fitLine(engineName, 973, 407, 255, 15, 9, kWhite);
    if (inventory_.owns(index)) {
        const bool active = index == catalogueIndexOf(activeBuild_);
        uiText(active ? "VOITURE ACTIVE" : "DANS VOTRE GARAGE", 973, 455, 12, kAccent);
    } else {
        uiText("DISPONIBLE AU SHOWROOM", 973, 455, 12, kOrange);
    }
}

void App::drawShowroomRemoval()
{
    const int index = showroom_.pending_removal;
    fillRect(Rect{0, 0, 1280, 720}, withAlpha(kBlack, 0.72f));
    const Rect box{285, 230, 710, 260};
    fillRect(box, kDialogFill);
    outlineRect(box, 2, kDialogOutline);
    drawLine(Vec2{287, 232}, Vec2{993, 232}, 1, kDialogHighlight);
    TextContainer inBox(*this, box);
    uiText("RETIRER CETTE VOITURE ?", 315, 256, 26, kOrange);
    fitLine(std::string(vehicleRecord(index).name), 315, 300, 650, 22, 14, kWhite);
    uiText("Sa place sera libérée. Sa préparation reste archivée.", 315, 344, 18, kSecondaryText);
    const float size = rowLabelSize({{300, "ANNULER"}, {320, "RETIRER"}});
    if (button(Rect{315, 409, 300, 48}, "ANNULER", false, true, size)) showroom_.pending_removal = -1;
    if (button(Rect{642, 409, 320, 48}, "RETIRER", true, true, size)) removeCarFromGarage(index);
}

} // namespace korvane
