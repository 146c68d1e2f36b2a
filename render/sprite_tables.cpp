/*
 * Builds the fixed table layout once, keeps one installed set of sprite records that every lookup
 * reads, and converts that set to and from its binary file. The Registry lists each table's name,
 * copy count, row count and canvas in file order and turns them into record offsets; SpriteTables
 * holds one flat vector sized from the last offset, and table(table, copy) cuts a span out of it.
 * Loading reads the file, decodeSpriteTables checks header, size, hash, per-table shape and every
 * record, recordOutsidePages can check rectangles against the loaded pages, and only then does
 * installSpriteTables replace the set. Lookups reject or clamp bad keys and fall back to the empty
 * sprite, and composeSprite copies one record's texels from its page onto a fresh canvas.
 */
#include "render/sprite_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <thread>
#include <utility>

namespace korvane {

namespace {

// Canvas side shared by the brake, tyre, rim, legacy rim, rim shine and tyre-texture tables so
// they all register the same size.
constexpr int kWheelCanvas = 62;

// Registry of every table, in file order. Names of the generated kit and
// wing entries need storage that outlives the views.
struct Registry {
    // A deque keeps each name at a fixed address as more are appended, so the string_view stored
    // in info stays valid; a vector could move the strings on growth and leave those views
    // dangling.
    std::deque<std::string> names;
    std::vector<SpriteTableInfo> info;
    std::vector<std::size_t> offsets;  // first record of each table; one past the end last
    // Table number of each (piece, kit kind) pair, rows front, rear, side; -1 marks a kind with no
    // piece art, such as kind 2.
    std::array<std::array<int, kKitKindCount>, 3> kitTables{};

    void add(std::string name, int copies, int rows, int w, int h)
    {
        // The name is stored first so the view in the new info entry points at the stored copy,
        // not at the moved-from argument.
        names.push_back(std::move(name));
        info.push_back(SpriteTableInfo{names.back(), copies, rows, w, h});
    }

