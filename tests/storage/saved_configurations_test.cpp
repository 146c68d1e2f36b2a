/*
 * Checks saved car configurations stored as "car-N.ini" in one folder. Only names with N from 1 to
 * 9999, written with no sign and no leading zero, count. The listing skips every other entry and
 * sorts by number. Rewriting a number keeps the previous file as ".bak", and numbers out of range
 * are refused with "Garage plein.".
 */
#include "storage/saved_configurations.h"

#include "storage/build_file.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

// A number of 0 means the name is not a configuration. The name must be exactly lowercase "car-",
// digits, then ".ini": "car-01", "car-0", five digits, a sign, an upper-case letter or an extra
// suffix all give 0.
TEST(SavedConfigurations, StrictFileNames)
{
    const std::pair<const char*, int> cases[] = {
        {"car-1.ini", 1},   {"car-7.ini", 7},   {"car-9999.ini", 9999}, {"car-01.ini", 0}, {"car-0.ini", 0},
        {"car-12345.ini", 0}, {"car-x.ini", 0}, {"Car-1.ini", 0},      {"car-.ini", 0},   {"car-1.ini.bak", 0},
        {"car-+1.ini", 0},  {"car-1.INI", 0},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(savedConfigurationNumber(name), number) << name;
}

// A folder that does not exist lists as empty. Files with invalid names and a folder named
// "car-5.ini" are skipped. Files 1 and 3 come back in order, and the lowest unused number, 2, is
// the next free one.
TEST(SavedConfigurations, ListSkipsOtherFilesAndSorts)
{
    TempDir dir;
    const std::string cars = dir.str("cars");
    EXPECT_TRUE(listSavedConfigurations(cars).empty());

    VehicleBuild a = makeFactoryBuild(2);
    a.saved_name = "Trois";
    std::string error;
    ASSERT_TRUE(writeSavedConfiguration(cars, 3, a, error)) << error;
    a.saved_name = "Un";
    ASSERT_TRUE(writeSavedConfiguration(cars, 1, a, error)) << error;
    writeFile(cars + "/car-01.ini", "saved_name=zero\n");
    writeFile(cars + "/car-12345.ini", "saved_name=big\n");
    fs::create_directories(cars + "/car-5.ini");

    const auto list = listSavedConfigurations(cars);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].number, 1);
    EXPECT_EQ(list[0].build.saved_name, "Un");
    EXPECT_EQ(list[1].number, 3);
    EXPECT_EQ(list[1].build.saved_name, "Trois");
    EXPECT_EQ(nextFreeConfigurationNumber(cars), 2);
}

// The second write must copy the first file's exact bytes to ".bak" before replacing it.
TEST(SavedConfigurations, UpdateKeepsThePreviousVersion)
{
    TempDir dir;
    const std::string cars = dir.str("cars");
    VehicleBuild b = makeFactoryBuild(0);
    b.saved_name = "Avant";
    std::string error;
    ASSERT_TRUE(writeSavedConfiguration(cars, 2, b, error)) << error;
    const std::string before = readFile(cars + "/car-2.ini");
    b.saved_name = "Après";
    ASSERT_TRUE(writeSavedConfiguration(cars, 2, b, error)) << error;
    EXPECT_EQ(readFile(cars + "/car-2.ini.bak"), before);
    EXPECT_EQ(readBuild(cars + "/car-2.ini", 191).saved_name, "Après");

    // 0 and 10000 lie just outside 1 to 9999.
    for (int n : {0, 10000}) {
        EXPECT_FALSE(writeSavedConfiguration(cars, n, b, error));
        EXPECT_EQ(error, "Garage plein.");
    }
    fs::remove(cars + "/car-2.ini.bak");
    fs::create_directories(cars + "/car-2.ini.bak/x");  // the copy cannot overwrite a folder
    EXPECT_FALSE(writeSavedConfiguration(cars, 2, b, error));
    EXPECT_EQ(error.rfind("Sauvegarde de securite impossible : ", 0), 0u) << error;
}
