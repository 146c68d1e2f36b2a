// The smoke test's bookkeeping: report lines, the verdict, the report file.
// The frame-keyed script itself is in app/smoke_script.cpp.
#include "app/app.h"
#include "app/state_dump.h"

#include <algorithm>
#include <cstdint>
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

// A PNG file with its signature and a header naming a picture that has
// pixels: a capture that was really written, not an empty or cut file.
bool isWholePng(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return false;
    if (std::string(reinterpret_cast<const char*>(head + 12), 4) != "IHDR") return false;
    auto big = [&head](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
               std::uint32_t(head[at + 3]);
    };
    std::error_code ec;
    return big(16) > 0 && big(20) > 0 && fs::file_size(path, ec) > 57 && !ec;
}

// A state file of the fifty key=value lines.
bool isWholeState(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        if (line.empty() || line.front() == '=' || line.find('=') == std::string::npos) return false;
    return lines == kStateDumpLineCount;
}

} // namespace

void App::smokePressKey(Key key) { smokeKeys_.push_back(key); }

void App::feedSmokeKeys()
{
    // Without a window nothing else starts a new input frame: the presses
    // fed for the previous frame end here.
    if (!window_ && smokeKeysFed_) headlessInput_.beginFrame();
    smokeKeysFed_ = !smokeKeys_.empty();
    for (Key key : smokeKeys_) {
        input().keyEvent(int(key), true, false);
        input().keyEvent(int(key), false, false);
    }
    smokeKeys_.clear();
}

void App::smokeCapture(const std::string& name)
{
    captureFrame(name);
    smokeCaptures_.push_back(name);
}

std::string App::smokeMissingCaptures() const
{
    if (options_.captureDir.empty()) return {};
    std::vector<std::string> missing;
    for (const std::string& name : smokeCaptures_) {
        const fs::path picture = fs::path(options_.captureDir) / name;
        if (!isWholePng(picture) || !isWholeState(fs::path(picture.string() + ".state"))) missing.push_back(name);
    }
    if (missing.empty()) return {};
    // The first few names are enough to start looking.
    std::string text = std::to_string(missing.size()) + " of " + std::to_string(smokeCaptures_.size()) + ":";
    for (std::size_t i = 0; i < missing.size() && i < 3; ++i) text += (i ? ", " : " ") + missing[i];
    return missing.size() > 3 ? text + ", ..." : text;
}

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
    // Every screenshot is on disk by now (shutdown waits for them): each
    // one the script took must be there, whole, with its state.
    if (const std::string missing = smokeMissingCaptures(); !missing.empty())
        smokeCheck(false, "every capture is written whole with its state (not: " + missing + ")");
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
