#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/storage/files.h"

namespace zilun {

/// Resizes, encodes and writes pictures on worker threads, so that the main thread can go on to the
/// next page while the last one is being compressed. Each file is written through a temporary one
/// and renamed, so a failed write leaves what was there.
///
/// A job that fails keeps its message; the jobs after it still run. Callers look at `error()`.
class PictureWriter {
public:
    /// `threads` 0: one per core.
    explicit PictureWriter(unsigned threads = 0);
    ~PictureWriter();
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;

    /// Writes `picture` at `size` (as it is when it already has that size) in `format`, as JPEG
    /// for ".jpg" and PNG for anything else.
    void Save(TexturePtr picture, Size size, PixelFormat format, Path file);
    /// Runs `job` on a worker.
    void Submit(std::function<void()> job);
    /// Returns once every job submitted so far has ended.
    void Wait();

    /// The first failure, naming the file.
    std::optional<std::string> error() const;
    int written() const;

    /// The same conversion, on the calling thread. Throws an Error naming the file.
    static void SaveNow(const Texture& picture, Size size, PixelFormat format, const Path& file);

private:
    void Work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    int written_ = 0;
    std::optional<std::string> error_;
    std::vector<std::jthread> workers_;
};

}  // namespace zilun
