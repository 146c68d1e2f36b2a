/*
 * Drives one car spec through five scripted runs with a fixed 1/120 s step, writing sampled rows
 * of every run into telemetry.csv and the derived figures into physics-report.json, both inside a
 * folder it creates itself. runPhysicsBenchmark creates the folder, opens both files with the
 * classic locale, and then runs launch, braking, coast, rolling and manual-first in that order.
 * Each run starts from a fresh DriveState, and all of them share one CSV stream. The launch run
 * records its crossing times through a per-step callback, while the other runs read only their
 * final state. The report is written and both streams are closed before a failed sanity check is
 * thrown, so the files stay for inspection.
 */
#include "tools/physics_benchmark.h"

#include "sim/drive.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace korvane {

namespace {

// 120 steps per simulated second, so each max_steps below is seconds times 120: launch 7200 = 60
// s, braking 2400 = 20 s, coast 1200 = 10 s, rolling 3600 = 30 s, manual_first 1800 = 15 s.
constexpr double kStep = 1.0 / 120.0;
constexpr double kKmh100 = 100.0 / 3.6;
constexpr double kKmh120 = 120.0 / 3.6;
constexpr double kQuarterMileM = 402.336;
// With the 1/120 s step this gives ten CSV rows per simulated second, the first one after step 0.
constexpr int kLogEvery = 12;

// Early-exit rule, checked after each step; Never runs all max_steps.
enum class StopWhen { Never, Stopped, Reached120 };

struct Scenario {
    const char* name;
    double start_speed_mps;
    int start_gear;
    bool throttle;
    bool brake;
    bool automatic;
    int max_steps;
    StopWhen stop;
};

// Launch, coast and manual_first have no stop rule, so their final state is the state at exactly
// 60 s, 10 s and 15 s. Braking and rolling stop early, so their final time_s is the measured
// duration; without the stop they end at 20 s and 30 s.
constexpr Scenario kLaunch{"launch", 0.0, 1, true, false, true, 7200, StopWhen::Never};
constexpr Scenario kBraking{"braking_100_0", kKmh100, 4, false, true, true, 2400, StopWhen::Stopped};
constexpr Scenario kCoast{"coast_100", kKmh100, 4, false, false, false, 1200, StopWhen::Never};
constexpr Scenario kRolling{"rolling_80_120", 80.0 / 3.6, 6, true, false, true, 3600, StopWhen::Reached120};
constexpr Scenario kManualFirst{"manual_first", 0.0, 1, true, false, false, 1800, StopWhen::Never};

void setNumberFormat(std::ostream& out)
{
    // The classic locale keeps '.' as the decimal separator whatever the global locale is, which
    // both the CSV and the JSON need; 10 significant digits.
    out.imbue(std::locale::classic());
    out << std::setprecision(10);
}

// Runs one scenario from a fresh state, logging every 12th step; onStep sees
// the state after each step with the speed and distance before it.
template <class OnStep>
DriveState runScenario(const Scenario& sc, const DrivetrainSpec& car, std::ostream& csv, OnStep onStep)
{
    // Only speed and gear come from the scenario. Time and distance keep DriveState's initial
    // values, which the braking and rolling figures take as their starting point.
    DriveState s;
    s.speed_mps = sc.start_speed_mps;
    s.gear = sc.start_gear;
    DriveInput input;
    input.throttle = sc.throttle;
    input.brake = sc.brake;
    input.automatic = sc.automatic;
    for (int i = 0; i < sc.max_steps; ++i) {
        // Captured before the step so that the callback can interpolate where a threshold was
        // crossed inside the step.
        const double speedBefore = s.speed_mps;
        const double distanceBefore = s.distance_m;
        stepDrive(s, car, input, kStep);
        onStep(s, speedBefore, distanceBefore);
        // Rows show the state after the step. The throttle and brake columns are the scenario's
        // fixed inputs.
        if (i % kLogEvery == 0) {
            csv << sc.name << ',' << s.time_s << ',' << s.distance_m << ',' << s.speed_mps * 3.6 << ',' << s.rpm << ','
                << s.gear << ',' << s.shift_timer_s << ',' << (sc.throttle ? 1 : 0) << ',' << (sc.brake ? 1 : 0)
                << '\n';
        }
        // The stop checks run after logging, so the final step appears in the CSV only when its
        // index is a multiple of 12.
        if (sc.stop == StopWhen::Stopped && s.speed_mps <= 0.0) break;
        if (sc.stop == StopWhen::Reached120 && s.speed_mps >= kKmh120) break;
    }
    return s;
}

struct Measurements {
    double zero_to_100_s = 0.0;
    double quarter_mile_s = 0.0;
    double speed_after_60_s_kmh = 0.0;
    double braking_100_to_0_m = 0.0;
    double braking_100_to_0_s = 0.0;
    double coast_speed_after_10_s_kmh = 0.0;
    double rolling_80_to_120_s = 0.0;
    double manual_first_speed_after_15_s_kmh = 0.0;
};

// JSON has no infinity or NaN: such a figure is written as null (the sanity
// checks already fail on it).
struct JsonNumber {
    // A wrapper type, so that only numbers going into the JSON get the null handling and the CSV
    // output of doubles is left alone.
    double value;
};
std::ostream& operator<<(std::ostream& out, JsonNumber n)
{
    if (std::isfinite(n.value)) return out << n.value;
    return out << "null";
}

// Every key is a literal, so no escaping is needed. The measurement values come straight from m.
void writeReport(std::ostream& json, const DrivetrainSpec& car, const Measurements& m, bool passed)
{
    json << "{\n";
    json << "  \"schema\": 1,\n";
    json << "  \"model\": \"native-provisional-v0.3\",\n";
    json << "  \"original_game_equivalence_validated\": false,\n";
    json << "  \"step_seconds\": " << JsonNumber{kStep} << ",\n";
    json << "  \"vehicle\": {\"mass_kg\": " << JsonNumber{car.mass_kg} << ", \"peak_torque_nm\": "
         << JsonNumber{car.torque_nm} << ", \"wheel_radius_m\": " << JsonNumber{car.wheel_radius_m}
         << ", \"final_drive\": " << JsonNumber{car.final_drive} << ", \"tyre_friction\": " << JsonNumber{car.tyre_grip}
         << ", \"drive\": \"rear\", \"driven_weight_fraction\": " << JsonNumber{car.driven_static_share}
         << ", \"wheelbase_m\": " << JsonNumber{car.wheelbase_m}
         << ", \"centre_of_gravity_height_m\": " << JsonNumber{car.cg_height_m} << "},\n";
    json << "  \"measurements\": {\n";
    json << "    \"zero_to_100_s\": " << JsonNumber{m.zero_to_100_s} << ",\n";
    json << "    \"quarter_mile_s\": " << JsonNumber{m.quarter_mile_s} << ",\n";
    json << "    \"speed_after_60_s_kmh\": " << JsonNumber{m.speed_after_60_s_kmh} << ",\n";
    json << "    \"braking_100_to_0_m\": " << JsonNumber{m.braking_100_to_0_m} << ",\n";
    json << "    \"braking_100_to_0_s\": " << JsonNumber{m.braking_100_to_0_s} << ",\n";
    json << "    \"coast_speed_after_10_s_kmh\": " << JsonNumber{m.coast_speed_after_10_s_kmh} << ",\n";
    json << "    \"rolling_80_to_120_s\": " << JsonNumber{m.rolling_80_to_120_s} << ",\n";
    json << "    \"manual_first_speed_after_15_s_kmh\": " << JsonNumber{m.manual_first_speed_after_15_s_kmh} << "\n";
    json << "  },\n";
    json << "  \"sanity_checks_passed\": " << (passed ? "true" : "false") << "\n";
    json << "}\n";
}

// Creates the folder (and its missing parents); the benchmark never writes
// into a folder that already existed.
fs::path createFreshFolder(const std::string& folder)
{
    std::string text = folder;
    // "/x/y/" names the folder y: without this its parent would be y itself.
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    const fs::path dir(text);
    std::error_code ec;
    const fs::path parent = dir.parent_path();
    // Skips a relative single name, whose parent is empty, and a root path, whose parent is
    // itself.
    if (!parent.empty() && parent != dir) {
        fs::create_directories(parent, ec);
        if (ec) throw std::runtime_error(ec.message());
    }
    const bool created = fs::create_directory(dir, ec);
    // An error while the path exists means something by that name was already there, so the error
    // falls through to the choose-a-new-folder message. Any other error is thrown with its system
    // text.
    if (ec && !fs::exists(dir)) throw std::runtime_error(ec.message());
    if (ec || !created)
        throw std::runtime_error(
            "Choisissez un nouveau dossier de mesure : aucun fichier existant ne sera remplacé.");
    return dir;
}

} // namespace

