/*
 * Measures frame times on the steady clock and, when a target rate is set, holds each frame until
 * its period ends. endFrame closes one frame and opens the next at the same instant, so each
 * recorded duration covers work plus wait; the last 30 durations sit in a ring buffer that fps()
 * averages.
 */
#include "platform/os_frame_clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace korvane {

double monotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

FrameClock::FrameClock() : frameStart_(monotonicSeconds()) {}

void FrameClock::restart()
{
    frameStart_ = monotonicSeconds();
    frameTime_ = 0;
    historyCount_ = 0;
    historyNext_ = 0;
}

void FrameClock::endFrame()
{
    if (targetFps_ > 0) {
        const double deadline = frameStart_ + 1.0 / targetFps_;
        // Sleep coarsely, then spin the last stretch: sleeps overshoot by up to
        // a scheduler tick, which would pull 120 fps down noticeably.
        constexpr double kSpinMargin = 0.002;
        double now = monotonicSeconds();
        if (deadline - now > kSpinMargin)
            std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now - kSpinMargin));
        while (monotonicSeconds() < deadline) {
        }
    }
    const double now = monotonicSeconds();
    frameTime_ = now - frameStart_;
    // The next frame starts where this wait ended, so frame periods do not drift against the
    // target rate.
    frameStart_ = now;
    history_[historyNext_] = frameTime_;
    historyNext_ = (historyNext_ + 1) % int(history_.size());
    if (historyCount_ < int(history_.size())) ++historyCount_;
}

int FrameClock::fps() const
{
    double total = 0;
    for (int i = 0; i < historyCount_; ++i) total += history_[i];
    if (total <= 0) return 0;
    // Frames over seconds: 30 frames summing to 0.5 s give 60.
    return static_cast<int>(std::lround(historyCount_ / total));
}

} // namespace korvane
