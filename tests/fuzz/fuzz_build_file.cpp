// Build files (profile.ini, vehicles/*.ini, saved configurations): any text
// gives a build whose written form reads back unchanged.
#include "fuzz_support.h"
#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const VehicleBuild build = readBuildText(fuzz::asText(data, size), kModelCount);
    fuzz::require(build.car >= 0 && build.car < kModelCount, "car number in range");
    fuzz::require(build.saved_name.size() <= kMaxSavedNameBytes, "name limit kept");
    const std::string text = writeBuildText(build);
    fuzz::require(writeBuildText(readBuildText(text, kModelCount)) == text, "build text reads back unchanged");
    return 0;
}
