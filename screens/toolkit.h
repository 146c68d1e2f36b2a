#pragma once
// Pure pieces of the toolkit's drawing, shared with the tests.
#include "platform/types.h"
#include "render/sprite_tables.h"

namespace korvane {

// Source rectangle App::drawSprite samples so the sprite covers dest
// completely, the excess of the longer axis cropped equally on both sides.
// The source-window table overrides the nominal size of large artwork.
Rect coverCrop(const SpriteRecord& sprite, Rect dest);

} // namespace korvane
