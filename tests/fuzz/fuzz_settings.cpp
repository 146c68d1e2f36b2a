// settings.ini: any file loads into a record that is already normalised and
// whose text form reads back unchanged.
#include "fuzz_support.h"
#include "storage/settings.h"

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsRecord loaded = loadSettings(fuzz::writeScratch("settings.ini", data, size));
    fuzz::require(normaliseSettings(loaded) == loaded, "loaded settings are normalised");
    const std::string text = formatSettings(loaded);
    const std::string again = formatSettings(
        loadSettings(fuzz::writeScratch("again.ini", reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
    fuzz::require(again == text, "settings text reads back unchanged");
    return 0;
}
