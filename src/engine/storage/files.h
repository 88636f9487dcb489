#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/bytes.h"

namespace zilun {

using Path = std::filesystem::path;

/// The whole file; none when it cannot be read.
std::optional<Bytes> ReadFile(const Path& path);

/// Replaces the file through a temporary one, so that it is always whole: the old bytes or the new.
/// Throws, naming the folder and the file, on failure, and then leaves the old file as it was and
/// no temporary behind. Does not create folders.
void WriteFileAtomically(const Path& path, ByteSpan bytes);

/// Renames a damaged file to a free name beside it, and gives that name.
Path SetAside(const Path& path);

}  // namespace zilun