    Registry()
    {
        add("body", 3, kModelCount, 220, 70);
        // Every slot starts at -1 so kinds missing from the kind lists below stay without a table.
        for (auto& row : kitTables) row.fill(-1);
        const char* pieceNames[3] = {"front", "rear", "side"};
        auto addKits = [&](int piece, std::span<const int> kinds) {
            for (int kind : kinds) {
                // The table number is info.size() before the add, the index the new entry
                // receives: front kind 1 becomes table 1, front kind 3 table 2, and rear kind 1
                // table 12 after the eleven front kinds.
                kitTables[piece][kind] = static_cast<int>(info.size());
                add(std::string("kit ") + pieceNames[piece] + " " + std::to_string(kind), 3, kModelCount, 220, 70);
            }
        };
        // Front, rear, side order with ascending kinds must match kTableKitPieceFirst; the 27
        // tables added here put the front kit mask at table 28.
        addKits(0, kFrontKitKinds);
        addKits(1, kRearKitKinds);
        addKits(2, kSideKitKinds);
        add("front kit mask", 3, kModelCount, 220, 70);
        add("rear kit mask", 3, kModelCount, 220, 70);
        // Wing kinds 1..27 in order, so wingTable can compute kTableWingFirst + kind - 1 without a
        // lookup.
        for (int kind = 1; kind <= kWingKindCount; ++kind) add("wing " + std::to_string(kind), 3, kModelCount, 220, 70);
        add("roll cage", 3, kModelCount, 220, 70);
        const char* headlightNames[kHeadlightVariantCount] = {"off", "on", "front kit 7", "front kit 11",
                                                              "front kit 12"};
        for (const char* n : headlightNames) add(std::string("headlights ") + n, 3, kModelCount, 220, 70);
        const char* taillightNames[kTaillightVariantCount] = {"default", "rear kit 7", "rear kit 12"};
        for (const char* n : taillightNames) add(std::string("taillights ") + n, 3, kModelCount, 220, 70);
        // Every add must stay in the order of the kTable* constants, since lookups address tables
        // by those numbers and the file stores them in this order.
        add("livery", 3, 187, 220, 70);
        add("seat", 3, 27, 32, 32);
        add("roof item", 3, 35, 120, 90);
        add("front accessory", 3, 12, 24, 24);
        add("brake", 3, 24, kWheelCanvas, kWheelCanvas);
        add("tyre", 3, 40, kWheelCanvas, kWheelCanvas);
        add("rim", 3, 521, kWheelCanvas, kWheelCanvas);
        add("legacy rim", 1, 43, kWheelCanvas, kWheelCanvas);
        add("rim shine", 2, 54, kWheelCanvas, kWheelCanvas);
        add("rim overlay", 2, 4, 50, 50);
        add("lug nut", 3, 11, 2, 2);
        add("exhaust tip", 3, 51, 140, 71);
        add("tyre (texture pages)", 1, 40, kWheelCanvas, kWheelCanvas);
        add("nitrous bottle", 1, 8, 124, 124);
        const struct {
            const char* name;
            int rows, w, h;
        } cosmeticIcons[kCosmeticIconGroupCount] = {
            {"paint", 109, 124, 124},          {"livery", 187, 124, 124}, {"wing", 28, 124, 123},
            {"body kit", 13, 124, 124},        {"brake", 24, 124, 124},   {"front accessory", 12, 124, 124},
            {"lug nut", 11, 124, 124},         {"headlight bulb", 4, 124, 124},
            {"window and light tint", 11, 124, 124},
        };
        // One table per CosmeticIconGroup value in enum order, so kTableCosmeticIconFirst + group
        // reaches the right one.
        for (const auto& c : cosmeticIcons) add(std::string("cosmetic icon ") + c.name, 3, c.rows, c.w, c.h);
        const struct {
            const char* name;
            int rows, w, h;
        } partIcons[kPartIconGroupCount] = {
            {"engine", 20, 124, 124},      {"suspension", 24, 124, 124},  {"turbo and supercharger", 27, 164, 164},
            {"ECU", 10, 124, 124},         {"nitrous", 8, 124, 124},      {"intake", 22, 164, 164},
            {"intercooler", 14, 124, 124}, {"pistons", 9, 124, 124},      {"exhaust", 51, 124, 124},
            {"common", kCommonPartIconCount, 120, 90},
        };
        // Part icons have one copy each, so copyIndex returns 0 for them whatever content source
        // is passed.
        for (const auto& p : partIcons) add(std::string("part icon ") + p.name, 1, p.rows, p.w, p.h);

        // Prefix sums of copies × rows: body takes 3 × 191 = 573 records, so offsets[0] is 0 and
        // offsets[1] is 573; the extra final entry is the total record count that sizes
        // SpriteTables and the file.
        std::size_t total = 0;
        for (const SpriteTableInfo& t : info) {
            offsets.push_back(total);
            total += std::size_t(t.copies) * t.rows;
        }
        offsets.push_back(total);
    }
};

const Registry& registry()
{
    // Built once on first use; every later call returns the same object, so info and offset
    // references stay valid for the program's life.
    static const Registry r;
    return r;
}

SpriteTables& installed()
{
    // The installed set lives here; until installSpriteTables runs it is the default set, with the
    // empty sprite in every row.
    static SpriteTables tables;
    return tables;
}

// Picks the copy for the content source, then returns the shared empty sprite for a key outside
// the table's rows, so callers may pass unchecked kinds.
const SpriteRecord& row(int table, int contentSource, int key)
{
    const auto records = spriteTables().table(table, copyIndex(table, contentSource));
    if (key < 0 || key >= static_cast<int>(records.size())) return kEmptySprite;
    return records[std::size_t(key)];
}

ModelSprites modelTable(int table, int contentSource)
{
    // The fixed-extent span assumes exactly kModelCount rows, which holds for every table the
    // model lookups pass here, since all are registered with kModelCount rows.
    return ModelSprites(spriteTables().table(table, copyIndex(table, contentSource)).data(), kModelCount);
}

// ---- File format ------------------------------------------------------------
// "KVSPRTAB", uint32 version, uint32 table count, per table (copies, rows,
// canvasW, canvasH) as uint32, every record as nine int32, then the FNV-1a 64
// hash of everything before it. Little-endian throughout. The per-table
// header repeats the registry so a file from another layout is refused
// instead of being read into the wrong tables.
constexpr char kMagic[8] = {'K', 'V', 'S', 'P', 'R', 'T', 'A', 'B'};
constexpr std::uint32_t kVersion = 1;

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // Little-endian, low byte first; getU32 reverses it, so encoder and decoder agree on any host
    // byte order.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t getU32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint64_t fnv1a64(const std::uint8_t* data, std::size_t size)
{
    // FNV-1a: each byte is XORed in before the multiply; the encoder runs it over the whole file
    // up to the stored hash, header and records alike.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Returns an empty string for a usable record, else a short reason that decodeSpriteTables
// prefixes with table, copy and row.
std::string recordProblem(const SpriteRecord& r, const SpriteTableInfo& info)
{
    if (isEmptySprite(r)) {
        // The empty sprite may name any page (it is never read), but the
        // compositor still makes its canvas: that stays within the table's
        // canvas or the usual empty sprite's, whatever the picture claims.
        const std::int32_t maxW = std::max(info.canvasW, kEmptySprite.canvasW);
        const std::int32_t maxH = std::max(info.canvasH, kEmptySprite.canvasH);
        if (r.w < 0 || r.h < 0 || r.canvasW < 0 || r.canvasH < 0 || r.canvasW > maxW || r.canvasH > maxH)
            return "canevas inattendu";
        if (r.dx < 0 || r.dy < 0 || r.dx > r.canvasW || r.dy > r.canvasH) return "décalage hors canevas";
        return {};
    }
    // A negative page skips only this check; the rectangle and canvas below must still be valid.
    if (r.page >= 0 && !isKnownPageId(r.page)) return "page inconnue " + std::to_string(r.page);
    // Written as x > max - w rather than x + w > max so the sum cannot overflow int32; w and h are
    // already known positive from the earlier clauses, so max - w stays in range.
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x > kMaxPageExtent - r.w || r.y > kMaxPageExtent - r.h)
        return "rectangle hors page";
    // Non-empty records must match the table's canvas exactly, unlike empty ones, which may use a
    // smaller canvas.
    if (r.canvasW != info.canvasW || r.canvasH != info.canvasH) return "canevas inattendu";
    // The whole rectangle must fit on the canvas: with a 62-wide canvas and w 40, dx may be 0..22.
    if (r.dx < 0 || r.dy < 0 || r.dx > r.canvasW - r.w || r.dy > r.canvasH - r.h) return "décalage hors canevas";
    return {};
}

} // namespace

// ---- Pages ------------------------------------------------------------------

bool isAtlasPageId(int pageId)
{
    return std::find(kAtlasPageIds.begin(), kAtlasPageIds.end(), pageId) != kAtlasPageIds.end();
}

bool isKnownPageId(int pageId)
{
    return isAtlasPageId(pageId) ||
           (pageId >= kOriginalUiPageFirst && pageId < kOriginalUiPageFirst + kOriginalUiPageCount) ||
           (pageId >= kContentPageFirst && pageId < kContentPageFirst + kContentPageCount) ||
           pageId == kCustomizationPage;
}

std::string pageFileName(int pageId)
{
    // 40 bytes hold the longest name produced here, such as "customization-00.png" with its
    // terminator, with room to spare.
    char name[40];
    if (isAtlasPageId(pageId)) {
        std::snprintf(name, sizeof name, "texture-%03i.png", pageId);
    } else if (pageId >= kOriginalUiPageFirst && pageId < kOriginalUiPageFirst + kOriginalUiPageCount) {
        std::snprintf(name, sizeof name, "original-ui-%02i.png", pageId - kOriginalUiPageFirst);
    } else if (pageId >= kContentPageFirst && pageId < kContentPageFirst + kContentPageCount) {
        std::snprintf(name, sizeof name, "content-%02i.png", pageId - kContentPageFirst);
    } else if (pageId == kCustomizationPage) {
        std::snprintf(name, sizeof name, "customization-%02i.png", 0);
    } else {
        // Unknown ids get an empty name, which decodePages treats as a reason to leave the entry
        // empty.
        return {};
    }
    return name;
}

std::vector<int> allPageIds()
{
    std::vector<int> ids(kAtlasPageIds.begin(), kAtlasPageIds.end());
    for (int i = 0; i < kContentPageCount; ++i) ids.push_back(kContentPageFirst + i);
    ids.push_back(kCustomizationPage);
    for (int i = 0; i < kOriginalUiPageCount; ++i) ids.push_back(kOriginalUiPageFirst + i);
    return ids;
}

std::vector<std::optional<Image>> decodePages(const std::string& assetsDir, std::span<const int> pageIds)
{
    // Sized up front and never resized, so the two threads write disjoint slots without a lock:
    // the helper takes odd indices, this thread the even ones.
    std::vector<std::optional<Image>> images(pageIds.size());
    // Each worker takes alternate entries and writes only its own slots.
    auto work = [&](std::size_t first) {
        for (std::size_t i = first; i < pageIds.size(); i += 2) {
            const std::string name = pageFileName(pageIds[i]);
            if (!name.empty()) images[i] = loadImagePng((std::filesystem::path(assetsDir) / name).string());
        }
    };
    // The helper is joined before images is returned, since the lambda captures images and pageIds
    // by reference.
    std::thread helper(work, 1);
    work(0);
    helper.join();
    return images;
}

// ---- Registry ---------------------------------------------------------------

const SpriteTableInfo& spriteTableInfo(int table)
{
    const auto& info = registry().info;
    // Out-of-range table numbers are clamped to the first or last table instead of failing: -1
    // reads table 0.
    return info.at(static_cast<std::size_t>(std::clamp(table, 0, kSpriteTableCount - 1)));
}

int kitPieceTable(int kitKind, int piece)
{
    // Range check first, because kitTables is indexed directly and a piece outside 0..2 or a kind
    // outside 0..12 must not reach it.
    if (piece < 0 || piece > 2 || kitKind < 0 || kitKind >= kKitKindCount) return -1;
    return registry().kitTables[std::size_t(piece)][std::size_t(kitKind)];
}

int wingTable(int wingKind)
{
    if (wingKind < 1 || wingKind > kWingKindCount) return -1;
    // Wing tables are contiguous from kTableWingFirst, so kind 12 is kTableWingFirst + 11.
    return kTableWingFirst + wingKind - 1;
}

int copyIndex(int table, int contentSource)
{
    // The rule follows the copy count: three-copy tables use threeCopyIndex (content source 2
    // gives copy 2), two-copy tables use vornickOtherIndex (content source 2 gives copy 1), and
    // single-copy tables use copy 0.
    switch (spriteTableInfo(table).copies) {
    case 3: return threeCopyIndex(contentSource);
    case 2: return vornickOtherIndex(contentSource);
    default: return 0;
    }
}

// One record per slot of every table, all the empty sprite, so a default set draws nothing yet
// indexes exactly like an installed one.
SpriteTables::SpriteTables() : records_(registry().offsets.back(), kEmptySprite) {}

std::span<const SpriteRecord> SpriteTables::table(int table, int copy) const
{
    const Registry& r = registry();
    const SpriteTableInfo& info = spriteTableInfo(table);
    // Copy and table are both clamped, so any pair yields a span inside records_: table(-5, 7)
    // reads table 0, copy 2.
    copy = std::clamp(copy, 0, info.copies - 1);
    // Copies sit back to back after the table's first record; body copy 1 starts at 0 + 1 × 191 =
    // 191.
    const std::size_t first = r.offsets[std::size_t(std::clamp(table, 0, kSpriteTableCount - 1))] +
                              std::size_t(copy) * info.rows;
    return std::span<const SpriteRecord>(records_.data() + first, std::size_t(info.rows));
}

std::span<SpriteRecord> SpriteTables::table(int table, int copy)
{
    // Reuses the const overload's clamping and offset math, then rebuilds a mutable pointer at the
    // same offset into records_ instead of casting away const.
    const auto view = std::as_const(*this).table(table, copy);
    return std::span<SpriteRecord>(records_.data() + (view.data() - records_.data()), view.size());
}

// ---- File -------------------------------------------------------------------

std::vector<std::uint8_t> encodeSpriteTables(const SpriteTables& tables)
{
    // This layout must stay in step with decodeSpriteTables and its expected size: magic, version,
    // table count, four u32 per table, nine per record, then the hash.
    std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
    putU32(out, kVersion);
    putU32(out, kSpriteTableCount);
    for (const SpriteTableInfo& t : registry().info) {
        putU32(out, std::uint32_t(t.copies));
        putU32(out, std::uint32_t(t.rows));
        putU32(out, std::uint32_t(t.canvasW));
        putU32(out, std::uint32_t(t.canvasH));
    }
    // Each record takes 9 × 4 = 36 bytes; the extra 8 are the hash.
    out.reserve(out.size() + tables.records().size() * 36 + 8);
    for (const SpriteRecord& r : tables.records()) {
        // Fields go out in declaration order, negatives as their two's-complement bit pattern,
        // which the decoder casts back.
        for (std::int32_t v : {r.page, r.x, r.y, r.w, r.h, r.dx, r.dy, r.canvasW, r.canvasH})
            putU32(out, static_cast<std::uint32_t>(v));
    }
    // The hash covers every byte written so far and is stored low half first.
    const std::uint64_t hash = fnv1a64(out.data(), out.size());
    putU32(out, static_cast<std::uint32_t>(hash));
    putU32(out, static_cast<std::uint32_t>(hash >> 32));
    return out;
}

std::optional<SpriteTables> decodeSpriteTables(std::span<const std::uint8_t> bytes, std::string& error)
{
    const Registry& reg = registry();
    // With 99 tables the header is 8 + 8 + 99 × 16 = 1600 bytes; the whole file length is fixed by
    // the registry, so any other length is refused.
    const std::size_t headerSize = sizeof kMagic + 8 + std::size_t(kSpriteTableCount) * 16;
    const std::size_t recordCount = reg.offsets.back();
    const std::size_t expected = headerSize + recordCount * 36 + 8;
    // Only magic, version and table count are read before the exact size check, so 16 bytes
    // suffice here, and a wrong version is reported as such rather than as a size mismatch.
    if (bytes.size() < sizeof kMagic + 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "en-tête absent";
        return std::nullopt;
    }
    const std::uint8_t* p = bytes.data() + sizeof kMagic;
    if (getU32(p) != kVersion) {
        error = "version " + std::to_string(getU32(p)) + " inconnue";
        return std::nullopt;
    }
    if (getU32(p + 4) != std::uint32_t(kSpriteTableCount)) {
        error = "nombre de tables inattendu";
        return std::nullopt;
    }
    // The exact size is confirmed before anything past the first 16 bytes is read, so the hash and
    // record loops stay inside bytes.
    if (bytes.size() != expected) {
        error = "taille " + std::to_string(bytes.size()) + " au lieu de " + std::to_string(expected);
        return std::nullopt;
    }
    const std::uint64_t stored = std::uint64_t(getU32(bytes.data() + expected - 8)) |
                                 std::uint64_t(getU32(bytes.data() + expected - 4)) << 32;
    // The hash is verified before any table shape or record is interpreted.
    if (stored != fnv1a64(bytes.data(), expected - 8)) {
        error = "somme de contrôle fausse";
        return std::nullopt;
    }
    p += 8;
    // Each table's stored shape must equal this build's registry, so a file from another layout
    // stops here even if its length and hash agree.
    for (const SpriteTableInfo& t : reg.info) {
        if (getU32(p) != std::uint32_t(t.copies) || getU32(p + 4) != std::uint32_t(t.rows) ||
            getU32(p + 8) != std::uint32_t(t.canvasW) || getU32(p + 12) != std::uint32_t(t.canvasH)) {
            error = "table « " + std::string(t.name) + " » de forme inattendue";
            return std::nullopt;
        }
        p += 16;
    }
    // A fresh set is filled and returned only if every record passes; on any failure it is dropped
    // and nothing is installed.
    SpriteTables tables;
    for (int table = 0; table < kSpriteTableCount; ++table) {
        const SpriteTableInfo& info = reg.info[std::size_t(table)];
        for (int copy = 0; copy < info.copies; ++copy) {
            // Tables, copies and rows are visited in the order they sit in records_, which is the
            // order encodeSpriteTables wrote them, so p advances through the file sequentially.
            auto rows = tables.table(table, copy);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                std::int32_t v[9];
                // Each value is read as uint32 and cast back to int32, restoring negatives written
                // by the encoder.
                for (int k = 0; k < 9; ++k, p += 4) v[k] = static_cast<std::int32_t>(getU32(p));
                const SpriteRecord r{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
                if (std::string problem = recordProblem(r, info); !problem.empty()) {
                    error = "table « " + std::string(info.name) + " », copie " + std::to_string(copy) + ", ligne " +
                            std::to_string(i) + " : " + problem;
                    return std::nullopt;
                }
                rows[i] = r;
            }
        }
    }
    return tables;
}

std::string recordOutsidePages(const SpriteTables& tables, const PageSizes& pages)
{
    const Registry& reg = registry();
    for (int table = 0; table < kSpriteTableCount; ++table) {
        const SpriteTableInfo& info = reg.info[std::size_t(table)];
        for (int copy = 0; copy < info.copies; ++copy) {
            const auto rows = tables.table(table, copy);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const SpriteRecord& r = rows[i];
                // Empty records never touch a page, and records on pages absent from pages are
                // skipped, so only loaded pages can reject a record.
                if (isEmptySprite(r)) continue;
                const auto it = pages.find(r.page);
                if (it == pages.end()) continue;
                // Same overflow-free form as recordProblem, here against the page's actual width
                // (first) and height (second); only the first offending record is reported.
                if (r.x > it->second.first - r.w || r.y > it->second.second - r.h)
                    return "table « " + std::string(info.name) + " », copie " + std::to_string(copy) + ", ligne " +
                           std::to_string(i) + " : rectangle hors de la page " + std::to_string(r.page);
            }
        }
    }
    return {};
}

