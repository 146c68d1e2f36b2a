#pragma once
// The customization audit: every model of the VORNICK and ORIGINAL banks
// checked against the cosmetic art, with compatibility and render-hash
// reports, contact sheets and a JSON summary written into a new folder.
#include "platform/os_image.h"

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

inline constexpr std::uint64_t kRenderHashBasis = 0x14650fb0739d0383ULL;
inline constexpr std::uint64_t kRenderHashPrime = 0x100000001b3ULL;

// FNV-1a over the image bytes in memory order, from the audit's own basis.
std::uint64_t renderHash(const Image& image);

// 3 x 5 digit patterns of the contact sheets, read row by row; '1' = block.
const std::array<const char*, 10>& auditDigitFont();

// Runs the whole audit. Throws std::runtime_error with the French message
// of the first failed check; the files written so far stay.
void runCustomizationAudit(const std::string& assetsDir, const std::string& reportDir);

} // namespace korvane
