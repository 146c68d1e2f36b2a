#pragma once
// How alike the body silhouettes of different cars are: the overlap of two
// bodies' silhouettes (every pixel with any alpha, glass included), aligned
// on the rear wheel as the body canvas already aligns them, measured as
// intersection over union. Written into the review folder as a ranked list.
#include "platform/os_image.h"

#include <map>
#include <string>
#include <vector>

namespace korvane::assetgen {

// A drawn body: content source and model (the VORNICK bodies and the six
// other cars of the ORIGINAL copy).
struct BodyRef {
    int source;
    int model;
};

struct LookAlikePair {
    BodyRef a;
    BodyRef b;
    double overlap;  // 0..1
    bool siblings;   // true siblings of one platform
};

// The bodies compared: all 191 VORNICK bodies, then the six other cars.
std::vector<BodyRef> comparedBodies();
// Whether two bodies are siblings of one platform (listed in look_alikes.cpp).
bool platformSiblings(BodyRef a, BodyRef b);
// Intersection over union of the alpha silhouettes of two same-size images.
double silhouetteOverlap(const Image& a, const Image& b);
// Every pair of different models, highest overlap first.
std::vector<LookAlikePair> rankLookAlikes(const std::map<int, Image>& pages);
// The report: the measure, the count above 0.90, then the ranked pairs down
// to 0.85.
std::string lookAlikeReport(const std::vector<LookAlikePair>& pairs);

} // namespace korvane::assetgen