bool loadSpriteTables(const std::string& assetsDir, std::string& error, const PageSizes* pages)
{
    const std::string path = (std::filesystem::path(assetsDir) / kSpriteTablesFileName).string();
    // The file has one valid size; reading more than that is never needed.
    const std::size_t expected = sizeof kMagic + 8 + std::size_t(kSpriteTableCount) * 16 +
                                 registry().offsets.back() * 36 + 8;
    const auto bytes = readBinaryFile(path, expected);
    if (!bytes) {
        error = std::string(kSpriteTablesFileName) + " absent, illisible ou trop grand";
        return false;
    }
    auto tables = decodeSpriteTables(*bytes, error);
    if (!tables) return false;
    if (pages) {
        // On success this leaves error empty; without pages, error is not touched on success.
        error = recordOutsidePages(*tables, *pages);
        if (!error.empty()) return false;
    }
    // Installed only after every check passes, so a failed load keeps the previous set, the empty
    // default at start-up.
    installSpriteTables(std::move(*tables));
    return true;
}

const SpriteTables& spriteTables() { return installed(); }

// Replaces the whole vector, so spans and references taken from the previous set must not be kept
// across this call.
void installSpriteTables(SpriteTables tables) { installed() = std::move(tables); }

// ---- Lookups ------------------------------------------------------------------

