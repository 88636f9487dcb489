#include "framework/app/files/file_util.h"

#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include "engine/base/error.h"
#include "engine/java/java.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "framework/app/settings/common.h"

namespace zilun {
namespace fs = std::filesystem;
namespace {

std::optional<Bytes> NoneIfEmpty(std::optional<Bytes> bytes) {
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

std::optional<std::string> TextOf(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

}  // namespace

std::optional<Bytes> FileUtil::ReadDataAuto(const std::string& filePath) {
    if (auto bytes = ReadDataFromResources(filePath)) return bytes;
    if (FileIsExistAsset(filePath)) {
        if (auto bytes = ReadDataAsset(filePath)) return bytes;
    }
    // Only a plain file is read here: a picture or sound resource at the path has no text to give,
    // and reading it as a file would fail.
    std::error_code error;
    if (fs::is_regular_file(filePath, error)) return ReadDataFromFile(filePath);
    return std::nullopt;
}

std::optional<std::string> FileUtil::ReadStringAuto(const std::string& filePath) {
    return TextOf(ReadDataAuto(filePath));
}

std::optional<Bytes> FileUtil::ReadDataFromResources(const std::string& file) {
    return NoneIfEmpty(
        ResourceStore::main().Read(GetFileBeforeExtWithOutDot(file), ResourceKind::Text));
}

std::optional<std::string> FileUtil::ReadStringFromResources(const std::string& file) {
    return TextOf(ReadDataFromResources(file));
}

bool FileUtil::FileIsExistResource(const std::string& file) {
    return ResourceStore::main().Find(GetFileBeforeExtWithOutDot(file)).has_value();
}

bool FileUtil::FileIsExistAsset(const std::string& file) {
    if (Common::isAndroid()) {
        return JavaClass(JAVA_CLASS_FILE_UTIL).CallStatic<bool>("FileIsExistAsset", file);
    }
    return AssetFolder::main().Find(file).has_value();
}

std::optional<Bytes> FileUtil::ReadDataAsset(const std::string& file) {
    if (Common::isAndroid()) {
        return NoneIfEmpty(
            JavaClass(JAVA_CLASS_FILE_UTIL).CallStatic<Bytes>("ReadDataAsset", file));
    }
    return NoneIfEmpty(AssetFolder::main().Read(file));
}

std::optional<std::string> FileUtil::ReadStringAsset(const std::string& file) {
    return TextOf(ReadDataAsset(file));
}

std::optional<Bytes> FileUtil::ReadRGBDataAsset(const std::string& file) {
    if (Common::isAndroid()) {
        return NoneIfEmpty(
            JavaClass(JAVA_CLASS_FILE_UTIL).CallStatic<Bytes>("ReadRGBDataAsset", file));
    }
    return ReadDataAsset(file);
}

std::optional<Bytes> FileUtil::ReadRGBDataFromByte(ByteSpan data) {
    if (!Common::isAndroid()) return std::nullopt;
    return NoneIfEmpty(
        JavaClass(JAVA_CLASS_FILE_UTIL)
            .CallStatic<Bytes>("ReadRGBDataFromByte", Bytes(data.begin(), data.end())));
}

bool FileUtil::FileIsExist(const std::string& file) {
    std::error_code error;
    if (fs::is_regular_file(file, error)) return true;  // A folder is not a file.
    if (FileIsExistResource(file)) return true;
    return FileIsExistAsset(file);
}

const char* FileUtil::MissingOrEmpty(const std::string& file) {
    return FileIsExist(file) ? "empty" : "missing";
}

std::optional<Bytes> FileUtil::ReadDataFromFile(const std::string& filePath) {
    auto bytes = ReadFile(filePath);
    if (!bytes) throw Error("{}: the file cannot be read", filePath);
    return NoneIfEmpty(std::move(bytes));
}

std::optional<std::string> FileUtil::ReadStringFromFile(const std::string& filePath) {
    return TextOf(ReadDataFromFile(filePath));
}

void FileUtil::WriteStringToFile(const std::string& filePath, std::string_view content) {
    WriteFileAtomically(filePath, AsBytes(content));
}

std::string FileUtil::GetFileName(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return GetFileBeforeExtWithOutDot(path);
}

std::string FileUtil::GetFileExt(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(path.substr(dot + 1));
}

std::string FileUtil::GetFileBeforeExtWithOutDot(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string FileUtil::GetFileBeforeExt(std::string_view path) {
    const auto dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot + 1));
}

std::string FileUtil::GetFileDir(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/')));
}

void FileUtil::CreateDir(const std::string& dir) { fs::create_directories(dir); }

bool FileUtil::DirIsExist(const std::string& dir) {
    std::error_code error;
    return fs::is_directory(dir, error);
}

void FileUtil::DeleteDir(const std::string& dir) {
    if (!fs::is_symlink(dir) && !DirIsExist(dir)) return;
    std::error_code error;
    RemoveTree(dir, error);
    if (error) throw Error("cannot delete {}: {}", dir, error.message());
}

void FileUtil::DeleteMetaFiles(const std::string& dir) {
    if (!DirIsExist(dir)) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".meta") {
            std::error_code error;
            RemoveTree(entry.path(), error);
            if (error) throw Error("cannot delete {}: {}", entry.path().string(), error.message());
        }
    }
}

namespace {

/// The reading recurses; a list nested without end would overflow the stack.
constexpr int kMostPlistNesting = 256;

Plist2Dictionary::Value ReadPlistValue(const pugi::xml_node& node, int depth);

Plist2Dictionary::Dictionary ReadPlistDict(const pugi::xml_node& dict, int depth) {
    Plist2Dictionary::Dictionary result;
    std::string key = "key";
    for (const pugi::xml_node& child : dict.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view tag = child.name();
        if (tag == "key") {
            key = child.text().get();
        } else if (tag == "string" || tag == "integer" || tag == "array" || tag == "dict") {
            result[key] = ReadPlistValue(child, depth + 1);
        }
    }
    return result;
}

Plist2Dictionary::Value ReadPlistValue(const pugi::xml_node& node, int depth) {
    if (depth > kMostPlistNesting) {
        throw Error("property list: nested more than {} deep", kMostPlistNesting);
    }
    const std::string_view tag = node.name();
    if (tag == "dict") {
        return {std::make_shared<Plist2Dictionary::Dictionary>(ReadPlistDict(node, depth))};
    }
    if (tag == "array") {
        auto list = std::make_shared<Plist2Dictionary::List>();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view childTag = child.name();
            if (childTag == "string" || childTag == "integer" || childTag == "array" ||
                childTag == "dict") {
                list->push_back(ReadPlistValue(child, depth + 1));
            }
        }
        return {list};
    }
    return {std::string(node.text().get())};
}

}  // namespace

void Plist2Dictionary::LoadFile(const std::string& fileName) {
    const auto text = FileUtil::ReadStringFromResources(fileName);
    if (!text) {
        throw Error("{}: the property list is {}", fileName, FileUtil::MissingOrEmpty(fileName));
    }
    LoadXmlData(*text);
}

void Plist2Dictionary::LoadFileAsset(const std::string& file) {
    const auto text = FileUtil::ReadStringAsset(file);
    if (!text) throw Error("{}: the property list is {}", file, FileUtil::MissingOrEmpty(file));
    LoadXmlData(*text);
}

void Plist2Dictionary::LoadXmlData(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw Error("property list: {} at byte {}", parsed.description(), parsed.offset);
    }
    dicRoot.clear();
    const pugi::xml_node dict = document.document_element().child("dict");
    if (dict) dicRoot = ReadPlistDict(dict, 0);
}

}  // namespace zilun
