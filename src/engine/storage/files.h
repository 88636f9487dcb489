#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace zilun {

using Path = std::filesystem::path;

/// What went wrong with a stored file, as far as the game acts on it.
enum class StorageFault {
    /// The folder or its disk takes no change now (read-only, full or failing): the game goes on
    /// with what it has in memory, and the file stays as it was.
    RefusedWrite,
    /// The bytes make no sense as a database: the file is set aside and started afresh.
    Damaged,
    /// Another copy of the game held the file for longer than the wait: nothing changed.
    Busy,
    /// The statement does not fit what the file holds (a missing table, a constraint): a fault
    /// of the game, not of the file.
    BadContent,
};

/// A stored file that could not be read or written, with the kind of what went wrong.
class StorageError : public Error {
public:
    StorageError(StorageFault fault, std::string_view message)
        : Error("{}", message), fault_(fault) {}
    StorageFault fault() const { return fault_; }

private:
    StorageFault fault_;
};

/// The whole file; none when it cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

/// Replaces the file through a temporary one, so that it is always whole: the old bytes or the new.
/// Throws a refused write, naming the folder and the file, on failure, and then leaves the old
/// file as it was and no temporary behind. Does not create folders.
void WriteFileAtomically(const Path& path, ByteSpan bytes);

/// Removes `path`, and when it is a folder everything in it. A link is removed as a link, never
/// what it leads to, at the top and inside alike: every deletion goes through here. Nothing at
/// `path` is no error. Gives how many entries went.
std::uintmax_t RemoveTree(const Path& path, std::error_code& error);

/// Makes `folder` when missing (nothing for an empty path). One that is a link, or a file, is
/// removed first (as a link: what it led to is kept), so that what is written there stays there.
/// Throws when it cannot be made.
void MakeRealFolder(const Path& folder);

/// Renames a damaged file to a free name beside it, and gives that name.
Path SetAside(const Path& path);

/// Tells that the player's folder refused a write (read-only, or its disk full), so that what
/// changes from now on will not last. Only the first report since the start, or since the last
/// `ReportWritesKept`, reaches the listener.
void ReportRefusedWrite();
/// Tells that the folder takes writes again after a refusal, so that a later refusal is told too.
void ReportWritesKept();
/// Sets the one listener to refusals; it hears at once of one that came before it listened, as a
/// refusal at start does.
void OnRefusedWrite(std::function<void()> listener);

/// Holds the player's folder for this copy of the game while it makes or mends a file there, so
/// that another copy started at the same moment never finds that file half made, nor takes it for
/// an empty or damaged one. Another copy's hold is waited for, at most a few seconds (a copy that
/// is stuck there is then ignored); the hold ends with the object, or with the process. A folder
/// that cannot be opened is not held.
class FolderHold {
public:
    explicit FolderHold(const Path& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int fd_ = -1;
};

}  // namespace zilun