const SpriteRecord& modelSprite(ModelSprites table, int model)
{
    // Guards the fixed-extent span: a model outside 0..kModelCount-1 returns the shared empty
    // sprite instead of reading past the table.
    if (model < 0 || model >= kModelCount) return kEmptySprite;
    return table[std::size_t(model)];
}

ModelSprites bodySprites(int contentSource) { return modelTable(kTableBody, contentSource); }

const SpriteRecord& bodySprite(int contentSource, int model) { return modelSprite(bodySprites(contentSource), model); }

std::optional<ModelSprites> kitPieceSprite(int contentSource, int kitKind, int piece)
{
    const int table = kitPieceTable(kitKind, piece);
    if (table < 0) return std::nullopt;
    return modelTable(table, contentSource);
}

ModelSprites kitMaskSprites(int contentSource, int piece)
{
    return modelTable(piece == 0 ? kTableFrontKitMask : kTableRearKitMask, contentSource);
}

std::optional<ModelSprites> wingSprite(int contentSource, int wingKind)
{
    const int table = wingTable(wingKind);
    if (table < 0) return std::nullopt;
    return modelTable(table, contentSource);
}

ModelSprites rollCageSprites(int contentSource) { return modelTable(kTableRollCage, contentSource); }

ModelSprites headlightSprites(int contentSource, HeadlightVariant variant)
{
    int v = static_cast<int>(variant);
    // A cast value outside the enum falls back to variant 0, keeping the table number inside the
    // headlight block.
    if (v < 0 || v >= kHeadlightVariantCount) v = 0;
    return modelTable(kTableHeadlightFirst + v, contentSource);
}

