/*
 * Works out where each picture goes and manages the output folders on disk. The roots are joined
 * from the project folder and two configuration names, which are checked each time a root is
 * built, so a bad name throws before any path is used. SaveDir picks the folder, and
 * ScreenShotFile and SaveFile add the file name to it. Only ClearOutput and MakeFolder change the
 * disk; the path functions leave folders unmade.
 */
#include "tools/capture/shot_paths.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "framework/app/config/config.h"
#include "framework/app/settings/common.h"

namespace zilun {
namespace {

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 Chinese names, would be
// negative and count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

/// The value in quotes, with its control characters made visible.
std::string Shown(std::string_view value) {
    std::string shown = "\"";
    for (const char c : value) {
        // A line feed comes out as \x0a, so the message stays on one line.
        shown += IsControl(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c))
                              : std::string(1, c);
    }
    return shown + "\"";
}

Path AppFolder(const char* top) {
    return ShotPaths::RootDirPC() / top / ShotPaths::PlainFileName(Common::appType(), "app type") /
           ShotPaths::PlainFileName(Common::appKeyName(), "app key name");
}

// Compares the path texts without looking at the disk, so links must be resolved beforehand. For
// outer "/p/out", "/p/out/a" gives "a" and is inside, "/p/other" gives "../other" and is not, and
// the folder itself gives ".", which does not count either.
bool IsInside(const Path& inner, const Path& outer) {
    const Path rel = inner.lexically_relative(outer);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

}  // namespace

std::string ShotPaths::PlainFileName(const std::string& value, std::string_view what) {
    if (value.empty() || value == "." || value == ".." ||
        value.find_first_of("/\\") != std::string::npos || std::ranges::any_of(value, IsControl)) {
        throw Error("the {} {} is not a plain file name", what, Shown(value));
    }
    return value;
}

Path ShotPaths::RootDirPC() { return Path(AppsConfig::ROOT_DIR_PC()); }

Path ShotPaths::GetRootDirOutPut() { return AppFolder("ProjectOutPut"); }
Path ShotPaths::GetRootDirIcon() { return AppFolder("ResourceData"); }

std::string ShotPaths::LanguageNameKey(bool isChinese) { return isChinese ? "cn" : "en"; }

// `current` chooses the layout, while `info` supplies the name, size and HD mark. A 1080 x 1920
// "1080p" target in Chinese goes to "screenshot/shu/cn/1080p"; a square one would also count as
// "shu".
Path ShotPaths::SaveDir(const ShotDeviceInfo& current, const ShotDeviceInfo& info,
                        const std::string& languageKey) {
    const std::string hd = info.isIconHd ? "hd" : "";
    if (current.name == ScreenDeviceInfo::DEVICE_NAME_AD) {
        return GetRootDirOutPut() / info.name / languageKey;
    }
    // The HD icon goes to "iconhd" beside "icon", which keeps the two apart although SaveFile
    // names both files icon.jpg. The language is not part of this path.
    if (current.name == ScreenDeviceInfo::DEVICE_NAME_ICON)
        return GetRootDirIcon() / (info.name + hd);
    if (current.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        return GetRootDirOutPut() / (info.name + hd);
    }
    return GetRootDirOutPut() / "screenshot" / (info.width > info.height ? "heng" : "shu") /
           languageKey / info.name;
}

Path ShotPaths::ScreenShotFile(const ShotDeviceInfo& current, const ShotDeviceInfo& info,
                               const std::string& languageKey, int page, bool isPng) {
    const Path dir = SaveDir(current, info, languageKey);
    const std::string number = std::to_string(page + 1);
    return isPng ? dir / "png" / (number + ".png") : dir / (number + ".jpg");
}

Path ShotPaths::SaveFile(const ShotDeviceInfo& info, const std::string& languageKey, int page) {
    const Path dir = SaveDir(info, info, languageKey);
    if (info.name == ScreenDeviceInfo::DEVICE_NAME_AD) {
        // Both ad sizes share one folder per language, so the size has to be in the name, as in
        // ad_home_1024x500.png.
        return dir / ("ad_home_" + std::to_string(info.width) + "x" + std::to_string(info.height) +
                      ".png");
    }
    if (info.name == ScreenDeviceInfo::DEVICE_NAME_ICON) return dir / "icon.jpg";
    if (info.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) return dir / "huawei.png";
    return ScreenShotFile(info, info, languageKey, page, false);
}

void ShotPaths::ClearOutput() {
    const Path outputs = RootDirPC() / "ProjectOutPut";
    const Path root = GetRootDirOutPut();
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and reaches the checks below. With no root there is nothing to clear.
    if (!std::filesystem::exists(std::filesystem::symlink_status(root, error))) return;
    // The names are checked already; a link on the way could still lead elsewhere.
    const Path realOutputs = std::filesystem::weakly_canonical(outputs, error);
    // This call overwrites `error`. A failure on the output folder still leads to a refusal,
    // because realOutputs is then empty and nothing counts as inside it.
    const Path realRoot = std::filesystem::weakly_canonical(root, error);
    // A root that is itself a link is refused even when it points to a place inside the output
    // folder.
    if (error || !IsInside(realRoot, realOutputs) || std::filesystem::is_symlink(root)) {
        throw Error("{}: refused to clear, it does not lie inside {}", root.string(),
                    outputs.string());
    }
    RemoveTree(root, error);
    if (error) throw Error("{}: cannot be cleared: {}", root.string(), error.message());
}

void ShotPaths::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error, so repeated calls are fine; the second test
    // catches a file of that name.
    if (error || !std::filesystem::is_directory(folder)) {
        throw Error("{}: the folder cannot be made: {}", folder.string(),
                    error ? error.message() : "a file is in the way");
    }
}

}  // namespace zilun
