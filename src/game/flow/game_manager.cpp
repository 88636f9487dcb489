/*
 * Opens the game page and hands replays to the running game view, if there is one.
 */
#include "game/flow/game_manager.h"

#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "game/flow/game_view_controller.h"
#include "game/flow/ui_game_base.h"

namespace zilun {

void GameManager::GotoGame(UIViewController* fromController) {
    // Recorded before the checks, so it changes even when no page opens.
    fromUIViewController = fromController;
    // Without its template the page would open empty, with no way back off it.
    if (!GameViewController::main().gameBasePrefab) {
        LOG_ERROR("GotoGame: there is no game screen to open");
        return;
    }
    if (fromController && fromController->naviController) {
        fromController->naviController->Push(&GameViewController::main());
    }
}

void GameManager::GotoPlayAgain() {
    if (UIGameBase* game = GameViewController::gameBase()) {
        game->UpdateGuankaLevel(LevelManager::main().gameLevel());
    }
}

// A mode counts only while a game view exists: a stored 2 reads as 0 without one, and as 2 again
// if a view returns.
int GameManager::gameMode() const { return GameViewController::gameBase() ? gameMode_ : 0; }

void GameManager::SetGameMode(int mode) {
    if (!GameViewController::gameBase()) return;
    LOG_DEBUG("GameScene.gameBase.gameMode = {}", mode);
    gameMode_ = mode;
}

}  // namespace zilun
