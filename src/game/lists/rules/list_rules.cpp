/*
 * Free functions behind the place and level pages: level states, item sizes, titles, ring
 * positions and template fallback. Apart from LoadPrefabOr, which goes through PrefabCache, their
 * results depend on their arguments alone.
 */
#include "game/lists/rules/list_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/strings.h"
#include "framework/app/caches/prefab_cache.h"

namespace zilun {

// With finished = -1, level 0 is playable and level 1 locked. With finished = 2, levels 0 to 2 are
// unlocked, 3 is playable and 4 is locked.
LevelState LevelStateOf(int index, int finished) {
    if (index > finished + 1) return LevelState::Locked;
    if (index == finished + 1) return LevelState::Playable;
    return LevelState::Unlocked;
}

namespace {

bool IsPictureApp(std::string_view appType) {
    return appType == "pintu" || appType == "fillcolor" || appType == "paint";
}

}  // namespace

int PlaceCellBaseSize(std::string_view appType) {
    if (IsPictureApp(appType)) return 400;
    if (appType == "ZezeRazizez") return 360;
    return 512;
}

int GuankaCellBaseSize(int cellHeight, std::string_view appType) {
    if (cellHeight > 0) return cellHeight;
    if (IsPictureApp(appType)) return 400;
    if (appType == "xiehanzi") return 320;
    return 192;
}

std::string NumberedTitle(std::string_view text, int number) {
    const std::string title(text);
    const std::string value = std::to_string(number);
    // With number 3, "Level xxx" becomes "Level 3", and "Level " without the mark becomes "Level
    // 3" as well.
    if (!Contains(title, "xxx")) return title + value;
    return ReplaceAll(title, "xxx", value);
}

Vec2 RingPosition(int k, int n, Vec2 itemSize, float letterWidth) {
    // An empty ring would divide by zero below.
    if (n <= 0) return Vec2(0);
    // An item of 200 by 300 with letters 40 wide gives 200 * 0.5 * 0.9 - 20 = 70.
    const float r = std::min(itemSize.x, itemSize.y) * 0.5f * 0.9f - letterWidth * 0.5f;
    // Subtracting the step makes the order clockwise: letter 1 of 4 gets the angle 0 and stands at
    // the right.
    const float a = std::numbers::pi_v<float> / 2 -
                    2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
    return {r * std::cos(a), r * std::sin(a)};
}

Template::Ptr LoadPrefabOr(const std::string& first, const std::string& fallback) {
    if (Template::Ptr found = PrefabCache::main().Load(first)) return found;
    return PrefabCache::main().Load(fallback);
}

}  // namespace zilun
