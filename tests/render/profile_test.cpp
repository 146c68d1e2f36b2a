// The side-profile tables: every row well formed (its outline a simple path
// round the real car's length and height, its windows inside the body, its
// features known, its cue written), rows in their files' model ranges, and
// the drawings made from them.
#include "render/art_body_internal.h"
#include "render/art_profiles.h"
#include "render/car_art.h"

#include "vehicle/model_dimensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvane {
namespace {

using art::ProfileBody;
using art::SideProfile;
using art::body::ParsedProfile;

struct Range {
    std::span<const SideProfile> rows;
    int first, last;
};

std::vector<Range> ranges() {
    return {{art::profilesFrom000(), 0, 47},
            {art::profilesFrom048(), 48, 95},
            {art::profilesFrom096(), 96, 143},
            {art::profilesFrom144(), 144, 190}};
}

// Segments (a, b) and (c, d) cross (touching ends of neighbours excluded).
bool cross(const art::body::ProfilePoint& a, const art::body::ProfilePoint& b, const art::body::ProfilePoint& c,
           const art::body::ProfilePoint& d) {
    auto side = [](const auto& p, const auto& q, const auto& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

TEST(SideProfiles, RowsSitInTheirFilesInModelOrder) {
    int total = 0;
    std::set<std::pair<int, int>> seen;
    for (const Range& r : ranges()) {
        int last = -1;
        for (const SideProfile& row : r.rows) {
            SCOPED_TRACE(row.car);
            EXPECT_GE(row.model, r.first);
            EXPECT_LE(row.model, r.last);
            EXPECT_GE(row.model, last);  // in model order
            last = row.model;
            EXPECT_TRUE(seen.insert({row.model, int(row.body)}).second) << "two rows for one drawing";
            if (row.body == ProfileBody::Other)
                EXPECT_NE(&modelDimensions(1, row.model), &modelDimensions(0, row.model)) << "no other car here";
            ++total;
        }
    }
    // The iconic cars of the review sheet all have their rows.
    for (int m : {1, 4, 5, 6, 23, 25, 27, 44, 52, 73, 80, 90, 93, 95, 99, 119, 131, 134, 146, 172, 178, 179, 181, 184})
        EXPECT_NE(art::sideProfile(m, 0), nullptr) << m;
    for (int m : {85, 187}) EXPECT_NE(art::sideProfile(m, 1), nullptr) << m;
    EXPECT_GE(total, 24);
}

TEST(SideProfiles, EveryRowIsWellFormed) {
    for (const Range& r : ranges())
        for (const SideProfile& row : r.rows) {
            SCOPED_TRACE(row.car);
            const int cs = row.body == ProfileBody::Other ? 1 : 0;
            const ParsedProfile p = art::body::parseProfile(row, row.model, cs);
            ASSERT_EQ(p.error, "");
            const BodyExtent e = bodyExtent(cs, row.model);
            // Every point on the canvas.
            auto onCanvas = [](const art::body::ProfilePath& path) {
                for (const auto& q : path)
                    if (q.x < 0 || q.x > 220 || q.y < 0 || q.y > 70) return false;
                return true;
            };
            EXPECT_TRUE(onCanvas(p.outline));
            for (const auto& pane : p.glass) EXPECT_TRUE(onCanvas(pane));
            for (const auto& f : p.features)
                if (f.kind != "popup" && f.kind != "bumper") EXPECT_TRUE(onCanvas(f.points)) << f.kind;
            // The outline spans the real car: bumper to bumper, road to roof.
            float x0 = 999, x1 = -1, top = 999;
            for (const auto& q : p.outline) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), top = std::min(top, q.y);
            // An open car's height is its windscreen's top.
            for (const auto& f : p.features)
                if (f.kind == "screen")
                    for (const auto& q : f.points) top = std::min(top, q.y);
            EXPECT_NEAR(x0, e.rear_bumper_x, 1.5f);
            EXPECT_NEAR(x1, e.front_bumper_x, 1.5f);
            EXPECT_NEAR(top, e.roof_y, 1.5f);
            // Points in order: the outline never crosses itself.
            const std::size_t n = p.outline.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 2; j < n; ++j) {
                    if (i == 0 && j == n - 1) continue;
                    EXPECT_FALSE(cross(p.outline[i], p.outline[(i + 1) % n], p.outline[j], p.outline[(j + 1) % n]))
                        << "segments " << i << " and " << j;
                }
            // Windows inside the body, and they leave pillars between them.
            const art::body::Mask body = art::body::fillProfilePath(p.outline);
            art::body::Mask panes;
            for (const auto& pane : p.glass) {
                const art::body::Mask m = art::body::fillProfilePath(pane);
                EXPECT_TRUE((m.bits & ~body.bits).none()) << "a window outside the outline";
                EXPECT_TRUE((m.bits & panes.bits).none()) << "windows overlap";
                panes.bits |= m.bits;
            }
            EXPECT_GE(std::string_view(row.cue).size(), 30u);
        }
}

// A malformed row says why.
TEST(SideProfiles, MalformedRowsAreRefused) {
    const SideProfile good = art::profilesFrom144().back();
    auto error = [&](SideProfile row) {
        return art::body::parseProfile(row, row.model, row.body == ProfileBody::Other ? 1 : 0).error;
    };
    EXPECT_EQ(error(good), "");
    SideProfile bad = good;
    bad.outline = "0,0 1,1 2,x";
    EXPECT_NE(error(bad), "");
    bad = good;
    bad.arch = "round";
    EXPECT_NE(error(bad), "");
    bad = good;
    bad.features = "wheelie 1,2";
    EXPECT_NE(error(bad), "");
    bad = good;
    bad.features = "black 1,2 3,4";
    EXPECT_NE(error(bad), "");
    bad = good;
    bad.cue = "";
    EXPECT_NE(error(bad), "");
    bad = good;
    bad.arch_mm = 40;
    EXPECT_NE(error(bad), "");
}

// The profile drawing is what the game draws for that copy; variants with
// their own changes keep their shape rows.
TEST(SideProfiles, DrawingsComeFromTheirRows) {
    for (const Range& r : ranges())
        for (const SideProfile& row : r.rows) {
            SCOPED_TRACE(row.car);
            const int cs = row.body == ProfileBody::Other ? 1 : 0;
            EXPECT_EQ(art::sideProfile(row.model, cs), &row);
            const art::body::Geometry g = art::body::buildGeometry(row.model, cs);
            ASSERT_NE(g.def.profile, nullptr);
            EXPECT_GT(g.solid.bits.count(), 600u);
            EXPECT_GT(g.glass.bits.count(), 6u);
        }
    // The Gallardo is not the Countach.
    ASSERT_NE(art::sideProfile(187, 0), nullptr);
    EXPECT_EQ(art::sideProfile(187, 0)->body, ProfileBody::Main);
    EXPECT_NE(art::sideProfile(187, 0), art::sideProfile(187, 1));
    EXPECT_EQ(art::sideProfile(146, 2), nullptr);  // the Keldoravine cabriolet keeps its row
    EXPECT_EQ(art::sideProfile(44, 1), art::sideProfile(44, 0));
}

} // namespace
} // namespace korvane
