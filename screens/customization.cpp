// The customization screen on screen: backdrop and header, the search field
// and tool row, the group tabs and cards or the six-card picker, the live
// preview of the car with the highlighted choice fitted, and the statistics
// panel that follows it.
#include "app/app.h"

#include "render/compositor.h"
#include "render/item_support.h"
#include "render/sprite_tables.h"
#include "render/ui_tables.h"
#include "screens/car_fit.h"
#include "sim/effects.h"
#include "screens/french_count.h"
#include "screens/text_entry.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvane {

namespace {

constexpr Color kBackdropTint{118, 122, 133, 255};
constexpr float kBackdropVeil = 0.45f;
constexpr Color kHeaderBand{9, 13, 19, 230};
constexpr Color kLowerBand{9, 13, 19, 242};
constexpr Color kFieldFill{35, 40, 49, 255};
constexpr Color kStatisticsFill{8, 10, 15, 242};
constexpr Color kStatusFill{10, 15, 23, 255};
constexpr Color kHalfWhite{255, 255, 255, 128};

constexpr const char* kAxleLabels[] = {"AV + AR", "AVANT", "ARRIÈRE"};

constexpr float kCardY = 538;
constexpr float kCardW = 192;
constexpr float kCardH = 108;
// Inside a card: the picture 64 units high, then the name and the origin.
constexpr float kCardIconY = 543;
constexpr float kCardIconH = 64;
constexpr float kCardNameY = 609;
constexpr float kCardSourceY = 629;
constexpr float kCardStep = 202;
constexpr float kLeft = 38;

// The preview box: 842 x 270, bottom centre (475, 463), at most 4.4x.
constexpr float kPreviewW = 842;
constexpr float kPreviewH = 270;
constexpr float kPreviewCentreX = 475;
constexpr float kPreviewBottom = 463;
constexpr float kPreviewMaxScale = 4.4f;


CosmeticIconGroup iconGroupOfSlot(int slot)
{
    switch (static_cast<CosmeticSlot>(slot)) {
    case CosmeticSlot::Paint: return CosmeticIconGroup::Paint;
    case CosmeticSlot::Livery: return CosmeticIconGroup::Livery;
    case CosmeticSlot::Wing: return CosmeticIconGroup::Wing;
    case CosmeticSlot::Brakes: return CosmeticIconGroup::Brake;
    case CosmeticSlot::FrontAccessory: return CosmeticIconGroup::FrontAccessory;
    case CosmeticSlot::LugNuts: return CosmeticIconGroup::LugNut;
    case CosmeticSlot::HeadlightBulb: return CosmeticIconGroup::HeadlightBulb;
    case CosmeticSlot::WindowTint:
    case CosmeticSlot::HeadlightTint:
    case CosmeticSlot::TaillightTint: return CosmeticIconGroup::Tint;
    default: return CosmeticIconGroup::BodyKit;  // slots 4..7
    }
}

// Liveries, kits and wings are shown on the car rather than as an icon.
bool showsOnTheCar(int slot)
{
    switch (static_cast<CosmeticSlot>(slot)) {
    case CosmeticSlot::Livery:
    case CosmeticSlot::Wing:
    case CosmeticSlot::BodyKit:
    case CosmeticSlot::FrontBumper:
    case CosmeticSlot::RearBumper:
    case CosmeticSlot::SideSkirt: return true;
    default: return false;
    }
}

} // namespace

void App::drawIconFitted(const SpriteRecord& sprite, Rect box, Color tint)
{
    if (!renderer_ || sprite.page < 0 || sprite.w <= 0 || sprite.h <= 0) return;
    const auto page = textures_.find(sprite.page);
    if (page == textures_.end()) return;
    const float k = std::min(box.width / float(sprite.w), box.height / float(sprite.h));
    const float w = sprite.w * k, h = sprite.h * k;
    renderer_->drawTexture(page->second, Rect{float(sprite.x), float(sprite.y), float(sprite.w), float(sprite.h)},
                           Rect{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h}, Vec2{}, 0, tint);
}

