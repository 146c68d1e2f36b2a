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

// Every model leaves the factory in a paint of the catalogue, never the bare
// key blue; the showroom shows many colours, and a chosen paint stays.
TEST(TrafficArt, FactoryColours) {
    std::set<int> kinds;
    for (int cs = 0; cs < 3; ++cs)
        for (int model = 0; model < kModelCount; ++model) {
            const int kind = factoryPaintKind(model, cs);
            const CosmeticItem* item = itemById(100000 + kind);
            ASSERT_NE(item, nullptr) << model;
            EXPECT_EQ(item->slot, int(CosmeticSlot::Paint)) << model;
            EXPECT_NE(kind, 1) << model;
            kinds.insert(kind);
        }
    EXPECT_GE(kinds.size(), 60u);
    EXPECT_EQ(factoryPaintKind(85, 0), 58);  // Huracán, Verde Mantis
    EXPECT_EQ(factoryPaintKind(85, 1), 73);  // the Diablo of the other copies, violet
    VehicleBuild b;
    b.car = 44;
    EXPECT_EQ(inFactoryColour(b).cosmetic[0], 100009);  // the Charger in orange
    b.cosmetic[0] = 100031;
    EXPECT_EQ(inFactoryColour(b).cosmetic[0], 100031);  // the player's paint is kept
    // Some traffic cars wear their model's factory colour.
    int own = 0;
    for (int model = 0; model < kModelCount; ++model)
        for (int slot = 0; slot < 8; ++slot) own += trafficPaintKind(model, slot) == factoryPaintKind(model, 0);
    EXPECT_GT(own, 191 * 8 / 3);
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
    // Every common traffic colour shows up, beside the models' own colours.
    for (int kind : trafficPaintKinds()) EXPECT_TRUE(all.count(kind)) << kind;
    EXPECT_GT(all.size(), 40u);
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
