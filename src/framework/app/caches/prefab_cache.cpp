/*
 * Loads templates through a map keyed by path, so that repeated requests share one template until
 * its entry is deleted.
 */
#include "framework/app/caches/prefab_cache.h"

namespace zilun {

Template::Ptr PrefabCache::Load(const std::string& filepath) {
    if (auto found = dicItem.find(filepath); found != dicItem.end()) return found->second;
    Template::Ptr loaded = Template::Load(filepath);
    if (loaded) dicItem.emplace(filepath, loaded);
    return loaded;
}

}  // namespace zilun