void App::drawCustomizationBackground(bool style)
{
    if (!renderer_ || !renderTarget_.valid()) return;
    // The whole render target, in layout units.
    const CanvasTransform canvas = canvasTransform(1, 1, float(renderTarget_.width()), float(renderTarget_.height()));
    const float zoom = canvas.layoutZoom;
    const Rect surface{-canvas.layoutOffset.x / zoom, -canvas.layoutOffset.y / zoom, renderTarget_.width() / zoom,
                       renderTarget_.height() / zoom};
    const int source = activeBuild_.content_source;
    const int backdrop = customization_.backdrop % kBackdropCount;
    // The backdrop covers the window's area, so the picture changes with it.
    const Rect area = windowInLayout_;
    const auto q = [](float v) { return int(std::lround(v * 16)); };
    std::vector<int> key{source, backdrop, int(style), q(area.x), q(area.y), q(area.width), q(area.height)};
    refreshLayer(customizationBackground_, surface, std::move(key), kDarkInk, [&] {
        // The tinted sprite under a dark-ink veil: over dark ink alone, the
        // sprite at the veil's complement opacity blends to the same pixels
        // in one pass instead of two.
        Color tint = kBackdropTint;
        tint.a = std::uint8_t(255 - std::uint8_t(kBackdropVeil * 255.0f));
        drawSprite(customizationBackdropSprite(source, backdrop), area, tint, 0);
        fillRect(Rect{0, 0, 1280, 111}, kHeaderBand);
        fillRect(Rect{0, 491, 1280, 229}, kLowerBand);
        uiText(style ? "STYLE" : "PARTS", 38, 180, 125, withAlpha(kAccent, 0.12f));
        fillRect(Rect{956, 114, 292, 374}, kStatisticsFill);
        fillRect(Rect{956, 114, 292, 4}, kAccent);
    });
    drawLayer(customizationBackground_, surface);
}

void App::customizationScene()
{
    // The garage popups are modal: the screen under them takes no clicks.
    const bool inputBefore = sceneInputEnabled_;
    if (popups_.power_bench || popups_.sound) sceneInputEnabled_ = false;
    const Screen entered = screen_;
    customizationBody();
    sceneInputEnabled_ = inputBefore;
    if (screen_ != entered) return;

    // Status messages sit in a bar of their own between the cards and the
    // bottom row, where they hide no button.
    if (!statusLine_.empty()) {
        fillRect(Rect{0, 647, 1280, 20}, kStatusFill);
        fitLine(statusLine_.text(), 30, 648, 1220, 16, 11, statusToneColour(statusLine_.tone(), kWhite));
    }
    powerBenchPopup();
    soundPopup();
}

