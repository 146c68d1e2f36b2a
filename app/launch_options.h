#pragma once
// The command line: parsed options, the run mode and the usage line.
#include <functional>
#include <string>
#include <vector>

namespace korvane {

struct LaunchOptions {
    std::string dataDir;
    std::string assetsDir;
    std::string captureDir;
    std::string physicsBenchmarkDir;
    std::string audioCheckDir;
    std::string customizationAuditDir;
    bool smokeTest = false;
    bool safeMode = false;
    bool freeDrive = false;
    bool noAudio = false;
    bool dataDirGiven = false;
};

enum class RunMode { CustomizationAudit, AudioCheck, PhysicsBenchmark, Game };

inline constexpr const char* kUsageLine =
    "KorvaneNative [--safe-mode] [--free-drive] [--data-dir PATH] [--no-audio] [--physics-benchmark-dir NEW_PATH]";

// True when any argument (values included) names a tool or smoke-test mode:
// errors are then reported as "FAIL: ..." on stderr only.
bool hasToolFlag(const std::vector<std::string>& args);

// path made absolute against startDir, unless it is already absolute.
std::string makeAbsolute(const std::string& path, const std::string& startDir);

struct ParsedCommandLine {
    LaunchOptions options;
    bool help = false;  // --help seen: print the usage line and exit 0
};

// args[0] is the program name. Throws std::runtime_error with the French
// message on an unknown option or a missing value.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                   const std::string& startDir);
// The same, asking startDir for the starting folder only once a relative
// path has to be resolved, after the whole line parsed: --help and argument
// errors never need it (the folder may have been deleted under us).
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                   const std::function<std::string()>& startDir);

// First match wins. Throws std::runtime_error when the options do not make a
// runnable mode (benchmark with a game mode, smoke test without a fresh folder).
RunMode chooseRunMode(const LaunchOptions& options);

} // namespace korvane
