/*
 * Runs picture jobs from one shared queue on a fixed set of worker threads. Save wraps the
 * conversion of SaveNow in a job and Submit queues it; Work takes the jobs out and records how
 * each one ended. One mutex guards the queue, the counters and the first error, and is released
 * while a job runs.
 */
#include "tools/capture/picture_writer.h"

#include <exception>

#include "engine/base/error.h"

namespace zilun {

PictureWriter::PictureWriter(unsigned threads) {
    // hardware_concurrency may answer 0 when the core count is unknown; without a worker, Wait
    // would never return once a job is queued.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

PictureWriter::~PictureWriter() {
    Wait();
    // The threads are joined when workers_ is destroyed. It is the last member, so that happens
    // before the queue and mutex they use go away.
    for (auto& worker : workers_) worker.request_stop();
    wake_.notify_all();
}

void PictureWriter::SaveNow(const Texture& picture, Size size, PixelFormat format,
                            const Path& file) {
    // Owns the resized copy, if one is made, for as long as `out` points to it.
    TexturePtr converted;
    const Texture* out = &picture;
    if (picture.size() != size || picture.format() != format) {
        converted = picture.Resized(size, format);
        out = converted.get();
    }
    const bool jpeg = file.extension() == ".jpg";
    WriteFileAtomically(file, jpeg ? out->EncodeJpeg(75) : out->EncodePng());
}

void PictureWriter::Save(TexturePtr picture, Size size, PixelFormat format, Path file) {
    Submit([picture = std::move(picture), size, format, file = std::move(file)] {
        SaveNow(*picture, size, format, file);
    });
}

void PictureWriter::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void PictureWriter::Wait() {
    std::unique_lock lock(mutex_);
    // A job being run has already left the queue, so an empty queue alone does not mean that its
    // file is written.
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

std::optional<std::string> PictureWriter::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

int PictureWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void PictureWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        // Gives false only when a stop is requested and the queue is empty, so jobs still queued
        // are run first.
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            job();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        lock.lock();
        --running_;
        if (!failure) {
            // Counts every job that ended without an exception, including those given straight to
            // Submit.
            ++written_;
        } else if (!error_) {
            error_ = std::move(failure);
        }
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace zilun
