/*
 * Converts vehicle builds to and from key=value text and manages the two places a build is stored:
 * per-car files named after the catalogue id, and profile.ini. Writing goes through
 * normaliseBuildForWrite and then writeBuildText, which emits a fixed key order. Reading goes
 * through readBuildMap, which clamps or defaults each value, maps legacy ids and revalidates, so
 * any text gives a usable build. makeFactoryBuild, loadCarFile and upgradeActiveProfile apply the
 * factory-engine rule, which gives a stock build its stock engine. readProfile and loadCarFile
 * check keys and identity lines before a stored build is used.
 */
#include "storage/build_file.h"

#include "render/cosmetic_catalogue.h"
#include "storage/key_value.h"
#include "storage/garage_inventory.h"
#include "storage/safe_write.h"
#include "storage/system_cause.h"
#include "vehicle/part_catalogue.h"
#include "vehicle/tuning.h"
#include "vehicle/vehicle_catalogue.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

namespace {

std::string real(double value)
{
    return formatReal(value, 12);
}

std::string catalogueIdOf(const VehicleBuild& build)
{
    return std::string(vehicleRecord(catalogueIndexOf(build)).id);
}

// A legacy rim id is accepted here and later mapped to its base id by baseRimId.
bool isKnownRim(int id)
{
    return isRimId(id) || isLegacyRimId(id);
}

// Part ids of earlier releases and the ids that replaced them.
struct RenamedPart {
    int old_id;
    int new_id;
};
// Each slot is renamed at most once; the break stops after the first match.
constexpr RenamedPart kRenamedParts[] = {
    {69026, 9026}, {69027, 9027}, {69028, 9028}, {69034, 9034},
    {69037, 9037}, {69038, 9038}, {69049, 9049}, {70021, 10021},
};

} // namespace

std::string cutUtf8(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Back off over continuation bytes so a name never ends in half a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // Example: "abé" is a, b, 0xC3, 0xA9. With limit 3, text[3] is the continuation byte 0xA9, so
    // end backs off to 2 and the result is "ab".
    return text.substr(0, end);
}

bool isStockBuild(const VehicleBuild& b)
{
    // Every part slot must be empty. The only exception is slot 0, which may hold the recorded
    // factory engine once the build is initialised.
    for (int slot = 0; slot < kPartSlotCount; ++slot) {
        if (b.part[slot] == 0) continue;
        if (slot == 0 && b.factory_initialized && b.part[0] == b.factory_engine_id) continue;
        return false;
    }
    for (int id : b.cosmetic)
        if (id != 0) return false;
    // A default-constructed build gives the reference tuning. The values are compared with exact
    // ==, so any change makes the build non-stock.
    const VehicleBuild d;
    return b.rim == 8 && b.rear_rim == -1 && b.factory_drive && b.automatic && b.drive == 1 && !b.roll_cage &&
           !b.headlights && b.sound_on == -1 && b.sound_off == -1 && b.bov == -1 && b.gearbox_preset == 0 &&
           b.gear_count == 6 && b.gear == d.gear && b.final_drive == d.final_drive &&
           b.shift_seconds == d.shift_seconds && b.ride_height_mm == d.ride_height_mm &&
           b.spring_stiffness == d.spring_stiffness && b.damping_ratio == d.damping_ratio &&
           b.front_bias == d.front_bias && b.wheelie_tune == d.wheelie_tune;
}

void applyFactoryEngineRule(VehicleBuild& b)
{
    // A build already judged non-factory (−1) is never revisited, so a customised car never gets a
    // stock engine later.
    if (b.factory_initialized && b.factory_engine_id < 0) return;
    if (isStockBuild(b)) {
        const int engine = vehicleRecord(catalogueIndexOf(b)).stock_engine_id;
        // Recording the engine keeps isStockBuild true afterwards, because slot 0 then equals
        // factory_engine_id.
        equipPart(b, static_cast<int>(PartSlot::Engine), engine);
        b.factory_engine_id = engine;
    } else if (!b.factory_initialized) {
        // A first sighting of a modified build marks it as never factory.
        b.factory_engine_id = -1;
    }
    b.factory_initialized = true;
}