void App::customizationBody()
{
    CustomizationState& c = customization_;
    const bool locked = c.opened_from_garage;
    // A list the garage opened is the whole screen: never the group cards,
    // which could open nothing there.
    if (locked && !c.picker_open) reopenCustomizationList();
    if (!c.picker_open) c.search_focus = false;
    const Screen entered = screen_;
    const auto left = [&] { return screen_ != entered; };
    const bool cosmeticOpen = c.picker_open && c.list_kind == ListKind::CosmeticSlot;

    // 1. Backdrop and bands (with the still layers of steps 9 and 13).
    drawCustomizationBackground(cosmeticOpen);

    // 2. Title.
    std::string title = cosmeticOpen ? "PERSONNALISATION / STYLE" : "PERFORMANCE / PIÈCES";
    if (locked) {
        title += " / ";
        title += c.garage_slot >= 0 ? cosmeticSlotName(c.garage_slot) : partGroupTitle(c.group, c.tyre_smoke);
    }
    // Clear of the header buttons, which start at x 650 (830 locked).
    const float titleSize = locked ? 17 : 24;
    boxText(title, Rect{38, 30, locked ? 780.0f : 600.0f, titleSize},
            TextBoxStyle{titleSize, 12, kWhite, TextAlign::Left, 1, true});

    // 3. Header buttons. The garage's one list keeps its way back in the
    // picker's bottom row alone. B opens the cars only while no list is
    // open, so the key is named only then.
    // F11 and F9 wait while the search takes the keys: named only otherwise.
    const std::string configurations = c.search_focus ? "CONFIGURATIONS" : "CONFIGURATIONS F11";
    // The size of the longest labels, so it stays when a key name goes.
    const float headerSize = rowLabelSize({{166, "VOITURES [B]"}, {220, "CONFIGURATIONS F11"}, {180, "PARAMÈTRES"}});
    if (!locked) {
        if (button(Rect{650, 25, 166, 33}, c.picker_open ? "VOITURES" : "VOITURES [B]", false, true, headerSize))
            openShowroom(false);
        if (left()) return;
        if (button(Rect{830, 25, 220, 33}, configurations, false, true, headerSize)) {
            openSavedConfigurations();
            return;
        }
    }
    if (button(Rect{1065, 25, 180, 33}, "PARAMÈTRES", false, true, headerSize)) openSettingsLayer();

    // 4. Search field.
    const Rect field = locked ? Rect{38, 73, 898, 32} : Rect{38, 73, 420, 32};
    const bool highlighted = c.search_focus && c.replace_on_type && !c.search.empty();
    const char* placeholder = c.search_focus ? "Rechercher une pièce..." : "Rechercher une pièce... (Ctrl+F)";
    textField(field, c.search, placeholder, Vec2{49, 82}, 15, c.search_focus, kFieldFill,
              c.search_focus ? kWhite : kSecondaryText, highlighted ? kAccent : Color{0, 0, 0, 0});
    if (takePress(field)) {
        if (!c.picker_open) reopenCustomizationList();
        if (c.picker_open) {
            c.search_focus = true;
            c.replace_on_type = true;
        }
    }

    // 5. Tool row.
    if (!locked) {
        const std::string suspension = c.search_focus ? "SUSPENSION" : "SUSPENSION F9";
        const float tools = rowLabelSize({{135, "STYLE F7"}, {135, "SUSPENSION F9"}, {130, "BOÎTE / PONT"},
                                          {95, "BANC"}, {95, "SONS"}, {105, "ROUTE"}});
        if (button(Rect{475, 73, 135, 32}, "STYLE F7", false, true, tools)) openCosmeticSlot(c.slot);
        if (button(Rect{625, 73, 135, 32}, suspension, false, true, tools)) {
            openSuspension();
            return;
        }
        if (button(Rect{775, 73, 130, 32}, "BOÎTE / PONT", false, true, tools)) {
            openTransmission();
            return;
        }
        if (button(Rect{920, 73, 95, 32}, "BANC", false, true, tools)) popups_.power_bench = true;
        if (button(Rect{1030, 73, 95, 32}, "SONS", false, true, tools)) popups_.sound = true;
        if (button(Rect{1140, 73, 105, 32}, "ROUTE", true, true, tools)) {
            deferred_.place([this] {
                if (saveActiveCar()) startFreeDrive();
            });
        }
    }

    // 6. Group tabs.
    if (!locked && !(c.picker_open && c.list_kind == ListKind::Rim)) {
        float tabs = 20;
        for (int i = 0; i < kBottomGroupCount; ++i)
            tabs = std::min(tabs, buttonLabelSize(std::string(groupTabLabel(i)), 192));
        for (int i = 0; i < kBottomGroupCount; ++i) {
            if (button(Rect{kLeft + kCardStep * i, 500, 192, 29}, std::string(groupTabLabel(i)), c.group == i, true, tabs))
                openCustomizationGroup(i, -1);
        }
    }

    // 7. The picker, or the group cards and the bottom row (one label size
    // along the whole row, the preparations of step 8 included).
    const float bottom = customizationBottomRowSize();
    if (c.picker_open) {
        drawCustomizationPicker(bottom);
        if (left()) return;
    } else {
        for (int i = 0; i < kBottomGroupCount; ++i) {
            const float x = kLeft + kCardStep * i;
            const Rect card{x, kCardY, kCardW, kCardH};
            fillRect(card, kCardFill);
            drawIconFitted(groupIconSprite(i), Rect{x + 62, 548, 68, 65}, kWhite);
            {
                TextContainer inCard(*this, card);
                fitLine(std::string(partGroupTitle(i, false)), x + 10, 625, 172, 14, 9, kWhite);
            }
            // The keyboard's and pad's focus reaches the cards as a button.
            const bool focused = sceneInputEnabled_ && focusItem(card, false);
            if (focused) outlineRect(Rect{card.x - 4, card.y - 4, card.width + 8, card.height + 8}, 2, kAccent);
            if (takePress(card) || (focused && focus_.activate)) openCustomizationGroup(i, -1);
        }
        if (button(Rect{1070, 668, 175, 36}, "< RETOUR", false, true, bottom)) {
            leaveWorkshop();
            return;
        }
        const bool cage = activeBuild_.roll_cage;
        if (button(Rect{862, 668, 190, 36}, cage ? "ARCEAU F8 : ON" : "ARCEAU F8 : OFF", cage, true, bottom))
            toggleRollCage();  // the screen shows no message for it
        if (button(Rect{732, 668, 112, 36}, "DÉCOR", false, true, bottom)) c.backdrop = (c.backdrop + 1) % kBackdropCount;
        if (button(Rect{602, 668, 112, 36}, "VOITURE >", false, true, bottom)) switchCustomizationCar(+1);
        if (left()) return;
        if (button(Rect{472, 668, 112, 36}, "< VOITURE", false, true, bottom)) switchCustomizationCar(-1);
        if (left()) return;
    }

    // 8. The two preparations.
    if (!locked) {
        if (button(Rect{38, 668, 144, 36}, "PRÉPA MAX", true, true, bottom)) prepareMaxBuild();
        if (button(Rect{198, 668, 144, 36}, "BASE", false, true, bottom)) restoreStockParts();
    }

    // 9. The watermark is one of the still layers of step 1: nothing drawn
    // in steps 2 to 8 reaches its place.

    // 10. The car with the highlighted choice fitted.
    const VehicleBuild preview = customizationPreviewBuild();
    const DrivetrainSpec& spec = customizationPreview_.specFor(preview);
    drawCustomizationPreview(preview, spec);

    // 11. The highlighted entry's name and origin.
    if (c.picker_open) {
        fitLine(entryName(c.list_kind, c.selection), 38, 151, 850, 24, 13, kWhite);
        fitLine(entrySourceLabel(c.list_kind, c.selection), 38, 181, 850, 12, 12, kAccent);
    }

    // 12. Engine line: an open list cuts the throttle, a search takes G.
    const std::string engine = garageEngineLine(garageEngine_.running, garageEngine_.rpm, garageEngine_.limiter,
                                                !c.search_focus, !c.picker_open);
    if (!engine.empty()) uiText(engine, 38, 454, 14, garageEngine_.running ? kAccent : kSecondaryText);

    // 13, 14.
    drawCustomizationStatistics(spec);
}

