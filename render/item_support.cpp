/*
 * Reports whether a build's model has art for a cosmetic item, and whether its headlight switch
 * changes the picture. Wings need one sprite for their kind; body kits, bumpers and side skirts
 * count which of the three kit pieces have a sprite for the model; any other slot or unknown id is
 * reported supported.
 */
#include "render/item_support.h"

#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/sprite_tables.h"

#include <optional>

namespace korvane {

namespace {

bool pieceExists(const VehicleBuild& build, int kind, int piece)
{
    const std::optional<ModelSprites> table = kitPieceSprite(build.content_source, kind, piece);
    return table && hasSprite(modelSprite(*table, build.car));
}

} // namespace

ItemSupport itemSupport(const VehicleBuild& build, int id)
{
    const CosmeticItem* item = itemById(id);
    if (!item) return {};
    const int slot = item->slot;
    if (slot == static_cast<int>(CosmeticSlot::Wing)) {
        const std::optional<ModelSprites> wing = wingSprite(build.content_source, item->kind);
        return {wing && hasSprite(modelSprite(*wing, build.car)), false};
    }
    if (slot >= static_cast<int>(CosmeticSlot::BodyKit) && slot <= static_cast<int>(CosmeticSlot::SideSkirt)) {
        if (item->kind == 2) return {};  // the delete pieces only erase
        const bool fullKit = slot == static_cast<int>(CosmeticSlot::BodyKit);
        int count = 0;
        for (int piece = 0; piece < 3; ++piece) {
            // Pieces 0..2 map to the front bumper, rear bumper and side skirt slots (slot 5 gives
            // 0, 7 gives 2); a body kit covers all three.
            const bool covered = fullKit || piece == slot - static_cast<int>(CosmeticSlot::FrontBumper);
            if (covered && pieceExists(build, item->kind, piece)) ++count;
        }
        // Example: a full kit with 2 of 3 pieces drawn gives {true, true}; 3 of 3 gives {true,
        // false}; 0 gives {false, false}.
        return {count > 0, fullKit && (count == 1 || count == 2)};
    }
    return {};
}

bool headlightSwitchShows(const VehicleBuild& build)
{
    const int kit = frontKitKind(build);
    if (kit == 7 || kit == 11 || kit == 12) return false;
    const SpriteRecord& on = modelSprite(headlightSprites(build.content_source, HeadlightVariant::On), build.car);
    const SpriteRecord& off = modelSprite(headlightSprites(build.content_source, HeadlightVariant::Off), build.car);
    // With no art in either state there is nothing to switch; identical sprites mean the switch
    // changes nothing.
    if (isEmptySprite(on) && isEmptySprite(off)) return false;
    return !(on == off);
}

} // namespace korvane