VehicleBuild makeFactoryBuild(int catalogueIndex)
{
    // An out-of-range index falls back to row 0 or to the last row.
    const VehicleRecord& row = vehicleRecord(std::clamp(catalogueIndex, 0, kVehicleCount - 1));
    VehicleBuild b;
    // These fields are set explicitly so applyFactoryEngineRule treats the build as a first
    // sighting.
    b.factory_initialized = false;
    b.factory_engine_id = -1;
    b.car = row.model;
    b.content_source = row.content_source;
    b.audio_source = row.content_source;
    applyFactoryEngineRule(b);
    return b;
}

VehicleBuild normaliseBuildForWrite(VehicleBuild b)
{
    validateGearbox(b);
    validateSuspension(b);
    // Derived after validation so the written flag always agrees with the validated wheelie_tune.
    b.allow_wheelie = b.wheelie_tune < 1.0;
    // The name is cut to 48 bytes before control bytes (below 32 and 127) are removed. UTF-8 bytes
    // are 128 or above, so they are kept.
    std::string name = cutUtf8(b.saved_name, kMaxSavedNameBytes);
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) {
                                  const auto u = static_cast<unsigned char>(c);
                                  return u < 32 || u == 127;
                              }),
               name.end());
    b.saved_name = std::move(name);
    return b;
}

std::string writeBuildText(const VehicleBuild& build)
{
    const VehicleBuild b = normaliseBuildForWrite(build);
    std::string t;
    auto line = [&t](const std::string& key, const std::string& value) {
        t += key;
        t += '=';
        t += value;
        t += '\n';
    };
    auto num = [](long long v) { return std::to_string(v); };
    auto flag = [](bool v) { return std::string(v ? "1" : "0"); };

    // The key set below also defines a whole profile. buildFileKeys parses this output, so a new
    // line here makes older profiles read as incomplete.
    line("saved_name", b.saved_name);
    line("vehicle_id", catalogueIdOf(b));
    line("factory_initialized", flag(b.factory_initialized));
    line("factory_engine_id", num(b.factory_engine_id));
    line("version", num(kBuildFileVersion));
    line("car", num(b.car));
    line("rim", num(b.rim));
    line("automatic", flag(b.automatic));
    line("drive", num(b.drive));
    line("best_time", real(b.best_time));
    line("ride_height_mm", real(b.ride_height_mm));
    line("spring_stiffness", real(b.spring_stiffness));
    line("damping_ratio", real(b.damping_ratio));
    line("front_bias", real(b.front_bias));
    line("allow_wheelie", flag(b.allow_wheelie));
    line("wheelie_tune", real(b.wheelie_tune));
    line("rear_rim", num(b.rear_rim));
    line("factory_drive", flag(b.factory_drive));
    line("audio_source", num(b.audio_source));
    line("roll_cage", flag(b.roll_cage));
    line("headlights", flag(b.headlights));
    line("content_source", num(b.content_source));
    for (int i = 0; i < kCosmeticSlotCount; ++i) line("cosmetic_" + std::to_string(i), num(b.cosmetic[i]));
    line("sound_on", num(b.sound_on));
    line("sound_off", num(b.sound_off));
    line("bov", num(b.bov));
    line("gearbox_preset", num(b.gearbox_preset));
    line("gear_count", num(b.gear_count));
    line("final_drive", real(b.final_drive));
    line("shift_seconds", real(b.shift_seconds));
    for (int i = 0; i < kMaxGears; ++i) line("gear_" + std::to_string(i + 1), real(b.gear[i]));
    for (int slot = 0; slot < kPartSlotCount; ++slot) line(std::string("part_") + partSlotKey(slot), num(b.part[slot]));
    return t;
}

bool writeBuild(const std::string& path, const VehicleBuild& build, std::string& error)
{
    return writeTextFile(path, writeBuildText(build), error);
}

