/*
 * Adapts the generic car texture cache to GPU textures: composed images are uploaded with point
 * filtering, and each cache call gets a callback that flushes the renderer's pending draws.
 */
#include "render/render_cache_gl.h"

namespace korvane {

namespace {

Texture upload(const Image& image) { return Texture(image, TextureFilter::Point); }

} // namespace

const Texture& carTexture(RenderCache& cache, Renderer& renderer, const VehicleBuild& build)
{
    return carTextureIn(cache, build, upload, [&renderer] { renderer.flush(); });
}

const Texture& cachedCarTexture(RenderCache& cache, Renderer& renderer, const VehicleBuild& build)
{
    return cachedCarTextureIn(cache, build, upload, [&renderer] { renderer.flush(); });
}

void releaseRenderCache(RenderCache& cache, Renderer* renderer)
{
    releaseCarTextures(cache, [renderer] {
        // With a null renderer the callback does nothing.
        if (renderer) renderer->flush();
    });
}

} // namespace korvane
