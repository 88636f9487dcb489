#pragma once

#include "engine/template/template.h"
#include "game/flow/game_base.h"

namespace zilun {

class LetterConnect;

/// The game's object in the world: it holds the letter wheel and places it in the free part of
/// the visible world, beside or below the board.
class GameZezeRazizez : public GameBase {
public:
    /// The share of the free area that the wheel takes.
    static constexpr float RATIO_RECT = 0.9f;

    /// Builds a new wheel for the level.
    void UpdateGuankaLevel(int level) override;
    void LayOut() override;

    Prefab<LetterConnect> letterConnectPrefab;
    Handle<LetterConnect> letterConnect;

protected:
    void OnCreate() override { LayOut(); }
};

}  // namespace zilun
