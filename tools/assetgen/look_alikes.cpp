/*
 * Measures how alike the body silhouettes are and writes them as a ranked list. rankLookAlikes
 * composes each compared body's sprite from the atlas pages and turns it into one bit per pixel of
 * the 220 × 70 canvas. It then scores every pair of different models by intersection over union,
 * and platformSiblings tags the pairs that the hand-written group table lists. lookAlikeReport
 * counts the pairs above 0.90 and prints pairs down to 0.85, so it expects the list sorted highest
 * first, as rankLookAlikes returns it.
 */
#include "tools/assetgen/look_alikes.h"

#include "render/sprite_tables.h"
#include "vehicle/model_dimensions.h"
#include "vehicle/model_names.h"

#include <algorithm>
#include <bitset>
#include <cstdio>

namespace korvane::assetgen {

namespace {

// The body canvas size. Pixels of a larger image outside it are ignored, and a smaller image
// leaves the remaining bits clear.
constexpr int kCanvasW = 220;
constexpr int kCanvasH = 70;
using Silhouette = std::bitset<kCanvasW * kCanvasH>;

// Cars built on one platform, whose bodies may share a silhouette. A body is
// (content source, model); source 1 names the ORIGINAL copy's other car.
struct SiblingGroup {
    const char* platform;
    std::vector<BodyRef> bodies;
};

// Built once, on the first call, as a function-local static, so every later call returns the same
// table.
const std::vector<SiblingGroup>& siblingGroups() {
    static const std::vector<SiblingGroup> groups{
        {"Chrysler LC", {{0, 20}, {0, 89}, {0, 98}}},
        {"GM Zeta saloons", {{0, 109}, {0, 137}, {0, 160}}},
        {"Volkswagen Golf Mk7", {{0, 67}, {0, 69}}},
        {"Volkswagen Golf Mk1", {{0, 36}, {1, 63}}},
        {"Toyota 86 / Subaru BRZ", {{0, 28}, {0, 41}}},
        {"Ford Focus Mk3", {{0, 13}, {0, 35}}},
        {"Chrysler LX", {{0, 33}, {0, 77}}},
        {"Nissan S14 / S15", {{0, 151}, {0, 174}}},
        {"Ford Mustang, first generation", {{0, 16}, {0, 27}}},
        {"Chrysler E-body", {{0, 38}, {0, 87}}},
        {"Ford Mustang S197", {{0, 53}, {0, 60}, {1, 75}}},
        {"Nissan Skyline R33 / R34", {{0, 5}, {0, 157}}},
        {"Mitsubishi CT9A / CT9W", {{0, 7}, {0, 132}}},
        {"Subaru Impreza GD / GG", {{0, 2}, {0, 50}}},
        {"Audi R8 / Lamborghini Gallardo", {{0, 39}, {0, 187}}},
        {"Mercedes-Benz W124", {{0, 46}, {0, 59}}},
        {"BMW E8x", {{0, 92}, {0, 148}}},
        {"Nissan FM", {{0, 3}, {0, 173}, {0, 175}}},
        {"Toyota Supra A80 / Soarer Z30", {{0, 4}, {0, 126}}},
    };
    return groups;
}

bool sameBody(BodyRef a, BodyRef b) { return a.source == b.source && a.model == b.model; }

// Sets bit y × 220 + x for each pixel with nonzero alpha. Two silhouettes therefore compare pixel
// for pixel only when both images place the body at the same canvas position.
Silhouette silhouetteOf(const Image& image) {
    Silhouette s;
    for (int y = 0; y < std::min(image.height, kCanvasH); ++y)
        for (int x = 0; x < std::min(image.width, kCanvasW); ++x)
            if (image.pixel(x, y).a > 0) s.set(std::size_t(y * kCanvasW + x));
    return s;
}

// Shared set bits over set bits in either: 900 shared pixels out of 1000 in either gives 0.9. Two
// empty silhouettes give 0 instead of dividing by zero.
double overlapOf(const Silhouette& a, const Silhouette& b) {
    const std::size_t both = (a & b).count();
    const std::size_t either = (a | b).count();
    return either == 0 ? 0.0 : double(both) / double(either);
}

// Prefixes O for source 1 and pads the model number to three digits. Source 1, model 75 gives
// "O075 " followed by the model name; source 0, model 5 gives "005 ".
std::string nameOf(BodyRef b) {
    char head[16];
    std::snprintf(head, sizeof head, "%s%03d ", b.source == 1 ? "O" : "", b.model);
    return head + std::string(modelName(b.model, b.source));
}

} // namespace

// All main models as source 0 come first, then one source-1 body per entry of otherBodyDimensions.
// rankLookAlikes depends on this order for its pair order and its tie-breaking.
std::vector<BodyRef> comparedBodies() {
    std::vector<BodyRef> out;
    for (int m = 0; m < kModelCount; ++m) out.push_back({0, m});
    for (const OtherBodyDimensions& o : otherBodyDimensions()) out.push_back({1, o.model});
    return out;
}

// A body is matched on source and model together, so {0, 63} does not match the group entry {1,
// 63}. The function returns true as soon as one group holds both bodies.
bool platformSiblings(BodyRef a, BodyRef b) {
    for (const SiblingGroup& g : siblingGroups()) {
        const auto has = [&](BodyRef r) {
            return std::any_of(g.bodies.begin(), g.bodies.end(), [&](BodyRef x) { return sameBody(x, r); });
        };
        if (has(a) && has(b)) return true;
    }
    return false;
}

// Uses the same reading as the ranking: both images are read from their top-left corner over the
// canvas size.
double silhouetteOverlap(const Image& a, const Image& b) { return overlapOf(silhouetteOf(a), silhouetteOf(b)); }

// Each silhouette is computed once per body, and then every pair i < j is scored. With 197 bodies
// that is 197 × 196 / 2 = 19 306 pairs before the same-model pairs are skipped.
std::vector<LookAlikePair> rankLookAlikes(const std::map<int, Image>& pages) {
    const std::vector<BodyRef> bodies = comparedBodies();
    std::vector<Silhouette> shapes;
    for (const BodyRef& b : bodies) shapes.push_back(silhouetteOf(composeSprite(pages, bodySprite(b.source, b.model))));
    std::vector<LookAlikePair> pairs;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            if (bodies[i].model == bodies[j].model) continue;  // one model's two bodies are not a pair
            pairs.push_back({bodies[i], bodies[j], overlapOf(shapes[i], shapes[j]), platformSiblings(bodies[i], bodies[j])});
        }
    // Highest first; ties by the bodies' order so the file never changes by chance.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const LookAlikePair& x, const LookAlikePair& y) { return x.overlap > y.overlap; });
    return pairs;
}

