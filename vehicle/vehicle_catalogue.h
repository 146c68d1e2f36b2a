#pragma once
// The 430 catalogued vehicles, in their fixed order, and the rules that
// resolve a build's (model, content source) pair to a row.
#include <array>
#include <cstdint>
#include <string_view>

namespace korvane {

struct VehicleBuild;

inline constexpr int kVehicleCount = 430;
inline constexpr int kModelCount = 191;

// Variant groups of the catalogue, also the content_source code of a build.
enum class ContentSource : int { Vornick = 0, Original = 1, Keldoravine = 2 };

// Source bits of catalogue and part rows.
namespace SourceMask {
inline constexpr int Original = 1;
inline constexpr int Vornick = 2;
inline constexpr int CreationPc = 4;
inline constexpr int VornickEngines = 8;
inline constexpr int Keldoravine = 16;
inline constexpr int Shared = Original | Vornick;                // 3
inline constexpr int Everywhere = Original | Vornick | Keldoravine;  // 19
} // namespace SourceMask

enum class VehicleCategory : int {
    Compactes = 0,
    BerlinesBreaks = 1,
    Sportives = 2,
    MuscleCars = 3,
    GtSupercars = 4,
    Utilitaires = 5,
    Classiques = 6,
    AIdentifier = 7,
};
inline constexpr int kVehicleCategoryCount = 8;

struct VehicleRecord {
    std::string_view id;
    std::string_view name;  // UTF-8
    int category;
    int model;
    int content_source;
    int source_mask;
    int stock_engine_id;
    int origin_engine_id;  // always 30000 + catalogue index
    int sound_engine_id;   // 0 = none
    double weight_lb;
    double hp;
    double grip_rating;
    double top_speed_mph;
    double redline_rpm;
    double displacement_l;
    int drive;  // 0 front, 1 rear, 2 all-wheel
};

// The whole table, in catalogue order.
const std::array<VehicleRecord, kVehicleCount>& vehicleCatalogue();
// Row by index; the index is clamped to 0..429.
const VehicleRecord& vehicleRecord(int index);

// SourceMask bit a content_source code asks for: 2 -> 16, 1 -> 1, else 2.
int sourceMaskBitFor(int contentSource);
// Three passes (exact pair, mask bit, model only), else index 0.
int catalogueIndexOf(int model, int contentSource);
int catalogueIndexOf(const VehicleBuild& build);
// Moves the build to the neighbouring row (delta +1 or -1, wrapping).
void stepVehicle(VehicleBuild& build, int delta);
// "ORIGINAL", "VORNICK", "CRÉATION PC" or "KELDORAVINE".
std::string_view contentSourceLabel(int index);
// Showroom label of a VehicleCategory index.
std::string_view categoryLabel(int category);

} // namespace korvane