ModelSprites taillightSprites(int contentSource, TaillightVariant variant)
{
    int v = static_cast<int>(variant);
    if (v < 0 || v >= kTaillightVariantCount) v = 0;
    return modelTable(kTableTaillightFirst + v, contentSource);
}

const SpriteRecord& liverySprite(int cs, int kind) { return row(kTableLivery, cs, kind); }
const SpriteRecord& seatSprite(int cs, int kind) { return row(kTableSeat, cs, kind); }
const SpriteRecord& roofItemSprite(int cs, int kind) { return row(kTableRoofItem, cs, kind); }
const SpriteRecord& frontAccessorySprite(int cs, int kind) { return row(kTableFrontAccessory, cs, kind); }
const SpriteRecord& brakeSprite(int cs, int kind) { return row(kTableBrake, cs, kind); }
const SpriteRecord& tyreSprite(int cs, int style) { return row(kTableTyre, cs, style); }
const SpriteRecord& rimSprite(int cs, int spriteIndex) { return row(kTableRim, cs, spriteIndex); }
// Single-copy table: copyIndex returns 0 for it, so the content source 0 passed here does not
// choose anything.
const SpriteRecord& legacyRimSprite(int rimId) { return row(kTableLegacyRim, 0, rimId); }
const SpriteRecord& rimShineSprite(int cs, int shineIndex) { return row(kTableRimShine, cs, shineIndex); }
const SpriteRecord& rimOverlaySprite(int cs, int overlayIndex) { return row(kTableRimOverlay, cs, overlayIndex); }
const SpriteRecord& lugNutSprite(int cs, int kind) { return row(kTableLugNut, cs, kind); }
const SpriteRecord& exhaustTipSprite(int cs, int style) { return row(kTableExhaustTip, cs, style); }
const SpriteRecord& tyreTextureSprite(int style) { return row(kTableTyreTexture, 0, style); }
const SpriteRecord& nitrousBottleSprite(int style) { return row(kTableNitrousBottle, 0, style); }