// Counts over the whole list first. It then prints in list order and stops at the first pair under
// 0.85, which lists every pair at or above that mark only because the list is sorted highest
// first.
std::string lookAlikeReport(const std::vector<LookAlikePair>& pairs) {
    int above = 0, aboveOthers = 0;
    for (const LookAlikePair& p : pairs)
        if (p.overlap > 0.90) {
            ++above;
            // Adds one for each pair that is not a sibling pair, which gives the "other cars"
            // figure. The siblings are the rest of above.
            aboveOthers += !p.siblings;
        }
    std::string out;
    out += "Look-alike bodies: overlap of two bodies' silhouettes (every pixel with any alpha,\n";
    out += "glass included) on the 220 x 70 body canvas, which aligns every body on its rear\n";
    out += "wheel; intersection over union. Bodies: the 191 VORNICK bodies and the six other\n";
    out += "cars of the ORIGINAL copy (marked O). Pairs of one model's bodies are not compared.\n";
    out += "SIB marks true siblings of one platform.\n\n";
    char line[256];
    std::snprintf(line, sizeof line, "pairs above 0.90: %d (siblings %d, other cars %d)\n\n", above, above - aboveOthers,
                  aboveOthers);
    out += line;
    for (const LookAlikePair& p : pairs) {
        // Break, not continue: once the sorted list drops below 0.85, everything after it is lower
        // too.
        if (p.overlap < 0.85) break;
        std::snprintf(line, sizeof line, "%.3f  %-3s %s  |  %s\n", p.overlap, p.siblings ? "SIB" : "",
                      nameOf(p.a).c_str(), nameOf(p.b).c_str());
        out += line;
    }
    return out;
}

} // namespace korvane::assetgen
