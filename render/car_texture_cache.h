#pragma once
// Bookkeeping of the composed car textures: the single texture of the one
// large car on screen and the shared map of up to 16 thumbnails, keyed by the
// build text. The texture type and the upload are supplied by the caller so
// the rules hold the same for GPU textures and for the tests.
#include "platform/os_image.h"
#include "platform/types.h"
#include "render/compositor.h"
#include "storage/vehicle_build.h"

#include <cstddef>
#include <map>
#include <string>

namespace korvane {

inline constexpr std::size_t kSharedCarTextureLimit = 16;

template <class Tex>
struct CarTextureCache {
    const std::map<int, Image>* page_images = nullptr;  // content pages, owned by App
    Tex single{};
    Rect single_alpha_border{};  // car-canvas pixels with alpha above 2
    std::string single_key;
    std::map<std::string, Tex> shared;
};

// upload(const Image&) -> Tex with point filtering; flush() sends pending
// draws so no queued quad refers to a texture about to be freed.
template <class Tex, class Upload, class Flush>
const Tex& carTextureIn(CarTextureCache<Tex>& cache, const VehicleBuild& build, Upload&& upload, Flush&& flush)
{
    std::string key = buildText(build);
    if (cache.single.valid() && key == cache.single_key) return cache.single;
    static const std::map<int, Image> kNoPages;
    Image image = composeCar(cache.page_images ? *cache.page_images : kNoPages, build);
    cache.single_alpha_border = alphaBorder(image, 0.01f);
    flush();
    cache.single = Tex{};  // unloads the previous texture before the new upload
    cache.single = upload(image);
    cache.single_key = std::move(key);
    return cache.single;
}

template <class Tex, class Upload, class Flush>
const Tex& cachedCarTextureIn(CarTextureCache<Tex>& cache, const VehicleBuild& build, Upload&& upload, Flush&& flush)
{
    std::string key = buildText(build);
    if (auto it = cache.shared.find(key); it != cache.shared.end()) return it->second;
    if (cache.shared.size() >= kSharedCarTextureLimit) {
        flush();
        cache.shared.erase(cache.shared.begin());  // smallest key in string order
    }
    static const std::map<int, Image> kNoPages;
    Image image = composeCar(cache.page_images ? *cache.page_images : kNoPages, build);
    return cache.shared.emplace(std::move(key), upload(image)).first->second;
}

// Shutdown order: the single texture, then every shared texture.
template <class Tex, class Flush>
void releaseCarTextures(CarTextureCache<Tex>& cache, Flush&& flush)
{
    flush();
    cache.single = Tex{};
    cache.single_key.clear();
    cache.single_alpha_border = Rect{};
    cache.shared.clear();
}

} // namespace korvane
