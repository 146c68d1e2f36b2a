/*
 * Resolves a build's model and content_source to one row of kVehicleRows, and maps rows and
 * categories to showroom labels. stepVehicle relies on catalogueIndexOf for its starting row and
 * writes back both fields of the new row, so the build then names a row that exists.
 */
#include "vehicle/vehicle_catalogue.h"

#include "storage/vehicle_build.h"
#include "vehicle/vehicle_rows.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr std::array<std::string_view, kVehicleCategoryCount> kCategoryLabels{
    "COMPACTES", "BERLINES / BREAKS", "SPORTIVES", "MUSCLE CARS",
    "GT / SUPERCARS", "UTILITAIRES", "CLASSIQUES", "À IDENTIFIER"};

// First index of the variant groups in catalogue order.
constexpr int kOriginalFirstIndex = 191;
constexpr int kKeldoravineFirstIndex = 239;

} // namespace

const std::array<VehicleRecord, kVehicleCount>& vehicleCatalogue() { return kVehicleRows; }

const VehicleRecord& vehicleRecord(int index) {
    return kVehicleRows[static_cast<std::size_t>(std::clamp(index, 0, kVehicleCount - 1))];
}

int sourceMaskBitFor(int contentSource) {
    switch (contentSource) {
    case 2: return SourceMask::Keldoravine;
    case 1: return SourceMask::Original;
    default: return SourceMask::Vornick;
    }
}

// Each pass returns the first match in catalogue order. The later passes let a build whose content
// source has no row of its own fall back first to a row carrying the requested source bit, then to
// any row of that model; a model with no row at all gives 0.
int catalogueIndexOf(int model, int contentSource) {
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& r = kVehicleRows[static_cast<std::size_t>(i)];
        if (r.model == model && r.content_source == contentSource) return i;
    }
    const int bit = sourceMaskBitFor(contentSource);
    for (int i = 0; i < kVehicleCount; ++i) {
        const VehicleRecord& r = kVehicleRows[static_cast<std::size_t>(i)];
        if (r.model == model && (r.source_mask & bit) != 0) return i;
    }
    for (int i = 0; i < kVehicleCount; ++i) {
        if (kVehicleRows[static_cast<std::size_t>(i)].model == model) return i;
    }
    return 0;
}

int catalogueIndexOf(const VehicleBuild& build) {
    return catalogueIndexOf(build.car, build.content_source);
}

void stepVehicle(VehicleBuild& build, int delta) {
    // Any delta is reduced modulo the table size so that a caller passing more
    // than one step still lands on a valid row.
    const int start = catalogueIndexOf(build);
    // delta % kVehicleCount lies in -429..429, so adding kVehicleCount keeps the sum non-negative
    // before the final modulo; e.g. start 0, delta -1 gives (0 - 1 + 430) % 430 = 429, the last
    // row.
    const int index = (start + delta % kVehicleCount + kVehicleCount) % kVehicleCount;
    const VehicleRecord& r = kVehicleRows[static_cast<std::size_t>(index)];
    build.car = r.model;
    build.content_source = r.content_source;
}

std::string_view contentSourceLabel(int index) {
    index = std::clamp(index, 0, kVehicleCount - 1);
    const VehicleRecord& r = kVehicleRows[static_cast<std::size_t>(index)];
    if ((r.source_mask & SourceMask::Original) != 0) return "ORIGINAL";
    // Rows without the Original bit are named by position: below 191 VORNICK, 191..238 CRÉATION
    // PC, 239 and above KELDORAVINE.
    if (index < kOriginalFirstIndex) return "VORNICK";
    if (index < kKeldoravineFirstIndex) return "CRÉATION PC";
    return "KELDORAVINE";
}

std::string_view categoryLabel(int category) {
    // Out-of-range categories read as the last one, the unidentified models.
    return kCategoryLabels[static_cast<std::size_t>(std::clamp(category, 0, kVehicleCategoryCount - 1))];
}

} // namespace korvane
