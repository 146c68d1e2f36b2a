#include "tools/assetgen/atlas_build.h"

#include "render/car_art.h"
#include "vehicle/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace korvane::art {
// Present only while the temporary stand-ins are linked (car_art_fallback.cpp).
extern long long fallbackDrawCalls __attribute__((weak));
} // namespace korvane::art

namespace korvane::assetgen {

namespace {

constexpr int kMaxPageSide = 2048;
constexpr int kGutter = 1;  // transparent texels between pieces, so rotated draws never sample a neighbour
constexpr int kSmallPageSide = 8;

// ---- Where each kind of piece goes ------------------------------------------
// A pool is an ordered list of pages; a piece fills the first page with room.
// Pools are packed in this order, so pages shared by two pools (2 and 9, the
// overflow pages) are filled predictably.
enum Pool : int {
    PoolBodyAndRim = 0,  // 2000
    PoolParts,           // 2001: tyres, brakes, nuts, tips, seats, roof and front items, cages, lights, masks
    PoolKit,             // 2002-2004, 2007: kit pieces, wings, liveries
    PoolOriginal,        // 2005: ORIGINAL art of its own (then 2006)
    PoolKeldoravine,     // 2006: KELDORAVINE art of its own (then 2005)
    PoolShine,           // 3000: rim shines and centre overlays
    PoolLegacy2,         // legacy rims, spread over texture pages 2, 9 and 11
    PoolLegacy9,
    PoolLegacy11,
    PoolTyre1,  // tyres for the part cards, texture pages 1, 2, 3, 6-9
    PoolTyre2,
    PoolTyre3,
    PoolTyre6,
    PoolTyre7,
    PoolTyre8,
    PoolTyre9,
    PoolCount
};

const std::vector<int>& poolPages(int pool)
{
    static const std::vector<std::vector<int>> pages{
        {2000, 2007},       {2001, 2007},      {2002, 2003, 2004, 2007}, {2005, 2006, 2008, 2007},
        {2006, 2005, 2008, 2007},
        {3000},             {2},               {9},                      {11},
        {1},                {2},               {3},                      {6},
        {7},                {8},               {9},
    };
    // 2007 is the last resort of every content pool; 2008 carries the
    // KELDORAVINE backdrops and scenery, so variant art goes there only
    // around them, once 2005 and 2006 are full.
    return pages[std::size_t(pool)];
}

constexpr std::array<int, 7> kTyrePools{PoolTyre1, PoolTyre2, PoolTyre3, PoolTyre6, PoolTyre7, PoolTyre8, PoolTyre9};
constexpr int kLegacyRimCount = 43;
constexpr int kTyreStyles = 40;

int homePool(int table, int row)
{
    if (table == kTableBody || table == kTableRim) return PoolBodyAndRim;
    if ((table >= kTableKitPieceFirst && table < kTableKitPieceFirst + kKitPieceTableCount) ||
        (table >= kTableWingFirst && table < kTableWingFirst + kWingKindCount) || table == kTableLivery)
        return PoolKit;
    if (table == kTableRimShine || table == kTableRimOverlay) return PoolShine;
    if (table == kTableLegacyRim) return row < 15 ? PoolLegacy2 : row < 29 ? PoolLegacy9 : PoolLegacy11;
    if (table == kTableTyreTexture) return kTyrePools[std::size_t(row * int(kTyrePools.size()) / kTyreStyles)];
    return PoolParts;
}

// ---- Drawing ------------------------------------------------------------------

struct KitTable {
    int kind;
    int piece;
};

std::optional<KitTable> kitOfTable(int table)
{
    for (int piece = 0; piece < 3; ++piece)
        for (int kind = 0; kind < kKitKindCount; ++kind)
            if (kitPieceTable(kind, piece) == table) return KitTable{kind, piece};
    return std::nullopt;
}

// Asks the art for one row of one table copy. false: the piece does not exist.
bool drawPiece(Image& canvas, int table, int copy, int row)
{
    if (table == kTableBody) return art::drawBody(canvas, row, copy);
    if (const auto kit = kitOfTable(table)) return art::drawKitPiece(canvas, row, copy, kit->kind, kit->piece);
    if (table == kTableFrontKitMask || table == kTableRearKitMask)
        return art::drawKitMask(canvas, row, copy, table == kTableFrontKitMask ? 0 : 1);
    if (table >= kTableWingFirst && table < kTableWingFirst + kWingKindCount)
        return art::drawWing(canvas, row, copy, table - kTableWingFirst + 1);
    if (table == kTableRollCage) return art::drawRollCage(canvas, row, copy);
    if (table >= kTableHeadlightFirst && table < kTableHeadlightFirst + kHeadlightVariantCount) {
        const int variant = table - kTableHeadlightFirst;
        // With front kit 11 no model shows a headlight layer.
        if (variant == static_cast<int>(HeadlightVariant::FrontKit11)) return false;
        return art::drawHeadlights(canvas, row, copy, variant);
    }
    if (table >= kTableTaillightFirst && table < kTableTaillightFirst + kTaillightVariantCount)
        return art::drawTaillights(canvas, row, copy, table - kTableTaillightFirst);
    switch (table) {
    case kTableLivery: return art::drawLivery(canvas, row, copy);
    case kTableSeat: return art::drawSeat(canvas, row, copy);
    case kTableRoofItem: return art::drawRoofItem(canvas, row, copy);
    case kTableFrontAccessory: return art::drawFrontAccessory(canvas, row, copy);
    case kTableBrake: return art::drawBrake(canvas, row, copy);
    case kTableTyre: return art::drawTyre(canvas, row, copy);
    case kTableRim: return art::drawRim(canvas, row, copy);
    case kTableLegacyRim: return art::drawLegacyRim(canvas, row);
    case kTableRimShine: return art::drawRimShine(canvas, row, copy);
    case kTableRimOverlay: return art::drawRimOverlay(canvas, row, copy);
    case kTableLugNut: return art::drawLugNut(canvas, row, copy);
    case kTableExhaustTip: return art::drawExhaustTip(canvas, row, copy);
    case kTableTyreTexture: return art::drawTyre(canvas, row, 0);
    default:
        // Nitrous bottles and picker icons come with the interface art.
        return false;
    }
}

// Smallest box holding every texel with some alpha; w 0 when there is none.
IntBox alphaBox(const Image& image)
{
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* p = image.pixels.data() + std::size_t(y) * image.width * 4 + 3;
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x, p += 4) {
            if (*p) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        minY = std::min(minY, y);
        maxY = y;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
    }
    if (maxX < 0) return {};
    return IntBox{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::vector<std::uint8_t> cut(const Image& image, IntBox box)
{
    std::vector<std::uint8_t> out(std::size_t(box.w) * box.h * 4, 0);
    for (int y = 0; y < box.h; ++y) {
        const int sy = box.y + y;
        if (sy < 0 || sy >= image.height) continue;
        for (int x = 0; x < box.w; ++x) {
            const int sx = box.x + x;
            if (sx < 0 || sx >= image.width) continue;
            std::memcpy(&out[(std::size_t(y) * box.w + x) * 4], &image.pixels[(std::size_t(sy) * image.width + sx) * 4],
                        4);
        }
    }
    // Fully transparent texels are stored as transparent black, so equal
    // pictures compare equal whatever colour the art left under alpha 0.
    for (std::size_t i = 0; i < out.size(); i += 4)
        if (out[i + 3] == 0) out[i] = out[i + 1] = out[i + 2] = 0;
    return out;
}

std::uint64_t hashPixels(int w, int h, const std::vector<std::uint8_t>& pixels)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    auto mix = [&](std::uint8_t b) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    };
    for (int v : {w, h})
        for (int i = 0; i < 4; ++i) mix(static_cast<std::uint8_t>(v >> (8 * i)));
    for (std::uint8_t b : pixels) mix(b);
    return hash;
}

// ---- Packing -------------------------------------------------------------------

bool intersects(const IntBox& a, const IntBox& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shelves filled left to right, first fit, skipping reserved rectangles.
class PagePacker {
public:
    void reserve(const IntBox& box) { reserved_.push_back(box); }

    std::optional<IntBox> place(int w, int h)
    {
        if (w + kGutter > kMaxPageSide || h + kGutter > kMaxPageSide) return std::nullopt;
        for (Shelf& shelf : shelves_) {
            // Keep short pieces off tall shelves so the space stays usable.
            if (h > shelf.height || h * 2 < shelf.height) continue;
            if (auto x = fitInShelf(shelf, w, h)) {
                shelf.cursor = *x + w + kGutter;
                return commit(IntBox{*x, shelf.y, w, h});
            }
        }
        while (nextY_ + h + kGutter <= kMaxPageSide) {
            Shelf shelf{nextY_, h + kGutter, 0};
            if (auto x = fitInShelf(shelf, w, h)) {
                shelf.cursor = *x + w + kGutter;
                shelves_.push_back(shelf);
                nextY_ += shelf.height;
                return commit(IntBox{*x, shelf.y, w, h});
            }
            nextY_ += 1;  // a reserved rectangle fills this band: try lower
        }
        return std::nullopt;
    }

    bool used() const { return used_.w > 0; }
    // Bounding box of placed pieces and reserved rectangles, from the origin.
    IntBox extent() const
    {
        int w = used_.x + used_.w, h = used_.y + used_.h;
        for (const IntBox& r : reserved_) {
            w = std::max(w, r.x + r.w);
            h = std::max(h, r.y + r.h);
        }
        return IntBox{0, 0, w, h};
    }
    void markUsed(const IntBox& box) { commit(box); }

private:
    struct Shelf {
        int y;
        int height;
        int cursor;
    };

    std::optional<int> fitInShelf(const Shelf& shelf, int w, int h) const
    {
        int x = shelf.cursor;
        for (bool moved = true; moved;) {
            moved = false;
            if (x + w + kGutter > kMaxPageSide) return std::nullopt;
            const IntBox want{x, shelf.y, w + kGutter, h + kGutter};
            for (const IntBox& r : reserved_) {
                const IntBox guarded{r.x - kGutter, r.y - kGutter, r.w + 2 * kGutter, r.h + 2 * kGutter};
                if (intersects(want, guarded)) {
                    x = r.x + r.w + kGutter;
                    moved = true;
                }
            }
        }
        return x;
    }

    IntBox commit(const IntBox& box)
    {
        if (used_.w == 0) {
            used_ = box;
        } else {
            const int x1 = std::max(used_.x + used_.w, box.x + box.w);
            const int y1 = std::max(used_.y + used_.h, box.y + box.h);
            used_.x = std::min(used_.x, box.x);
            used_.y = std::min(used_.y, box.y);
            used_.w = x1 - used_.x;
            used_.h = y1 - used_.y;
        }
        return box;
    }

    std::vector<IntBox> reserved_;
    std::vector<Shelf> shelves_;
    int nextY_ = 0;
    IntBox used_{};
};

struct Unique {
    int pool;
    int w, h;
    std::vector<std::uint8_t> pixels;
    int order;  // first appearance, breaks ties in the packing sort
    int page = -1;
    int x = 0, y = 0;
};

struct Reference {
    int table, copy, row;
    int unique;
    int dx, dy;
};

// Tyre art for the part cards is cut to the width the drivetrain sizes the
// wheel by, centred on the art, so the two tables cannot disagree.
IntBox tyreCardBox(const IntBox& art, int style, std::vector<std::string>& report)
{
    const int width = tyreSpriteWidth(style);
    IntBox box = art;
    const int extra = width - art.w;
    box.x = art.x - (extra >= 0 ? extra / 2 : -((-extra + 1) / 2));
    box.w = width;
    if (extra < 0)
        report.push_back("WARNING: tyre style " + std::to_string(style) + " art is " + std::to_string(art.w) +
                         " px wide, the drivetrain table says " + std::to_string(width) + ": card copy cropped");
    return box;
}

} // namespace

const std::vector<std::pair<int, IntBox>>& reservedRects()
{
    // Effect sprites, menu backdrops and scenery strips at the places the
    // game reads them; the usual empty sprite's texel; the well backdrop.
    static const std::vector<std::pair<int, IntBox>> rects{
        {2001, {1275, 850, 1, 1}},     {13, {158, 54, 34, 20}},       {12, {418, 566, 20, 20}},
        {12, {534, 790, 20, 20}},      {15, {278, 158, 22, 18}},      {13, {762, 394, 27, 22}},
        {12, {518, 522, 33, 26}},      {11, {678, 790, 39, 28}},      {11, {138, 778, 43, 29}},
        {38, {998, 1018, 4, 1}},       {2008, {711, 96, 940, 480}},   {2008, {1, 578, 940, 480}},
        {2008, {943, 578, 940, 480}},  {2008, {1, 1060, 940, 480}},   {2008, {943, 1060, 940, 480}},
        {2008, {1, 1542, 1024, 420}},  {2008, {1027, 1542, 651, 114}}, {2009, {1, 1, 1022, 228}},
    };
    return rects;
}

Image drawWellBackdrop()
{
    // A dark arch: the half disc above the axle line plus a short skirt
    // below it, shaded lighter towards the arch lip.
    Image well = blankImage(34, 20, kTransparent);
    const float cx = 16.5f, cy = 15.0f;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 34; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
            if (py < cy ? d > 16.6f : std::fabs(px - cx) > 16.6f) continue;
            const float lip = std::clamp((d - 11.0f) / 5.6f, 0.0f, 1.0f);
            const auto v = static_cast<std::uint8_t>(9 + std::lround(lip * 14.0f));
            well.setPixel(x, y, Color{v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 4), 255});
        }
    }
    return well;
}

