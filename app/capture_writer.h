#pragma once
// Screenshots are encoded and written on a worker thread so a capture costs
// the frame only the read-back: PNG compression of a full window takes
// longer than drawing it with the software renderer.
#include "platform/os_image.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace korvane {

class CaptureWriter {
public:
    CaptureWriter() = default;
    // Writes everything still queued before it goes.
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    // Queues the picture for path. While several full pictures wait, the
    // caller waits too, so memory stays bounded.
    void write(Image image, std::string path);
    // Waits until every queued picture is on disk (or failed).
    void finish();
    // Paths that could not be written since the last call.
    std::vector<std::string> takeFailures();

private:
    struct Job {
        Image image;
        std::string path;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job arrived, or stop
    std::condition_variable idle_;  // the queue shrank
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::vector<std::string> failures_;
    std::thread worker_;
};

} // namespace korvane
