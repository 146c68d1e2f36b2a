/*
 * Audits cosmetic customisation for every model of both content banks and writes its reports into
 * a newly created folder. After the content pages and sprite tables are loaded, each model is
 * tested in turn: each catalogue item's support goes to compatibility.csv, roof, front and seat
 * sprites must fit the car canvas, bonnet exhaust anchors must lie on opaque bonnet pixels, and
 * four dressed renders are hashed into render-hashes.csv. Style 2 renders are tiled 24 to a
 * contact sheet, and a JSON summary ends the run. Any failed check throws std::runtime_error and
 * leaves what was already written.
 */
#include "tools/customization_audit.h"

#include "render/body_geometry.h"
#include "render/compositor.h"
#include "render/cosmetic_catalogue.h"
#include "render/item_support.h"
#include "render/sprite_tables.h"
#include "storage/vehicle_build.h"
#include "vehicle/vehicle_catalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace korvane {

namespace {

const char* const kFreshFolderError = "L'audit de personnalisation exige un dossier neuf.";
const char* const kMissingAtlasError = "Atlas de personnalisation manquant.";
const char* const kTruncatedAccessoryError = "Accessoire tronqué par le canevas.";
const char* const kHoodAnchorError = "Pied du pot de capot hors de sa surface.";
const char* const kRenderSizeError = "Dimensions du rendu incorrectes.";
const char* const kEmptyBodyError = "Carrosserie vide dans l'audit de rendu.";
const char* const kSheetExportError = "Export du contact impossible.";
// Not among the audit's own checks, but a report that cannot be written must
// not end as a success.
const char* const kReportWriteError = "Écriture des rapports d'audit impossible.";

constexpr int kBanks = 2;
// Indexed by content source, these words name the contact sheet files, for example
// "cars-original-0.png" for bank 1.
const char* const kBankWords[kBanks] = {"vornick-", "original-"};
constexpr int kStyles = 4;
constexpr int kModelsPerSheet = 24;
constexpr int kSheetW = 1320;
constexpr int kSheetH = 1140;
constexpr Color kSheetFill{22, 27, 33, 255};
constexpr float kSheetScale = 1.3f;
constexpr int kMinOpaquePixels = 100;
constexpr int kHoodAlphaMin = 200;
constexpr int kBonnetExhaustStyles = 3;

[[noreturn]] void fail(const char* message) { throw std::runtime_error(message); }

// Paint, roof item, seat, tow hook, tints and bulbs of the dressed styles.
void dress(VehicleBuild& b, int style, int wingId, int kitId)
{
    // Style 0 keeps the plain car; styles 1 to 3 differ only in cosmetic[0], and style 3 also
    // fills cosmetic[1].
    if (style == 0) return;
    b.cosmetic[0] = style == 2 ? 100086 : style == 3 ? 100050 : 100085;
    if (style == 3) b.cosmetic[1] = 101005;
    b.cosmetic[3] = 103005;
    b.cosmetic[9] = 109010;
    b.cosmetic[10] = 110001;
    b.cosmetic[12] = 112002;
    b.cosmetic[13] = 113005;
    b.cosmetic[14] = 114003;
    b.cosmetic[15] = 115002;
    b.roll_cage = true;
    b.headlights = true;
    // A zero id means no supported wing or kit was found for this car, and the slot is left as it
    // was.
    if (wingId != 0) b.cosmetic[2] = wingId;
    if (kitId != 0) b.cosmetic[4] = kitId;
}

void checkMount(const SpriteRecord& s, float anchorX, float anchorY, int pivotX, int pivotY)
{
    // The sprite's top-left on the car canvas is its anchor, plus the reference and body offsets,
    // minus the pivot, plus the sprite's own offset. Any edge outside 0 to kCarCanvasW or 0 to
    // kCarCanvasH fails, so an x of -1 or one pixel past the right edge stops the audit.
    const float x = anchorX + kReferenceX + kBodyInCarX - pivotX + s.dx;
    const float y = anchorY + kReferenceY + kBodyInCarY - pivotY + s.dy;
    if (x < 0 || y < 0 || x + s.w > kCarCanvasW || y + s.h > kCarCanvasH) fail(kTruncatedAccessoryError);
}

void drawNumber(Image& sheet, int number, int column, int row)
{
    const std::string digits = std::to_string(number);
    const auto& font = auditDigitFont();
    for (std::size_t j = 0; j < digits.size(); ++j) {
        const char* pattern = font[std::size_t(digits[j] - '0')];
        // Each digit advances 9 pixels. For number 12 in column 1, the first digit's base is 344
        // and its cells start at x 340; the second digit's base is 353.
        const int b = 330 * column + 14 + 9 * int(j);
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Each font entry is read as 5 rows of 3 characters, and only '1' cells are drawn,
                // each as a 2-by-2 white block.
                if (pattern[r * 3 + c] != '1') continue;
                const int x = b - 4 + 2 * c;
                const int y = 190 * row + 174 + 2 * r;
                for (int yy = y; yy < y + 2; ++yy) {
                    for (int xx = x; xx < x + 2; ++xx) sheet.setPixel(xx, yy, kWhite);
                }
            }
        }
    }
}

