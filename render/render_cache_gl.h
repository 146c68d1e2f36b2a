#pragma once
// The GPU textures of composed cars: the single texture of the one large car
// on screen and the shared map of up to 16 thumbnails.
#include "platform/renderer.h"
#include "render/car_texture_cache.h"

namespace korvane {

using RenderCache = CarTextureCache<Texture>;

// The single texture; composed anew (and the previous one unloaded after
// flushing pending draws) when the build text differs from the last one.
const Texture& carTexture(RenderCache& cache, Renderer& renderer, const VehicleBuild& build);
// The shared map; on a miss with 16 entries the smallest key is unloaded first.
const Texture& cachedCarTexture(RenderCache& cache, Renderer& renderer, const VehicleBuild& build);
// Unloads the single texture, then every shared one. Needs the context alive;
// renderer may be null when nothing can be pending.
void releaseRenderCache(RenderCache& cache, Renderer* renderer);

} // namespace korvane
