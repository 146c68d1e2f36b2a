// Atlas and content pages: any bytes decode to an image within the extent
// bound, or are refused with a reason.
#include "fuzz_support.h"
#include "platform/os_image.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto image = decodeImagePng(data, size, &error);
    if (!image) {
        fuzz::require(!error.empty(), "a refusal has a reason");
        return 0;
    }
    fuzz::require(image->valid(), "decoded image is whole");
    fuzz::require(image->width <= kMaxImageExtent && image->height <= kMaxImageExtent, "image within the bound");
    return 0;
}
