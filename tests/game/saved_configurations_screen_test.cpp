// The saved-configurations screen driven by keys and clicks: named saves,
// loading back, the 40-byte name and the full garage.
#include "app/app.h"
#include "storage/build_file.h"
#include "vehicle/vehicle_catalogue.h"

#include "app_driver.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::test;

namespace {

class SavedConfigurationsScreen : public testing::Test {
protected:
    void SetUp() override
    {
        app = headlessApp(data.str());
        app->setScreen(Screen::Garage);
    }
    std::string cars() const { return StorageRoot{data.str()}.carsFolder(); }
    void focusName() { click(*app, 400, 155); }
    void clickCard(int i) { click(*app, i % 2 == 0 ? 200.0f : 780.0f, 250.0f + 106.0f * (i / 2)); }

    TempDir data;
    std::unique_ptr<App> app;
};

} // namespace

TEST_F(SavedConfigurationsScreen, SaveChangeAndLoadBack)
{
    app->openSavedConfigurations();
    ASSERT_EQ(app->screen(), Screen::SavedConfigurations);
    EXPECT_EQ(app->savedConfigurations().name, "1992 Honda Civic");  // the model's name
    focusName();
    ASSERT_TRUE(app->savedConfigurations().name_entry);
    press(*app, Key::A, Key::LeftControl);
    EXPECT_EQ(app->savedConfigurations().name, "");
    typeText(*app, "Ma piste");
    press(*app, Key::Enter);
    EXPECT_EQ(app->statusLine().text(), "VOITURE ENREGISTRÉE");
    EXPECT_EQ(readBuild(cars() + "/car-1.ini", kModelCount).saved_name, "Ma piste");
    const VehicleBuild saved = app->activeBuild();

    // The car changes; loading the card brings the saved build back.
    app->mutableActiveBuild().final_drive = 4.5;
    app->mutableActiveBuild().cosmetic[0] = 100001;
    ASSERT_TRUE(app->saveActiveCar());
    clickCard(0);
    EXPECT_EQ(app->savedConfigurations().selected, 1);
    click(*app, 200, 620);  // "CHARGER"
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_EQ(app->statusLine().text(), "VOITURE CHARGÉE : Ma piste");
    EXPECT_EQ(app->activeBuild(), saved);
    EXPECT_EQ(readBuild(StorageRoot{data.str()}.profilePath(), kModelCount), saved);
}

TEST_F(SavedConfigurationsScreen, UpdateKeepsTheOldVersionAndEnterLoads)
{
    app->openSavedConfigurations();
    click(*app, 1000, 155);  // "ENREGISTRER UNE NOUVELLE"
    app->mutableActiveBuild().final_drive = 4.5;
    clickCard(0);
    focusName();
    typeText(*app, " 2");
    click(*app, 540, 620);  // "METTRE À JOUR"
    EXPECT_EQ(app->statusLine().text(), "CONFIGURATION MISE À JOUR");
    const VehicleBuild updated = readBuild(cars() + "/car-1.ini", kModelCount);
    EXPECT_EQ(updated.saved_name, "1992 Honda Civic 2");
    EXPECT_DOUBLE_EQ(updated.final_drive, 4.5);
    EXPECT_EQ(readBuild(cars() + "/car-1.ini.bak", kModelCount).saved_name, "1992 Honda Civic");
    // Enter with a card selected and no name entry loads it.
    app->mutableActiveBuild().final_drive = 3.0;
    press(*app, Key::Enter);
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_DOUBLE_EQ(app->activeBuild().final_drive, 4.5);
}

TEST_F(SavedConfigurationsScreen, NamesStopAtFortyBytesOnACharacterBoundary)
{
    // A file's name of 47 bytes, "é" straddling byte 40.
    VehicleBuild other = makeFactoryBuild(0);
    other.saved_name = std::string(39, 'a') + "éééé";
    writeFile(cars() + "/car-1.ini", writeBuildText(other));
    app->openSavedConfigurations();
    clickCard(0);
    EXPECT_EQ(app->savedConfigurations().name, std::string(39, 'a'));

    // Typing: a two-byte character that would make 41 bytes is refused, a
    // one-byte one is taken, then nothing more.
    focusName();
    typeText(*app, "é");
    EXPECT_EQ(app->savedConfigurations().name.size(), 39u);
    typeText(*app, "bc");
    EXPECT_EQ(app->savedConfigurations().name, std::string(39, 'a') + "b");
    press(*app, Key::Backspace);
    typeText(*app, "€");  // three bytes: 42
    EXPECT_EQ(app->savedConfigurations().name, std::string(39, 'a'));
    press(*app, Key::Backspace);
    typeText(*app, "é");
    EXPECT_EQ(app->savedConfigurations().name, std::string(38, 'a') + "é");
    press(*app, Key::Backspace);  // both bytes of "é"
    EXPECT_EQ(app->savedConfigurations().name, std::string(38, 'a'));
}

