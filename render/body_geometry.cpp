#include "render/body_geometry.h"

#include "render/art_body_internal.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

using art::body::Geometry;
using art::body::Mask;

int firstRow(const Mask& m, int x) {
    for (int y = 0; y < art::body::kCanvasH; ++y)
        if (m.at(x, y)) return y;
    return -1;
}

// Anchors read off the drawn body: exhausts under the tail and the sill,
// the roof item on the middle of the roof, the tow hook on the front bumper,
// the seat behind the front side window and the spare pair ahead of the
// bonnet exhaust.
BodyAnchors anchorsOf(const Geometry& g) {
    const float rx = art::body::kRefX;
    const float ry = art::body::kRefY;
    BodyAnchors a{};
    // The rear tip's mouth stands two pixels behind the bumper with the
    // pipe tucked against the valance's lower edge (the tip art puts the
    // mouth 3.5 pixels right of the anchor and on its row).
    const int tailCol = std::clamp(g.xR + 2, 0, art::body::kCanvasW - 1);
    const float valance = g.bottom[tailCol] > 0 ? g.bottom[tailCol] : g.sillY;
    a.rear_exhaust = {float(g.xR) - 5.5f - rx, std::floor(valance) - 1.0f - ry};
    a.side_exhaust = {0.0f, g.sillY + 2 - ry};
    const int roofX = std::clamp(int(std::floor((g.xRoofR + g.xRoofF) * 0.5f)), 62, 160);
    int roofY = firstRow(g.solid, roofX);
    if (g.open || roofY < 0) roofY = int(g.roofY);
    a.roof = {float(roofX) - rx, float(roofY) - ry};
    a.front_accessory = {float(g.xF - 2) - rx, float(std::min(int(g.sillY) - 4, 61)) - ry};
    a.seat = {float(roofX - 5) - rx, float(int(std::lround(g.beltY)) + 1) - ry};
    const int hoodY = firstRow(g.solid, g.hoodX) + 1;
    a.spare = {float(g.hoodX + 14) - rx, float(hoodY - 1) - ry};
    return a;
}

HoodExhaustAnchor onSurface(const Mask& m, int x) {
    int y = firstRow(m, x);
    if (y < 0) return {x, 0, 1, 1};
    if (m.at(x, y + 1)) ++y;
    return {x, y, 1, 0};
}

HoodExhaustRow hoodRowOf(const Geometry& g) {
    HoodExhaustRow row{};
    const HoodExhaustAnchor stock = onSurface(g.solid, g.hoodX);
    // Vans and cab-forward bodies have no bonnet: the column meets the cabin.
    const bool noBonnet = g.def.row.shape == art::body::Shape::Van || g.def.row.shape == art::body::Shape::Pod ||
                          stock.y < g.beltY - 1;
    for (int k = 0; k < kFrontKitKindCount; ++k) {
        HoodExhaustAnchor a = stock;
        if (k == 2) {
            a.fallback = 1;  // the delete kit leaves no bonnet line to follow
        } else if (k != 0 && art::body::kitPieceExists(g, k, 0)) {
            Mask m = g.solid;
            const Mask erase = art::body::frontMaskOf(g);
            m.bits &= ~erase.bits;
            m.bits |= art::body::frontKitSolid(g, k).bits;
            // The Vertex bonnet panel carries its own pot mount, ahead of its vent.
            a = onSurface(m, k == 5 ? g.hoodX - 4 : g.hoodX);
        }
        if (noBonnet) a.fallback = 1;
        row[std::size_t(k)] = a;
    }
    return row;
}

const std::array<BodyAnchors, kModelCount>& anchorTable() {
    static const std::array<BodyAnchors, kModelCount> t = [] {
        std::array<BodyAnchors, kModelCount> out{};
        for (int m = 0; m < kModelCount; ++m) {
            BodyAnchors a = anchorsOf(art::body::buildGeometry(m, 0));
            if (art::body::hasOwnArt(m, 1)) {
                // One table serves both bodies of the model: roof items ride
                // on the taller roof so they never sink into the other one.
                const BodyAnchors other = anchorsOf(art::body::buildGeometry(m, 1));
                a.roof.y = std::min(a.roof.y, other.roof.y);
            }
            out[std::size_t(m)] = a;
        }
        return out;
    }();
    return t;
}

// Built on first use per copy: each entry composes the kit's front piece.
std::array<HoodExhaustRow, kModelCount> hoodTableOf(int cs) {
    std::array<HoodExhaustRow, kModelCount> out{};
    for (int m = 0; m < kModelCount; ++m) out[std::size_t(m)] = hoodRowOf(art::body::buildGeometry(m, cs));
    return out;
}

} // namespace

// Both copies hold the same anchors (taken from the main bodies).
const std::array<BodyAnchors, kModelCount>& bodyAnchorsTable(int) { return anchorTable(); }

const BodyAnchors& bodyAnchors(int contentSource, int model) {
    return bodyAnchorsTable(contentSource)[std::size_t(std::clamp(model, 0, kModelCount - 1))];
}

const std::array<HoodExhaustRow, kModelCount>& hoodExhaustTable(int contentSource) {
    if (contentSource == 1) {
        static const std::array<HoodExhaustRow, kModelCount> original = hoodTableOf(1);
        return original;
    }
    if (contentSource == 2) {
        static const std::array<HoodExhaustRow, kModelCount> keldoravine = hoodTableOf(2);
        return keldoravine;
    }
    static const std::array<HoodExhaustRow, kModelCount> vornick = hoodTableOf(0);
    return vornick;
}

const HoodExhaustAnchor& hoodExhaustAnchor(int contentSource, int model, int frontKitKind) {
    if (frontKitKind < 0 || frontKitKind >= kFrontKitKindCount) frontKitKind = 0;
    return hoodExhaustTable(contentSource)[std::size_t(std::clamp(model, 0, kModelCount - 1))]
                                          [std::size_t(frontKitKind)];
}

} // namespace korvane