void App::drawCustomizationPreview(const VehicleBuild& preview, const DrivetrainSpec& spec)
{
    if (!renderer_) return;
    // The single texture's border is what fits the car: compose (or reuse)
    // it first, then draw from the same cache entry.
    renderCache_.page_images = &contentImages_;
    carTexture(renderCache_, *renderer_, preview);
    const int model = ((preview.car % kModelCount) + kModelCount) % kModelCount;
    const CarFit fit = fitCarInBox(wheelGeometry(preview.content_source, model), renderCache_.single_alpha_border,
                                   spec.body_drop_px, kPreviewW, kPreviewH, kPreviewCentreX, kPreviewBottom,
                                   kPreviewMaxScale);
    drawCar(preview.car, preview.rim, fit.x, fit.y, fit.scale, 0.0, true, spec.tyre_index, spec.body_drop_px,
            spec.exhaust_index, -1.0, &preview, nullptr, false, true);
    // On the tyre list the highlighted tyre's smoke rises behind the car.
    const CustomizationState& c = customization_;
    if (c.picker_open && c.list_kind == ListKind::PerformancePart && c.channel == int(PartSlot::Tires))
        drawTyreSmokePreview(preview, spec, fit);
}

void App::drawCustomizationStatistics(const DrivetrainSpec& spec)
{
    const CustomizationState& c = customization_;
    // 13. Panel (its fill and strip are still layers of step 1: nothing
    // before it reaches the panel), names and the six figures.
    TextContainer inPanel(*this, Rect{956, 114, 292, 374});
    fitLine(std::string(vehicleRecord(catalogueIndexOf(activeBuild_)).name), 973, 134, 257, 20, 12, kWhite);
    const PartRecord* engine = partById(activeBuild_.partIn(PartSlot::Engine));
    fitLine(engine ? std::string(engine->name) : "Moteur d'origine", 973, 168, 257, 14, 9, kSecondaryText);
    const auto rows = statisticRows(spec);
    for (int i = 0; i < kStatisticRowCount; ++i) {
        const float y = 211.0f + 26.0f * i;
        uiText(std::string(rows[std::size_t(i)].label), 975, y, 12, kSecondaryText);
        const std::string& value = rows[std::size_t(i)].value;
        uiText(value, 1230 - uiTextWidth(value, 17), y - 1, 17, kWhite);
    }
    drawLine(Vec2{973, 359}, Vec2{1230, 359}, 1, kSeparator);
    if (!c.picker_open) return;

    // 14. What the highlighted entry is and what it changes.
    const int id = c.selection;
    const PartRecord* part = c.list_kind == ListKind::PerformancePart && id != 0 ? partById(id) : nullptr;
    if (c.list_kind != ListKind::PerformancePart) {
        uiText("STYLE", 973, 374, 17, kWhite);
    } else if (part) {
        const int level = partLevel(*part);
        uiText(std::string(levelName(level)), 973, 374, 17, partLevelColour(level));
    } else {
        uiText("ORIGINE", 973, 374, 17, kWhite);
    }
    const double gain = spec.peak_hp_boost - drivetrain_.peak_hp_boost;
    uiText(gainText(spec.peak_hp_boost, drivetrain_.peak_hp_boost), 973, 403, 17, gain >= 0 ? kAccent : kOrange);
    const bool refused = entryRefused(activeBuild_, c.list_kind, c.slot, c.channel, id);
    const bool partial = c.list_kind == ListKind::CosmeticSlot && itemSupport(activeBuild_, id).partial;
    if (refused) {
        uiText("PIÈCE INCOMPATIBLE", 973, 437, 14, kOrange);
    } else if (partial) {
        uiText("KIT PARTIEL", 973, 437, 14, kOrange);
    } else {
        const bool equipped = isEquippedEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, id);
        fitLine(detailLine(c.list_kind, c.channel, id, spec, equipped), 973, 437, 257, 14, 10, kSecondaryText);
    }
}

