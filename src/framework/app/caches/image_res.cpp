/*
 * Loads JSON tables of image paths, borders and colours, and looks them up by key. Each Init() has
 * to run before the lookups, as it fills the tables they read. An image lookup picks one table
 * through TableOf() and reads that one alone; colours have a single table.
 */
#include "framework/app/caches/image_res.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {
namespace {

Json ReadTable(const std::string& path) {
    const auto text = FileUtil::ReadStringAuto(path);
    // No text throws here, and so does a root that is not an object below, so a table that loads
    // can be searched by key.
    if (!text) throw Error("{}: the table is {}", path, FileUtil::MissingOrEmpty(path));
    Json root = Json::Parse(*text, path);
    if (!root.isObject()) throw Error("{}: the table is not a JSON object", path);
    return root;
}

}  // namespace

void ImageResInternal::Load(const std::string& path) { rootJson = ReadTable(path); }

void ImageRes::Init() {
    imageResCommon.Load(FILE_COMMON);
    imageResApp.Load(FILE_APP);
}

const ImageResInternal& ImageRes::TableOf(const std::string& key) const {
    // The bare key decides, also for borders: if the app's table holds "A" without "A_BOARD", the
    // image has no border, even where the common table has one.
    return imageResApp.Has(key) ? imageResApp : imageResCommon;
}

std::string ImageRes::GetImage(const std::string& key) const {
    return TableOf(key).rootJson.GetString(key, "");
}

bool ImageRes::IsHasBoard(const std::string& key) const { return TableOf(key).Has(key + "_BOARD"); }

Border ImageRes::GetImageBoard(const std::string& key) const {
    const std::string text = TableOf(key).rootJson.GetString(key + "_BOARD", "");
    const auto parts = Split(text, ",");
    const auto part = [&parts](std::size_t i) {
        // Parts that are absent count 0, so "8,4" gives 8, 4, 0, 0; those after the fourth are
        // ignored.
        return i < parts.size() ? static_cast<float>(Common::String2Int(parts[i])) : 0.0f;
    };
    return {part(0), part(1), part(2), part(3)};
}

void ColorConfig::Init() { rootJson = ReadTable(FILE_COLOR); }

std::optional<Color> ColorConfig::Find(const std::string& key) const {
    if (!rootJson.Has(key)) return std::nullopt;
    return Common::RGBString2ColorA(rootJson[key].AsString());
}

Color ColorConfig::GetColor(const std::string& key, Color def) const {
    if (auto color = Find(key)) return *color;
    LOG_DEBUG("ColorConfig ContainsKey no key ={}", key);
    return def;
}

}  // namespace zilun
