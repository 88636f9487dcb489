#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"

namespace zilun {

/// The one door to what is packed with the app and what lies on the device: the resource store
/// (paths without extension), the asset folder (relative paths with extension, through the
/// plug-in on Android) and plain files. An empty file reads as none.
class FileUtil {
public:
    // Resource first, then asset, then plain file; the first that has bytes wins.
    static std::optional<Bytes> ReadDataAuto(const std::string& filePath);
    static std::optional<std::string> ReadStringAuto(const std::string& filePath);

    /// Only text resources count.
    static std::optional<Bytes> ReadDataFromResources(const std::string& file);
    static std::optional<std::string> ReadStringFromResources(const std::string& file);
    static bool FileIsExistResource(const std::string& file);

    static bool FileIsExistAsset(const std::string& file);
    static std::optional<Bytes> ReadDataAsset(const std::string& file);
    static std::optional<std::string> ReadStringAsset(const std::string& file);
    static std::optional<std::string> ReadString2(const std::string& file) {
        return ReadStringAsset(file);
    }
    /// Decoded pixels on Android; elsewhere the asset's bytes.
    static std::optional<Bytes> ReadRGBDataAsset(const std::string& file);
    /// Decoded pixels on Android; none elsewhere.
    static std::optional<Bytes> ReadRGBDataFromByte(ByteSpan data);

    /// A plain file, a resource or an asset, tried in that order.
    static bool FileIsExist(const std::string& file);
    /// Why a read of `file` gave nothing, for a message: "empty" when it is there, else
    /// "missing".
    static const char* MissingOrEmpty(const std::string& file);
    /// A missing file throws, naming it.
    static std::optional<Bytes> ReadDataFromFile(const std::string& filePath);
    static std::optional<std::string> ReadStringFromFile(const std::string& filePath);
    static void WriteStringToFile(const std::string& filePath, std::string_view content);

    // Paths.
    static std::string GetFileName(std::string_view path);
    static std::string GetFileExt(std::string_view path);
    static std::string GetFileBeforeExtWithOutDot(std::string_view path);
    static std::string GetFileBeforeExt(std::string_view path);
    static std::string GetFileDir(std::string_view path);
    static std::string GetLastDir(std::string_view path) { return GetFileDir(path); }

    // Folders, for the desktop tools.
    static void CreateDir(const std::string& dir);
    static bool DirIsExist(const std::string& dir);
    /// The folder and everything in it. A link is removed as a link, never followed: neither one
    /// inside nor `dir` itself when it is one.
    static void DeleteDir(const std::string& dir);
    static void DeleteMetaFiles(const std::string& dir);

    static constexpr const char* JAVA_CLASS_FILE_UTIL = "com.keltra.common.FileUtil";
};

/// A small reader of XML property lists.
class Plist2Dictionary {
public:
    struct Value;
    using Dictionary = std::map<std::string, Value>;
    using List = std::vector<Value>;
    /// Integers stay text.
    struct Value {
        std::variant<std::string, std::shared_ptr<List>, std::shared_ptr<Dictionary>> data;
    };

    void LoadFile(const std::string& fileName);
    void LoadFileAsset(const std::string& file);
    /// The first "dict" under the root element becomes `dicRoot`. Malformed XML throws.
    void LoadXmlData(std::string_view xml);

    Dictionary dicRoot;
};

}  // namespace zilun
