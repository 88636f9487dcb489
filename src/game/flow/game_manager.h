#pragma once

#include <string>

#include "engine/base/singleton.h"

namespace zilun {

class UIViewController;

/// The way into the game screen, the replay of the current level, and the banner's height that
/// the game screen's layout keeps clear.
class GameManager : public Singleton<GameManager> {
public:
    /// Pushes the game page on the navigation of `fromController`, when it has one and the game
    /// screen's template was found.
    void GotoGame(UIViewController* fromController);
    /// Builds the current level again from scratch.
    void GotoPlayAgain();
    void PreLoadDataForWeb() {}

    int gameMode() const;
    void SetGameMode(int mode);

    UIViewController* fromUIViewController = nullptr;
    float heightAdWorld = 0;
    float heightAdScreen = 0;  ///< With the system home bar.
    float heightAdCanvas = 0;
    bool isLoadGameScreenShot = false;
    bool isShowGameAdInsert = false;
    /// The game screen's view template, when the place list names one.
    std::string pathGamePrefab;

private:
    int gameMode_ = 0;
};

}  // namespace zilun