int opaquePixels(const Image& image)
{
    int n = 0;
    // Pixels are RGBA, four bytes each, so every fourth byte from index 3 is alpha; any nonzero
    // alpha counts as opaque.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) n += image.pixels[i] != 0;
    return n;
}

} // namespace

std::uint64_t renderHash(const Image& image)
{
    std::uint64_t h = kRenderHashBasis;
    // Each byte is XORed in and then multiplied, which is the FNV-1a order the "rgba_fnv64" column
    // names; the same pixels always give the same hash.
    for (std::uint8_t b : image.pixels) {
        h ^= b;
        h *= kRenderHashPrime;
    }
    return h;
}

const std::array<const char*, 10>& auditDigitFont()
{
    static const std::array<const char*, 10> kFont{
        "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
        "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
    };
    return kFont;
}

void runCustomizationAudit(const std::string& assetsDir, const std::string& reportDir)
{
    // 1. A new folder only: the audit never writes among older reports.
    const fs::path dir(reportDir);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir, ec))) fail(kFreshFolderError);
    // create_directories also makes missing parents; the existence test above already refused any
    // path that is present.
    if (!fs::create_directories(dir, ec) || ec) fail(kFreshFolderError);

    // 2. Report files with their headers.
    std::ofstream compatibility(dir / "compatibility.csv", std::ios::binary | std::ios::trunc);
    std::ofstream hashes(dir / "render-hashes.csv", std::ios::binary | std::ios::trunc);
    if (!compatibility || !hashes) fail(kReportWriteError);
    compatibility << "bank,body,item,supported,partial\n";
    hashes << "bank,body,style,rgba_fnv64\n";

    // 3. The content pages and the sprite tables that address them.
    std::map<int, Image> pages;
    for (int i = 0; i < kContentPageCount; ++i) {
        // Pages are named with a "0" before the index, so i of 3 gives "content-03.png", and they
        // are stored under kContentPageFirst plus i.
        const std::string file = (fs::path(assetsDir) / ("content-0" + std::to_string(i) + ".png")).string();
        std::optional<Image> image = loadImagePng(file);
        if (!image || !image->valid()) fail(kMissingAtlasError);
        pages.emplace(kContentPageFirst + i, std::move(*image));
    }
    // The tables come with the pages; without them no piece can be found.
    std::string tableError;
    if (!loadSpriteTables(assetsDir, tableError)) fail(kMissingAtlasError);

    long long unsupported = 0;
    long long partial = 0;
    long long fallback = 0;
    const auto items = cosmeticItems();
    std::string lines;
    lines.reserve(std::size_t(kCosmeticItemCount) * 24);
    Image sheet;

    for (int bank = 0; bank < kBanks; ++bank) {
        for (int m = 0; m < kModelCount; ++m) {
            VehicleBuild test;
            test.car = m;
            test.content_source = bank;

            // 4.1 Compatibility of every catalogue item; first supported wing and kit.
            int wingId = 0;
            int kitId = 0;
            lines.clear();
            const std::string prefix = std::to_string(bank) + ',' + std::to_string(m) + ',';
            for (const CosmeticItem& item : items) {
                // Every item is counted, so an item can add to both totals: unsupported when not
                // supported, and partial when support is partial.
                const ItemSupport support = itemSupport(test, item.id);
                unsupported += !support.supported;
                partial += support.partial;
                lines += prefix;
                lines += std::to_string(item.id);
                lines += support.supported ? ",1" : ",0";
                lines += support.partial ? ",1\n" : ",0\n";
                if (!support.supported) continue;
                // The first supported wing and the first supported body kit whose kind is not 2,
                // in catalogue order, are the ones dress fits to the styled renders.
                if (item.slot == static_cast<int>(CosmeticSlot::Wing) && wingId == 0) wingId = item.id;
                if (item.slot == static_cast<int>(CosmeticSlot::BodyKit) && item.kind != 2 && kitId == 0)
                    kitId = item.id;
            }
            // The lines of one model are built in one string and written in one call.
            compatibility << lines;

            // 4.2 Roof items, front accessories and seats must fit the car canvas.
            const BodyAnchors& anchors = bodyAnchors(bank, m);
            const AnchorPoint roof = anchors.roof;
            const AnchorPoint front = anchors.front_accessory;
            const AnchorPoint seat = anchors.seat;
            for (int k = 1; k <= 34; ++k) checkMount(roofItemSprite(bank, k), roof.x, roof.y, 60, 45);
            for (int k = 1; k <= 11; ++k) checkMount(frontAccessorySprite(bank, k), front.x, front.y, 12, 13);
            for (int k = 1; k <= 26; ++k) checkMount(seatSprite(bank, k), seat.x, seat.y, 16, 16);

            // 4.3 Every bonnet anchor on the bonnet, with each front kit fitted.
            for (int k = 0; k < kKitKindCount; ++k) {
                const Image body = bodyWithFrontKit(pages, bank, m, k);
                const HoodExhaustAnchor& a = hoodExhaustAnchor(bank, m, k);
                // A fallback anchor is not tested on pixels; it adds three cases to the fallback
                // total.
                if (a.fallback != 0) {
                    fallback += kBonnetExhaustStyles;
                } else if (body.pixel(a.x, a.y).a < kHoodAlphaMin) {
                    fail(kHoodAnchorError);
                }
            }

            // 4.4 The four standard renders.
            const int cell = m % kModelsPerSheet;
            for (int style = 0; style < kStyles; ++style) {
                VehicleBuild styled = test;
                dress(styled, style, wingId, kitId);
                const Image render = composeCar(pages, styled);
                if (render.width != kCarCanvasW || render.height != kCarCanvasH || !render.valid())
                    fail(kRenderSizeError);
                const std::uint64_t hash = renderHash(render);
                if (opaquePixels(render) < kMinOpaquePixels) fail(kEmptyBodyError);
                hashes << bank << ',' << m << ',' << style << ',' << hash << '\n';

                // 4.5 Style 2 goes onto the contact sheet.
                if (style != 2) continue;
                // A fresh sheet starts with the first cell; four columns by six rows of 190 pixels
                // fill the 1140-pixel height.
                if (cell == 0) sheet = blankImage(kSheetW, kSheetH, kSheetFill);
                const int column = cell % 4;
                const int row = cell / 4;
                // The 1.3 scale sets the cell's size; for cell 5 the render's top-left lands at
                // (345, 198).
                drawImage(sheet, render, Rect{0, 0, float(kCarCanvasW), float(kCarCanvasH)},
                          Rect{float(330 * column + 15), float(190 * row + 8), kCarCanvasW * kSheetScale,
                               kCarCanvasH * kSheetScale});
                // The label is the one-based model number, so model 29 is labelled 30.
                drawNumber(sheet, m + 1, column, row);
            }

            // 4.6 A sheet is complete after 24 models or the last one.
            if (cell == kModelsPerSheet - 1 || m == kModelCount - 1) {
                const std::string name =
                    std::string("cars-") + kBankWords[bank] + std::to_string(m / kModelsPerSheet) + ".png";
                if (!exportImagePng(sheet, (dir / name).string())) fail(kSheetExportError);
            }
        }
    }

    compatibility.flush();
    hashes.flush();
    // The stream state is checked after the flush, because failed writes may only show up when
    // buffered data reaches the file.
    if (!compatibility || !hashes) fail(kReportWriteError);
    compatibility.close();
    hashes.close();

    // 5. Summary: the fixed figures are the products of the loops above.
    std::ofstream json(dir / "customization-audit.json", std::ios::binary | std::ios::trunc);
    // The full_body_renders figure is the body_banks_checked figure times the four styles: 382 × 4
    // = 1528.
    json << "{\n"
         << "  \"body_banks_checked\": 382,\n"
         << "  \"cosmetic_cases_checked\": 280770,\n"
         << "  \"unsupported_choices\": " << unsupported << ",\n"
         << "  \"partial_choices\": " << partial << ",\n"
         << "  \"generic_mounts_checked\": 27122,\n"
         << "  \"full_body_renders\": 1528,\n"
         << "  \"hood_cases_checked\": 14898,\n"
         << "  \"hood_fallback_cases\": " << fallback << ",\n"
         << "  \"android_full_render_equivalence\": false\n"
         << "}\n";
    json.flush();
    if (!json) fail(kReportWriteError);
}

} // namespace korvane
