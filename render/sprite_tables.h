#pragma once
// Where every piece of car art lies on the atlas pages: the sprite record,
// the page registry, every sprite table with its copies, the lookups the
// compositor and the screens use, and the one composition primitive.
//
// The tables come with the art: the asset generator draws the pieces, packs
// them into the pages and writes the tables into "sprite-tables.bin" in the
// asset folder; the game reads that file at start-up (loadSpriteTables).
// One writer, one reader, one format defined here, so the game and the pages
// cannot drift apart. Until a table set is installed every lookup yields the
// empty sprite (nothing drawn, no crash).
#include "platform/os_image.h"
#include "vehicle/vehicle_catalogue.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One piece of art: page, source rectangle, where it goes on its canvas.
struct SpriteRecord {
    std::int32_t page = 0;  // atlas page id; negative draws nothing
    std::int32_t x = 0;     // source rectangle on the page, texels
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::int32_t dx = 0;  // top-left of the source rectangle on the canvas
    std::int32_t dy = 0;
    std::int32_t canvasW = 0;
    std::int32_t canvasH = 0;

    bool operator==(const SpriteRecord&) const = default;
};

// w·h below 2: nothing to draw, the piece does not exist.
constexpr bool isEmptySprite(const SpriteRecord& s) { return std::int64_t(s.w) * s.h < 2; }
constexpr bool hasSprite(const SpriteRecord& s) { return !isEmptySprite(s); }

// The usual empty sprite; its one texel on page 2001 stays reserved.
inline constexpr SpriteRecord kEmptySprite{2001, 1275, 850, 1, 1, 0, 0, 220, 70};
// Dark wheel well drawn behind each wheel (fixed place on texture page 13).
inline constexpr SpriteRecord kWellBackdropSprite{13, 158, 54, 34, 20, 0, 0, 34, 20};

// ---- Pages ----------------------------------------------------------------
inline constexpr int kAtlasPageCount = 44;
// Start-up load order of the "texture-%03i.png" pages.
inline constexpr std::array<int, kAtlasPageCount> kAtlasPageIds{
    0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17,  18,  19,  20,  38, 39,
    47, 48, 49, 50, 51, 52, 55, 65, 70, 72, 78, 79, 92, 101, 111, 117, 123, 124, 134, 140, 156, 159};
inline constexpr int kOriginalUiPageFirst = 1000;  // 1000, 1001: "original-ui-%02i.png"
inline constexpr int kOriginalUiPageCount = 2;
inline constexpr int kContentPageFirst = 2000;  // 2000..2009: "content-%02i.png"
inline constexpr int kContentPageCount = 10;
inline constexpr int kCustomizationPage = 3000;  // "customization-00.png"
// No page is wider or taller than this (the image reader refuses larger
// files), so no source rectangle may reach past it either.
inline constexpr std::int32_t kMaxPageExtent = kMaxImageExtent;

bool isAtlasPageId(int pageId);
// Any page the game loads.
bool isKnownPageId(int pageId);
// File name of a page in the asset folder; empty for an unknown id.
std::string pageFileName(int pageId);
// Every page id in start-up order: atlases, content, customization, interface.
std::vector<int> allPageIds();
// Reads and decodes the PNG files of pageIds from assetsDir into 8-bit RGBA,
// two files at a time (decoding dominates start-up). Entry i is none when
// page pageIds[i] is unknown, missing or unreadable.
std::vector<std::optional<Image>> decodePages(const std::string& assetsDir, std::span<const int> pageIds);

