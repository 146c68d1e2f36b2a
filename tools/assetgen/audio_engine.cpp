#include "tools/assetgen/audio_engine.h"

#include <algorithm>
#include <cmath>

namespace korvane::assetgen::audio {

std::string_view engineFamilyName(EngineFamily family)
{
    switch (family) {
    case EngineFamily::InlineFour: return "inline four";
    case EngineFamily::FlatFour: return "flat four";
    case EngineFamily::InlineSix: return "inline six";
    case EngineFamily::FlatSix: return "flat six";
    case EngineFamily::V6: return "V6";
    case EngineFamily::V8CrossPlane: return "V8 cross-plane";
    case EngineFamily::V8FlatPlane: return "V8 flat-plane";
    case EngineFamily::V10: return "V10";
    case EngineFamily::V12: return "V12";
    case EngineFamily::Rotary: return "rotary";
    case EngineFamily::Electric: return "electric";
    }
    return "?";
}

namespace {

void evenFiring(EngineVoice& v, int count, const std::vector<int>& banks, const std::vector<double>& weights)
{
    v.phases.clear();
    for (int i = 0; i < count; ++i) v.phases.push_back(double(i) / count);
    v.banks = banks;
    v.weights = weights;
}

EngineVoice baseVoice(EngineFamily family)
{
    EngineVoice v;
    v.family = family;
    switch (family) {
    case EngineFamily::InlineFour:
        // One 4-2-1 manifold, even 180° firing: a clean, buzzy note.
        evenFiring(v, 4, {0, 0, 0, 0}, {1.0, 0.93, 1.05, 0.97});
        v.pipe_ms = {1.9, 1.9};
        v.pipe_feedback = 0.3;
        v.pulse_deg = 38;
        v.crack = 0.35;
        v.body = {{{110, 1.0, 0.6}, {520, 2.5, 0.5}, {1900, 3.0, 0.35}}};
        v.lowpass_on_hz = 4200;
        v.lowpass_off_hz = 1800;
        v.intake_hz = 900;
        v.intake_level = 0.25;
        v.mech_level = 0.05;
        v.roughness = 0.06;
        v.idle_rpm = 850;
        break;
    case EngineFamily::FlatFour:
        // Firing 1-3-2-4 with the pairs on unequal-length headers: the
        // pulses reach the collector unevenly, which is the boxer rumble.
        evenFiring(v, 4, {0, 0, 1, 1}, {1.0, 0.95, 1.06, 0.92});
        v.bank_offset_deg = 22;
        v.bank_offset_idle_deg = 30;
        v.bank_balance_idle = 0.85;
        v.pipe_ms = {2.7, 2.8};
        v.lope = 0.08;
        v.rasp = 0.3;
        v.rasp_hz = 1700;
        v.pipe_feedback = 0.4;
        v.pulse_deg = 46;
        v.crack = 0.3;
        v.body = {{{85, 1.0, 0.8}, {300, 2.0, 0.6}, {1200, 2.5, 0.3}}};
        v.lowpass_on_hz = 2800;
        v.lowpass_off_hz = 1400;
        v.intake_hz = 600;
        v.intake_level = 0.2;
        v.mech_level = 0.05;
        v.roughness = 0.1;
        v.idle_rpm = 800;
        v.bass_db = 3;
        break;
    case EngineFamily::InlineSix:
        // 1-5-3-6-2-4 into a front and a rear manifold: smooth, rising rasp.
        evenFiring(v, 6, {0, 1, 0, 1, 0, 1}, {1.0, 0.97, 1.03, 0.98, 1.01, 0.96});
        v.bank_offset_deg = 2;
        v.pipe_ms = {1.7, 1.7};
        v.rasp = 0.35;
        v.rasp_hz = 2400;
        v.pipe_feedback = 0.35;
        v.pulse_deg = 34;
        v.crack = 0.4;
        v.body = {{{140, 1.0, 0.5}, {620, 2.5, 0.5}, {2500, 3.0, 0.5}}};
        v.lowpass_on_hz = 5200;
        v.lowpass_off_hz = 2200;
        v.intake_hz = 1100;
        v.intake_level = 0.3;
        v.mech_level = 0.04;
        v.roughness = 0.04;
        v.idle_rpm = 800;
        break;
    case EngineFamily::FlatSix:
        // Boxer six: even firing, metallic induction howl.
        evenFiring(v, 6, {0, 1, 0, 1, 0, 1}, {1.0, 0.96, 1.02, 0.97, 1.03, 0.98});
        v.bank_offset_deg = 3;
        v.pipe_ms = {1.6, 1.6};
        v.rasp = 0.4;
        v.rasp_hz = 2700;
        v.pipe_feedback = 0.38;
        v.pulse_deg = 34;
        v.crack = 0.45;
        v.body = {{{170, 1.2, 0.5}, {780, 3.0, 0.6}, {2900, 4.0, 0.6}}};
        v.lowpass_on_hz = 6000;
        v.lowpass_off_hz = 2500;
        v.intake_hz = 1300;
        v.intake_level = 0.35;
        v.mech_level = 0.06;
        v.roughness = 0.05;
        v.idle_rpm = 900;
        break;
    case EngineFamily::V6:
        // 60° V6, even 120° firing alternating between the banks.
        evenFiring(v, 6, {0, 1, 0, 1, 0, 1}, {1.0, 0.95, 1.04, 0.97, 1.02, 0.94});
        v.bank_offset_deg = 4;
        v.pipe_ms = {2.25, 2.25};
        v.rasp = 0.35;
        v.rasp_hz = 2000;
        v.pipe_feedback = 0.35;
        v.pulse_deg = 38;
        v.crack = 0.35;
        v.body = {{{120, 1.0, 0.6}, {480, 2.2, 0.5}, {1700, 3.0, 0.4}}};
        v.lowpass_on_hz = 4200;
        v.lowpass_off_hz = 1900;
        v.intake_hz = 850;
        v.intake_level = 0.28;
        v.mech_level = 0.04;
        v.roughness = 0.06;
        v.idle_rpm = 750;
        break;
    case EngineFamily::V8CrossPlane:
        // 1-8-4-3-6-5-7-2: each bank fires unevenly (L R R L R L L R), and
        // the two banks' pipes carry those uneven trains: the burble.
        v.phases = {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875};
        v.banks = {0, 1, 1, 0, 1, 0, 0, 1};
        v.weights = {1.0, 0.9, 1.08, 0.94, 1.05, 0.88, 1.02, 0.96};
        // At idle bank 1's pulses come late and weaker (the lope); by 3000
        // rpm the banks even out and the firing note takes over.
        v.bank_offset_deg = 3;
        v.bank_offset_idle_deg = 45;
        v.bank_balance_idle = 0.7;
        v.pipe_ms = {3.2, 3.3};
        v.lope = 0.12;
        v.rasp = 0.3;
        v.rasp_hz = 1600;
        v.pipe_feedback = 0.45;
        v.pulse_deg = 50;
        v.crack = 0.25;
        v.body = {{{75, 0.9, 1.0}, {240, 2.0, 0.6}, {850, 2.5, 0.35}}};
        v.lowpass_on_hz = 2400;
        v.lowpass_off_hz = 1200;
        v.intake_hz = 500;
        v.intake_level = 0.25;
        v.mech_level = 0.04;
        v.roughness = 0.09;
        v.idle_rpm = 700;
        v.bass_db = 4;
        break;
    case EngineFamily::V8FlatPlane:
        // 1-5-4-8-3-7-2-6: the banks alternate, each an even four.
        evenFiring(v, 8, {0, 1, 0, 1, 0, 1, 0, 1}, {1.0, 0.97, 1.02, 0.96, 1.03, 0.98, 1.0, 0.95});
        v.bank_offset_deg = 3;
        v.pipe_ms = {1.55, 1.55};
        v.rasp = 0.45;
        v.rasp_hz = 2800;
        v.pipe_feedback = 0.35;
        v.pulse_deg = 32;
        v.crack = 0.45;
        v.body = {{{160, 1.1, 0.5}, {700, 2.5, 0.6}, {3000, 3.5, 0.5}}};
        v.lowpass_on_hz = 6500;
        v.lowpass_off_hz = 2600;
        v.intake_hz = 1200;
        v.intake_level = 0.3;
        v.mech_level = 0.05;
        v.roughness = 0.04;
        v.idle_rpm = 1000;
        break;
    case EngineFamily::V10:
        evenFiring(v, 10, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, {1.0, 0.96, 1.03, 0.97, 1.01, 0.95, 1.04, 0.98, 1.0, 0.97});
        v.bank_offset_deg = 3;
        v.pipe_ms = {1.42, 1.42};
        v.rasp = 0.45;
        v.rasp_hz = 3000;
        v.pipe_feedback = 0.35;
        v.pulse_deg = 30;
        v.crack = 0.45;
        v.body = {{{190, 1.1, 0.5}, {880, 2.5, 0.6}, {3400, 3.5, 0.55}}};
        v.lowpass_on_hz = 7000;
        v.lowpass_off_hz = 2800;
        v.intake_hz = 1400;
        v.intake_level = 0.3;
        v.mech_level = 0.05;
        v.roughness = 0.04;
        v.idle_rpm = 1000;
        break;
    case EngineFamily::V12:
        evenFiring(v, 12, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
                   {1.0, 0.98, 1.02, 0.97, 1.01, 0.99, 1.02, 0.98, 1.0, 0.97, 1.01, 0.99});
        v.bank_offset_deg = 2;
        v.pipe_ms = {1.25, 1.25};
        v.rasp = 0.45;
        v.rasp_hz = 3200;
        v.pipe_feedback = 0.33;
        v.pulse_deg = 28;
        v.crack = 0.4;
        v.body = {{{220, 1.1, 0.45}, {1050, 2.5, 0.6}, {3900, 3.5, 0.6}}};
        v.lowpass_on_hz = 8000;
        v.lowpass_off_hz = 3200;
        v.intake_hz = 1500;
        v.intake_level = 0.3;
        v.mech_level = 0.04;
        v.roughness = 0.03;
        v.idle_rpm = 950;
        break;
    case EngineFamily::Rotary:
        // Two rotors, one peripheral-port exhaust event each per turn of the
        // eccentric shaft: sharp pulses, a buzzy "brap", pops off load.
        v.cycle_revs = 1.0;
        v.phases = {0.0, 0.5};
        v.banks = {0, 0};
        v.weights = {1.0, 0.9};
        v.pipe_ms = {1.7, 1.7};
        v.pipe_feedback = 0.3;
        v.pulse_deg = 22;
        v.crack = 0.6;
        v.body = {{{150, 1.0, 0.5}, {800, 2.0, 0.6}, {2600, 2.5, 0.5}}};
        v.lowpass_on_hz = 5500;
        v.lowpass_off_hz = 2500;
        v.intake_hz = 900;
        v.intake_level = 0.2;
        v.mech_level = 0.02;
        v.roughness = 0.12;
        v.idle_rpm = 900;
        break;
    case EngineFamily::Electric:
        v.phases.clear();
        v.idle_rpm = 0;
        v.lowpass_on_hz = 12000;
        v.lowpass_off_hz = 9000;
        break;
    }
    return v;
}

} // namespace

EngineVoice engineVoice(EngineFamily family, int variant)
{
    EngineVoice v = baseVoice(family);
    // Three recordings of the same kind of engine: other pipes, another
    // muffler, another spread between cylinders.
    if (variant == 1) {
        for (Resonance& r : v.body) r.hz *= 0.88;
        for (double& p : v.pipe_ms) p *= 1.14;
        v.roughness *= 1.25;
        v.lowpass_on_hz *= 0.85;
        v.intake_level *= 0.8;
        v.bass_db += 1.5;
        if (!v.weights.empty()) std::rotate(v.weights.begin(), v.weights.begin() + 1, v.weights.end());
    } else if (variant == 2) {
        for (Resonance& r : v.body) r.hz *= 1.1;
        for (double& p : v.pipe_ms) p *= 0.9;
        v.intake_level *= 1.3;
        v.crack *= 1.15;
        v.lowpass_on_hz *= 1.12;
        v.mech_level *= 1.2;
        std::reverse(v.weights.begin(), v.weights.end());
    }
    return v;
}

double firingHz(const EngineVoice& voice, double rpm)
{
    return rpm / 60.0 / voice.cycle_revs * double(voice.phases.size());
}

namespace {

// A blowdown pulse, u · e^(1 − u) (peaking at 1 when u = 1), less the
// slower rarefaction that follows it, 0.4 · g(u / 2.5): zero mean, so the
// pulses carry no DC. Tabulated over u in [0, kSpan).
class PulseTable {
public:
    static constexpr double kSpan = 22.5;
    static constexpr int kSize = 8192;
    PulseTable()
    {
        auto g = [](double u) { return u * std::exp(1.0 - u); };
        for (int i = 0; i <= kSize; ++i) {
            const double u = kSpan * i / kSize;
            table_[std::size_t(i)] = g(u) - 0.4 * g(u / 2.5);
        }
        table_[kSize] = 0;
    }
    double operator()(double u) const
    {
        if (u <= 0 || u >= kSpan) return 0;
        const double x = u * (kSize / kSpan);
        const int i = static_cast<int>(x);
        const double f = x - i;
        return table_[std::size_t(i)] * (1 - f) + table_[std::size_t(i) + 1] * f;
    }

private:
    std::array<double, kSize + 1> table_{};
};

const PulseTable& pulseTable()
{
    static const PulseTable table;
    return table;
}

// Writes into a buffer either wrapping (loops) or clipping (one-shots).
struct Writer {
    Mono& buffer;
    bool periodic;
    void add(long index, double value)
    {
        const long n = static_cast<long>(buffer.size());
        if (periodic) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        buffer[static_cast<std::size_t>(index)] += static_cast<float>(value);
    }
};

// Exhaust pipe: the pulse reflects at the open end and comes back, damped.
struct PipeComb {
    std::vector<double> line;
    std::size_t pos = 0;
    double feedback;
    OnePole damp;
    PipeComb(double ms, double fb) : line(std::max<std::size_t>(1, framesFor(ms / 1000.0))), feedback(fb)
    {
        damp = OnePole::withCutoff(3500);
    }
    double process(double x)
    {
        const double delayed = damp.process(line[pos]);
        const double y = x - feedback * delayed;  // open end: inverted reflection
        line[pos] = y;
        pos = (pos + 1) % line.size();
        return y;
    }
};

// Low-pass whose cutoff follows the load, recomputed only when it moves.
struct TrackingLowpass {
    Biquad a, b;
    double hz = -1;
    double process(double x, double cutoff)
    {
        if (std::abs(cutoff - hz) > 0.01 * hz) {
            Biquad na = Biquad::lowpass(cutoff, 0.54), nb = Biquad::lowpass(cutoff, 1.31);
            na.z1 = a.z1, na.z2 = a.z2, nb.z1 = b.z1, nb.z2 = b.z2;
            a = na, b = nb, hz = cutoff;
        }
        return b.process(a.process(x));
    }
};

// Runs process(x, index) over a buffer. For a loop it first runs over the
// loop's last fifth of a second, so every filter enters the loop in the
// state it leaves it (their memories are far shorter than that).
template <class Process>
void runFilter(Mono& buffer, bool periodic, Process&& process)
{
    const std::size_t n = buffer.size();
    if (periodic)
        for (std::size_t i = n - std::min(n, framesFor(0.2)); i < n; ++i) (void)process(double(buffer[i]), i);
    for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<float>(process(double(buffer[i]), i));
}

// Frequency with a whole number of periods in n samples (loops only).
double fitToLoop(double hz, std::size_t n, bool periodic)
{
    if (!periodic || n == 0) return hz;
    const double cycles = std::max(1.0, std::round(hz * double(n) / kRate));
    return cycles * kRate / double(n);
}

Mono renderElectric(const EngineVoice& v, const EngineTrack& track, bool periodic, Random& rng)
{
    const std::size_t n = track.size();
    Mono out(n, 0.0f);
    // Motor orders (four pole pairs), the reduction gear mesh (31 teeth) and
    // the inverter's switching whine with its sidebands. No combustion, no
    // rumble: everything below 150 Hz is removed.
    struct Partial {
        double order;  // × shaft turns per second
        double level;
        double fixedHz;  // >0: a fixed carrier
    };
    (void)v;
    const std::array<Partial, 7> partials{{{4.0, 0.35, 0},
                                           {8.0, 0.18, 0},
                                           {24.0, 0.12, 0},
                                           {31.0, 0.3, 0},
                                           {62.0, 0.08, 0},
                                           {0, 0.05, 8000},
                                           {0, 0.03, 9200}}};
    std::array<double, 7> phase{};
    const double rpm0 = track.rpm.empty() ? 0 : track.rpm[0];
    std::array<double, 7> loopHz{};
    for (std::size_t p = 0; p < partials.size(); ++p)
        loopHz[p] = fitToLoop(partials[p].fixedHz > 0 ? partials[p].fixedHz : rpm0 / 60.0 * partials[p].order, n,
                              periodic);
    Mono hiss(n);
    for (std::size_t i = 0; i < n; ++i) hiss[i] = static_cast<float>(rng.bipolar());
    Biquad hissBand = Biquad::bandpass(3000, 0.7);
    if (periodic) processCircular(hiss, [&](double x) { return hissBand.process(x); });
    else
        for (float& x : hiss) x = static_cast<float>(hissBand.process(x));
    for (std::size_t i = 0; i < n; ++i) {
        const double rpm = track.rpm[i];
        const double load = track.load[i];
        double s = 0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const double hz = periodic ? loopHz[p]
                                       : (partials[p].fixedHz > 0 ? partials[p].fixedHz : rpm / 60.0 * partials[p].order);
            if (hz >= 0.45 * kRate) continue;
            phase[p] += hz / kRate;
            phase[p] -= std::floor(phase[p]);
            const double level = partials[p].fixedHz > 0 ? partials[p].level * (0.3 + load)
                                                          : partials[p].level * (0.35 + 0.65 * load);
            s += level * std::sin(kTwoPi * phase[p]);
        }
        out[i] = static_cast<float>(s * std::min(1.0, rpm / 1500.0) + 0.04 * (0.3 + load) * hiss[i]);
    }
    Biquad hp1 = Biquad::highpass(180, 0.54), hp2 = Biquad::highpass(180, 1.31);
    auto chain = [&](double x) { return hp2.process(hp1.process(x)); };
    if (periodic) processCircular(out, chain);
    else
        for (float& x : out) x = static_cast<float>(chain(x));
    return out;
}

} // namespace