TEST_F(SavedConfigurationsScreen, LoadingIntoAFullGarageChangesNothing)
{
    for (int i = 1; i < 8; ++i) app->addCarToGarage(i * 4);
    ASSERT_EQ(app->inventory().cars.size(), 8u);
    writeFile(cars() + "/car-1.ini", writeBuildText(makeFactoryBuild(150)));
    const VehicleBuild before = app->activeBuild();
    const std::string inventory = readFile(StorageRoot{data.str()}.inventoryPath());
    app->openSavedConfigurations();
    clickCard(0);
    click(*app, 200, 620);  // "CHARGER"
    EXPECT_EQ(app->statusLine().text(), "Garage plein : retirez une voiture pour libérer une place (8 maximum).");
    EXPECT_EQ(app->screen(), Screen::SavedConfigurations);
    EXPECT_EQ(app->activeBuild(), before);
    EXPECT_EQ(readFile(StorageRoot{data.str()}.inventoryPath()), inventory);
}

TEST_F(SavedConfigurationsScreen, PagesOfSix)
{
    for (int n = 1; n <= 13; ++n) writeFile(cars() + "/car-" + std::to_string(n) + ".ini", writeBuildText(makeFactoryBuild(n)));
    app->openSavedConfigurations();
    click(*app, 470, 558);  // ">"
    click(*app, 470, 558);
    click(*app, 470, 558);  // no page 4: disabled
    EXPECT_EQ(app->savedConfigurations().page, 2);
    clickCard(0);
    EXPECT_EQ(app->savedConfigurations().selected, 13);
    press(*app, Key::PageUp);
    idle(*app);
    EXPECT_EQ(app->savedConfigurations().page, 1);
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Garage);
}

TEST_F(SavedConfigurationsScreen, KeyboardAloneNamesSavesAndLoads)
{
    // From the garage by F11, the field by Control + F, the card by the
    // arrows and Enter: no mouse anywhere.
    press(*app, Key::F11);
    ASSERT_EQ(app->screen(), Screen::SavedConfigurations);
    press(*app, Key::F, Key::LeftControl);
    ASSERT_TRUE(app->savedConfigurations().name_entry);
    press(*app, Key::A, Key::LeftControl);
    typeText(*app, "Nuit blanche");
    press(*app, Key::Enter);
    ASSERT_EQ(app->statusLine().text(), "VOITURE ENREGISTRÉE");
    EXPECT_EQ(readBuild(cars() + "/car-1.ini", kModelCount).saved_name, "Nuit blanche");
    const VehicleBuild saved = app->activeBuild();
    EXPECT_FALSE(app->savedConfigurations().name_entry);

    // A second one, so the arrows have a choice to make.
    press(*app, Key::F, Key::LeftControl);
    press(*app, Key::A, Key::LeftControl);
    typeText(*app, "Jour");
    press(*app, Key::Enter);
    ASSERT_EQ(app->savedConfigurations().selected, 2);

    app->mutableActiveBuild().final_drive = 4.4;
    ASSERT_TRUE(app->saveActiveCar());
    press(*app, Key::Down);  // the focus shows on the chosen card, "Jour"
    ASSERT_TRUE(app->focus().visible);
    press(*app, Key::Left);  // the card beside it, "Nuit blanche"
    EXPECT_EQ(app->savedConfigurations().selected, 1);
    press(*app, Key::Enter);
    EXPECT_EQ(app->screen(), Screen::Garage);
    EXPECT_EQ(app->activeBuild(), saved);
}

TEST_F(SavedConfigurationsScreen, APadOpensTheNameFieldWithA)
{
    app->openSavedConfigurations();
    // The pad's d-pad and A stand for the arrows and Enter.
    const auto pad = [this](Key key) {
        app->input().beginFrame();
        app->input().padKeyEvent(int(key), true);
        app->input().padKeyEvent(int(key), false);
        app->stepFrame(kFrame);
    };
    pad(Key::Down);  // the pad shows the focus at once: "ENREGISTRER UNE NOUVELLE"
    ASSERT_TRUE(app->focus().visible);
    pad(Key::Left);  // the name field beside it
    pad(Key::Enter);
    EXPECT_TRUE(app->savedConfigurations().name_entry);
    // Escape (the pad's B) puts the name down and stays.
    press(*app, Key::Escape);
    EXPECT_FALSE(app->savedConfigurations().name_entry);
    EXPECT_EQ(app->screen(), Screen::SavedConfigurations);
    press(*app, Key::Escape);
    EXPECT_EQ(app->screen(), Screen::Garage);
}
