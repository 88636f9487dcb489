/*
 * Reads, replaces, removes and renames files, and keeps other copies of the game out of a folder
 * while one works there. A replacement goes through a synced temporary file and a rename. Failures
 * are thrown with the system's reason, or given back as an empty result or an error code. A shared
 * record of refused writes joins whoever reports a refusal to the one listener, whichever comes
 * first.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/singleton.h"

namespace zilun {

std::optional<Bytes> ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::error_code error;
    // On Linux a stream can open a folder without an error, so that case is ruled out separately.
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    // Read in large blocks: a byte-wise iterator showed up in the level parsers' profiles.
    Bytes bytes;
    constexpr std::size_t kBlock = std::size_t{64} * 1024;
    // Each pass grows the buffer by a block and trims it to what arrived. A file of 150000 bytes
    // comes as 65536, 65536 and 18928; the short read sets the end flag and stops the loop. An
    // empty file gives empty bytes, not none.
    while (file) {
        const std::size_t filled = bytes.size();
        bytes.resize(filled + kBlock);
        file.read(reinterpret_cast<char*>(bytes.data() + filled), kBlock);
        bytes.resize(filled + static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) return std::nullopt;
    return bytes;
}

namespace {

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

/// Names the folder first: a refused write (permission, a read-only or full disk) is the folder's.
[[noreturn]] void Fail(const Path& path, std::string_view what) {
    // The message reads errno, so callers must arrive with the failed call's value still in it.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    throw StorageError(StorageFault::RefusedWrite,
                       fmt::format("the folder {} cannot be written: {} for {} ({})",
                                   folder.string(), what, path.string(), std::strerror(errno)));
}

}  // namespace

std::uintmax_t RemoveTree(const Path& path, std::error_code& error) {
    error.clear();
    // remove_all reads each entry's own status, not its target's: a link goes, what it leads to
    // stays.
    const std::uintmax_t removed = std::filesystem::remove_all(path, error);
    // On an error remove_all gives the largest value of its type, which must not pass for a count.
    return error ? 0 : removed;
}

void MakeRealFolder(const Path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    // Looks at the entry itself, so a link to a folder does not count as a folder and is replaced.
    const auto status = std::filesystem::symlink_status(folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        RemoveTree(folder, error);
        if (error) {
            throw Error("cannot replace {}, which is not a folder: {}", folder.string(),
                        error.message());
        }
    }
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(std::filesystem::symlink_status(folder))) {
        throw Error("cannot make the folder {}: {}", folder.string(),
                    error ? error.message() : "something else stands there");
    }
}

void WriteFileAtomically(const Path& path, ByteSpan bytes) {
    // A name of its own, so that two writers of one file never share a temporary.
    std::string temporaryName = Path(path).concat(".tmp-XXXXXX").string();
    const auto abandon = [&](std::string_view what) {
        // Removing the temporary may change errno, which the message still needs.
        const int reason = errno;
        ::unlink(temporaryName.c_str());
        errno = reason;
        Fail(path, what);
    };
    {
        // mkstemp writes the name it chose into the string, which the later rename and clean-up
        // rely on. It makes the file private to its owner, hence the change of mode.
        FileDescriptor file{::mkstemp(temporaryName.data())};
        if (file.fd < 0) Fail(path, "cannot make a temporary file");
        ::fchmod(file.fd, 0644);
        std::size_t written = 0;
        // One write may take only part: if 4096 of 10000 bytes go, the next call asks for the
        // other 5904. An interrupted call is simply repeated.
        while (written < bytes.size()) {
            const ssize_t count = ::write(file.fd, bytes.data() + written, bytes.size() - written);
            if (count < 0) {
                if (errno == EINTR) continue;
                abandon("writing failed");
            }
            written += static_cast<std::size_t>(count);
        }
        // Must come before the rename, or a crash could leave the final name on bytes that never
        // reached the disk.
        if (::fsync(file.fd) != 0) abandon("syncing failed");
    }
    if (::rename(temporaryName.c_str(), path.c_str()) != 0) abandon("renaming failed");
    // The rename itself lasts only once the folder is on disk too.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    FileDescriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd >= 0) ::fsync(directory.fd);
}

namespace {

struct RefusedWrites : Singleton<RefusedWrites> {
    bool refused = false;  ///< Since the start, or since writes were last kept.
    bool told = false;
    std::function<void()> listener;

    void TellOnce() {
        if (!refused || told || !listener) return;
        // Set before the call, so that a refusal reported from inside the listener does not call
        // it again.
        told = true;
        listener();
    }
};

}  // namespace

void ReportRefusedWrite() {
    RefusedWrites& writes = RefusedWrites::main();
    writes.refused = true;
    writes.TellOnce();
}

void ReportWritesKept() {
    RefusedWrites& writes = RefusedWrites::main();
    writes.refused = false;
    writes.told = false;
}

void OnRefusedWrite(std::function<void()> listener) {
    RefusedWrites& writes = RefusedWrites::main();
    writes.listener = std::move(listener);
    // A listener set after the refusal was already told hears nothing until writes are kept and
    // refused again.
    writes.TellOnce();
}

// The lock belongs to this opening of the folder, so a second hold on the same folder within one
// process also waits for the first.
FolderHold::FolderHold(const Path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    // A copy makes or mends its file in milliseconds; one that holds on longer is stuck.
    constexpr auto kPatience = std::chrono::seconds(5);
    constexpr auto kPoll = std::chrono::milliseconds(5);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // Polls without blocking, because flock itself has no time limit. On any other error, or when
    // time runs out, the constructor returns without the hold and does not say so.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(kPoll);
    }
}

FolderHold::~FolderHold() {
    if (fd_ >= 0) ::close(fd_);  // which ends the hold
}

Path SetAside(const Path& path) {
    for (int attempt = 1;; ++attempt) {
        Path aside = path;
        aside.concat(attempt == 1 ? ".damaged" : fmt::format(".damaged-{}", attempt));
        std::error_code error;
        // A rename would silently replace an earlier damaged file, so a free name is sought first:
        // ".damaged", then ".damaged-2", ".damaged-3". The error is tested before the answer,
        // because a failed look also gives false.
        const bool taken = std::filesystem::exists(aside, error);
        if (error) throw Error("cannot set {} aside: {}", path.string(), error.message());
        if (taken) continue;
        std::filesystem::rename(path, aside, error);
        if (error) throw Error("cannot set {} aside: {}", path.string(), error.message());
        return aside;
    }
}

}  // namespace zilun