float App::customizationBottomRowSize()
{
    const CustomizationState& c = customization_;
    const bool locked = c.opened_from_garage;
    float size = 20;
    const auto take = [&](float width, std::string_view label) {
        size = std::min(size, buttonLabelSize(std::string(label), width));
    };
    if (!locked) {
        take(144, "PRÉPA MAX");
        take(144, "BASE");
    }
    if (c.picker_open) {
        take(209, customizationEquipButton().label);
        take(181, locked ? "< RETOUR" : "FERMER");
        take(253, c.descending ? "TRI DÉCROISSANT" : "TRI CROISSANT");
    } else {
        take(175, "< RETOUR");
        take(190, activeBuild_.roll_cage ? "ARCEAU F8 : ON" : "ARCEAU F8 : OFF");
        take(112, "DÉCOR");
        take(112, "VOITURE >");
        take(112, "< VOITURE");
    }
    return size;
}

void App::drawCustomizationPicker(float bottomSize)
{
    CustomizationState& c = customization_;
    const bool locked = c.opened_from_garage;
    const Screen entered = screen_;
    const auto left = [&] { return screen_ != entered; };

    float tabRowSize = 20;  // the tabs' label size, shared by the axle buttons
    // 1. Header: slot arrows, or the open group's tabs.
    if (c.list_kind == ListKind::CosmeticSlot) {
        if (!locked) {
            if (button(Rect{38, 113, 36, 29}, "<", false)) openCosmeticSlot(c.slot - 1);
            if (button(Rect{900, 113, 36, 29}, ">", false)) openCosmeticSlot(c.slot + 1);
            uiText(std::string(cosmeticSlotName(c.slot)), 89, 123, 16, kAccent);
        }
    } else {
        const int group = c.list_kind == ListKind::Rim ? kTyreSmokeGroup : c.group;
        const std::vector<GroupTab> tabs = pickerTabs(group, locked, c.tyre_smoke);
        const int n = int(tabs.size());
        const bool wide = group == kTyreSmokeGroup;
        const float step = wide ? 228.0f : 898.0f / float(std::max(n, 1));
        const float width = wide ? 220.0f : step - 8.0f;
        // The tabs and, on the rims, the axle buttons share the row.
        float tabSize = 20;
        for (const GroupTab& tab : tabs) tabSize = std::min(tabSize, buttonLabelSize(std::string(tab.label), width));
        if (c.list_kind == ListKind::Rim)
            for (const char* axle : kAxleLabels) tabSize = std::min(tabSize, buttonLabelSize(axle, 102));
        tabRowSize = tabSize;
        for (int i = 0; i < n; ++i) {
            const GroupTab& tab = tabs[std::size_t(i)];
            const bool current = tab.target == TabTarget::RimList
                                     ? c.list_kind == ListKind::Rim
                                     : tab.target == TabTarget::Channel && c.list_kind == ListKind::PerformancePart &&
                                           c.channel == tab.value;
            if (!button(Rect{kLeft + step * i, 113, width, 29}, std::string(tab.label), current, true, tabSize)) continue;
            switch (tab.target) {
            case TabTarget::Channel: openCustomizationGroup(group, tab.value); break;
            case TabTarget::RimList: openCustomizationGroup(kTyreSmokeGroup, -1); break;
            case TabTarget::Group: openCustomizationGroup(tab.value, -1); break;
            case TabTarget::TransmissionScreen: openTransmission(); break;
            }
            if (left()) return;
        }
    }

    // 2. Rim classes and axles.
    if (c.list_kind == ListKind::Rim) {
        const auto classLabel = [](int i) {
            char label[32];
            std::snprintf(label, sizeof label, "%i %s", i, std::string(rimClassLabel(i)).c_str());
            return std::string(label);
        };
        float classSize = 20;
        for (int i = 0; i < kRimClassCount; ++i) classSize = std::min(classSize, buttonLabelSize(classLabel(i), 164));
        for (int i = 0; i < kRimClassCount; ++i) {
            if (button(Rect{kLeft + 172.0f * i, 500, 164, 29}, classLabel(i), c.rim_class == i, true, classSize)) {
                c.rim_class = i;
                const int at = entryIndex(customizationEntries(), c.selection);
                selectCustomizationEntry(std::max(at, 0));
            }
        }
        for (int i = 0; i < 3; ++i) {
            if (!button(Rect{600 + 110.0f * i, 113, 102, 29}, kAxleLabels[i], c.rim_axle_mode == i, true,
                        tabRowSize))
                continue;
            c.rim_axle_mode = i;
            c.selection = equippedEntry(activeBuild_, ListKind::Rim, c.slot, c.channel, i);
            c.search.clear();
            c.search_focus = false;
            c.replace_on_type = false;
            const int at = entryIndex(customizationEntries(), c.selection);
            selectCustomizationEntry(std::max(at, 0));
        }
    }

    // 3. Pages.
    const std::vector<int>& list = customizationEntries();
    const int count = int(list.size());
    const int pages = pickerPageCount(list.size());
    c.page = std::clamp(c.page, 0, pages - 1);
    if (button(Rect{4, 565, 26, 58}, "<", false, c.page > 0)) selectCustomizationEntry((c.page - 1) * kPickerCardsPerPage);
    if (button(Rect{1250, 565, 26, 58}, ">", false, c.page < pages - 1))
        selectCustomizationEntry((c.page + 1) * kPickerCardsPerPage);

    // 4. Cards. The list may be rebuilt by a click, so the ids are copied.
    const int first = c.page * kPickerCardsPerPage;
    const int shown = std::clamp(count - first, 0, kPickerCardsPerPage);
    int ids[kPickerCardsPerPage] = {};
    for (int i = 0; i < shown; ++i) ids[i] = list[std::size_t(first + i)];
    drawPickerCards(ids, shown);

    // 5.
    if (count == 0) uiText(std::string(kNoEntryText), 51, 578, 20, kWhite);

    // 6. Equip.
    const EquipButton equip = customizationEquipButton();
    if (button(Rect{1036, 668, 209, 36}, std::string(equip.label), true, equip.enabled, bottomSize))
        equipCustomizationSelection();

    // 7. Back or close, sort and the page count.
    if (locked) {
        if (button(Rect{837, 668, 181, 36}, "< RETOUR", false, true, bottomSize)) {
            returnToGarageFromCustomization();
            return;
        }
    } else if (button(Rect{837, 668, 181, 36}, "FERMER", false, true, bottomSize)) {
        c.picker_open = false;
        c.search_focus = false;
        return;
    }
    if (button(Rect{565, 668, 253, 36}, c.descending ? "TRI DÉCROISSANT" : "TRI CROISSANT", false, true, bottomSize)) {
        c.descending = !c.descending;
        selectCustomizationEntry(0);
    }
    const std::vector<int>& now = customizationEntries();
    char text[64];
    std::snprintf(text, sizeof text, "%i / %i | %s", std::clamp(c.page, 0, pickerPageCount(now.size()) - 1) + 1,
                  pickerPageCount(now.size()), frenchCount(int(now.size()), "pièce", "pièces").c_str());
    uiText(text, 362, 681, 14, kSecondaryText);
}

