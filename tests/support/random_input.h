#pragma once
// Seeded random play for whole-App runs: random keys (held, tapped, with
// modifiers), typed text, mouse moves, clicks, drags and wheel steps, and a
// screen change every so often, picked by value so every screen (the ones
// still to come included) gets its share. The same seed replays the same run.
#include "app/app.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace korvane::test {

inline const std::vector<Key>& everyKey()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (int v = int(Key::A); v <= int(Key::Z); ++v) k.push_back(Key(v));
        for (int v = int(Key::Num1); v <= int(Key::Slash); ++v)
            if (v != 50) k.push_back(Key(v));  // 50 is not a key of ours
        for (int v = int(Key::F1); v <= int(Key::F12); ++v) k.push_back(Key(v));
        for (int v = int(Key::Insert); v <= int(Key::Up); ++v) k.push_back(Key(v));
        k.push_back(Key::KeypadEnter);
        for (int v = int(Key::LeftControl); v <= int(Key::RightSuper); ++v) k.push_back(Key(v));
        return k;
    }();
    return keys;
}

class RandomPlayer {
public:
    // area: where the mouse may go (layout units headless, window
    // coordinates with a window).
    RandomPlayer(std::uint32_t seed, float areaWidth, float areaHeight)
        : rng_(seed), width_(areaWidth), height_(areaHeight)
    {
    }

    // Feeds one frame of events into input (after its beginFrame).
    void feedFrame(Input& input)
    {
        const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; };
        const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); };
        // Held keys go up after a while; some keys go down (Escape, Enter and
        // the arrows more often: they are how the game is navigated).
        for (std::size_t i = 0; i < held_.size();) {
            if (chance(0.3)) {
                input.keyEvent(int(held_[i]), false, false);
                held_.erase(held_.begin() + long(i));
            } else {
                if (chance(0.1)) input.keyEvent(int(held_[i]), true, true);  // auto-repeat
                ++i;
            }
        }
        static constexpr std::array<Key, 8> kFavourites{Key::Escape, Key::Enter, Key::Up,  Key::Down,
                                                        Key::Left,   Key::Right, Key::Tab, Key::Space};
        const int presses = chance(0.5) ? 1 + int(pick(3)) : 0;
        for (int p = 0; p < presses; ++p) {
            Key key = chance(0.4) ? kFavourites[pick(kFavourites.size())] : everyKey()[pick(everyKey().size())];
            // Ctrl+Q ends the game: rare, so the run goes on afterwards too.
            if (key == Key::Q && input.controlDown() && !chance(0.01)) key = Key::W;
            input.keyEvent(int(key), true, false);
            if (chance(0.5)) input.keyEvent(int(key), false, false);  // tapped within the frame
            else held_.push_back(key);
        }
        if (chance(0.08)) {
            static const std::array<const char*, 8> kTexts{"a", "Z", "é", "ç", "9", " ", "😀", "\xff"};
            input.textEvent(kTexts[pick(kTexts.size())]);
        }
        // The mouse: jumps, small drags while held, clicks, wheel.
        if (chance(0.3)) {
            mouse_ = Vec2{std::uniform_real_distribution<float>(-20, width_ + 20)(rng_),
                          std::uniform_real_distribution<float>(-20, height_ + 20)(rng_)};
            input.mouseMoved(mouse_.x, mouse_.y);
        } else if (input.mouseDown() && chance(0.7)) {
            mouse_.x += std::uniform_real_distribution<float>(-40, 40)(rng_);
            mouse_.y += std::uniform_real_distribution<float>(-10, 10)(rng_);
            input.mouseMoved(mouse_.x, mouse_.y);
        }
        if (chance(0.15)) input.mouseButton(true, !input.mouseDown());
        if (chance(0.02)) input.mouseButton(false, chance(0.5));
        if (chance(0.05)) input.wheelMoved(std::uniform_real_distribution<float>(-3, 3)(rng_));
    }

    // A frame step like the loop's: mostly 60 Hz, sometimes a hitch or none.
    double frameStep()
    {
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (r < 0.05) return 0.0;
        if (r < 0.10) return 0.1;
        return std::uniform_real_distribution<double>(0.004, 0.034)(rng_);
    }

    // Every screen in turn first, then any.
    Screen nextScreen()
    {
        const int value = visited_ < kScreenCount ? visited_++ : int(std::uniform_int_distribution<int>(0, kScreenCount - 1)(rng_));
        return Screen(value);
    }

    std::mt19937& rng() { return rng_; }

private:
    std::mt19937 rng_;
    float width_;
    float height_;
    Vec2 mouse_{};
    std::vector<Key> held_;
    int visited_ = 0;
};

// Ends the process with a message when a run takes longer than its limit:
// a hang shows as a failure naming the run, not as a silent ctest timeout.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what) : what_(std::move(what))
    {
        thread_ = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fprintf(stderr, "hang: %s did not finish within its limit (frame %lld)\n", what_.c_str(),
                             frame.load());
                std::abort();
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    std::atomic<long long> frame{0};

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace korvane::test
