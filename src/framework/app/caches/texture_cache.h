#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/singleton.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"

namespace zilun {

/// The pictures loaded so far, by path. The asset folder is tried first, then the resource store,
/// then plain files. Nothing is evicted.
class TextureCache : public Singleton<TextureCache> {
public:
    /// Null for a blank path and for a path found nowhere (which is not remembered); a file that
    /// holds no picture gives a blank texture, remembered like any other.
    TexturePtr Load(const std::string& filepath);
    /// The picture after `mat`'s pass, cached apart from the plain one.
    TexturePtr Load(const std::string& filepath, const Material& mat);
    bool IsInCache(const std::string& filepath) const { return dicItem.contains(filepath); }
    /// Keeps the first texture given for a key.
    void AddCache(const std::string& key, TexturePtr tex);
    void DeleteItem(const std::string& key) { dicItem.erase(key); }
    void DeleteItemMat(const std::string& key) { dicItemMat.erase(key); }
    void DestoryAllItem() { dicItem.clear(); }
    void DestoryAllItemMat() { dicItemMat.clear(); }

    std::map<std::string, TexturePtr, std::less<>> dicItem;
    std::map<std::string, TexturePtr, std::less<>> dicItemMat;
};

}  // namespace zilun