namespace {

VehicleBuild readBuildMap(const KeyValueMap& m, int modelCount)
{
    VehicleBuild b;
    // car and content_source are reset before reading, so a missing key gives 0 and not the
    // struct's own default.
    b.car = 0;
    b.content_source = 0;

    b.saved_name = cutUtf8(getString(m, "saved_name"), kMaxSavedNameBytes);
    b.roll_cage = getInt(m, "roll_cage", 0) != 0;
    b.headlights = getInt(m, "headlights", 0) != 0;
    b.content_source = std::clamp(getInt(m, "content_source", 0), 0, 2);
    // When audio_source is missing, it follows content_source.
    b.audio_source = std::clamp(getInt(m, "audio_source", b.content_source), 0, 2);

    for (int slot = 0; slot < kCosmeticSlotCount; ++slot) {
        const int id = getInt(m, "cosmetic_" + std::to_string(slot), 0);
        const CosmeticItem* item = itemById(id);
        // A cosmetic id is kept only when it names an item of the same slot; otherwise the slot
        // reads 0.
        b.cosmetic[slot] = item && item->slot == slot ? id : 0;
    }

    const int car = getInt(m, "car", 0);
    // With a modelCount of 0 the upper bound becomes 0, not −1.
    b.car = std::clamp(car, 0, std::max(modelCount - 1, 0));

    const int rim = getInt(m, "rim", 8);
    // An unknown front rim becomes 8; a rear rim of −1 means none.
    b.rim = isKnownRim(rim) ? rim : 8;
    const int rearRim = getInt(m, "rear_rim", -1);
    b.rear_rim = rearRim != -1 && isKnownRim(rearRim) ? rearRim : -1;

    b.automatic = getInt(m, "automatic", 1) != 0;
    const bool hasDrive = m.count("drive") != 0;
    // factory_drive defaults to 1 only when the file has no drive key, so a file holding a drive
    // but no flag keeps that drive as custom.
    b.factory_drive = getInt(m, "factory_drive", hasDrive ? 0 : 1) != 0;
    const int drive = getInt(m, "drive", 1);
    // A drive outside 0..2 reads as 1.
    b.drive = drive >= 0 && drive <= 2 ? drive : 1;

    const int soundOn = getInt(m, "sound_on", -1);
    b.sound_on = soundOn >= -1 && soundOn <= 15 ? soundOn : -1;
    const int soundOff = getInt(m, "sound_off", -1);
    b.sound_off = soundOff >= -1 && soundOff <= 15 ? soundOff : -1;
    const int bov = getInt(m, "bov", -1);
    b.bov = bov >= -1 && bov <= 3 ? bov : -1;

    for (int slot = 0; slot < kPartSlotCount; ++slot)
        equipPart(b, slot, getInt(m, std::string("part_") + partSlotKey(slot), 0));

    // A file without a version line counts as version 1 and gets the id moves below.
    const int version = getInt(m, "version", 1);
    if (version <= 1 && b.content_source == 1) {
        // Version-1 ORIGINAL builds stored their seat and two exhausts under
        // the main ids. The moved id is only taken when it names a row of the
        // same slot: an id that names nothing would be dropped by the next
        // load and the player would lose the part.
        if (b.cosmetic[9] != 0) {
            const CosmeticItem* moved = itemById(b.cosmetic[9] + 200000);
            if (moved && moved->slot == 9) b.cosmetic[9] += 200000;
        }
        int& exhaust = b.partIn(PartSlot::Exhaust);
        if (exhaust == 9030 || exhaust == 9031) {
            const PartRecord* moved = partById(exhaust + 200000);
            if (moved && moved->slot == static_cast<int>(PartSlot::Exhaust)) exhaust += 200000;
        }
    }

    for (int& id : b.part)
        for (const RenamedPart& r : kRenamedParts)
            if (id == r.old_id) {
                id = r.new_id;
                break;
            }

    // Cosmetics and both rims are mapped to their base ids; the rear rim only when one is set.
    for (int& id : b.cosmetic) id = baseItemId(id);
    b.rim = baseRimId(b.rim);
    if (b.rear_rim >= 0) b.rear_rim = baseRimId(b.rear_rim);

    double bestTime = 0.0;
    // A best_time that is unparsable, non-finite, negative or above 120 reads as 0.
    if (!parseFiniteDouble(getString(m, "best_time"), bestTime) || bestTime < 0.0 || bestTime > 120.0) bestTime = 0.0;
    b.best_time = bestTime;

    // Gearbox and suspension values are read as written and left to validateGearbox and
    // validateSuspension at the end.
    b.gearbox_preset = getInt(m, "gearbox_preset", 0);
    b.gear_count = getInt(m, "gear_count", 6);
    b.final_drive = getDouble(m, "final_drive", 3.9);
    b.shift_seconds = getDouble(m, "shift_seconds", 0.15);
    for (int i = 0; i < kMaxGears; ++i)
        b.gear[i] = getDouble(m, "gear_" + std::to_string(i + 1), kDefaultGearRatios[i]);

    b.ride_height_mm = getDouble(m, "ride_height_mm", 0.0);
    b.spring_stiffness = getDouble(m, "spring_stiffness", 1.0);
    b.damping_ratio = getDouble(m, "damping_ratio", 0.65);
    b.front_bias = getDouble(m, "front_bias", 0.0);
    b.allow_wheelie = getInt(m, "allow_wheelie", 0) != 0;
    b.wheelie_tune = getDouble(m, "wheelie_tune", b.allow_wheelie ? 0.0 : 1.0);

    b.factory_initialized = getInt(m, "factory_initialized", 0) != 0;
    // A missing factory_engine_id gives 0, with factory_initialized false, so the next
    // applyFactoryEngineRule treats the build as never seen.
    b.factory_engine_id = getInt(m, "factory_engine_id", 0);

    validateGearbox(b);
    validateSuspension(b);
    b.allow_wheelie = b.wheelie_tune < 1.0;
    return b;
}

} // namespace

