#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/base/bytes.h"

namespace zilun {

using Path = std::filesystem::path;

/// The whole file; none when it cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

/// Replaces the file through a temporary one, so that it is always whole: the old bytes or the new.
/// Throws, naming the folder and the file, on failure, and then leaves the old file as it was and
/// no temporary behind. Does not create folders.
void WriteFileAtomically(const Path& path, ByteSpan bytes);

/// Removes `path`, and when it is a folder everything in it. A link is removed as a link, never
/// what it leads to, at the top and inside alike: every deletion goes through here. Nothing at
/// `path` is no error. Gives how many entries went.
std::uintmax_t RemoveTree(const Path& path, std::error_code& error);

/// Makes `folder` when missing. One that is a link, or a file, is removed first (as a link: what
/// it led to is kept), so that what is written there stays there. Throws when it cannot be made.
void MakeRealFolder(const Path& folder);

/// Renames a damaged file to a free name beside it, and gives that name.
Path SetAside(const Path& path);

/// Tells that the player's folder refused a write (read-only, or its disk full), so that what
/// changes from now on will not last. Only the first report of a run reaches the listener.
void ReportRefusedWrite();
/// How many refused writes have been reported this run, so that a caller can tell whether an
/// error it met was one.
int RefusedWriteCount();
/// Sets the one listener to the first refusal of the run; it hears at once of one that came
/// before it listened, as a refusal at start does.
void OnRefusedWrite(std::function<void()> listener);

}  // namespace zilun