std::vector<int> App::pickerCardsKey(const int* ids, int shown)
{
    const CustomizationState& c = customization_;
    // Everything a card face shows: the list, the highlight, the ids, and
    // the active build (its paint under the looks items, what it refuses,
    // what is fitted), counted as a generation that moves on every change.
    if (!(pickerCardsBuild_ == activeBuild_)) {
        pickerCardsBuild_ = activeBuild_;
        ++pickerCardsGeneration_;
    }
    std::vector<int> key{int(c.list_kind), c.slot,          c.channel,        c.rim_axle_mode,
                         c.selection,      int(c.tyre_smoke), pickerCardsGeneration_, drivetrain_.tyre_index};
    key.insert(key.end(), ids, ids + shown);
    return key;
}

void App::drawPickerCards(const int* ids, int shown)
{
    const Rect strip{kLeft, kCardY, kCardStep * (kPickerCardsPerPage - 1) + kCardW, kCardH};
    const auto faces = [&] {
        for (int i = 0; i < shown; ++i) drawPickerCardFace(ids[i], kLeft + kCardStep * i);
    };
    // The faces are one still picture until the page, the highlight or the
    // car changes (cars and large icons on six cards would cost every frame).
    if (refreshLayer(pickerCards_, strip, pickerCardsKey(ids, shown), kCardFill, faces)) {
        for (int i = 0; i < shown; ++i) drawLayer(pickerCards_, Rect{kLeft + kCardStep * i, kCardY, kCardW, kCardH});
    } else {
        faces();
    }
    for (int i = 0; i < shown; ++i) pickerCardClick(ids[i], kLeft + kCardStep * i);
}

