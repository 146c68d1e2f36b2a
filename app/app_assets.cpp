// Start-up steps 10 to 13: every atlas page of the asset folder, the content
// sheets kept on the CPU for the car compositor, and the sprite tables that
// address them.
#include "app/app.h"
#include "render/sprite_tables.h"
#include "render/ui_small_font.h"
#include "render/ui_tables.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

namespace {

constexpr const char* kAtlasError = "Atlas de jeu illisible : ";
constexpr const char* kContentError = "Contenu manquant : extraire tout le ZIP.";
constexpr const char* kCustomizationError = "Matériaux de jantes manquants : extraire tout le ZIP.";
constexpr const char* kOriginalUiError = "Interface d\u2019origine manquante : extraire tout le ZIP.";

} // namespace

void App::loadAtlases()
{
    // Files are decoded first (two at a time: decoding is most of the cost),
    // then checked and uploaded in the documented order, so the first
    // failing file in that order names the error, as with one-by-one loading.
    const std::vector<int> pages = allPageIds();
    std::vector<std::optional<Image>> images = decodePages(options_.assetsDir, pages);
    PageSizes sizes;

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int page = pages[i];
        std::string failure;
        if (isAtlasPageId(page)) {
            // 10. The 44 atlases; the number in plain decimal (47, not 047).
            failure = kAtlasError + std::to_string(page);
        } else if (page >= kContentPageFirst && page < kContentPageFirst + kContentPageCount) {
            failure = kContentError;  // 11.
        } else if (page == kCustomizationPage) {
            failure = kCustomizationError;  // 12.
        } else {
            failure = kOriginalUiError;  // 13.
        }
        if (!images[i]) throw std::runtime_error(failure);
        Texture texture(*images[i], TextureFilter::Point);
        if (!texture.valid()) throw std::runtime_error(failure);
        sizes[page] = {images[i]->width, images[i]->height};
        textures_[page] = std::move(texture);
        if (page == kFontPage) {
            // The pixel font at half size, for the smallest words.
            smallFont_ = buildSmallPixelFont(*images[i], glyphTable());
            smallFontTexture_ = Texture(smallFont_.image, TextureFilter::Point);
            smallFont_.image = Image();
        }
        // Content sheets stay on the CPU: the compositor reads their pixels.
        if (page >= kContentPageFirst && page < kContentPageFirst + kContentPageCount)
            contentImages_[page] = std::move(*images[i]);
        images[i].reset();
    }

    // The tables come with the pages; a folder whose tables are missing or
    // damaged, or that address texels the pages do not have, cannot draw a
    // car, so start-up stops like for a missing page.
    std::string reason;
    if (!loadSpriteTables(options_.assetsDir, reason, &sizes)) throw std::runtime_error(kSpriteTablesError);
}

} // namespace korvane
