// Parts of a screen that stay the same from frame to frame, kept as opaque
// pictures in their own render targets: drawn once when what they show
// changes, then copied every frame without blending. The picture is aligned
// on the frame's pixels, so the copy matches drawing directly (up to float
// rounding where an edge falls exactly between two texels).
#include "app/app.h"

#include <cmath>

namespace korvane {

bool App::refreshLayer(CachedLayer& layer, Rect region, std::vector<int> key, Color clearColour,
                       const std::function<void()>& paint)
{
    if (!renderer_ || !renderTarget_.valid()) return false;
    Renderer& r = *renderer_;
    const CanvasTransform canvas = canvasTransform(1, 1, float(renderTarget_.width()), float(renderTarget_.height()));
    const float zoom = canvas.layoutZoom;
    const Vec2 e = canvas.layoutOffset;
    const int x0 = int(std::floor(e.x + region.x * zoom));
    const int y0 = int(std::floor(e.y + region.y * zoom));
    const int x1 = int(std::ceil(e.x + (region.x + region.width) * zoom));
    const int y1 = int(std::ceil(e.y + (region.y + region.height) * zoom));
    key.insert(key.end(), {x0, y0, x1, y1, int(std::lround(zoom * 4096))});
    layer.zoom = zoom;
    layer.offset = e;
    layer.x0 = x0;
    layer.y0 = y0;
    // The text audit sees every word a picture holds: it repaints each frame.
    if (key == layer.key && layer.target.valid() && !textAudit_) return true;

    if (layer.target.width() != x1 - x0 || layer.target.height() != y1 - y0) {
        r.flush();  // no pending quad may still read the old picture
        layer.target = RenderTarget(std::max(1, x1 - x0), std::max(1, y1 - y0));
    }
    r.beginTarget(layer.target);
    r.clear(clearColour);  // opaque, so the copies need no blending
    r.beginCamera(Camera2D{Vec2{e.x - float(x0), e.y - float(y0)}, Vec2{}, 0, zoom});
    paint();
    // Back to the frame as drawFrame set it up.
    r.beginTarget(renderTarget_);
    r.beginCamera(Camera2D{e, Vec2{}, 0, zoom});
    layer.key = std::move(key);
    return true;
}

void App::drawLayer(const CachedLayer& layer, Rect part)
{
    if (!renderer_ || !layer.target.valid()) return;
    const float zoom = layer.zoom;
    const float sx = layer.offset.x + part.x * zoom - float(layer.x0);
    const float sy = layer.offset.y + part.y * zoom - float(layer.y0);
    const float sh = part.height * zoom;
    // Target rows run bottom to top: the negative height turns them upright.
    const Rect source{sx, float(layer.target.height()) - sy - sh, part.width * zoom, -sh};
    renderer_->drawTexture(layer.target.texture(), source, part);
}

} // namespace korvane
