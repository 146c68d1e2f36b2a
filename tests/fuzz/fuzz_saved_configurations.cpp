// Saved configurations: the first input line is a file name, the rest the
// file; the list shows exactly the files whose names are numbered entries.
#include "fuzz_support.h"
#include "storage/saved_configurations.h"

#include <filesystem>

using namespace korvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzz::asText(data, size);
    const std::size_t eol = input.find('\n');
    const std::string name = input.substr(0, eol);
    const std::string body = eol == std::string::npos ? std::string() : input.substr(eol + 1);
    const int number = savedConfigurationNumber(name);
    fuzz::require(number >= 0 && number <= kMaxSavedConfigurations, "number in range");

    const std::filesystem::path folder = fuzz::scratchDir() / "cars";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    fuzz::writeScratch("cars/car-1.ini", reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    // Only names a file system takes, inside the folder.
    const bool plainName = !name.empty() && name.size() < 200 && name.find('/') == std::string::npos &&
                           name.find('\0') == std::string::npos && name != "." && name != "..";
    if (plainName)
        fuzz::writeScratch("cars/" + name, reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    const auto list = listSavedConfigurations(folder.string());
    const std::size_t expected = 1 + (plainName && name != "car-1.ini" && number != 0 ? 1 : 0);
    fuzz::require(list.size() == expected, "one entry per numbered file");
    for (const SavedConfiguration& c : list) fuzz::require(c.number >= 1, "entries are numbered");
    return 0;
}
