/*
 * Tests the garage inventory file: the reader's accepted forms and exact French refusals, the add
 * rule with its unknown, duplicate and eight-car checks, the writer's backup and refusals, and a
 * first inventory built from car files already on disk. Cars are stored by vehicle id in the file
 * and held by catalogue index in memory, id() giving the id for an index. A failed read or write
 * leaves the in-memory list, or the file on disk, as it was.
 */
#include "storage/garage_inventory.h"

#include "vehicle/vehicle_catalogue.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace korvane;
using korvane::test::readFile;
using korvane::test::TempDir;
using korvane::test::writeFile;
namespace fs = std::filesystem;

namespace {

std::string id(int index)
{
    // Turns a catalogue index into its vehicle id, used to name car files.
    return std::string(vehicleRecord(index).id);
}

// One reader case: the file text, whether reading succeeds, the error it gives and the resulting
// car indexes.
struct InventoryCase {
    const char* name;
    std::string text;
    bool ok;
    std::string error;
    std::vector<std::int32_t> cars;
};

inline std::ostream& operator<<(std::ostream& os, const InventoryCase& c) { return os << c.name; }

class InventoryReadCases : public testing::TestWithParam<InventoryCase> {};

} // namespace

TEST_P(InventoryReadCases, Reader)
{
    TempDir dir;
    writeFile(dir.str("garage-inventory.ini"), GetParam().text);
    // Starts with car 5 so a failed read can be seen to leave the list untouched.
    GarageInventory inventory{{5}};
    std::string error;
    EXPECT_EQ(readInventory(dir.str("garage-inventory.ini"), inventory, error), GetParam().ok) << GetParam().name;
    EXPECT_EQ(error, GetParam().error);
    // On failure the list must still be {5}, and the case's cars are not used.
    EXPECT_EQ(inventory.cars, GetParam().ok ? GetParam().cars : std::vector<std::int32_t>{5}) << GetParam().name;
}

// Cars keep file order ({191, 0}); the version line may come anywhere, among blank lines and CRLF
// endings; any other line or version=2 is an unknown format; a ninth car gives the full-garage
// message.
INSTANTIATE_TEST_SUITE_P(
    GarageInventory, InventoryReadCases,
    testing::Values(
        InventoryCase{"ordered list", "version=1\nvehicle=kvr-original-003\nvehicle=kvr-shared-000\n", true, "", {191, 0}},
        InventoryCase{"version anywhere, blank lines, CRLF", "\r\nvehicle=kvr-shared-002\r\n\nversion=1\r\n", true, "", {2}},
        InventoryCase{"empty garage", "version=1\n", true, "", {}},
        InventoryCase{"no version line", "vehicle=kvr-shared-000\n", false, "Inventaire incomplet ; fichier conservé.", {}},
        InventoryCase{"unknown car", "version=1\nvehicle=kvr-shared-999\n", false, "Voiture inconnue.", {}},
        InventoryCase{"duplicate", "version=1\nvehicle=kvr-shared-000\nvehicle=kvr-shared-000\n", false,
                      "Cette voiture est déjà dans votre garage.", {}},
        InventoryCase{"ninth car", "version=1\nvehicle=kvr-shared-000\nvehicle=kvr-shared-001\nvehicle=kvr-shared-002\n"
                                   "vehicle=kvr-vornick-003\nvehicle=kvr-shared-004\nvehicle=kvr-shared-005\n"
                                   "vehicle=kvr-original-003\nvehicle=kvr-keldoravine-000\nvehicle=kvr-keldoravine-001\n",
                      false, "Garage plein : retirez une voiture pour libérer une place (8 maximum).", {}},
        InventoryCase{"other line", "version=1\n# comment\n", false, "Format de l'inventaire inconnu ; fichier conservé.", {}},
        InventoryCase{"other version", "version=2\n", false, "Format de l'inventaire inconnu ; fichier conservé.", {}}));

TEST(GarageInventory, MissingFileCannotBeRead)
{
    TempDir dir;
    GarageInventory inventory;
    std::string error;
    EXPECT_FALSE(readInventory(dir.str("garage-inventory.ini"), inventory, error));
    // The read prefix is followed by the system cause words for a missing file.
    EXPECT_EQ(error, "Lecture de l'inventaire impossible : fichier ou dossier introuvable.");
}

TEST(GarageInventory, FolderInPlaceOfTheFileCannotBeRead)
{
    TempDir dir;
    std::filesystem::create_directories(dir.str("garage-inventory.ini"));
    GarageInventory inventory;
    inventory.cars = {4};
    std::string error;
    EXPECT_FALSE(readInventory(dir.str("garage-inventory.ini"), inventory, error));
    EXPECT_EQ(error, "Lecture de l'inventaire impossible : ce n'est pas un fichier.");
    // The refused read leaves the list at {4}.
    EXPECT_EQ(inventory.cars, std::vector<std::int32_t>{4});
}