Mono renderEngine(const EngineVoice& v, const EngineTrack& track, bool periodic, std::uint64_t seed)
{
    Random rng(seed);
    if (v.family == EngineFamily::Electric) return renderElectric(v, track, periodic, rng);
    const std::size_t n = track.size();
    const PulseTable& pulse = pulseTable();
    std::array<Mono, 2> banks{Mono(n, 0.0f), Mono(n, 0.0f)};
    Mono intakeEnv(n, 0.0f), mech(n, 0.0f), raspEnv(n, 0.0f);
    Writer bankW[2] = {{banks[0], periodic}, {banks[1], periodic}};
    Writer envW{intakeEnv, periodic}, mechW{mech, periodic}, raspW{raspEnv, periodic};

    // Cycle position: a tiny negative start so an event at phase 0 falls
    // exactly once (at the start) in a loop of whole cycles. The events
    // come in phase order, so the next one is always known.
    const std::size_t events = v.phases.size();
    double position = -1e-7;
    double cycleBase = 0;
    std::size_t nextEvent = 0;
    // The slow swing of combustion (lope): one random value per cycle,
    // smoothed over its neighbours; a loop's cycles wrap around.
    const long loopCycles =
        periodic && n > 0 ? std::max(1L, std::lround(double(n) * std::max(0.0, double(track.rpm[0])) / 60.0 /
                                                      v.cycle_revs / kRate))
                          : 0;
    auto cycleSwing = [&](long cycle) {
        auto raw = [&](long c) {
            if (loopCycles > 0) c = ((c % loopCycles) + loopCycles) % loopCycles;
            Random r(seed ^ (0x9e3779b97f4a7c15ULL * std::uint64_t(c + 1)));
            return r.gauss();
        };
        return 0.5 * raw(cycle) + 0.25 * (raw(cycle - 1) + raw(cycle + 1));
    };
    long swingCycle = -1;
    double swing = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double rpm = std::max(0.0, double(track.rpm[i]));
        const double inc = rpm / 60.0 / v.cycle_revs / kRate;
        const double next = periodic ? double(i + 1) * inc - 1e-7 : position + inc;
        while (inc > 0 && events > 0 && cycleBase + v.phases[nextEvent] <= next) {
            const std::size_t e = nextEvent;
            const double at = double(i) + (cycleBase + v.phases[e] - position) / inc;
            const long cycle = static_cast<long>(cycleBase);
            if (++nextEvent == events) nextEvent = 0, cycleBase += 1;
            const double load = track.load[i];
            const double fuel = track.fuel[i];
            const int bank = v.banks[e];
            // How much of the idle character is left: all of it up to 1500
            // rpm, none from 3200.
            const double idleShare = 1.0 - std::clamp((rpm - 1500.0) / 1700.0, 0.0, 1.0);
            const double idleBlend = idleShare * idleShare * (3 - 2 * idleShare);
            if (cycle != swingCycle) swingCycle = cycle, swing = cycleSwing(cycle);
            // Spread of combustion grows at idle and off load.
            const double lowSpeed = 1.0 + std::max(0.0, (1500.0 - rpm) / 1000.0);
            const double spread = v.roughness * (1.0 + 2.0 * (1.0 - load)) * lowSpeed;
            const double lope = v.lope * idleBlend * (1.0 - 0.5 * load) * swing;
            const double combustion =
                fuel * (0.22 + 0.78 * load) * std::max(0.2, 1.0 + spread * rng.gauss() + lope);
            const double motoring = 0.12;
            const double speedGain = std::pow(std::max(rpm, 150.0) / 3000.0, 0.7);
            const double balance = bank == 1 ? 1.0 + (v.bank_balance_idle - 1.0) * idleBlend : 1.0;
            const double amp = (combustion + motoring) * v.weights[e] * speedGain * balance;
            const double interval = 1.0 / (inc * double(events));
            // Bank 1's header, in crank degrees (6 · rpm degrees a second).
            const double offsetDeg =
                bank == 1 ? v.bank_offset_deg + (v.bank_offset_idle_deg - v.bank_offset_deg) * idleBlend : 0.0;
            const double t0 = at + spread * 0.015 * interval * rng.gauss() +
                              offsetDeg / (6.0 * std::max(rpm, 60.0)) * kRate;
            // Blowdown pulse: narrower (brighter) with load and speed.
            const double widthSec = v.pulse_deg / (6.0 * std::max(rpm, 120.0)) * (1.3 - 0.5 * load) *
                                    (fuel > 0.01 ? 1.0 : 1.8);
            const double w = std::max(0.00012, widthSec) * kRate;
            const long first = static_cast<long>(std::ceil(t0));
            const long last = static_cast<long>(t0 + w * PulseTable::kSpan);
            for (long j = first; j <= last; ++j) bankW[bank].add(j, amp * pulse((double(j) - t0) / w));
            // The crack of the combustion itself: a short broadband burst,
            // softer at low speed, where the slow blowdown pulses carry
            // little treble for it to ride on (an idle is a rumble, not a hiss).
            const double crackAmp = combustion * v.crack * (0.3 + load) * speedGain * std::min(1.0, rpm / 3000.0);
            const long crackLen = static_cast<long>(0.003 * kRate);
            for (long j = 0; j < crackLen; ++j)
                bankW[bank].add(first + j, crackAmp * rng.bipolar() * std::exp(-double(j) / (0.00035 * kRate)));
            // Rasp: a swell of turbulent noise on each pulse, from load and speed.
            const double speedShare = std::min(1.3, rpm / 6500.0);
            const double raspAmp = v.rasp * fuel * std::pow(load, 1.2) * speedShare * speedShare * speedGain * balance;
            if (raspAmp > 0) {
                const long raspLen = static_cast<long>(std::min(interval, 4.0 * w)) + 1;
                for (long j = 0; j < raspLen; ++j) {
                    const double x = double(j) / double(raspLen);
                    raspW.add(first + j, raspAmp * std::sin(kPi * x) * std::sin(kPi * x));
                }
            }
            // Intake: each event drives the induction noise; the impulse
            // carries the area of a swell three pulses wide, smoothed below.
            envW.add(first, (0.3 + load) * 2.718 * 3 * w);
            // Valvetrain tick half an event later.
            const long tick = first + static_cast<long>(interval * 0.5);
            const double tickAmp = v.mech_level * (0.5 + rpm / 8000.0);
            for (long j = 0; j < static_cast<long>(0.0008 * kRate); ++j)
                mechW.add(tick + j, tickAmp * rng.bipolar() * std::exp(-double(j) / (0.00015 * kRate)));
        }
        position = next;
    }

    // Banks through their pipes, then together through the muffler body.
    Mono mix(n, 0.0f);
    for (int b = 0; b < 2; ++b) {
        PipeComb pipe(v.pipe_ms[std::size_t(b)], v.pipe_feedback);
        runFilter(banks[std::size_t(b)], periodic, [&](double x, std::size_t) { return pipe.process(x); });
        for (std::size_t i = 0; i < n; ++i) mix[i] += banks[std::size_t(b)][i];
    }

    std::array<Biquad, 3> body{};
    for (std::size_t r = 0; r < 3; ++r) body[r] = Biquad::bandpass(v.body[r].hz, v.body[r].q);
    Biquad bass = Biquad::lowShelf(120, v.bass_db);
    TrackingLowpass tone;
    runFilter(mix, periodic, [&](double x, std::size_t i) {
        double y = x;
        for (std::size_t r = 0; r < 3; ++r) y += v.body[r].gain * 2.0 * body[r].process(x);
        y = bass.process(y);
        // The tone opens with load and with speed.
        const double speed = 0.8 + 0.4 * std::min(1.5, double(track.rpm[i]) / 6000.0);
        return tone.process(y, (v.lowpass_off_hz + (v.lowpass_on_hz - v.lowpass_off_hz) * track.load[i]) * speed);
    });

    // Rasp: noise in two bands around rasp_hz, shaped by the pulse swells.
    Mono rasp(n, 0.0f);
    if (v.rasp > 0) {
        for (std::size_t i = 0; i < n; ++i) rasp[i] = static_cast<float>(rng.bipolar());
        Biquad low = Biquad::bandpass(v.rasp_hz, 0.9), high = Biquad::bandpass(v.rasp_hz * 1.8, 1.2);
        runFilter(rasp, periodic, [&](double x, std::size_t i) {
            return (low.process(x) + 0.6 * high.process(x)) * raspEnv[i];
        });
    }

    // Induction roar: band-passed noise swelling with each intake event.
    Mono intake(n);
    for (std::size_t i = 0; i < n; ++i) intake[i] = static_cast<float>(rng.bipolar());
    Biquad intakeBand = Biquad::bandpass(v.intake_hz, 2.0);
    Biquad intakeBand2 = Biquad::bandpass(v.intake_hz * 2.1, 3.0);
    OnePole envSmooth1 = OnePole::withCutoff(120), envSmooth2 = OnePole::withCutoff(120);
    runFilter(intake, periodic, [&](double x, std::size_t i) {
        const double e = envSmooth2.process(envSmooth1.process(intakeEnv[i]));
        return (intakeBand.process(x) + 0.5 * intakeBand2.process(x)) * (0.15 + e);
    });

    Biquad mechHp = Biquad::highpass(3500, 0.7);
    runFilter(mech, periodic, [&](double x, std::size_t) { return mechHp.process(x); });

    // Turbine whine of a turbocharged recording.
    Mono whine(n, 0.0f);
    if (v.turbo_level > 0) {
        const double rpm0 = track.rpm[0];
        const double loopHz = fitToLoop(2600.0 * std::pow(std::max(rpm0, 500.0) / 5000.0, 0.8), n, periodic);
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double rpm = std::max(500.0, double(track.rpm[i]));
            const double hz = periodic ? loopHz : 2600.0 * std::pow(rpm / 5000.0, 0.8);
            phase += hz / kRate;
            phase -= std::floor(phase);
            const double level = v.turbo_level * std::pow(double(track.load[i]), 1.5) * std::min(1.0, rpm / 5000.0);
            whine[i] = static_cast<float>(level * (std::sin(kTwoPi * phase) + 0.2 * std::sin(2 * kTwoPi * phase)));
        }
    }

    // Starter motor: geared whine with brush noise, slowed by compression.
    Mono starter(n, 0.0f);
    {
        double phase = 0;
        Biquad brush = Biquad::bandpass(2500, 1.0);
        for (std::size_t i = 0; i < n; ++i) {
            const double level = track.starter[i];
            if (level <= 0) {
                (void)brush.process(0);
                continue;
            }
            const double hz = std::max(40.0, double(track.rpm[i])) / 60.0 * 11.0 * 1.9;
            phase += hz / kRate;
            phase -= std::floor(phase);
            const double tone = 0.5 * sawWave(phase, hz / kRate) + 0.5 * std::sin(kTwoPi * phase * 0.5);
            starter[i] = static_cast<float>(level * (0.22 * tone + 0.12 * brush.process(rng.bipolar())));
        }
    }

    Mono out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double load = track.load[i];
        // The induction roar follows the air drawn in: quiet at idle, full
        // from 3000 rpm. Without it the intake's hiss, as loud at idle as at
        // the limiter, outshone an idling engine's slow pulses.
        const double airflow = std::pow(std::min(1.0, double(track.rpm[i]) / 3000.0), 1.5);
        out[i] = static_cast<float>(0.5 * mix[i] + v.intake_level * (0.4 + 0.6 * load) * 0.6 * airflow * intake[i] +
                                    mech[i] + rasp[i] + whine[i] + starter[i]);
    }
    Biquad hp1 = Biquad::highpass(28, 0.7);
    runFilter(out, periodic, [&](double x, std::size_t) { return hp1.process(x); });
    return out;
}