// ---- Table registry ---------------------------------------------------------
inline constexpr int kKitKindCount = 13;   // kit kinds 0..12; 0 nothing, 2 the delete kit
inline constexpr int kWingKindCount = 27;  // wing kinds 1..27
inline constexpr std::array<int, 11> kFrontKitKinds{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr std::array<int, 9> kRearKitKinds{1, 3, 5, 6, 7, 9, 10, 11, 12};
inline constexpr std::array<int, 7> kSideKitKinds{1, 3, 4, 6, 7, 8, 12};
inline constexpr int kKitPieceTableCount = 27;

enum class HeadlightVariant : int { Off = 0, On = 1, FrontKit7 = 2, FrontKit11 = 3, FrontKit12 = 4 };
inline constexpr int kHeadlightVariantCount = 5;
enum class TaillightVariant : int { Default = 0, RearKit7 = 1, RearKit12 = 2 };
inline constexpr int kTaillightVariantCount = 3;

// Picker-card icons of cosmetic items, one table per slot group.
enum class CosmeticIconGroup : int {
    Paint = 0,           // 109
    Livery = 1,          // 187
    Wing = 2,            // 28 (canvas 124 × 123)
    BodyKit = 3,         // 13, slots 4..7
    Brake = 4,           // 24
    FrontAccessory = 5,  // 12
    LugNut = 6,          // 11
    HeadlightBulb = 7,   // 4
    Tint = 8,            // 11, slots 12..14
};
inline constexpr int kCosmeticIconGroupCount = 9;

// Picker-card icons of performance parts, one table per part slot group.
enum class PartIconGroup : int {
    Engine = 0,       // 20: the 17 swap families, then flat, rotary, electric
    Suspension = 1,   // 24
    Induction = 2,    // 27, turbo and supercharger share it (164 × 164)
    Ecu = 3,          // 10
    Nitrous = 4,      // 8
    Intake = 5,       // 22 (164 × 164)
    Intercooler = 6,  // 14
    Pistons = 7,      // 9
    Exhaust = 8,      // 51
    Common = 9,       // 10, every other slot by its kind (120 × 90)
};
inline constexpr int kPartIconGroupCount = 10;
// Engine icons after the swap families: the layouts no family draws.
inline constexpr int kFlatEngineIcon = 17;
inline constexpr int kRotaryEngineIcon = 18;
inline constexpr int kElectricEngineIcon = 19;
// The common table's icons, one per kind of part without a table of its own.
enum class CommonPartIcon : int {
    Tool = 0,  // anything else
    Fuel,
    Battery,
    ElectricSystem,
    ElectricMotor,
    Overboost,
    Gearbox,
    Clutch,
    Brakes,
    Differential,
};
inline constexpr int kCommonPartIconCount = 10;

// Flat table numbers; the file stores the tables in this order.
inline constexpr int kTableBody = 0;
inline constexpr int kTableKitPieceFirst = 1;  // 27: front kinds, rear kinds, side kinds, each ascending
inline constexpr int kTableFrontKitMask = kTableKitPieceFirst + kKitPieceTableCount;  // 28
inline constexpr int kTableRearKitMask = kTableFrontKitMask + 1;
inline constexpr int kTableWingFirst = kTableRearKitMask + 1;  // 27: wing kinds 1..27
inline constexpr int kTableRollCage = kTableWingFirst + kWingKindCount;
inline constexpr int kTableHeadlightFirst = kTableRollCage + 1;  // 5 variants
inline constexpr int kTableTaillightFirst = kTableHeadlightFirst + kHeadlightVariantCount;  // 3 variants
inline constexpr int kTableLivery = kTableTaillightFirst + kTaillightVariantCount;
inline constexpr int kTableSeat = kTableLivery + 1;
inline constexpr int kTableRoofItem = kTableSeat + 1;
inline constexpr int kTableFrontAccessory = kTableRoofItem + 1;
inline constexpr int kTableBrake = kTableFrontAccessory + 1;
inline constexpr int kTableTyre = kTableBrake + 1;
inline constexpr int kTableRim = kTableTyre + 1;
inline constexpr int kTableLegacyRim = kTableRim + 1;
inline constexpr int kTableRimShine = kTableLegacyRim + 1;
inline constexpr int kTableRimOverlay = kTableRimShine + 1;
inline constexpr int kTableLugNut = kTableRimOverlay + 1;
inline constexpr int kTableExhaustTip = kTableLugNut + 1;
inline constexpr int kTableTyreTexture = kTableExhaustTip + 1;
inline constexpr int kTableNitrousBottle = kTableTyreTexture + 1;
inline constexpr int kTableCosmeticIconFirst = kTableNitrousBottle + 1;  // 9 groups
inline constexpr int kTablePartIconFirst = kTableCosmeticIconFirst + kCosmeticIconGroupCount;  // 10 groups
inline constexpr int kSpriteTableCount = kTablePartIconFirst + kPartIconGroupCount;

struct SpriteTableInfo {
    std::string_view name;  // e.g. "kit front 7", "wing 12", "rim"
    int copies;             // 3 (one per content source), 2 (VORNICK / other) or 1
    int rows;
    int canvasW;
    int canvasH;
};
const SpriteTableInfo& spriteTableInfo(int table);
// Table number of a kit piece (piece 0 front, 1 rear, 2 side); -1 when that
// kind has no piece art (kind 2 and every kind not listed above).
int kitPieceTable(int kitKind, int piece);
// Table number of wing kind 1..27; -1 otherwise.
int wingTable(int wingKind);

// Copy of a three-copy table: 1 for ORIGINAL, 2 for KELDORAVINE, 0 for any other code.
constexpr int threeCopyIndex(int contentSource) { return contentSource == 1 || contentSource == 2 ? contentSource : 0; }
// Copy of a VORNICK / other table: 0 for VORNICK, 1 for every other code.
constexpr int vornickOtherIndex(int contentSource) { return contentSource == 0 ? 0 : 1; }
// Copy index for a table given a content source (the rule matching its copies).
int copyIndex(int table, int contentSource);

// Every record of every table; default-constructed it holds the empty
// sprite everywhere.
class SpriteTables {
public:
    SpriteTables();
    std::span<const SpriteRecord> table(int table, int copy) const;
    std::span<SpriteRecord> table(int table, int copy);
    // Every record, tables in order, copies in order, rows in order.
    const std::vector<SpriteRecord>& records() const { return records_; }
    bool operator==(const SpriteTables&) const = default;

private:
    std::vector<SpriteRecord> records_;
};

// ---- File -------------------------------------------------------------------
inline constexpr const char* kSpriteTablesFileName = "sprite-tables.bin";
inline constexpr const char* kSpriteTablesError = "Tables de sprites illisibles : extraire tout le ZIP.";

std::vector<std::uint8_t> encodeSpriteTables(const SpriteTables& tables);
// nullopt with the reason in error when the bytes are not a complete,
// consistent table file of this version.
std::optional<SpriteTables> decodeSpriteTables(std::span<const std::uint8_t> bytes, std::string& error);
// Width and height of each loaded page, by page id.
using PageSizes = std::map<int, std::pair<int, int>>;
// Empty when every non-empty record's source rectangle lies on its page
// (a record naming a page that is not in pages is left alone); else where
// the first one does not.
std::string recordOutsidePages(const SpriteTables& tables, const PageSizes& pages);
// Reads kSpriteTablesFileName from assetsDir and installs it. false with the
// reason in error (the caller shows kSpriteTablesError to the player). With
// pages, the records must also fit the pages as loaded.
bool loadSpriteTables(const std::string& assetsDir, std::string& error, const PageSizes* pages = nullptr);

// The tables every lookup below reads. Main thread; installed at start-up.
const SpriteTables& spriteTables();
void installSpriteTables(SpriteTables tables);

// ---- Lookups ----------------------------------------------------------------
// A per-model table: 191 records indexed by model number.
using ModelSprites = std::span<const SpriteRecord, kModelCount>;
// Record of a model; the empty sprite outside 0..190.
const SpriteRecord& modelSprite(ModelSprites table, int model);

ModelSprites bodySprites(int contentSource);
const SpriteRecord& bodySprite(int contentSource, int model);
// The per-model table of a kit piece; none for kinds without piece art.
std::optional<ModelSprites> kitPieceSprite(int contentSource, int kitKind, int piece);
// piece 0 front, 1 rear (anything else: rear).
ModelSprites kitMaskSprites(int contentSource, int piece);
// Wing kinds 1..27; none for any other kind.
std::optional<ModelSprites> wingSprite(int contentSource, int wingKind);
ModelSprites rollCageSprites(int contentSource);
// Variants outside their range yield the Off / Default variant.
ModelSprites headlightSprites(int contentSource, HeadlightVariant variant);
ModelSprites taillightSprites(int contentSource, TaillightVariant variant);

// Per-kind tables: the empty sprite for a key outside the table.
const SpriteRecord& liverySprite(int contentSource, int kind);
const SpriteRecord& seatSprite(int contentSource, int kind);
const SpriteRecord& roofItemSprite(int contentSource, int kind);
const SpriteRecord& frontAccessorySprite(int contentSource, int kind);
const SpriteRecord& brakeSprite(int contentSource, int kind);
const SpriteRecord& tyreSprite(int contentSource, int style);
const SpriteRecord& rimSprite(int contentSource, int spriteIndex);
const SpriteRecord& legacyRimSprite(int rimId);
const SpriteRecord& rimShineSprite(int contentSource, int shineIndex);
const SpriteRecord& rimOverlaySprite(int contentSource, int overlayIndex);
const SpriteRecord& lugNutSprite(int contentSource, int kind);
const SpriteRecord& exhaustTipSprite(int contentSource, int style);
const SpriteRecord& tyreTextureSprite(int style);
const SpriteRecord& nitrousBottleSprite(int style);
const SpriteRecord& cosmeticIconSprite(int contentSource, CosmeticIconGroup group, int kind);
const SpriteRecord& partIconSprite(PartIconGroup group, int subIndex);

// A canvasW × canvasH image holding the sprite at (dx, dy); transparent when
// its page is not in pageImages or the record is empty.
Image composeSprite(const std::map<int, Image>& pageImages, const SpriteRecord& sprite);

} // namespace korvane
