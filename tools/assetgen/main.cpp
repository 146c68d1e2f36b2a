// Builds the asset folder beside the game: the interface font and the
// provenance manifest. Same inputs give byte-identical outputs.
//
//   korvane_assetgen OUTPUT_DIR FONT_TTF
#include "app/ui_font.h"
#include "platform/os_font_atlas.h"
#include "platform/os_image.h"
#include "tools/assetgen/sha256.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace korvane;

namespace {

struct Generated {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string source;
    std::string licence;
};

// Writes only when the content changed, so a rebuild leaves the folder alone.
bool writeIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    const auto existing = readBinaryFile(path.string());
    if (existing && *existing == bytes) return true;
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

std::string jsonEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: korvane_assetgen OUTPUT_DIR FONT_TTF\n";
        return 1;
    }
    const fs::path outDir = argv[1];
    const std::string fontPath = argv[2];

    const auto font = readBinaryFile(fontPath);
    if (!font) {
        std::cerr << "assetgen: cannot read " << fontPath << '\n';
        return 1;
    }
    // The game loads exactly these code points; a font lacking one would show
    // boxes in the interface, so the build refuses it.
    const std::vector<int> missing = missingCodePoints(*font, kUiFontCodePoints);
    if (!missing.empty()) {
        std::cerr << "assetgen: " << fontPath << " lacks " << missing.size() << " code points, first U+" << std::hex
                  << missing.front() << '\n';
        return 1;
    }

    std::vector<Generated> files;
    files.push_back(Generated{"ui.ttf", *font, "fonts-dejavu-core: DejaVuSans.ttf",
                              "DejaVu Fonts licence (Bitstream Vera derived, free)"});

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "assetgen: cannot create " << outDir << '\n';
        return 1;
    }
    std::string manifest = "{\n  \"generator\": \"korvane_assetgen\",\n  \"files\": [\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Generated& f = files[i];
        if (!writeIfChanged(outDir / f.name, f.bytes)) {
            std::cerr << "assetgen: cannot write " << f.name << '\n';
            return 1;
        }
        manifest += "    {\"name\": \"" + jsonEscape(f.name) + "\", \"bytes\": " + std::to_string(f.bytes.size()) +
                    ", \"sha256\": \"" + assetgen::sha256Hex(f.bytes) + "\", \"source\": \"" +
                    jsonEscape(f.source) + "\", \"licence\": \"" + jsonEscape(f.licence) + "\"}";
        manifest += i + 1 < files.size() ? ",\n" : "\n";
    }
    manifest += "  ]\n}\n";
    if (!writeIfChanged(outDir / "provenance.json", std::vector<std::uint8_t>(manifest.begin(), manifest.end()))) {
        std::cerr << "assetgen: cannot write provenance.json\n";
        return 1;
    }
    return 0;
}