void App::drawPickerCardFace(int id, float x)
{
    const CustomizationState& c = customization_;
    const Rect card{x, kCardY, kCardW, kCardH};
    const bool selected = id == c.selection;
    fillRect(card, selected ? kCardFillSelected : kCardFill);
    if (selected) outlineRect(card, 3, kWhite);
    else outlineRect(card, 1, kCardOutline);

    // The picture, 64 units high across the card, dimmed when the car
    // refuses the entry.
    const bool refused = id != 0 && entryRefused(activeBuild_, c.list_kind, c.slot, c.channel, id);
    const Rect iconBox{x + 8, kCardIconY, kCardW - 16, kCardIconH};
    Color strip = kAccent;
    switch (c.list_kind) {
    case ListKind::Rim: {
        // A wheel: the car's tyre with the rim on it, on the 62 x 62 wheel
        // canvas scaled to the box's height and centred in it.
        const float k = kCardIconH / 62.0f;
        const float ox = x + kCardW / 2 - 31 * k, oy = kCardIconY;
        const auto onCanvas = [&](const SpriteRecord& s) {
            if (!renderer_ || s.page < 0 || s.w <= 0 || s.h <= 0) return;
            const auto page = textures_.find(s.page);
            if (page == textures_.end()) return;
            renderer_->drawTexture(page->second, Rect{float(s.x), float(s.y), float(s.w), float(s.h)},
                                   Rect{ox + s.dx * k, oy + s.dy * k, s.w * k, s.h * k}, Vec2{}, 0, kWhite);
        };
        onCanvas(tyreSprite(activeBuild_.content_source, std::clamp(drivetrain_.tyre_index, 0, kTyreStyleCount - 1)));
        if (const RimRecord* rim = rimById(id))
            onCanvas(rimSprite(artSourceOf(rim->art_source, activeBuild_), rim->sprite_index));
        else
            onCanvas(legacyRimSprite(isLegacyRimId(id) ? id : kDefaultRimId));
        break;
    }
    case ListKind::CosmeticSlot: {
        if (showsOnTheCar(c.slot)) {
            // A livery, kit or wing is seen on the car itself, in its paint.
            drawPickerCar(fitEntry(activeBuild_, ListKind::CosmeticSlot, c.slot, c.channel, c.rim_axle_mode, id),
                          iconBox, refused ? withAlpha(selected ? kCardFillSelected : kCardFill, 0.5f) : kTransparent);
            break;
        }
        const CosmeticItem* item = itemById(id);
        const int source = item ? artSourceOf(item->art_source, activeBuild_) : activeBuild_.content_source;
        const int kind = item ? item->kind : 0;
        const SpriteRecord& sprite = c.slot == int(CosmeticSlot::RoofItem) ? roofItemSprite(source, kind)
                                     : c.slot == int(CosmeticSlot::Seat)
                                         ? seatSprite(source, kind)
                                         : cosmeticIconSprite(source, iconGroupOfSlot(c.slot), kind);
        drawIconFitted(sprite, iconBox, item && !refused ? kWhite : kHalfWhite);
        break;
    }
    case ListKind::PerformancePart: {
        const PartRecord* part = id != 0 ? partById(id) : nullptr;
        if (part) strip = partLevelColour(partLevel(*part));
        const Color partTint = part && !refused ? kWhite : kHalfWhite;
        if (c.channel == int(PartSlot::Tires)) {
            const int sub = part ? part->sub_index : 0;
            drawIconFitted(tyreTextureSprite(std::clamp(sub, 0, kTyreStyleCount - 1)), iconBox, partTint);
            // The smoke this tyre leaves, beside it.
            const SmokeColour smoke = tyreSmokeColour(std::clamp(sub, 0, kTyreStyleCount - 1));
            drawIconFitted(smokeSprite(0).sprite, Rect{x + kCardW - 52, kCardIconY + 18, 40, 40},
                           Color{smoke.r, smoke.g, smoke.b, 230});
        } else {
            const PartIconChoice icon = partIconFor(c.channel, id);
            drawIconFitted(partIconSprite(icon.group, icon.index), iconBox, partTint);
        }
        break;
    }
    }
    fillRect(Rect{x, kCardY, kCardW, 3}, refused ? kOrange : strip);

    // Name, origin, the refusal and the fitted marker.
    {
        TextContainer inCard(*this, card);
        fitLine(entryName(c.list_kind, id), x + 10, kCardNameY, 178, 14, 9, kWhite);
        fitLine(entrySourceLabel(c.list_kind, id), x + 10, kCardSourceY, refused ? 96 : 170, 10, 7, kSecondaryText);
        if (refused)
            uiText("INCOMPATIBLE", x + kCardW - 10 - uiTextWidth("INCOMPATIBLE", 10), kCardSourceY, 10, kOrange);
    }
    if (renderer_ && isEquippedEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, id))
        renderer_->fillCircle(Vec2{x + 180, 550}, 4, kOrange);
}

