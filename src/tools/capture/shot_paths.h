#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"
#include "tools/capture/shot_device.h"

namespace zilun {

/// The folders that the tools read and write, all below the project folder of the build machine.
///
/// The app type and key name of the configuration each become one folder name, and must be plain
/// file names (PlainFileName), so no output path can leave the project folder.
class ShotPaths {
public:
    /// `value`, when it can stand as one file or folder name: not empty, "." or "..", and without
    /// a slash, a backslash or a control character (a NUL would cut the path short). Otherwise
    /// throws an Error naming it as `what`, its control characters written as \xNN.
    static std::string PlainFileName(const std::string& value, std::string_view what);

    /// The project folder: AppsConfig's, which `--root` sets.
    static Path RootDirPC();

    /// Project folder + "/ProjectOutPut/" + app type + "/" + key name.
    static Path GetRootDirOutPut();
    /// Project folder + "/ResourceData/" + app type + "/" + key name.
    static Path GetRootDirIcon();

    /// "cn" for the Chinese tables, "en" for every other language.
    static std::string LanguageNameKey(bool isChinese);

    /// The folder of `info`'s pictures while `current` is the target on screen (not made here).
    static Path SaveDir(const ShotDeviceInfo& current, const ShotDeviceInfo& info,
                        const std::string& languageKey);
    /// The file of one page of `info`: page + 1 with ".jpg", or in "png/" with ".png".
    static Path ScreenShotFile(const ShotDeviceInfo& current, const ShotDeviceInfo& info,
                               const std::string& languageKey, int page, bool isPng);
    /// The one file of a store page, or the page's file of a screen target.
    static Path SaveFile(const ShotDeviceInfo& info, const std::string& languageKey, int page);

    /// Deletes the output root with everything in it. Refuses, naming the path, when the root
    /// would not lie inside the project folder's output folder, even through a link.
    static void ClearOutput();

    /// Makes the folder and its parents; throws an Error naming it on failure.
    static void MakeFolder(const Path& folder);
};

}  // namespace zilun
