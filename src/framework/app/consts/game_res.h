#pragma once

#include "engine/base/math.h"

namespace zilun {

/// Puzzle kinds, board types, letter-cell pictures, game sounds and colour-table keys.
class GameRes {
public:
    // A place's game id.
    static constexpr const char* GAME_ZEZERAZIZEZ = "ZezeRazizez";
    static constexpr const char* GAME_IDIOM = "Idiom";
    static constexpr const char* GAME_POEM = "Poem";
    static constexpr const char* GAME_CONNECT = "Connect";
    static constexpr const char* GAME_RIDDLE = "Riddle";
    static constexpr const char* GAME_Image = "Image";
    static constexpr const char* GAME_Kids = "Kids";
    static constexpr const char* GAME_Xiehouyu = "Xiehouyu";

    // A level's board.
    static constexpr const char* GAME_TYPE_WORDLIST = "WordList";
    static constexpr const char* GAME_TYPE_IMAGE = "Image";
    static constexpr const char* GAME_TYPE_TEXT = "Text";
    static constexpr const char* GAME_TYPE_IMAGE_TEXT = "ImageText";
    static constexpr const char* GAME_TYPE_POEM = "Poem";
    static constexpr const char* GAME_TYPE_CONNECT = "Connect";

    static constexpr const char* IMAGE_LetterBgNormal = "App/UI/Game/UILetter/LetterBgNormal";
    static constexpr const char* IMAGE_LetterBgLock = "App/UI/Game/UILetter/LetterBgLock";
    static constexpr const char* IMAGE_LetterBgRightAnswer =
        "App/UI/Game/UILetter/LetterBgRightAnswer";
    static constexpr const char* IMAGE_LetterBgAddWord = "App/UI/Game/UILetter/LetterBgAddWord";
    static constexpr const char* PREFAB_LETTER_ITEM = "AppCommon/Prefab/Game/UILetterItem";

    static constexpr const char* Audio_LetterItemSel = "AppCommon/Audio/Game/LetterItemSel";
    static constexpr const char* Audio_WordDuplicate = "AppCommon/Audio/Game/WordDuplicate";
    static constexpr const char* Audio_WordError = "AppCommon/Audio/Game/WordError";
    static constexpr const char* Audio_WordRight = "AppCommon/Audio/Game/WordRight";

    // Keys of the colour table.
    static constexpr const char* KEY_COLOR_TITLE = "title";
    static constexpr const char* KEY_COLOR_PlaceItemTitle = "PlaceItemTitle";
    static constexpr const char* KEY_COLOR_BoardTitle = "BoardTitle";
    static constexpr const char* KEY_COLOR_GameText = "GameText";
    static constexpr const char* KEY_COLOR_GameWinTitle = "GameWinTitle";
    static constexpr const char* KEY_COLOR_GameWinTextView = "GameWinTextView";
    static constexpr const char* KEY_COLOR_LevelTitle = "LevelTitle";
    static constexpr const char* KEY_COLOR_HomeName = "HomeName";

    static constexpr Color colorTitle = Color::FromBytes(89, 45, 6);
    static constexpr Color colorGameWinTextView = Color::FromBytes(89, 45, 6);
    static constexpr Color colorGameText = Color::White();
    static constexpr Color colorGameWinTitle = Color::FromBytes(192, 90, 59);
};

}  // namespace zilun
