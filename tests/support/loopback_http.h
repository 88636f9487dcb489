#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zilun::testing {

/// An HTTP server on 127.0.0.1 at a free port, answering from its own thread.
class LoopbackHttp {
public:
    LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;
    ~LoopbackHttp();

    /// Answers GET `path` with `status` and `body`.
    void Answer(const std::string& path, int status, std::string body);
    /// Answers GET `path` with `decodedSize` zero bytes, gzip-compressed and labelled so.
    void AnswerGzip(const std::string& path, std::size_t decodedSize);
    /// Answers GET `path` with `size` bytes sent in chunks, with no stated length.
    void AnswerChunked(const std::string& path, std::size_t size);
    /// Answers GET `path` with a 302 to `location`.
    void Redirect(const std::string& path, std::string location);

    std::string Url(std::string_view path) const;
    int port() const;
    /// How many requests have arrived, for any path.
    int requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A port on 127.0.0.1 that takes connections and never answers.
class SilentPort {
public:
    SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    ~SilentPort();

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

/// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace zilun::testing
