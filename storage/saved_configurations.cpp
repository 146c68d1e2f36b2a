/*
 * Maps saved builds to files named car-<n>.ini in a cars folder and back. A listing built from
 * directory names alone gives unread entries. readSavedConfiguration fills each entry on demand,
 * and listSavedConfigurations simply reads them all. Writes keep an atomic .bak of the previous
 * file before writeBuild replaces it.
 */
#include "storage/saved_configurations.h"

#include "storage/build_file.h"
#include "storage/file_read.h"
#include "storage/key_value.h"
#include "storage/safe_write.h"
#include "storage/system_cause.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

std::string savedConfigurationPath(const std::string& carsFolder, int number)
{
    return (fs::path(carsFolder) / ("car-" + std::to_string(number) + ".ini")).string();
}

int savedConfigurationNumber(const std::string& name)
{
    // The name must be longer than the eight characters of "car-" plus ".ini", so at least one
    // digit sits between them.
    if (name.size() <= 8 || name.compare(0, 4, "car-") != 0 || name.compare(name.size() - 4, 4, ".ini") != 0) return 0;
    const std::string digits = name.substr(4, name.size() - 8);
    // At most four digits, so stoi below cannot overflow.
    if (digits.empty() || digits.size() > 4) return 0;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    const int n = std::stoi(digits);
    // The round trip through to_string refuses leading zeros: "car-007.ini" gives 7, whose text
    // "7" differs from "007", so the result is 0. The name "car-0.ini" fails the lower bound.
    if (n < 1 || n > kMaxSavedConfigurations || std::to_string(n) != digits) return 0;
    return n;
}

std::vector<SavedConfiguration> listSavedConfigurationNames(const std::string& carsFolder)
{
    std::vector<SavedConfiguration> list;
    std::error_code ec;
    if (!fs::is_directory(carsFolder, ec)) return list;
    // An error during iteration ends the loop and keeps the entries found so far.
    for (fs::directory_iterator it(carsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        // The name first: it costs nothing, and most entries of a busy
        // folder (.bak copies) fail it. The type comes from the listing
        // itself except for links, which are followed.
        const int n = savedConfigurationNumber(it->path().filename().string());
        if (n == 0) continue;
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        SavedConfiguration entry;
        entry.number = n;
        entry.read = false;
        list.push_back(std::move(entry));
    }
    std::sort(list.begin(), list.end(),
              [](const SavedConfiguration& a, const SavedConfiguration& b) { return a.number < b.number; });
    return list;
}

void readSavedConfiguration(const std::string& carsFolder, SavedConfiguration& entry)
{
    if (entry.read) return;
    // Marked read before the attempt, so a file that fails is not opened again for the same entry.
    entry.read = true;
    std::string bytes;
    int errorNumber = 0;
    const ReadStatus status =
        readBoundedFile(savedConfigurationPath(carsFolder, entry.number), kMaxPlayerFileBytes, bytes, &errorNumber);
    // A file that cannot be parsed still loads with the defaults it gets; one
    // that cannot be read at all is refused with its reason.
    entry.build = readBuildText(status == ReadStatus::Read ? bytes : std::string(), kModelCount);
    entry.problem = readProblem("car-" + std::to_string(entry.number) + ".ini", status, errorNumber);
    // The listing saw this file, so at this point a missing file means it was removed in between,
    // which gets its own message instead of an empty one.
    if (status == ReadStatus::Missing) entry.problem = "car-" + std::to_string(entry.number) + ".ini a disparu";
}

std::vector<SavedConfiguration> listSavedConfigurations(const std::string& carsFolder)
{
    std::vector<SavedConfiguration> list = listSavedConfigurationNames(carsFolder);
    for (SavedConfiguration& entry : list) readSavedConfiguration(carsFolder, entry);
    return list;
}

bool writeSavedConfiguration(const std::string& carsFolder, int number, const VehicleBuild& build,
                             std::string& error)
{
    // Any number outside 1..9999 is reported as a full garage, the only way callers reach this
    // case, for example when nextFreeConfigurationNumber returns 0.
    if (number < 1 || number > kMaxSavedConfigurations) {
        error = "Garage plein.";
        return false;
    }
    const std::string path = savedConfigurationPath(carsFolder, number);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        if (!copyFileAtomically(path, path + ".bak", ec)) {
            // This message has always been written without accents.
            error = withCause("Sauvegarde de securite impossible", ec);
            return false;
        }
    }
    return writeBuild(path, build, error);
}

int nextFreeConfigurationNumber(const std::string& carsFolder)
{
    // First gap wins: with files 1, 2 and 4 present, the result is 3.
    for (int n = 1; n <= kMaxSavedConfigurations; ++n) {
        std::error_code ec;
        if (!fs::exists(savedConfigurationPath(carsFolder, n), ec)) return n;
    }
    return 0;
}

} // namespace korvane
