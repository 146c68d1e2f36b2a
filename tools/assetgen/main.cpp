// Builds the asset folder beside the game: the interface font, every atlas
// page with the sprite tables that address it, and the provenance manifest.
// Same inputs give byte-identical outputs. Optionally writes contact sheets
// of the art for review into a separate folder.
//
//   korvane_assetgen OUTPUT_DIR FONT_TTF [REVIEW_DIR]
//   korvane_assetgen --icons ICON_DIR NAME   (desktop icons, tools/assetgen/app_icons.h)
#include "app/ui_font.h"
#include "platform/os_font_atlas.h"
#include "platform/os_image.h"
#include "render/sprite_tables.h"
#include "render/ui_art.h"
#include "tools/assetgen/app_icons.h"
#include "tools/assetgen/atlas_build.h"
#include "tools/assetgen/output_files.h"
#include "tools/assetgen/png_write.h"
#include "tools/assetgen/review_sheets.h"
#include "tools/assetgen/sha256.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace korvane;
using korvane::assetgen::jsonEscape;
using korvane::assetgen::writeIfChanged;

namespace {

struct Generated {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string source;
    std::string licence;
};

// Bumped whenever the layout of the generated folder changes.
constexpr const char* kGeneratorVersion = "3";

// PNG encoding is the slow step: two workers take alternate pages and write
// into their own slots, so the output does not depend on timing.
std::vector<std::vector<std::uint8_t>> encodePages(const std::vector<const Image*>& images)
{
    std::vector<std::vector<std::uint8_t>> encoded(images.size());
    auto work = [&](std::size_t first) {
        for (std::size_t i = first; i < images.size(); i += 2) encoded[i] = assetgen::encodePng(*images[i]);
    };
    std::thread helper(work, 1);
    work(0);
    helper.join();
    return encoded;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--icons") return assetgen::writeAppIcons(argv[2], argv[3]) ? 0 : 1;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: korvane_assetgen OUTPUT_DIR FONT_TTF [REVIEW_DIR]\n"
                     "       korvane_assetgen --icons ICON_DIR NAME\n";
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path outDir = argv[1];
    const std::string fontPath = argv[2];
    const std::string reviewDir = argc == 4 ? argv[3] : "";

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

    // The art, packed into the pages, and the tables that address it.
    // The interface art sits at fixed places: the packer keeps clear of
    // them, then the interface art is painted and its tables filled.
    std::vector<std::pair<int, assetgen::IntBox>> interfaceRects;
    for (const FixedRect& r : fixedInterfaceRects()) interfaceRects.push_back({r.page, {r.x, r.y, r.w, r.h}});
    assetgen::AtlasBuild atlas;
    std::string atlasError;
    if (!assetgen::buildAtlas(atlas, interfaceRects, atlasError)) {
        std::cerr << "assetgen: " << atlasError << '\n';
        return 1;
    }
    paintFixedInterfaceArt(atlas.pages);
    paintCarDerivedIcons(atlas.pages);
    fillInterfaceSpriteTables(atlas.tables);
    assetgen::reportPages(atlas);
    // The game refuses a table file it cannot validate: so does the build.
    const std::vector<std::uint8_t> tableFile = encodeSpriteTables(atlas.tables);
    if (!decodeSpriteTables(tableFile, atlasError)) {
        std::cerr << "assetgen: invalid sprite tables: " << atlasError << '\n';
        return 1;
    }
    std::vector<const Image*> pageImages;
    std::vector<int> pageIds = allPageIds();
    for (int page : pageIds) pageImages.push_back(&atlas.pages.at(page));
    const auto encoded = encodePages(pageImages);
    for (std::size_t i = 0; i < pageIds.size(); ++i)
        files.push_back(Generated{pageFileName(pageIds[i]), encoded[i], "korvane_assetgen: drawn from code",
                                  "part of Korvane Native"});
    files.push_back(Generated{kSpriteTablesFileName, tableFile,
                              "korvane_assetgen: sprite tables of the pages", "part of Korvane Native"});

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "assetgen: cannot create " << outDir << '\n';
        return 1;
    }
    std::string manifest = "{\n  \"generator\": \"korvane_assetgen\",\n  \"generator_version\": \"" +
                           std::string(kGeneratorVersion) + "\",\n  \"files\": [\n";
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

    if (!reviewDir.empty()) {
        installSpriteTables(atlas.tables);
        std::vector<std::string> sheets;
        if (!assetgen::writeReviewSheets(atlas, reviewDir, sheets))
            std::cerr << "assetgen: some review sheets could not be written to " << reviewDir << '\n';
        for (const auto& [name, sheet] : interfaceReviewSheets(atlas.pages)) {
            const std::vector<std::uint8_t> bytes = assetgen::encodePng(sheet);
            if (!writeIfChanged(fs::path(reviewDir) / (name + ".png"), bytes))
                std::cerr << "assetgen: cannot write review sheet " << name << '\n';
        }
        // The full coverage list, for people working on the art.
        std::ofstream coverage(fs::path(reviewDir) / "coverage.txt", std::ios::trunc);
        for (const std::string& line : atlas.report) coverage << line << '\n';
        for (const std::string& line : assetgen::profileCoverage()) coverage << line << '\n';
    }

    for (const std::string& line : atlas.report)
        if (line.rfind("WARNING", 0) == 0) std::cout << "assetgen: " << line << '\n';
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "assetgen: " << atlas.drawnPieces << " pieces drawn, " << atlas.uniquePieces << " distinct, "
              << (atlas.gpuBytes + (1 << 20) - 1) / (1 << 20) << " MiB of pages, " << seconds << " s\n";
    if (atlas.fallbackCalls > 0)
        std::cout << "assetgen: " << atlas.fallbackCalls
                  << " pieces asked of the temporary art stand-ins (no art yet for them)\n";
    return 0;
}
