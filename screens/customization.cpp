// The customization screen on screen: backdrop and header, the search field
// and tool row, the group tabs and cards or the six-card picker, the live
// preview of the car with the highlighted choice fitted, and the statistics
// panel that follows it.
#include "app/app.h"

#include "render/compositor.h"
#include "render/item_support.h"
#include "render/sprite_tables.h"
#include "render/ui_tables.h"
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

constexpr float kCardY = 538;
constexpr float kCardW = 192;
constexpr float kCardH = 108;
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

PartIconGroup iconGroupOfChannel(int channel)
{
    switch (static_cast<PartSlot>(channel)) {
    case PartSlot::Engine: return PartIconGroup::Engine;
    case PartSlot::Suspension: return PartIconGroup::Suspension;
    case PartSlot::Turbo:
    case PartSlot::Supercharger: return PartIconGroup::Induction;
    case PartSlot::Ecu: return PartIconGroup::Ecu;
    case PartSlot::Nos: return PartIconGroup::Nitrous;
    case PartSlot::Intake: return PartIconGroup::Intake;
    case PartSlot::Intercooler: return PartIconGroup::Intercooler;
    case PartSlot::Pistons: return PartIconGroup::Pistons;
    case PartSlot::Exhaust: return PartIconGroup::Exhaust;
    default: return PartIconGroup::Common;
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
        fitLine(statusLine_.text(), 30, 648, 1220, 16, 11, kAccent);
    }
    powerBenchPopup();
    soundPopup();
}

void App::customizationBody()
{
    CustomizationState& c = customization_;
    if (!c.picker_open) c.search_focus = false;
    const bool locked = c.opened_from_garage;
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

    // 3. Header buttons.
    if (locked) {
        if (button(Rect{830, 25, 220, 33}, "< RETOUR", false)) {
            returnToGarageFromCustomization();
            return;
        }
    } else {
        if (button(Rect{650, 25, 166, 33}, "VOITURES [B]", false)) openShowroom(false);
        if (left()) return;
        if (button(Rect{830, 25, 220, 33}, "CONFIGURATIONS F11", false)) {
            openSavedConfigurations();
            return;
        }
    }
    if (button(Rect{1065, 25, 180, 33}, "PARAMÈTRES", false)) openSettingsLayer();

    // 4. Search field.
    const Rect field = locked ? Rect{38, 73, 898, 32} : Rect{38, 73, 420, 32};
    const bool highlighted = c.search_focus && c.replace_on_type && !c.search.empty();
    textField(field, c.search, "Rechercher une pièce... (Ctrl+F)", Vec2{49, 82}, 15, c.search_focus, kFieldFill,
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
        if (button(Rect{475, 73, 135, 32}, "STYLE F7", false)) openCosmeticSlot(c.slot);
        if (button(Rect{625, 73, 135, 32}, "SUSPENSION F9", false)) {
            openSuspension();
            return;
        }
        if (button(Rect{775, 73, 130, 32}, "BOÎTE / PONT", false)) {
            openTransmission();
            return;
        }
        if (button(Rect{920, 73, 95, 32}, "BANC", false)) popups_.power_bench = true;
        if (button(Rect{1030, 73, 95, 32}, "SONS", false)) popups_.sound = true;
        if (button(Rect{1140, 73, 105, 32}, "ROUTE", true)) {
            deferred_.place([this] {
                if (saveActiveCar()) startFreeDrive();
            });
        }
    }

    // 6. Group tabs.
    if (!locked && !(c.picker_open && c.list_kind == ListKind::Rim)) {
        for (int i = 0; i < kBottomGroupCount; ++i) {
            if (button(Rect{kLeft + kCardStep * i, 500, 192, 29}, std::string(groupTabLabel(i)), c.group == i))
                openCustomizationGroup(i, -1);
        }
    }

    // 7. The picker, or the group cards and the bottom row.
    if (c.picker_open) {
        drawCustomizationPicker();
        if (left()) return;
    } else {
        for (int i = 0; i < kBottomGroupCount; ++i) {
            const float x = kLeft + kCardStep * i;
            const Rect card{x, kCardY, kCardW, kCardH};
            fillRect(card, kCardFill);
            drawIconFitted(groupIconSprite(i), Rect{x + 62, 548, 68, 65}, kWhite);
            TextContainer inCard(*this, card);
            fitLine(std::string(partGroupTitle(i, false)), x + 10, 625, 172, 14, 9, kWhite);
            if (takePress(card)) openCustomizationGroup(i, -1);
        }
        if (button(Rect{1070, 668, 175, 36}, "< RETOUR", false)) {
            saveActiveCar();
            if (locked) returnToGarageFromCustomization();
            else screen_ = Screen::Menu;
            return;
        }
        const bool cage = activeBuild_.roll_cage;
        if (button(Rect{862, 668, 190, 36}, cage ? "ARCEAU F8 : ON" : "ARCEAU F8 : OFF", cage))
            toggleRollCage();  // the screen shows no message for it
        if (button(Rect{732, 668, 112, 36}, "DÉCOR", false)) c.backdrop = (c.backdrop + 1) % kBackdropCount;
        if (button(Rect{602, 668, 112, 36}, "VOITURE >", false)) switchCustomizationCar(+1);
        if (left()) return;
        if (button(Rect{472, 668, 112, 36}, "< VOITURE", false)) switchCustomizationCar(-1);
        if (left()) return;
    }

    // 8. The two preparations.
    if (!locked) {
        if (button(Rect{38, 668, 144, 36}, "PRÉPA MAX", true)) prepareMaxBuild();
        if (button(Rect{198, 668, 144, 36}, "BASE", false)) restoreStockParts();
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

    // 12. Engine line.
    if (garageEngine_.running) {
        char text[80];
        std::snprintf(text, sizeof text, "G : COUPER | Z : GAZ | %i RPM%s", int(std::lround(garageEngine_.rpm)),
                      garageEngine_.limiter ? " | RUPTEUR" : "");
        uiText(text, 38, 454, 14, kAccent);
    } else {
        uiText("G : DÉMARRER | Z : GAZ", 38, 454, 14, kSecondaryText);
    }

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
    bool refused = false;
    bool partial = false;
    if (c.list_kind == ListKind::PerformancePart) {
        refused = !slotAllowed(activeBuild_, c.channel, id != 0);
    } else if (c.list_kind == ListKind::CosmeticSlot) {
        const ItemSupport support = itemSupport(activeBuild_, id);
        refused = !support.supported;
        partial = support.partial;
    }
    if (refused) {
        uiText("PIÈCE INCOMPATIBLE", 973, 437, 14, kOrange);
    } else if (partial) {
        uiText("KIT PARTIEL", 973, 437, 14, kOrange);
    } else {
        const bool equipped = isEquippedEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, id);
        fitLine(detailLine(c.list_kind, c.channel, id, spec, equipped), 973, 437, 257, 14, 10, kSecondaryText);
    }
}