VehicleBuild readBuild(const std::string& path, int modelCount)
{
    return readBuildMap(readKeyValueFile(path), modelCount);
}

VehicleBuild readBuildText(const std::string& text, int modelCount)
{
    return readBuildMap(parseKeyValueText(text), modelCount);
}

namespace {

// Every key the writer puts in a build file.
const std::vector<std::string>& buildFileKeys()
{
    // Computed once from row 0's factory build, written and parsed back, so the list always
    // matches the writer's keys.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto& entry : parseKeyValueText(writeBuildText(makeFactoryBuild(0)))) k.push_back(entry.first);
        return k;
    }();
    return keys;
}

// UTF-8 text without NUL bytes, as the writer writes; binary noise and
// UTF-16 (a NUL in every other byte of Latin text) are not.
bool isPlainText(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0) return false;
        // need is the number of continuation bytes the lead byte announces. Bytes 0x80–0xC1 and
        // above 0xF4 cannot start a character and give −1.
        const int need = b < 0x80 ? 0 : b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : -1;
        // Rejects a character cut off by the end of the text. Example: size 3, i = 2, lead 0xE0
        // needs 2 more bytes and 2 + 2 ≥ 3, so the text is rejected.
        if (need < 0 || i + std::size_t(need) >= bytes.size() + (need == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= need; ++k)
            if ((static_cast<unsigned char>(bytes[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
        i += std::size_t(need) + 1;
    }
    return true;
}

} // namespace

ProfileRead readProfile(const std::string& path)
{
    ProfileRead p;
    std::string bytes;
    int errorNumber = 0;
    const ReadStatus status = readBoundedFile(path, kMaxPlayerFileBytes, bytes, &errorNumber);
    // Only a missing file reads as absent; a folder, an oversized file or a read error still count
    // as present.
    p.present = status != ReadStatus::Missing;
    if (status != ReadStatus::Read) {
        p.problem = readProblem("profile.ini", status, errorNumber);
        return p;
    }
    if (!isPlainText(bytes)) {
        p.problem = "profile.ini n'est pas un texte lisible";
        return p;
    }
    const KeyValueMap map = parseKeyValueText(bytes);
    // The build is parsed even when the profile proves unhealthy, so the caller can still see what
    // it held.
    p.build = readBuildMap(map, kModelCount);
    const auto id = map.find("vehicle_id");
    if (id != map.end()) p.named = catalogueIndexOfId(id->second);
    const bool whole = std::all_of(buildFileKeys().begin(), buildFileKeys().end(),
                                   [&map](const std::string& key) { return map.count(key) != 0; });
    // Healthy needs every writer key, a known vehicle_id, and that id equal to the row the build's
    // own keys resolve to.
    p.healthy = whole && p.named >= 0 && p.named == catalogueIndexOf(p.build);
    // Written before car files had identity lines: no vehicle_id, but a car.
    p.legacy = id == map.end() && map.count("car") != 0;
    if (!p.healthy && !p.legacy)
        p.problem = !whole ? "profile.ini est incomplet" : "profile.ini ne désigne pas la voiture qu'il décrit";
    return p;
}

std::string carFilePath(const std::string& vehiclesFolder, const VehicleBuild& build)
{
    return (fs::path(vehiclesFolder) / (catalogueIdOf(build) + ".ini")).string();
}

bool saveCarFile(const std::string& vehiclesFolder, const VehicleBuild& build, std::string& error)
{
    return writeWithPending(carFilePath(vehiclesFolder, build), writeBuildText(build), error);
}

bool loadCarFile(const std::string& vehiclesFolder, int catalogueIndex, VehicleBuild& build, std::string& error)
{
    if (catalogueIndex < 0 || catalogueIndex >= kVehicleCount) {
        error = "Voiture inconnue.";
        return false;
    }
    // The path comes from the index, not from the file, so a file found under another car's name
    // cannot load as this car.
    const VehicleBuild factory = makeFactoryBuild(catalogueIndex);
    const std::string path = carFilePath(vehiclesFolder, factory);
    std::string bytes;
    int errorNumber = 0;
    switch (readBoundedFile(path, kMaxPlayerFileBytes, bytes, &errorNumber)) {
    case ReadStatus::Read: break;
    case ReadStatus::Missing:
        // A car never saved loads as its factory build and counts as success.
        build = factory;
        return true;
    case ReadStatus::TooLarge:
        error = std::string("Sauvegarde de cette voiture trop volumineuse (plus de ") + kMaxPlayerFileText +
                ") ; fichier conservé.";
        return false;
    case ReadStatus::NotAFile:
        error = "La sauvegarde de cette voiture n'est pas un fichier.";
        return false;
    case ReadStatus::Failed:
        error = withCause("Lecture de la sauvegarde de cette voiture impossible", errorNumber);
        return false;
    }

    const std::string wanted = "vehicle_id=" + catalogueIdOf(factory);
    bool identified = false;
    // The identity must match one whole line exactly. A trailing CR is stripped so CRLF files
    // match, and the scan stops at the first match.
    for (std::size_t start = 0; start < bytes.size() && !identified;) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        identified = line == wanted;
        start = end + 1;
    }
    if (!identified) {
        error = "Identité manquante ou incorrecte dans la sauvegarde de cette voiture.";
        return false;
    }
    VehicleBuild loaded = readBuildText(bytes, kModelCount);
    // A second check: the car keys must resolve to the same id as the identity line.
    if (catalogueIdOf(loaded) != catalogueIdOf(factory)) {
        error = "Identité incohérente dans la sauvegarde de cette voiture.";
        return false;
    }
    applyFactoryEngineRule(loaded);
    build = std::move(loaded);
    return true;
}

bool upgradeActiveProfile(const StorageRoot& root, VehicleBuild& active, std::string& error)
{
    // When the build is already initialised as non-factory, the rule would do nothing, so the
    // backup step is skipped too.
    if (!active.factory_initialized || active.factory_engine_id >= 0) {
        const VehicleBuild before = active;
        applyFactoryEngineRule(active);
        // The build counts as changed on a first initialisation or when the engine slot or the
        // factory id moved.
        const bool changed = !before.factory_initialized || before.part[0] != active.part[0] ||
                             before.factory_engine_id != active.factory_engine_id;
        std::error_code ec;
        // The backup is taken only once: never when a backup already exists or when there is no
        // profile to copy.
        if (changed && fs::exists(root.profilePath(), ec) && !fs::exists(root.profileMigrationBackupPath(), ec)) {
            fs::copy_file(root.profilePath(), root.profileMigrationBackupPath(), fs::copy_options::none, ec);
            if (ec) {
                // On failure the caller's build is restored, so it matches what is still on disk.
                active = before;
                error = withCause("Migration protégée impossible", ec);
                return false;
            }
        }
    }
    // Files that already hold this build are not written again.
    std::string saveError;
    // profile.ini is written only after the car file has been saved.
    if (!saveCarFile(root.vehiclesFolder(), active, saveError) ||
        !writeTextFileIfChanged(root.profilePath(), writeBuildText(active), saveError)) {
        error = "Impossible d'enregistrer la voiture active : " + saveError;
        return false;
    }
    return true;
}

} // namespace korvane