bool buildAtlas(AtlasBuild& out, const std::vector<std::pair<int, IntBox>>& extraReserved, std::string& error)
{
    std::vector<Unique> uniques;
    std::vector<Reference> references;
    std::unordered_map<std::uint64_t, std::vector<int>> byHash;  // lookups only: order never read
    std::vector<std::array<int, 3>> coverage(kSpriteTableCount, std::array<int, 3>{0, 0, 0});
    long long drewNothing = 0;

    Image canvas;
    for (int copy = 0; copy < 3; ++copy) {
        for (int table = 0; table < kSpriteTableCount; ++table) {
            const SpriteTableInfo& info = spriteTableInfo(table);
            if (copy >= info.copies) continue;
            if (canvas.width != info.canvasW || canvas.height != info.canvasH)
                canvas = blankImage(info.canvasW, info.canvasH, kTransparent);
            for (int row = 0; row < info.rows; ++row) {
                std::fill(canvas.pixels.begin(), canvas.pixels.end(), std::uint8_t(0));
                const bool drawn = drawPiece(canvas, table, copy, row);
                if (!drawn) continue;
                ++out.drawnPieces;
                IntBox box = alphaBox(canvas);
                if (box.w == 0) {
                    ++drewNothing;
                    continue;
                }
                if (table == kTableTyreTexture) box = tyreCardBox(box, row, out.report);
                std::vector<std::uint8_t> pixels = cut(canvas, box);
                // Art of an ORIGINAL or KELDORAVINE copy that differs from
                // everything VORNICK has goes to the variant pages.
                const int home = homePool(table, row);
                const bool variant = info.copies == 3 && copy > 0;
                const int pool = !variant ? home : copy == 1 ? PoolOriginal : PoolKeldoravine;
                const std::uint64_t hash = hashPixels(box.w, box.h, pixels);
                int found = -1;
                for (int candidate : byHash[hash]) {
                    const Unique& u = uniques[std::size_t(candidate)];
                    const bool shareable = u.pool == pool || u.pool == home ||
                                           (variant && (u.pool == PoolOriginal || u.pool == PoolKeldoravine));
                    if (shareable && u.w == box.w && u.h == box.h && u.pixels == pixels) {
                        found = candidate;
                        break;
                    }
                }
                if (found < 0) {
                    found = static_cast<int>(uniques.size());
                    uniques.push_back(Unique{pool, box.w, box.h, std::move(pixels), found});
                    byHash[hash].push_back(found);
                }
                references.push_back(Reference{table, copy, row, found, box.x, box.y});
                ++coverage[std::size_t(table)][std::size_t(copy)];
            }
        }
    }
    out.uniquePieces = static_cast<long long>(uniques.size());
    out.fallbackCalls = &art::fallbackDrawCalls ? art::fallbackDrawCalls : 0;

    // Pack pool by pool, tallest first (ties: widest, then first drawn).
    std::map<int, PagePacker> packers;
    for (const auto& [page, box] : reservedRects()) packers[page].reserve(box);
    for (const auto& [page, box] : extraReserved) packers[page].reserve(box);
    std::vector<int> order(uniques.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Unique& ua = uniques[std::size_t(a)];
        const Unique& ub = uniques[std::size_t(b)];
        if (ua.pool != ub.pool) return ua.pool < ub.pool;
        if (ua.h != ub.h) return ua.h > ub.h;
        if (ua.w != ub.w) return ua.w > ub.w;
        return ua.order < ub.order;
    });
    for (int index : order) {
        Unique& u = uniques[std::size_t(index)];
        for (int page : poolPages(u.pool)) {
            if (auto spot = packers[page].place(u.w, u.h)) {
                u.page = page;
                u.x = spot->x;
                u.y = spot->y;
                break;
            }
        }
        if (u.page < 0) {
            error = "the art does not fit its pages (pool " + std::to_string(u.pool) + ", piece " +
                    std::to_string(u.w) + " x " + std::to_string(u.h) + ")";
            return false;
        }
    }
    packers[13].markUsed(IntBox{kWellBackdropSprite.x, kWellBackdropSprite.y, kWellBackdropSprite.w,
                                kWellBackdropSprite.h});
    packers[2001].markUsed(IntBox{kEmptySprite.x, kEmptySprite.y, 1, 1});

    // Pages: sized to their pieces and reserved places; the others stay
    // small until the interface art fills them.
    for (int page : allPageIds()) {
        const auto it = packers.find(page);
        if (it != packers.end() && it->second.used()) {
            const IntBox e = it->second.extent();
            out.pages[page] = blankImage(e.w, e.h, kTransparent);
        } else {
            out.pages[page] = blankImage(kSmallPageSide, kSmallPageSide, kTransparent);
        }
    }
    for (const Unique& u : uniques) {
        Image& page = out.pages[u.page];
        for (int y = 0; y < u.h; ++y)
            std::memcpy(&page.pixels[(std::size_t(u.y + y) * page.width + u.x) * 4],
                        &u.pixels[std::size_t(y) * u.w * 4], std::size_t(u.w) * 4);
    }
    const Image well = drawWellBackdrop();
    Image& page13 = out.pages[kWellBackdropSprite.page];
    for (int y = 0; y < well.height; ++y)
        std::memcpy(&page13.pixels[(std::size_t(kWellBackdropSprite.y + y) * page13.width + kWellBackdropSprite.x) * 4],
                    &well.pixels[std::size_t(y) * well.width * 4], std::size_t(well.width) * 4);

    for (const Reference& r : references) {
        const Unique& u = uniques[std::size_t(r.unique)];
        const SpriteTableInfo& info = spriteTableInfo(r.table);
        out.tables.table(r.table, r.copy)[std::size_t(r.row)] =
            SpriteRecord{u.page, u.x, u.y, u.w, u.h, r.dx, r.dy, info.canvasW, info.canvasH};
    }

    // Build log: coverage and page sizes.
    for (int table = 0; table < kSpriteTableCount; ++table) {
        const SpriteTableInfo& info = spriteTableInfo(table);
        std::string line = std::string(info.name) + ":";
        for (int copy = 0; copy < info.copies; ++copy) {
            line += ' ';
            line += std::to_string(coverage[std::size_t(table)][std::size_t(copy)]);
        }
        line += " / ";
        line += std::to_string(info.rows);
        out.report.push_back(line);
    }
    if (drewNothing > 0)
        out.report.push_back("WARNING: " + std::to_string(drewNothing) + " pieces reported drawn but left no pixel");
    return true;
}

void reportPages(AtlasBuild& atlas)
{
    atlas.gpuBytes = 0;
    for (const auto& [page, image] : atlas.pages) {
        atlas.gpuBytes += std::size_t(image.width) * image.height * 4;
        atlas.report.push_back("page " + std::to_string(page) + ": " + std::to_string(image.width) + " x " +
                               std::to_string(image.height));
    }
}

} // namespace korvane::assetgen
