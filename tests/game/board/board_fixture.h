#pragma once

#include <string>
#include <vector>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/template/template.h"
#include "framework/app/config/config.h"
#include "framework/records/word_item_info.h"
#include "game/board/base/ui_word_content_base.h"
#include "support/ui_kit_fixture.h"

namespace zilun {

/// A scene with the shipped board templates, a level list that the test writes, and a board
/// built from its template for the current level, as the game screen builds it.
class BoardFixture : public UIKitFixture {
protected:
    void SetUp() override { StartScene(); }

    /// The app key that the boards read, with nothing else of the configuration.
    static void UseAppKey(const std::string& key) {
        Config::main().rootJsonCommon = Json::Parse(
            R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": ")" + key + R"("})", "test config");
    }

    /// Makes `levels` the current place's levels and `current` the level being played.
    static WordItemInfoPtr UseLevels(const std::vector<WordItemInfoPtr>& levels, int current = 0) {
        auto list = std::make_shared<ItemList>(levels.begin(), levels.end());
        GameLevelParse::main().listGuanka = list;
        LevelManager::main().SetGameLevel(current);
        return GameLevelParse::main().GetItemInfo();
    }

    template <class Board>
    Board& MakeBoard(const std::string& path, Vec2 size = {1000, 780}) {
        const Prefab<Board> prefab(Template::Load(path));
        Board& board = prefab.Instantiate(&canvas());
        board.transform().SetSize(size);
        board.infoItem = GameLevelParse::main().GetItemInfo();
        board.UpdateGuankaLevel(LevelManager::main().gameLevel());
        board.LayOut();
        RunFrames(2);
        return board;
    }

    static WordItemInfoPtr Level(const std::string& gameType) {
        auto level = std::make_shared<WordItemInfo>();
        level->gameType = gameType;
        return level;
    }

    /// A word list: its answers, and the letters of the first.
    static WordItemInfoPtr WordList(const std::vector<std::string>& answers) {
        WordItemInfoPtr level = Level("WordList");
        level->listAnswer = answers;
        return level;
    }
};

}  // namespace zilun