Mono renderEngineLoop(const EngineVoice& voice, double rpm, double load, double seconds, std::uint64_t seed,
                      double* actualRpm)
{
    // A whole number of cycles in a whole number of samples: the speed moves
    // by well under a thousandth to fit.
    const double cyclesPerSecond = rpm / 60.0 / voice.cycle_revs;
    const double cycles = std::max(1.0, std::round(seconds * cyclesPerSecond));
    const std::size_t n = static_cast<std::size_t>(std::llround(cycles / cyclesPerSecond * kRate));
    const double exact = cycles * kRate / double(n) * 60.0 * voice.cycle_revs;
    if (actualRpm) *actualRpm = exact;
    EngineTrack track{Mono(n, float(exact)), Mono(n, float(load)), Mono(n, 1.0f), Mono(n, 0.0f)};
    Mono out = renderEngine(voice, track, true, seed);
    removeMean(out);
    rotateToQuietSeam(out);
    return out;
}

namespace {

double smoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

} // namespace

Mono renderEngineStartup(const EngineVoice& voice, double seconds, std::uint64_t seed)
{
    const std::size_t n = framesFor(seconds);
    EngineTrack t{Mono(n), Mono(n), Mono(n), Mono(n)};
    const double idle = voice.idle_rpm;
    const double crank = 230;
    const double catchAt = 0.85, flarePeak = 1.25, settled = 2.4;
    double compression = 0;
    const double events = std::max<double>(1, double(voice.phases.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const double s = double(i) / kRate;
        double rpm, load, fuel, starter;
        if (s < catchAt) {
            // Starter: spins up in a tenth of a second, slowed at every
            // compression stroke.
            const double spin = smoothStep((s - 0.08) / 0.12);
            compression += crank / 60.0 / voice.cycle_revs * events / kRate;
            rpm = spin * crank * (1.0 + 0.28 * std::sin(kTwoPi * compression));
            load = 0.2;
            fuel = 0;
            starter = spin;
        } else {
            const double since = s - catchAt;
            fuel = smoothStep(since / 0.12);
            starter = std::max(0.0, 1.0 - since / 0.1);
            if (s < flarePeak) {
                rpm = crank + (idle * 1.9 - crank) * smoothStep(since / (flarePeak - catchAt));
                load = 0.55;
            } else {
                const double fall = smoothStep((s - flarePeak) / (settled - flarePeak));
                rpm = idle * 1.9 + (idle - idle * 1.9) * fall;
                load = 0.55 + (0.12 - 0.55) * fall;
            }
        }
        t.rpm[i] = float(rpm);
        t.load[i] = float(load);
        t.fuel[i] = float(fuel);
        t.starter[i] = float(starter);
    }
    Mono out = renderEngine(voice, t, false, seed);
    fadeEnds(out, 0.01, 0.0);
    return out;
}

Mono renderEngineShutdown(const EngineVoice& voice, double seconds, std::uint64_t seed)
{
    const std::size_t n = framesFor(seconds);
    EngineTrack t{Mono(n), Mono(n), Mono(n), Mono(n)};
    const double idle = voice.idle_rpm;
    const double cut = 0.2;
    for (std::size_t i = 0; i < n; ++i) {
        const double s = double(i) / kRate;
        double rpm = idle, fuel = 1.0;
        if (s >= cut) {
            fuel = 0;
            // Runs down through the compression strokes, faster at the end.
            const double x = (s - cut) / 0.7;
            rpm = x >= 1 ? 0 : idle * (1 - x) * (1 - 0.5 * x) * (1.0 + 0.12 * std::sin(kTwoPi * 9 * x * (1 - x)));
        }
        t.rpm[i] = float(rpm);
        t.load[i] = float(0.12);
        t.fuel[i] = float(fuel);
        t.starter[i] = 0;
    }
    Mono out = renderEngine(voice, t, false, seed);
    // The engine settles on its mounts: a soft thud, well under the running
    // engine's level.
    Random rng(seed ^ 0x5151);
    const double level = 0.35 * peakOf(out);
    const std::size_t shudder = framesFor(cut + 0.72);
    Biquad thud = Biquad::lowpass(90, 0.9);
    for (std::size_t i = shudder; i < std::min(n, shudder + framesFor(0.25)); ++i) {
        const double s = double(i - shudder) / kRate;
        out[i] += static_cast<float>(level * (1.5 * thud.process(rng.bipolar() * std::exp(-s / 0.04)) +
                                              0.6 * std::sin(kTwoPi * 38 * s) * std::exp(-s / 0.06)));
    }
    fadeEnds(out, 0.0, 0.05);
    return out;
}

Mono renderStarterCrank(const EngineVoice& voice, double seconds, std::uint64_t seed)
{
    const std::size_t n = framesFor(seconds);
    EngineTrack t{Mono(n), Mono(n), Mono(n), Mono(n)};
    double compression = 0;
    const double events = std::max<double>(1, double(voice.phases.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const double s = double(i) / kRate;
        const double spin = smoothStep((s - 0.03) / 0.1) * (1.0 - smoothStep((s - (seconds - 0.15)) / 0.12));
        compression += 220.0 / 60.0 / voice.cycle_revs * events / kRate;
        t.rpm[i] = float(spin * 220 * (1.0 + 0.3 * std::sin(kTwoPi * compression)));
        t.load[i] = 0.2f;
        t.fuel[i] = 0;
        t.starter[i] = float(spin);
    }
    Mono out = renderEngine(voice, t, false, seed);
    fadeEnds(out, 0.005, 0.02);
    return out;
}

Mono renderOverrunPop(bool crackle, int variant, std::uint64_t seed)
{
    Random rng(seed);
    const double seconds = crackle ? 0.45 : 0.16;
    Mono raw(framesFor(seconds), 0.0f);
    const PulseTable& pulse = pulseTable();
    // One pop, or a run of them, each a sharp pressure pulse with a burst of
    // flame noise behind it.
    const int count = crackle ? 4 + static_cast<int>(rng.uniform() * 5) : 1;
    double at = 0.004 * kRate;
    for (int k = 0; k < count; ++k) {
        const double amp = crackle ? rng.range(0.35, 1.0) : 1.0;
        const double width = (0.0006 + 0.0004 * variant / 3.0) * kRate * rng.range(0.8, 1.25);
        const long start = static_cast<long>(at);
        for (long j = 0; j < static_cast<long>(width * PulseTable::kSpan) && start + j < long(raw.size()); ++j)
            raw[std::size_t(start + j)] += static_cast<float>(amp * pulse(double(j) / width));
        const long burst = static_cast<long>(0.03 * kRate);
        for (long j = 0; j < burst && start + j < long(raw.size()); ++j)
            raw[std::size_t(start + j)] +=
                static_cast<float>(amp * 0.7 * rng.bipolar() * std::exp(-double(j) / (0.005 * kRate)));
        at += kRate * rng.range(0.025, 0.075);
        if (at >= double(raw.size()) - 0.05 * kRate) break;
    }
    // Through a short pipe and its muffler: a ringing, then the tone.
    PipeComb pipe(1.4 + 0.35 * variant, 0.45);
    Biquad body = Biquad::bandpass(180.0 + 70.0 * variant, 1.2);
    Biquad bark = Biquad::bandpass(1400.0 + 350.0 * variant, 1.0);
    Biquad hp = Biquad::highpass(45, 0.7);
    Mono out(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double x = pipe.process(raw[i]);
        out[i] = static_cast<float>(hp.process(x + 1.6 * body.process(x) + 0.8 * bark.process(x)));
    }
    fadeEnds(out, 0.0005, 0.03);
    normalizePeak(out, 0.85);
    return out;
}

} // namespace korvane::assetgen::audio
