// The smoke test's bookkeeping: report lines, the verdict, the report file.
// The frame-keyed script itself is in app/smoke_script.cpp.
#include "app/app.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// The platform the run proves is the one the game runs on.
constexpr const char* kSmokeHeader =
    "Native Linux rendering smoke test. Physical PC GPU and audio are not established.";

} // namespace

void App::smokeCheck(bool ok, const std::string& name)
{
    smokeLines_.push_back((ok ? "PASS " : "FAIL ") + name);
    smokePass_ = smokePass_ && ok;
}

std::string App::smokeReportText() const
{
    std::ostringstream out;
    out << kSmokeHeader << '\n';
    for (const std::string& line : smokeLines_) out << line << '\n';
    out << "cap_30_fps_elapsed_for_30_frames=" << smokeCapTiming_ << '\n';
    return out.str();
}

void App::finishSmokeTest(std::ostream& verdictOut)
{
    // A run that stopped before its last entry proved nothing past that
    // point: it never passes, whatever the checks so far said.
    if (frameCounter_ <= kSmokeLastFrame)
        smokeCheck(false, "smoke test ran to its last scripted frame (ended at frame " +
                              std::to_string(frameCounter_) + ")");
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    if (ec || !fs::is_directory(options_.dataDir))
        throw std::runtime_error("Dossier de données impossible à créer : " + options_.dataDir);
    // A report that cannot be written is skipped; the verdict still follows
    // the pass flag.
    std::ofstream report(fs::path(options_.dataDir) / "smoke-report.txt", std::ios::trunc);
    if (report) report << smokeReportText();
    verdictOut << (smokePass_ ? "SMOKE PASS" : "SMOKE FAIL") << '\n' << std::flush;
}

} // namespace korvane
