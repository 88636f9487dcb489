#pragma once

#include <map>
#include <string>

#include "engine/base/singleton.h"
#include "engine/template/template.h"

namespace zilun {

/// The view templates loaded so far, by resource path. Nothing is evicted.
class PrefabCache : public Singleton<PrefabCache> {
public:
    /// Null when no template lies at the path; a miss is not remembered.
    Template::Ptr Load(const std::string& filepath);
    void DeleteItem(const std::string& key) { dicItem.erase(key); }
    void DestoryAllItem() { dicItem.clear(); }

    std::map<std::string, Template::Ptr, std::less<>> dicItem;
};

}  // namespace zilun
