#include "screens/car_fit.h"

#include "app/app.h"
#include "render/compositor.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>

namespace korvane {

CarPlacement fitCarInBox(const WheelGeometry& g, Rect b, double h, const CarBox& box)
{
    const double reach = 1.3 * g.wheel_radius;
    // The alpha border is in car-canvas pixels: the body canvas starts 3 to
    // the right and 66 down in it.
    const double left = std::min(double(g.rear_wheel_x) - reach, double(b.x) - kBodyInCarX);
    const double right = std::max(double(g.front_wheel_x) + reach, double(b.x + b.width) - kBodyInCarX);
    const double top = double(b.y) - kBodyInCarY + h;
    const double bottom = std::max(double(g.wheel_centre_y) + reach, double(b.y + b.height) - kBodyInCarY + h);
    const double scale = std::min({double(box.height) / std::max(bottom - top, 1.0),
                                   double(box.width) / std::max(right - left, 1.0), double(box.max_scale)});
    return CarPlacement{float(box.centre_x - (left + right) * scale / 2), float(box.bottom_y - bottom * scale),
                        float(scale)};
}

Rect bodyBorderInCar(const SpriteRecord& body)
{
    return Rect{float(body.dx + kBodyInCarX), float(body.dy + kBodyInCarY), float(body.w), float(body.h)};
}

void App::drawCarFitted(const VehicleBuild& build, const DrivetrainSpec& spec, const CarBox& box)
{
    if (!renderer_) return;
    // The single texture's alpha border belongs to the build last composed
    // there: compose (or find) this one first.
    renderCache_.page_images = &contentImages_;
    carTexture(renderCache_, *renderer_, build);
    const CarPlacement at = fitCarInBox(wheelGeometry(build.content_source, build.car),
                                        renderCache_.single_alpha_border, spec.body_drop_px, box);
    drawCar(build.car, build.rim, at.x, at.y, at.scale, 0.0, true, spec.tyre_index, spec.body_drop_px,
            spec.exhaust_index, -1.0, &build, nullptr, false, true);
}

} // namespace korvane
