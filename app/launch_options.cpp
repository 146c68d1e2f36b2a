/*
 * Parses the argument vector into launch options through two tables of member pointers, one for
 * options that take a value and one for plain flags. After the whole line is accepted, relative
 * values are made absolute, and the starting folder is asked for only if one needs it.
 * chooseRunMode then reads the parsed options and returns the first matching mode, rejecting
 * combinations that cannot run. hasToolFlag scans the raw arguments on its own, so the error style
 * can be chosen before parsing.
 */
#include "app/launch_options.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

bool hasToolFlag(const std::vector<std::string>& args)
{
    // Starts at 1 to skip the program name, and does not tell values apart from options, so
    // --data-dir --smoke-test also counts.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--smoke-test" || a == "--physics-benchmark-dir" || a == "--check-audio-dir" ||
            a == "--check-customization-dir")
            return true;
    }
    return false;
}

std::string makeAbsolute(const std::string& path, const std::string& startDir)
{
    // Only a leading slash counts as absolute, so data with startDir /home/u becomes /home/u/data.
    if (!path.empty() && path[0] == '/') return path;
    return (fs::path(startDir) / path).string();
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                   const std::string& startDir)
{
    return parseCommandLine(args, defaultDataDir, [&startDir] { return startDir; });
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const std::string& defaultDataDir,
                                   const std::function<std::string()>& startDir)
{
    ParsedCommandLine parsed;
    LaunchOptions& o = parsed.options;
    o.dataDir = defaultDataDir;

    struct ValueOption {
        const char* name;
        std::string LaunchOptions::*field;
    };
    static const ValueOption valueOptions[] = {
        {"--data-dir", &LaunchOptions::dataDir},
        {"--assets-dir", &LaunchOptions::assetsDir},
        {"--capture-dir", &LaunchOptions::captureDir},
        {"--physics-benchmark-dir", &LaunchOptions::physicsBenchmarkDir},
        {"--check-audio-dir", &LaunchOptions::audioCheckDir},
        {"--check-customization-dir", &LaunchOptions::customizationAuditDir},
    };
    struct FlagOption {
        const char* name;
        bool LaunchOptions::*field;
    };
    static const FlagOption flagOptions[] = {
        {"--smoke-test", &LaunchOptions::smokeTest},
        {"--safe-mode", &LaunchOptions::safeMode},
        {"--free-drive", &LaunchOptions::freeDrive},
        {"--no-audio", &LaunchOptions::noAudio},
    };

    // Values as given; made absolute once the whole line is known to be good.
    std::vector<std::string LaunchOptions::*> given;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool handled = false;
        for (const ValueOption& v : valueOptions) {
            if (arg != v.name) continue;
            // A value option given as the last argument has nothing to read, so parsing stops with
            // the missing-value error.
            if (i + 1 >= args.size()) throw std::runtime_error(std::string("Argument manquant : ") + v.name);
            o.*(v.field) = args[++i];
            given.push_back(v.field);
            // Only an explicit --data-dir sets this; the smoke test later refuses to run on the
            // default folder.
            if (v.field == &LaunchOptions::dataDir) o.dataDirGiven = true;
            handled = true;
            break;
        }
        if (handled) continue;
        for (const FlagOption& f : flagOptions) {
            if (arg != f.name) continue;
            o.*(f.field) = true;
            handled = true;
            break;
        }
        if (handled) continue;
        if (arg == "--help") {
            parsed.help = true;
            // Returns at once, so anything after --help is neither checked nor resolved, and
            // startDir is never called.
            return parsed;
        }
        throw std::runtime_error("Argument inconnu : " + arg);
    }
    std::optional<std::string> start;
    // Only options actually given are resolved, so the default data folder is kept as passed in.
    for (std::string LaunchOptions::*field : given) {
        std::string& value = o.*field;
        if (!value.empty() && value[0] == '/') continue;
        // The starting folder is fetched at most once, and only when some given value is relative.
        if (!start) start = startDir();
        value = makeAbsolute(value, *start);
    }
    return parsed;
}

namespace {

// Anything under that name counts, even a dangling link; an entry we cannot
// even stat is not a fresh folder either.
bool nameIsTaken(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // Any error other than a missing entry or a non-directory component in the path counts as
    // taken.
    if (ec) return ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    return status.type() != fs::file_type::not_found;
}

} // namespace

RunMode chooseRunMode(const LaunchOptions& o)
{
    // The order of these tests decides which mode wins when several tool folders are given
    // together.
    if (!o.customizationAuditDir.empty()) return RunMode::CustomizationAudit;
    if (!o.audioCheckDir.empty()) return RunMode::AudioCheck;
    if (!o.physicsBenchmarkDir.empty()) {
        if (o.smokeTest || o.freeDrive)
            throw std::runtime_error("Le banc de physique ne se combine pas à un mode de jeu.");
        return RunMode::PhysicsBenchmark;
    }
    if (o.smokeTest) {
        const fs::path data(o.dataDir);
        // Either file already existing means the folder was used before, so the smoke test refuses
        // it.
        if (!o.dataDirGiven || nameIsTaken(data / "settings.ini") || nameIsTaken(data / "profile.ini"))
            throw std::runtime_error("Le test graphique exige --data-dir vers un dossier de test neuf.");
    }
    return RunMode::Game;
}

} // namespace korvane
