#include "render/art_traffic.h"

#include "render/cosmetic_catalogue.h"

#include <array>
#include <cstdint>

namespace korvane {

namespace {

// White 5, Pearl White 29, Black 4, Jet Black 31, Silver 6, Titanium 39,
// Gunmetal Grey 7, Nardo Grey 34, Red 2, Cherry Red 90, Burgundy 21, Navy
// Blue 20, Sky Blue 19, Teal 17, British Racing Green 53, Forest Green 54,
// Beige 14, Champagne 79, Brown 13, Cream 83, Yellow 8, Orange 9, Green 10.
constexpr std::array<int, 32> kFactoryPaints{5, 5, 29, 4, 4, 31, 6, 6, 39, 7, 7, 34, 2, 2, 90, 21,
                                             20, 20, 19, 17, 53, 54, 14, 79, 13, 83, 8, 9, 10, 6, 5, 4};

} // namespace

std::span<const int> trafficPaintKinds() { return kFactoryPaints; }

int trafficPaintKind(int model, int slot) {
    // A small integer hash of model and slot: the same car in the same slot
    // always wears the same paint, neighbours rarely share one.
    std::uint32_t h = std::uint32_t(model) * 2654435761u ^ (std::uint32_t(slot) + 1u) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return kFactoryPaints[h % kFactoryPaints.size()];
}

VehicleBuild trafficBuild(int model, int slot, int contentSource) {
    VehicleBuild build;
    build.car = model;
    build.content_source = contentSource;
    build.audio_source = contentSource;
    build.rim = trafficRimId(model);
    build.cosmetic.fill(0);
    // Paint item ids are 100000 + kind (the cosmetic catalogue's paint rows).
    build.cosmetic[static_cast<std::size_t>(CosmeticSlot::Paint)] = 100000 + trafficPaintKind(model, slot);
    return build;
}

} // namespace korvane
