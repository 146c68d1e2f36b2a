#pragma once
// Cosmetic effects of free drive: tyre smoke, exhaust and nitrous flames and
// collision sparks, kept in a bounded particle list. Nothing in the
// simulation reads them.
#include "sim/drive.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvane {

inline constexpr std::size_t kMaxParticles = 256;

enum class ParticleKind : std::int32_t {
    WheelspinSmoke = 0,
    SkidSmoke = 1,  // locked wheels or handbrake
    ExhaustFlame = 2,
    NitrousFlame = 3,
    Spark = 4,
};

struct SmokeColour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    bool operator==(const SmokeColour&) const = default;
};

inline constexpr SmokeColour kWhiteSmoke{255, 255, 255};

struct Particle {
    ParticleKind kind = ParticleKind::WheelspinSmoke;
    double x = 0.0;  // layout units, y down
    double y = 0.0;
    double vx = 0.0;  // units per second
    double vy = 0.0;
    double age_s = 0.0;
    double lifetime_s = 0.18;
    double size = 1.0;
    std::int32_t outlet = 0;  // exhaust outlet followed by flames
    double dir_x = -1.0;      // flame direction
    double dir_y = 0.0;
    SmokeColour colour = kWhiteSmoke;
    bool front_layer = false;  // drawn over the cars
};

// Fixed storage, emission order kept; never allocates.
class ParticleList {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kMaxParticles; }
    void clear() { count_ = 0; }
    // Appends and returns the new element, or nullptr at the limit.
    Particle* append(const Particle& p)
    {
        if (full()) return nullptr;
        items_[count_] = p;
        return &items_[count_++];
    }
    Particle& operator[](std::size_t i) { return items_[i]; }
    const Particle& operator[](std::size_t i) const { return items_[i]; }
    Particle& back() { return items_[count_ - 1]; }
    Particle* begin() { return items_.data(); }
    Particle* end() { return items_.data() + count_; }
    const Particle* begin() const { return items_.data(); }
    const Particle* end() const { return items_.data() + count_; }
    // Keeps, in order, the particles for which keep(p) is true.
    template <class Keep>
    void compact(Keep keep)
    {
        std::size_t out = 0;
        for (std::size_t i = 0; i < count_; ++i)
            if (keep(items_[i])) items_[out++] = items_[i];
        count_ = out;
    }

private:
    std::array<Particle, kMaxParticles> items_{};
    std::size_t count_ = 0;
};

struct EffectsState {
    std::uint32_t rng = 5654104u;  // 0x564658
    double last_distance_m = 0.0;
    double smoke_timer_s = 0.0;
    double nos_timer_s = 0.0;
    double launch_timer_s = 0.0;
    double last_cooldown_s = 0.0;
    std::int32_t last_gear = 1;
    ParticleList particles;
};

struct OutletAnchor {
    double x = 0.0;
    double y = 0.0;
    double dir_x = -1.0;
    double dir_y = 0.0;
};

inline constexpr int kMaxExhaustOutlets = 3;

// Where the player's wheels and exhaust outlets are on screen this frame.
struct EffectAnchors {
    double rear_x = 0.0;
    double front_x = 0.0;
    double ground_y = 0.0;  // bottom of the wheels at rest
    std::array<OutletAnchor, kMaxExhaustOutlets> outlets{};
    std::int32_t outlet_count = 0;
    double scale = 1.25;
    std::int32_t tyre_index = 0;
    double front_bottom_y = 0.0;  // bottom of each wheel with its lift
    double rear_bottom_y = 0.0;
};

// Smoke tint of a tyre sprite entry: the coloured Burn Slicks (9..16), else white.
SmokeColour tyreSmokeColour(int tyreIndex);

// Appends one particle of kind 0, 1 or 4 (others get the plain defaults);
// returns it, or nullptr when the list is full (the generator is then untouched).
Particle* emitParticle(EffectsState& effects, ParticleKind kind, double x, double y, SmokeColour colour);

// One frame of effects; nothing happens when dt is not above 0.
void updateEffects(EffectsState& effects, const DriveState& state, const DrivetrainSpec& spec,
                   const DriveInput& input, const EffectAnchors& anchors, double collisionCooldown, double dt,
                   bool exhaustFitted);

} // namespace korvane