// The reference car is a default-constructed DrivetrainSpec.
void runPhysicsBenchmark(const std::string& folder) { runPhysicsBenchmark(folder, DrivetrainSpec{}); }

void runPhysicsBenchmark(const std::string& folder, const DrivetrainSpec& car)
{
    if (folder.empty()) throw std::runtime_error("Un dossier de mesure est requis.");
    const fs::path dir = createFreshFolder(folder);

    // The files are opened only in the folder that was just created, so nothing existing is
    // overwritten.
    std::ofstream csv(dir / "telemetry.csv");
    std::ofstream json(dir / "physics-report.json");
    if (!csv.is_open() || !json.is_open()) throw std::runtime_error("Impossible d'écrire les mesures de physique.");
    setNumberFormat(csv);
    setNumberFormat(json);
    csv << "scenario,time_s,distance_m,speed_kmh,rpm,gear,shift_remaining_s,throttle,brake\n";

    Measurements m;
    bool reached100 = false;
    bool reachedQuarter = false;
    // t0 is the start of the step, assuming the step advanced time_s by kStep. Example: the speed
    // goes from 27.70 to 27.80 m/s and the target is 27.778, so the crossing is 0.778 of the step,
    // t0 + 0.00648 s. Only the first crossing counts; a threshold never reached leaves 0.0, which
    // fails the check below.
    const DriveState launch = runScenario(kLaunch, car, csv, [&](const DriveState& s, double vBefore, double dBefore) {
        const double t0 = s.time_s - kStep;
        if (!reached100 && s.speed_mps >= kKmh100) {
            reached100 = true;
            m.zero_to_100_s = t0 + (kKmh100 - vBefore) * kStep / (s.speed_mps - vBefore);
        }
        if (!reachedQuarter && s.distance_m >= kQuarterMileM) {
            reachedQuarter = true;
            m.quarter_mile_s = t0 + (kQuarterMileM - dBefore) * kStep / (s.distance_m - dBefore);
        }
    });
    m.speed_after_60_s_kmh = launch.speed_mps * 3.6;

    auto ignore = [](const DriveState&, double, double) {};
    const DriveState braking = runScenario(kBraking, car, csv, ignore);
    m.braking_100_to_0_m = braking.distance_m;
    m.braking_100_to_0_s = braking.time_s;

    const DriveState coast = runScenario(kCoast, car, csv, ignore);
    m.coast_speed_after_10_s_kmh = coast.speed_mps * 3.6;

    const DriveState rolling = runScenario(kRolling, car, csv, ignore);
    m.rolling_80_to_120_s = rolling.time_s;

    const DriveState manual = runScenario(kManualFirst, car, csv, ignore);
    m.manual_first_speed_after_15_s_kmh = manual.speed_mps * 3.6;

    // Braking must end at exactly zero speed, rolling must reach 120 km/h within its 30 s, and the
    // manual run's rpm must stay below redline + 50.
    const bool passed = m.zero_to_100_s > 0.0 && m.quarter_mile_s > 0.0 && braking.speed_mps == 0.0 &&
                        rolling.speed_mps >= kKmh120 && std::isfinite(launch.speed_mps) &&
                        manual.rpm < car.redline_rpm + 50.0;

    writeReport(json, car, m, passed);
    csv.flush();
    json.flush();
    csv.close();  // a failed close (full disk) also counts as a write failure
    json.close();
    // A write failure is reported before any failed sanity check.
    if (csv.fail() || json.fail()) throw std::runtime_error("Écriture des mesures interrompue.");
    if (!passed)
        throw std::runtime_error("Le banc de physique a détecté une anomalie ; consulter les rapports.");
}

} // namespace korvane
