/*
 * Checks the model-name lookup: the name table holds 191 entries; source 0 reads its own Vornick
 * names for six listed models and the shared name for the rest; sources 1 and 2 always agree;
 * out-of-range models fall back to model 0; and names match the catalogue row each model and
 * source maps to.
 */
#include "vehicle/model_names.h"

#include "vehicle/vehicle_catalogue.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ModelNames, PrintedNames) {
    EXPECT_EQ(modelNames().size(), 191u);
    EXPECT_EQ(modelName(0, 1), "1992 Honda Civic");
    EXPECT_EQ(modelName(63, 1), "1974 Volkswagen Golf");
    EXPECT_EQ(modelName(75, 2), "2010 Ford Mustang");
    EXPECT_EQ(modelName(0, 0), "1992 Honda Civic");
}

TEST(ModelNames, VornickSourceReadsItsOwnNames) {
    struct Case {
        int model;
        std::string_view name;
    };
    const Case cases[] = {{63, "Porsche 911 Vornick (variante)"}, {75, "Hypercar Vornick à identifier"},
                          {85, "Lamborghini Huracán"},            {121, "Hypercar Vornick à identifier"},
                          {186, "Hypercar Vornick à identifier"}, {187, "Lamborghini Gallardo"}};
    // Stops the test if the Vornick list holds more or fewer entries than the cases, since every
    // case must be one of its entries.
    ASSERT_EQ(vornickModelNames().size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(modelName(c.model, 0), c.name);
        // Source 1 must read a different name, showing the override applies only to source 0.
        EXPECT_NE(modelName(c.model, 1), c.name);
        EXPECT_EQ(modelName(c.model, 1), modelName(c.model, 2));
    }
}

// Both sides of the range fall back: one past the last model (191) and a negative index.
TEST(ModelNames, OutOfRangeModelUsesModelZero) {
    EXPECT_EQ(modelName(191, 0), "1992 Honda Civic");
    EXPECT_EQ(modelName(-1, 1), "1992 Honda Civic");
}

TEST(ModelNames, AgreeWithTheCatalogueRowOfTheBuild) {
    // Only content sources 0 and 1: KELDORAVINE rows may carry a body note.
    for (int model = 0; model < kModelCount; ++model) {
        for (int source : {0, 1}) {
            EXPECT_EQ(modelName(model, source), vehicleRecord(catalogueIndexOf(model, source)).name)
                << model << " / " << source;
        }
    }
}

} // namespace
} // namespace korvane
