#include "render/art_traffic.h"

#include "render/cosmetic_catalogue.h"
#include "sim/free_drive.h"
#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

TEST(TrafficArt, EveryTrafficPaintIsAPaintItemOtherThanTheBareBlue) {
    for (int kind : trafficPaintKinds()) {
        const CosmeticItem* item = itemById(100000 + kind);
        ASSERT_NE(item, nullptr) << kind;
        EXPECT_EQ(item->slot, int(CosmeticSlot::Paint)) << kind;
        EXPECT_NE(kind, 1);  // the body's own key colours, the player's stock car
    }
}

TEST(TrafficArt, PaintIsFixedByModelAndSlotAndVaries) {
    EXPECT_EQ(trafficPaintKind(137, 0), trafficPaintKind(137, 0));
    std::set<int> initial;
    for (std::size_t slot = 0; slot < kInitialTraffic.size(); ++slot)
        initial.insert(trafficPaintKind(kInitialTraffic[slot].model, int(slot)));
    EXPECT_GE(initial.size(), 5u);  // the opening road shows several colours
    std::set<int> all;
    for (int model = 0; model < kModelCount; ++model)
        for (int slot = 0; slot < kTrafficCount; ++slot) all.insert(trafficPaintKind(model, slot));
    EXPECT_EQ(all.size(), std::set<int>(trafficPaintKinds().begin(), trafficPaintKinds().end()).size());
}

TEST(TrafficArt, BuildCarriesOnlyModelSourceRimAndPaint) {
    const VehicleBuild b = trafficBuild(44, 3, 2);
    EXPECT_EQ(b.car, 44);
    EXPECT_EQ(b.content_source, 2);
    EXPECT_EQ(b.rim, trafficRimId(44));
    EXPECT_EQ(b.cosmetic[0], 100000 + trafficPaintKind(44, 3));
    for (std::size_t s = 1; s < b.cosmetic.size(); ++s) EXPECT_EQ(b.cosmetic[s], 0) << s;
    EXPECT_FALSE(b.roll_cage);
    EXPECT_FALSE(b.headlights);
}

} // namespace
} // namespace korvane