void App::drawPickerCar(const VehicleBuild& build, Rect box, Color veil)
{
    if (!renderer_) return;
    const int model = ((build.car % kModelCount) + kModelCount) % kModelCount;
    const CarPlacement place = fitCarInBox(wheelGeometry(build.content_source, model),
                                           bodyBorderInCar(bodySprite(build.content_source, model)),
                                           drivetrain_.body_drop_px,
                                           CarBox{box.x + box.width / 2, box.y + box.height, box.width, box.height - 6, 2.0f});
    drawCar(build.car, build.rim, place.x, place.y, place.scale, 0.0, false, drivetrain_.tyre_index,
            drivetrain_.body_drop_px, drivetrain_.exhaust_index, -1.0, &build, nullptr, true, true);
    if (veil.a > 0) fillRect(box, veil);  // the card's own fill, half over the car
}

void App::pickerCardClick(int id, float x)
{
    CustomizationState& c = customization_;
    const Rect card{x, kCardY, kCardW, kCardH};
    // A click selects; a second click on the same card soon after equips.
    if (!takePress(card)) return;
    const double now = monotonicSeconds();
    const bool second = id == c.last_clicked_id && now - c.last_click_time <= kDoubleClickSeconds;
    c.selection = id;
    c.search_focus = false;
    c.replace_on_type = false;
    playSound(37, 0.4);
    if (second) {
        c.last_clicked_id = -1;  // a third click starts a new pair
        equipCustomizationSelection();
    } else {
        c.last_clicked_id = id;
        c.last_click_time = now;
    }
}

void App::drawTyreSmokePreview(const VehicleBuild& preview, const DrivetrainSpec& spec, const CarFit& fit)
{
    if (!renderer_) return;
    const int model = ((preview.car % kModelCount) + kModelCount) % kModelCount;
    const WheelGeometry& g = wheelGeometry(preview.content_source, model);
    const SmokeColour colour = tyreSmokeColour(spec.tyre_index);
    for (const SmokePuff& puff : tyreSmokePuffs(fit.x + float(g.rear_wheel_x) * fit.scale,
                                                fit.y + float(g.wheel_centre_y + g.wheel_radius) * fit.scale,
                                                fit.scale))
        drawIconFitted(smokeSprite(puff.variant).sprite, puff.rect,
                       Color{colour.r, colour.g, colour.b, std::uint8_t(std::lround(puff.opacity * 255))});
}

} // namespace korvane
