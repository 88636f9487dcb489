#pragma once

#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/singleton.h"

namespace zilun {

/// One image table: image key to picture path, and key + "_BOARD" to its nine-slice border.
struct ImageResInternal {
    /// A missing file or one that is not JSON throws, naming it.
    void Load(const std::string& path);
    bool Has(const std::string& key) const { return rootJson.Has(key); }

    Json rootJson;
};

/// Image keys to pictures: the app's table over the common one. A key is answered wholly by the
/// table that holds it, border included.
class ImageRes : public Singleton<ImageRes> {
public:
    static constexpr const char* FILE_COMMON = "ConfigDataCommon/Image/ImageRes.json";
    static constexpr const char* FILE_APP = "ConfigData/Image/ImageRes.json";

    void Init();

    /// "" for a key found in neither table.
    std::string GetImage(const std::string& key) const;
    bool IsHasBoard(const std::string& key) const;
    /// Left, bottom, right, top in pixels; a part that does not parse counts 0.
    Border GetImageBoard(const std::string& key) const;

    ImageResInternal imageResApp;
    ImageResInternal imageResCommon;

private:
    const ImageResInternal& TableOf(const std::string& key) const;
};

/// Colour keys to colours, from "ConfigData/Color/Color.json": "r,g,b" or "r,g,b,a" in 0-255.
class ColorConfig : public Singleton<ColorConfig> {
public:
    static constexpr const char* FILE_COLOR = "ConfigData/Color/Color.json";

    void Init();

    Color GetColor(const std::string& key) const { return GetColor(key, Color::Black()); }
    /// `def`, with a log line, for a key that the table lacks.
    Color GetColor(const std::string& key, Color def) const;
    /// The colour when the table holds the key.
    std::optional<Color> Find(const std::string& key) const;

    Json rootJson;
};

}  // namespace zilun
