/*
 * Hands pictures to one worker thread, started on the first write, that encodes them to PNG
 * outside the lock. The queue holds at most six jobs, and write blocks while it is full. finish
 * waits until the queue is empty and no job is in flight. The destructor lets the worker drain the
 * queue before joining it.
 */
#include "app/capture_writer.h"

namespace korvane {

namespace {

constexpr std::size_t kMaxQueued = 6;

} // namespace

CaptureWriter::~CaptureWriter()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void CaptureWriter::write(Image image, std::string path)
{
    std::unique_lock lock(mutex_);
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    idle_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
    queue_.push_back(Job{std::move(image), std::move(path)});
    lock.unlock();
    wake_.notify_one();
}

void CaptureWriter::finish()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<std::string> CaptureWriter::takeFailures()
{
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void CaptureWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping with nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // busy_ keeps finish waiting while the popped job is still being written, because the
        // queue is already empty by then.
        busy_ = true;
        lock.unlock();
        const bool written = exportImagePng(job.image, job.path);
        lock.lock();
        busy_ = false;
        if (!written) failures_.push_back(job.path);
        idle_.notify_all();
    }
}

} // namespace korvane
