#pragma once

#include <vector>

#include "framework/records/item_info.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class GameBase;

class IGameDelegate {
public:
    virtual ~IGameDelegate() = default;
    virtual void OnGameDidWin(GameBase& g) = 0;
    virtual void OnGameDidFail(GameBase& g) = 0;
    virtual void OnGameUpdateTitle(GameBase& g, const ItemInfoPtr& info, bool isshow) = 0;
};

/// The base of the game's objects in the world.
class GameBase : public UIView {
public:
    static constexpr const char* KEY_GAME_STATUS_ITEM = "KEY_GAME_STATUS_ITEM_";
    static constexpr int GAME_STATUS_UN_START = 0;
    static constexpr int GAME_STATUS_PLAY = 1;
    static constexpr int GAME_STATUS_FINISH = 2;

    virtual void UpdateGuankaLevel(int /*level*/) {}
    void OnGameWin();
    void OnGameFail();
    /// Not started, playing or finished, as stored for the item.
    static int GetGameItemStatus(const ItemInfo& info);
    static void SetGameItemStatus(const ItemInfo& info, int status);

    std::vector<Handle<Object>> listItem;
    ItemInfoPtr infoGuankaItem;
    Handle<IGameDelegate> iDelegate;
};

}  // namespace zilun
