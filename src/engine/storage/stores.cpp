/*
 * Turns relative paths into files on disk by trying the configured folders in order and taking the
 * first regular file. Both stores check the path before they touch the disk, and both reads go
 * through the matching lookup, so they keep the same rule. No result is kept between calls, so a
 * file added or removed shows at the next lookup.
 */
#include "engine/storage/stores.h"

#include <array>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/system/application.h"

namespace zilun {

namespace {

/// A path that stays inside whatever folder it is joined to.
bool IsContained(std::string_view path) {
    // Joining a path that starts with a slash would drop the folder, and a NUL would cut the name
    // short at the system call.
    if (path.empty() || path.starts_with('/') || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it stays inside.
    for (const std::string& part : Split(path, "/")) {
        if (part == "..") return false;
    }
    return true;
}

// The order is the preference, and the arrays are static because the span outlives the call. An
// extension added to one kind belongs in `kAny` too.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
    static constexpr std::array<std::string_view, 1> kTemplate{".xml"};
    static constexpr std::array<std::string_view, 2> kPicture{".png", ".jpg"};
    static constexpr std::array<std::string_view, 3> kSound{".ogg", ".wav", ".mp3"};
    static constexpr std::array<std::string_view, 4> kText{".json", ".csv", ".txt", ".ttf"};
    static constexpr std::array<std::string_view, 10> kAny{".xml", ".png",  ".jpg", ".ogg", ".wav",
                                                           ".mp3", ".json", ".csv", ".txt", ".ttf"};
    switch (kind) {
        case ResourceKind::Template: return kTemplate;
        case ResourceKind::Picture: return kPicture;
        case ResourceKind::Sound: return kSound;
        case ResourceKind::Text: return kText;
        case ResourceKind::Any: break;
    }
    return kAny;
}

// With the error code, a failing check counts as no file instead of throwing.
bool IsFile(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<Path> ResourceStore::Find(std::string_view path, ResourceKind kind) const {
    if (!IsContained(path)) return std::nullopt;
    const auto extensions = ExtensionsOf(kind);
    // Folder order outranks extension order: "x.jpg" in the first folder wins over "x.png" in the
    // second.
    for (const Path& folder : Application::main().options().resourceFolders) {
        for (std::string_view extension : extensions) {
            Path candidate = folder / path;
            // Appends, so "a.b" becomes "a.b.png" and keeps its own dot.
            candidate.concat(extension);
            if (IsFile(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<Bytes> ResourceStore::Read(std::string_view path, ResourceKind kind) const {
    const auto found = Find(path, kind);
    return found ? ReadFile(*found) : std::nullopt;
}

std::optional<Path> AssetFolder::Find(std::string_view path) const {
    if (!IsContained(path)) return std::nullopt;
    for (const Path& folder : Application::main().options().assetFolders) {
        const Path candidate = folder / path;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<Bytes> AssetFolder::Read(std::string_view path) const {
    const auto found = Find(path);
    return found ? ReadFile(*found) : std::nullopt;
}

}  // namespace zilun
