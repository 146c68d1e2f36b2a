#include "app/startup.h"

#include "app/app.h"
#include "app/launch_options.h"
#include "app/startup_report.h"
#include "platform/message_box.h"
#include "platform/os_paths.h"
#include "storage/system_cause.h"
#include "tools/audio_check.h"
#include "tools/customization_audit.h"
#include "tools/physics_benchmark.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

namespace {

std::string startingDirectory()
{
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) throw std::runtime_error(withCause("Dossier de travail inaccessible", ec));
    return cwd.string();
}

// Tool modes and the game read their relative files from the executable's folder.
void enterExecutableFolder()
{
    const fs::path folder = fs::path(executablePath()).parent_path();
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) throw std::runtime_error("Chemin de l'exécutable inaccessible");
}

// The folder "assets" beside the executable, as in the ZIP and the build
// folder. An installed game (cmake --install) keeps its executable in
// <prefix>/bin and its assets in <prefix>/share/...: the path between the
// two is fixed at build time, relative, so any prefix works.
void defaultAssetsDir(LaunchOptions& options)
{
    if (!options.assetsDir.empty()) return;
    const fs::path beside = fs::current_path() / "assets";
#ifdef KORVANE_INSTALLED_ASSETS
    std::error_code ec;
    const fs::path installed = fs::current_path() / KORVANE_INSTALLED_ASSETS;
    if (!fs::exists(beside, ec) && fs::exists(installed, ec)) {
        options.assetsDir = installed.lexically_normal().string();
        return;
    }
#endif
    options.assetsDir = beside.string();
}

int runMode(LaunchOptions options)
{
    switch (chooseRunMode(options)) {
    case RunMode::CustomizationAudit:
        enterExecutableFolder();
        defaultAssetsDir(options);
        runCustomizationAudit(options.assetsDir, options.customizationAuditDir);
        return 0;
    case RunMode::AudioCheck:
        enterExecutableFolder();
        defaultAssetsDir(options);
        runAudioCheck(options.assetsDir, options.audioCheckDir);
        return 0;
    case RunMode::PhysicsBenchmark:
        runPhysicsBenchmark(options.physicsBenchmarkDir);
        return 0;
    case RunMode::Game: {
        enterExecutableFolder();
        defaultAssetsDir(options);
        App app(std::move(options));
        return app.run();
    }
    }
    return 1;
}

} // namespace

int runStartup(const std::vector<std::string>& args)
{
    const ErrorBox showBox = [](const std::string& title, const std::string& text) { showErrorBox(title, text); };
    const bool toolFlag = hasToolFlag(args);
    try {
        ParsedCommandLine parsed = parseCommandLine(args, defaultDataDir(), startingDirectory);
        if (parsed.help) {
            std::cout << kUsageLine << '\n' << std::flush;
            return 0;
        }
        return runMode(std::move(parsed.options));
    } catch (const std::exception& e) {
        reportStartupError(e.what(), toolFlag, std::cerr, showBox);
    } catch (...) {
        reportStartupError("Erreur inconnue.", toolFlag, std::cerr, showBox);
    }
    return 1;
}

} // namespace korvane
