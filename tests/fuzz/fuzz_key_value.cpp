// key=value text: every line parses or is skipped, numbers never throw.
#include "fuzz_support.h"
#include "storage/key_value.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const KeyValueMap map = parseKeyValueText(fuzz::asText(data, size));
    for (const auto& [key, value] : map) {
        fuzz::require(key.size() + value.size() < kMaxKeyValueLine, "line limit kept");
        getInt(map, key, 0);
        getDouble(map, key, 0.0);
        getString(map, key);
    }
    return 0;
}
