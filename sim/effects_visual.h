#pragma once
// Drawing-only effects of free drive, kept apart from the effects list of
// effects.h (whose particles, generator and timers stay exactly as they are):
// a tyre-smoke cloud that grows with wheelspin and power and drifts back with
// the road, skid marks laid on the road, and bouncing sparks. Each list is
// bounded; the oldest element gives way to a new one. Own generator, so the
// effects list draws the same numbers with or without these.
#include "sim/effects.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvane {

inline constexpr std::size_t kMaxCloudPuffs = 48;
inline constexpr std::size_t kMaxSkidMarks = 48;
inline constexpr std::size_t kMaxSparkTrails = 40;
inline constexpr int kSparkTrailsPerHit = 22;
// Marks this far behind the player have left every view of the road.
inline constexpr double kSkidMarkKeepBehindM = 14.0;

// Fixed storage in age order; a push at the limit drops the oldest.
template <class T, std::size_t N>
class BoundedList {
public:
    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    T& push(const T& item)
    {
        if (count_ == N) {
            for (std::size_t i = 1; i < N; ++i) items_[i - 1] = items_[i];
            --count_;
        }
        items_[count_] = item;
        return items_[count_++];
    }
    template <class Keep>
    void compact(Keep keep)
    {
        std::size_t out = 0;
        for (std::size_t i = 0; i < count_; ++i)
            if (keep(items_[i])) items_[out++] = items_[i];
        count_ = out;
    }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, N> items_{};
    std::size_t count_ = 0;
};

// One puff of the smoke cloud, world units (those of EffectAnchors).
struct CloudPuff {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double age_s = 0.0;
    double lifetime_s = 1.0;
    double radius_start = 8.0;  // grows linearly to radius_end over the lifetime
    double radius_end = 30.0;
    double density = 1.0;  // opacity at birth, 0..1
    SmokeColour colour = kWhiteSmoke;
    bool front_layer = false;  // drawn over the cars
    std::uint8_t variant = 0;  // which puff art
};

// A stretch of rubber on the road, from start_m to end_m in the frame of the
// player's distance_m; y is the tyre contact in world units.
struct SkidMark {
    double start_m = 0.0;
    double end_m = 0.0;
    double y = 0.0;
    double darkness = 0.4;  // 0..1
    std::int8_t wheel = -1;  // 0 rear, 1 front while still being laid; -1 finished
};

struct SparkTrail {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double age_s = 0.0;
    double lifetime_s = 0.5;
    double ground_y = 0.0;  // the road the spark bounces on
    double length = 8.0;    // screen units, 6..10
};

struct VisualEffects {
    std::uint32_t rng = 0x2F6E2B1u;
    double last_distance_m = 0.0;
    double puff_timer_s = 0.0;
    double last_cooldown_s = 0.0;
    BoundedList<CloudPuff, kMaxCloudPuffs> puffs;
    BoundedList<SkidMark, kMaxSkidMarks> marks;
    BoundedList<SparkTrail, kMaxSparkTrails> sparks;
};

// How hard the driven tyres smoke: 0 when they grip, above 1 for a big
// burnout (wheelspin times engine power).
double smokeIntensity(const DriveState& state, const DriveInput& input);

// One frame, after the effects list's update with the same arguments;
// nothing happens when dt is not above 0.
void updateVisualEffects(VisualEffects& fx, const DriveState& state, const DrivetrainSpec& spec,
                         const DriveInput& input, const EffectAnchors& anchors, double collisionCooldown, double dt);

// Radius and opacity of a puff now; it is drawn standing on its point, the
// centre 0.6 radius above it.
double puffRadius(const CloudPuff& p);
double puffOpacity(const CloudPuff& p);

} // namespace korvane
