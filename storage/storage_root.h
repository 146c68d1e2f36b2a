#pragma once
// The per-user data folder and the names of the files kept in it.
#include <string>

namespace korvane {

struct StorageRoot {
    std::string folder;  // absolute, UTF-8

    std::string file(const std::string& name) const { return folder + "/" + name; }
    std::string settingsPath() const { return file("settings.ini"); }
    std::string profilePath() const { return file("profile.ini"); }
    std::string profileMigrationBackupPath() const { return file("profile.ini.pre-vehicles-v1.bak"); }
    std::string inventoryPath() const { return file("garage-inventory.ini"); }
    std::string vehiclesFolder() const { return file("vehicles"); }
    std::string carsFolder() const { return file("cars"); }
    std::string lastSessionPath() const { return file("last-session.txt"); }
    std::string smokeReportPath() const { return file("smoke-report.txt"); }
};

} // namespace korvane