const SpriteRecord& cosmeticIconSprite(int cs, CosmeticIconGroup group, int kind)
{
    const int g = static_cast<int>(group);
    // Checked here because kTableCosmeticIconFirst + g would otherwise land in another table,
    // which the clamping in table() would not catch.
    if (g < 0 || g >= kCosmeticIconGroupCount) return kEmptySprite;
    return row(kTableCosmeticIconFirst + g, cs, kind);
}

const SpriteRecord& partIconSprite(PartIconGroup group, int subIndex)
{
    const int g = static_cast<int>(group);
    if (g < 0 || g >= kPartIconGroupCount) return kEmptySprite;
    return row(kTablePartIconFirst + g, 0, subIndex);
}

// ---- Composition ----------------------------------------------------------------

Image composeSprite(const std::map<int, Image>& pageImages, const SpriteRecord& sprite)
{
    // blankImage always gets at least 1 × 1; degenerate canvases are trimmed back just below.
    Image canvas = blankImage(std::max(sprite.canvasW, 1), std::max(sprite.canvasH, 1), kTransparent);
    if (sprite.canvasW <= 0 || sprite.canvasH <= 0) {
        // A degenerate canvas holds nothing; keep the caller's size rule.
        canvas.width = std::max(sprite.canvasW, 0);
        canvas.height = std::max(sprite.canvasH, 0);
        canvas.pixels.clear();
        return canvas;
    }
    // Empty records and negative pages leave the canvas fully transparent at the record's size.
    if (isEmptySprite(sprite) || sprite.page < 0) return canvas;
    const auto it = pageImages.find(sprite.page);
    if (it == pageImages.end() || !it->second.valid()) return canvas;
    const Image& page = it->second;
    // Blending onto a fresh transparent canvas is a copy of every pixel with
    // some alpha (fully transparent texels stay transparent black), so the
    // rows are copied directly, clipped to page and canvas.
    const int x0 = std::max({0, sprite.x, sprite.x - sprite.dx});
    const int y0 = std::max({0, sprite.y, sprite.y - sprite.dy});
    const int x1 = std::min({page.width, sprite.x + sprite.w, sprite.x - sprite.dx + sprite.canvasW});
    const int y1 = std::min({page.height, sprite.y + sprite.h, sprite.y - sprite.dy + sprite.canvasH});
    for (int sy = y0; sy < y1; ++sy) {
        // Four bytes per texel in both images; the destination column is the source column shifted
        // by dx - x, the row by dy - y.
        const std::uint8_t* src = page.pixels.data() + (std::size_t(sy) * page.width + x0) * 4;
        std::uint8_t* dst = canvas.pixels.data() +
                            (std::size_t(sy - sprite.y + sprite.dy) * canvas.width + (x0 - sprite.x + sprite.dx)) * 4;
        for (int sx = x0; sx < x1; ++sx, src += 4, dst += 4) {
            // Zero-alpha texels are skipped so the canvas keeps its transparent value there; any
            // other texel replaces the canvas texel whole.
            if (src[3] != 0) std::memcpy(dst, src, 4);
        }
    }
    return canvas;
}

} // namespace korvane
