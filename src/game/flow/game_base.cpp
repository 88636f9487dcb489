/*
 * Tells the delegate, if there is one, of a win or a loss, and keeps an item's progress in the
 * preferences.
 */
#include "game/flow/game_base.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(GameBase, UIView) {}

void GameBase::OnGameWin() {
    if (iDelegate) iDelegate->OnGameDidWin(*this);
}

void GameBase::OnGameFail() {
    LOG_DEBUG("OnGameFail");
    if (iDelegate) iDelegate->OnGameDidFail(*this);
}

int GameBase::GetGameItemStatus(const ItemInfo& info) {
    // Reader and writer must build the same key: id "12" gives "KEY_GAME_STATUS_ITEM_12".
    return Preferences::main().GetInt(KEY_GAME_STATUS_ITEM + info.id, GAME_STATUS_UN_START);
}

void GameBase::SetGameItemStatus(const ItemInfo& info, int status) {
    Preferences::main().SetInt(KEY_GAME_STATUS_ITEM + info.id, status);
}

}  // namespace zilun