TEST(GarageInventory, AddRule)
{
    GarageInventory inventory;
    std::string error;
    EXPECT_FALSE(addToInventory(inventory, 430, error));
    EXPECT_EQ(error, "Voiture inconnue.");
    EXPECT_FALSE(addToInventory(inventory, -1, error));
    // Fills all eight places with indexes 0, 10, ..., 70.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(addToInventory(inventory, i * 10, error));
    EXPECT_FALSE(addToInventory(inventory, 10, error));
    // The garage is already full here, yet the duplicate message is given, so duplicates are
    // checked before the size.
    EXPECT_EQ(error, "Cette voiture est déjà dans votre garage.");
    EXPECT_FALSE(addToInventory(inventory, 429, error));
    EXPECT_EQ(error, "Garage plein : retirez une voiture pour libérer une place (8 maximum).");
    EXPECT_EQ(inventory.cars.size(), 8u);
}

TEST(GarageInventory, WriterKeepsTheBackupAndRefusesBadLists)
{
    TempDir dir;
    const std::string path = dir.str("data/garage-inventory.ini");
    std::string error;
    ASSERT_TRUE(writeInventory(path, GarageInventory{{191, 0}}, error)) << error;
    // Cars are written by vehicle id, in list order, after the version line.
    EXPECT_EQ(readFile(path), "version=1\nvehicle=kvr-original-003\nvehicle=kvr-shared-000\n");
    ASSERT_TRUE(writeInventory(path, GarageInventory{{2}}, error)) << error;
    EXPECT_EQ(readFile(path), "version=1\nvehicle=kvr-shared-002\n");
    // The second write moves the previous content to ".bak" and leaves no ".pending" file behind.
    EXPECT_EQ(readFile(path + ".bak"), "version=1\nvehicle=kvr-original-003\nvehicle=kvr-shared-000\n");
    EXPECT_FALSE(fs::exists(path + ".pending"));

    // Nine cars, the unknown 430 and a repeated 4 are each refused with their own message.
    EXPECT_FALSE(writeInventory(path, GarageInventory{{0, 1, 2, 3, 4, 5, 6, 7, 8}}, error));
    EXPECT_EQ(error, "Le garage dépasse huit places.");
    EXPECT_FALSE(writeInventory(path, GarageInventory{{0, 430}}, error));
    EXPECT_EQ(error, "Inventaire du garage invalide.");
    EXPECT_FALSE(writeInventory(path, GarageInventory{{4, 4}}, error));
    EXPECT_EQ(error, "Inventaire du garage invalide.");
    // A folder in the staging file's place makes the write fail, and the existing file keeps its
    // content.
    fs::create_directory(path + ".pending");
    EXPECT_FALSE(writeInventory(path, GarageInventory{{0}}, error));
    EXPECT_EQ(error, "Écriture de l'inventaire impossible : un dossier porte le nom du fichier.");
    EXPECT_EQ(readFile(path), "version=1\nvehicle=kvr-shared-002\n");
}

TEST(GarageInventory, FirstStartTakesTheActiveCarAndTheNewestFiles)
{
    TempDir dir;
    const std::string folder = dir.str("vehicles");
    const auto now = fs::file_time_type::clock::now();
    // Ten car files, index 10 + i written i minutes ago; two share a time.
    for (int i = 0; i < 10; ++i) {
        const std::string path = folder + "/" + id(10 + i) + ".ini";
        writeFile(path, "x");
        // File i is dated i minutes ago, except i = 9, dated now like i = 0.
        fs::last_write_time(path, now - std::chrono::minutes(i == 9 ? 0 : i));
    }
    // Ignored below: a name that is no vehicle id, a backup file and a folder named like a car
    // file.
    writeFile(folder + "/not-a-car.ini", "x");
    writeFile(folder + "/" + id(40) + ".ini.bak", "x");
    fs::create_directories(folder + "/" + id(41) + ".ini");  // a folder is not a car file

    // 12 is the active car.
    const GarageInventory inventory = inventoryFromCarFiles(folder, 12);
    // Active car first, then newest first; index 10 and 19 share the newest
    // time and go in path order.
    std::vector<std::int32_t> expected{12};
    // After active car 12, the seven newest others fill the eight places: 10 and 19 at zero
    // minutes, then 11, 13, 14, 15, 16; 17 and 18 are left out.
    std::vector<int> newest = {10, 19, 11, 13, 14, 15, 16};
    // Tied files go in path order, so the id comparison decides whether 10 or 19 comes first.
    if (id(19) < id(10)) std::swap(newest[0], newest[1]);
    expected.insert(expected.end(), newest.begin(), newest.end());
    EXPECT_EQ(inventory.cars, expected);

    // With no folder, the inventory holds only the active car.
    EXPECT_EQ(inventoryFromCarFiles(dir.str("absent"), 3).cars, std::vector<std::int32_t>{3});
}
