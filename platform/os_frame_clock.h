#pragma once
// Frame pacing: the time of the last frame, a target rate honoured by an
// accurate wait at the end of each frame, and the measured frame rate.
#include <array>

namespace korvane {

// Seconds on a monotonic clock (arbitrary origin).
double monotonicSeconds();

class FrameClock {
public:
    FrameClock();

    // 0 or less: no wait.
    void setTargetFps(int fps) { targetFps_ = fps > 0 ? fps : 0; }
    int targetFps() const { return targetFps_; }

    // Starts timing afresh (the loading before the first frame is no frame).
    void restart();

    // Called once per frame after presenting: waits out the rest of the
    // frame period, then records the frame's duration.
    void endFrame();

    // Duration of the last whole frame (work and wait), seconds.
    double frameTime() const { return frameTime_; }
    // Frames per second over the last 30 frames, rounded.
    int fps() const;

private:
    int targetFps_ = 0;
    double frameStart_ = 0;
    double frameTime_ = 0;
    std::array<double, 30> history_{};
    int historyCount_ = 0;
    int historyNext_ = 0;
};

} // namespace korvane