void App::drawCustomizationPicker()
{
    CustomizationState& c = customization_;
    const bool locked = c.opened_from_garage;
    const Screen entered = screen_;
    const auto left = [&] { return screen_ != entered; };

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
        for (int i = 0; i < n; ++i) {
            const GroupTab& tab = tabs[std::size_t(i)];
            const bool current = tab.target == TabTarget::RimList
                                     ? c.list_kind == ListKind::Rim
                                     : tab.target == TabTarget::Channel && c.list_kind == ListKind::PerformancePart &&
                                           c.channel == tab.value;
            if (!button(Rect{kLeft + step * i, 113, width, 29}, std::string(tab.label), current)) continue;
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
        for (int i = 0; i < kRimClassCount; ++i) {
            char label[32];
            std::snprintf(label, sizeof label, "%i %s", i, std::string(rimClassLabel(i)).c_str());
            if (button(Rect{kLeft + 172.0f * i, 500, 164, 29}, label, c.rim_class == i)) {
                c.rim_class = i;
                const int at = entryIndex(customizationEntries(), c.selection);
                selectCustomizationEntry(std::max(at, 0));
            }
        }
        static constexpr const char* kAxles[] = {"AV + AR", "AVANT", "ARRIÈRE"};
        for (int i = 0; i < 3; ++i) {
            if (!button(Rect{600 + 110.0f * i, 113, 102, 29}, kAxles[i], c.rim_axle_mode == i)) continue;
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
    for (int i = 0; i < shown; ++i) drawPickerCard(ids[i], kLeft + kCardStep * i);

    // 5.
    if (count == 0) uiText(std::string(kNoEntryText), 51, 578, 20, kWhite);

    // 6. Equip.
    const EquipButton equip = customizationEquipButton();
    if (button(Rect{1036, 668, 209, 36}, std::string(equip.label), true, equip.enabled)) equipCustomizationSelection();

    // 7. Back or close, sort and the page count.
    if (locked) {
        if (button(Rect{837, 668, 181, 36}, "< RETOUR", false)) {
            returnToGarageFromCustomization();
            return;
        }
    } else if (button(Rect{837, 668, 181, 36}, "FERMER", false)) {
        c.picker_open = false;
        c.search_focus = false;
        return;
    }
    if (button(Rect{565, 668, 253, 36}, c.descending ? "TRI DÉCROISSANT" : "TRI CROISSANT", false)) {
        c.descending = !c.descending;
        selectCustomizationEntry(0);
    }
    const std::vector<int>& now = customizationEntries();
    char text[64];
    std::snprintf(text, sizeof text, "%i / %i | %i pièces", std::clamp(c.page, 0, pickerPageCount(now.size()) - 1) + 1,
                  pickerPageCount(now.size()), int(now.size()));
    uiText(text, 362, 681, 14, kSecondaryText);
}

void App::drawPickerCard(int id, float x)
{
    CustomizationState& c = customization_;
    const Rect card{x, kCardY, kCardW, kCardH};
    const bool selected = id == c.selection;
    fillRect(card, selected ? kCardFillSelected : kCardFill);
    if (selected) outlineRect(card, 3, kWhite);
    else outlineRect(card, 1, kCardOutline);

    // Strip and icon.
    const Rect iconBox{x + 61, 546, 70, 52};
    Color strip = kAccent;
    switch (c.list_kind) {
    case ListKind::Rim: {
        // A small wheel: the car's tyre with the rim on it, on the 62 x 62
        // wheel canvas scaled to 52 and centred in (x + 65, 546, 62, 52).
        const float k = std::min(62.0f / 62.0f, 52.0f / 62.0f);
        const float ox = x + 65 + (62 - 62 * k) / 2, oy = 546 + (52 - 62 * k) / 2;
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
        const CosmeticItem* item = itemById(id);
        const int source = item ? artSourceOf(item->art_source, activeBuild_) : activeBuild_.content_source;
        const int kind = item ? item->kind : 0;
        const SpriteRecord& sprite = c.slot == int(CosmeticSlot::RoofItem) ? roofItemSprite(source, kind)
                                     : c.slot == int(CosmeticSlot::Seat)
                                         ? seatSprite(source, kind)
                                         : cosmeticIconSprite(source, iconGroupOfSlot(c.slot), kind);
        drawIconFitted(sprite, iconBox, item ? kWhite : kHalfWhite);
        break;
    }
    case ListKind::PerformancePart: {
        const PartRecord* part = id != 0 ? partById(id) : nullptr;
        if (part) strip = partLevelColour(partLevel(*part));
        const int sub = part ? part->sub_index : 0;
        const Color tint = part ? kWhite : kHalfWhite;
        if (c.channel == int(PartSlot::Tires)) {
            drawIconFitted(tyreTextureSprite(std::clamp(sub, 0, kTyreStyleCount - 1)), iconBox, tint);
        } else {
            const PartIconGroup group = iconGroupOfChannel(c.channel);
            drawIconFitted(partIconSprite(group, std::clamp(sub, 0, std::max(partIconCount(group) - 1, 0))), iconBox,
                           tint);
        }
        break;
    }
    }
    fillRect(Rect{x, kCardY, kCardW, 3}, strip);

    // Name, origin and the fitted marker.
    {
        TextContainer inCard(*this, card);
        fitLine(entryName(c.list_kind, id), x + 10, 602, 178, 14, 9, kWhite);
        fitLine(entrySourceLabel(c.list_kind, id), x + 10, 623, 100, 10, 7, kSecondaryText);
    }
    if (renderer_ && isEquippedEntry(activeBuild_, c.list_kind, c.slot, c.channel, c.rim_axle_mode, id))
        renderer_->fillCircle(Vec2{x + 180, 550}, 4, kOrange);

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

} // namespace korvane
