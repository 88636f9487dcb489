/*
 * Serves canned HTTP answers to tests from a server thread, and hands out ports that stay mute or
 * refuse connections. The constructor binds, starts the thread and waits until the server runs, so
 * a URL built afterwards can be requested at once. Each answer is a handler that owns the data it
 * sends, so nothing has to outlive the call that registered it. The port helpers use bare sockets
 * and no thread.
 */
#include "loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>
#include <zlib.h>

namespace zilun::testing {

struct LoopbackHttp::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the server's side counts while the test reads.
    std::atomic<int> requests{0};
};

LoopbackHttp::LoopbackHttp() : impl_(std::make_unique<Impl>()) {
    // Runs ahead of routing, so a request for a path without an answer counts too. Unhandled lets
    // httplib go on to the registered handlers.
    impl_->server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++impl_->requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("the loopback server has no port");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttp::~LoopbackHttp() {
    // Stopping makes listen_after_bind return; without it the join would never end.
    impl_->server.stop();
    impl_->thread.join();
}

void LoopbackHttp::Answer(const std::string& path, int status, std::string body) {
    // httplib tries handlers in the order they were registered, so the first answer for a path
    // wins.
    impl_->server.Get(path, [status, body = std::move(body)](const httplib::Request&,
                                                             httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

namespace {

/// `size` zero bytes in gzip's format, compressed a block at a time.
std::string GzipOfZeros(std::size_t size) {
    z_stream stream{};
    // Window bits 15 give the largest window, and the added 16 selects gzip's header and trailer
    // instead of zlib's.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("zlib cannot start");
    }
    static const std::string zeros(1 << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    std::size_t left = size;
    int flush = Z_NO_FLUSH;
    // The last block carries Z_FINISH, which writes the trailer. For 2.5 MiB the blocks are 1, 1
    // and 0.5 MiB, the third one finishing; size 0 finishes at once with an empty block.
    while (flush != Z_FINISH) {
        const std::size_t block = std::min(left, zeros.size());
        left -= block;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(block);
        // A full output buffer may mean that more is pending, so deflate runs again until it
        // leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof(buffer);
            deflate(&stream, flush);
            out.append(buffer, sizeof(buffer) - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

void LoopbackHttp::AnswerGzip(const std::string& path, std::size_t decodedSize) {
    // Compressed once, at registration; every request gets the same bytes.
    impl_->server.Get(path, [body = GzipOfZeros(decodedSize)](const httplib::Request&,
                                                              httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackHttp::AnswerChunked(const std::string& path, std::size_t size) {
    impl_->server.Get(path, [size](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [size](std::size_t offset, httplib::DataSink& sink) {
                static const std::string block(1 << 20, 'x');
                // The offset counts the bytes already sent. With a size of 2.5 MiB the calls at 0,
                // 1 and 2 MiB write 1, 1 and 0.5 MiB, and the next one ends the stream.
                if (offset >= size) {
                    sink.done();
                    return true;
                }
                return sink.write(block.data(), std::min(block.size(), size - offset));
            });
    });
}

void LoopbackHttp::Redirect(const std::string& path, std::string location) {
    impl_->server.Get(path, [location = std::move(location)](const httplib::Request&,
                                                             httplib::Response& response) {
        response.set_redirect(location);
    });
}

std::string LoopbackHttp::Url(std::string_view path) const {
    // The path follows the port number directly, so it must begin with a slash.
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

int LoopbackHttp::port() const { return impl_->port; }

int LoopbackHttp::requests() const { return impl_->requests; }

namespace {

// Binds without listening and puts the chosen port in `port`. The caller owns the descriptor and
// must close it.
int BoundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // Binding to port 0 lets the system choose a free one, which only getsockname can then tell.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("no port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

SilentPort::SilentPort() {
    // Nothing calls accept: the system completes the handshake for queued connections, so a client
    // connects and then waits for an answer in vain.
    socket_ = BoundSocket(port_);
    ::listen(socket_, 8);
}

SilentPort::~SilentPort() { ::close(socket_); }

// The system has just given this port out as free, and closing the socket at once leaves
// connections to it refused.
int ClosedPort() {
    int port = 0;
    ::close(BoundSocket(port));
    return port;
}

}  // namespace zilun::testing
