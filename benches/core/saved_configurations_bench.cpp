// Opening the saved-configurations screen on a folder of 9,999 of them (each
// with its .bak copy): the list from the names alone and the one page shown
// read, as the screen opens it, against reading every file as it used to.
#include "storage/build_file.h"
#include "storage/saved_configurations.h"
#include "vehicle/vehicle_catalogue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvane {
namespace {

// Made once per run, removed at exit.
const std::string& fullCarsFolder()
{
    static const struct Folder {
        std::string path = (fs::temp_directory_path() / ("korvane-bench-cars-" + std::to_string(::getpid()))).string();
        Folder()
        {
            fs::create_directories(path);
            for (int n = 1; n <= kMaxSavedConfigurations; ++n) {
                VehicleBuild build = makeFactoryBuild(n % kVehicleCount);
                build.saved_name = "Voiture " + std::to_string(n);
                const std::string text = writeBuildText(build);
                const std::string file = savedConfigurationPath(path, n);
                std::ofstream(file, std::ios::binary) << text;
                std::ofstream(file + ".bak", std::ios::binary) << text;
            }
        }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path;
}

void BM_OpenSavedConfigurations9999(benchmark::State& state)
{
    const std::string& cars = fullCarsFolder();
    for (auto _ : state) {
        std::vector<SavedConfiguration> list = listSavedConfigurationNames(cars);
        for (std::size_t i = 0; i < 6 && i < list.size(); ++i) readSavedConfiguration(cars, list[i]);
        benchmark::DoNotOptimize(list.data());
        if (list.size() != std::size_t(kMaxSavedConfigurations)) state.SkipWithError("folder not complete");
    }
}
BENCHMARK(BM_OpenSavedConfigurations9999)->Unit(benchmark::kMillisecond);

void BM_ReadEverySavedConfiguration9999(benchmark::State& state)
{
    const std::string& cars = fullCarsFolder();
    for (auto _ : state) {
        std::vector<SavedConfiguration> list = listSavedConfigurations(cars);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ReadEverySavedConfiguration9999)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
