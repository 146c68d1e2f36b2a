// Start-up steps 10 to 13 against damaged copies of the generated asset
// folder: each missing or unreadable page stops start-up with its message.
#include "app/app.h"
#include "display_support.h"
#include "render/sprite_tables.h"
#include "temp_dir.h"

#include <filesystem>

using namespace korvane;
using namespace korvane::test;

namespace {


// One damaged asset file: its name, whether it is removed or overwritten, and the message start-up
// must stop with.
struct Damage {
    const char* file;
    bool removeIt;  // else overwritten with bytes that are not a PNG / table file
    const char* message;
};

// The message App::run ends with; empty when it did not throw.
std::string startWith(const TempDir& dir, const std::string& assets)
{
    LaunchOptions o = testLaunchOptions(dir.str("data"), assets);
    // Builds and runs a full App on the given assets; the first runtime_error thrown decides the
    // result.
    App app(std::move(o));
    try {
        app.run();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(AtlasStartup, EachMissingOrDamagedPageStopsWithItsMessage)
{
    // Texture pages name their number in the message; content, rim material and interface pages
    // share one message per kind, and a removed or garbled sprite table gives the same error.
    const Damage cases[] = {
        {"texture-047.png", true, "Atlas de jeu illisible : 47"},
        {"texture-000.png", false, "Atlas de jeu illisible : 0"},
        {"texture-159.png", true, "Atlas de jeu illisible : 159"},
        {"content-03.png", true, "Contenu manquant : extraire tout le ZIP."},
        {"content-09.png", false, "Contenu manquant : extraire tout le ZIP."},
        {"customization-00.png", true, "Matériaux de jantes manquants : extraire tout le ZIP."},
        {"original-ui-01.png", true, "Interface d\u2019origine manquante : extraire tout le ZIP."},
        {"sprite-tables.bin", true, kSpriteTablesError},
        {"sprite-tables.bin", false, kSpriteTablesError},
    };
    for (const Damage& c : cases) {
        // A fresh TempDir and copy for each case, so the damage from one case never reaches the
        // next.
        TempDir dir;
        const std::string assets = dir.str("assets");
        std::filesystem::copy(kAssets, assets, std::filesystem::copy_options::recursive);
        if (c.removeIt)
            std::filesystem::remove(assets + "/" + c.file);
        else
            writeFile(assets + "/" + c.file, "not what it claims to be");
        // The file name is printed on failure to show which case broke.
        EXPECT_EQ(startWith(dir, assets), c.message) << c.file;
    }
}

TEST(AtlasStartup, TheFirstFailingPageInLoadOrderNamesTheError)
{
    TempDir dir;
    const std::string assets = dir.str("assets");
    std::filesystem::copy(kAssets, assets, std::filesystem::copy_options::recursive);
    // Four pages are removed, yet only texture 38 is named: texture pages load before content and
    // interface pages, and page 38 before page 156.
    for (const char* file : {"original-ui-00.png", "content-00.png", "texture-156.png", "texture-038.png"})
        std::filesystem::remove(assets + "/" + file);
    EXPECT_EQ(startWith(dir, assets), "Atlas de jeu illisible : 38");
}
