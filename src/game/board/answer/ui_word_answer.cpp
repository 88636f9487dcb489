/*
 * Runs a board with one row of cells per answer, plus a picture for image levels. UpdateItem
 * resets progress and shows the parts that the level's game type needs. OnRightAnswer opens a
 * locked row, has the partner animate the letters into it and then calls OfferNextRow, which
 * refreshes the wheel and scrolls the list. OnTips opens a row and calls OfferNextRow directly.
 * Both share indexAnswer, the number of rows opened so far, which also serves as the index of the
 * next row while rows open from the top.
 */
#include "game/board/answer/ui_word_answer.h"

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/sound/audio_play.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/board/answer/ui_word_list.h"
#include "game/flow/ui_game_base.h"
#include "game/partner/ui_letter_connect.h"
#include "game/wheel/letter_connect.h"

namespace zilun {

ZILUN_COMPONENT(UIWordAnswer, UIWordContentBase) {
    schema.Field("imageBg", &UIWordAnswer::imageBg);
    schema.Field("imageBar", &UIWordAnswer::imageBar);
    schema.Field("imageWord", &UIWordAnswer::imageWord);
    schema.Field("textLevel", &UIWordAnswer::textLevel);
    schema.Field("uiWordList", &UIWordAnswer::uiWordList);
    schema.Field("uiWordImage", &UIWordAnswer::uiWordImage);
    schema.Field("listInset", &UIWordAnswer::listInset);
}

// Either may be null: right answers then skip the flight and go straight to OfferNextRow.
void UIWordAnswer::SetWheel(LetterConnect* wheel, UILetterConnect* partner) {
    letterConnect = wheel;
    uiLetterConnect = partner;
}

void UIWordAnswer::LayOut() {
    if (UIWordList* list = uiWordList.get()) {
        Transform& rect = list->transform();
        rect.anchorMin = Vec2(0);
        rect.anchorMax = Vec2(1);
        // With the anchors at opposite corners, the offsets are pure margins. An inset of 40 on a
        // board 600 wide leaves the list 520.
        rect.SetOffsets(Vec2(listInset), Vec2(-listInset));
        list->LayOut();
    }
}

void UIWordAnswer::UpdateItem() {
    indexAnswer = 0;
    const ItemInfoPtr level =
        GameLevelParse::main().GetGuankaItemInfo(LevelManager::main().gameLevel());
    // A missing level gives an empty type, which hides both the list and the picture.
    const std::string gameType = level ? level->gameType : std::string();
    SetActive(uiWordList.get(), gameType == "WordList" || gameType == "Poem");
    SetActive(uiWordImage.get(), gameType == "Image");
    if (gameType == "Image" && imageWord) {
        // Reading level is sound here, since the type can be "Image" only when level is not null.
        TextureUtil::UpdateImageTexture(*imageWord, level->pic, true);
    }
    if (UIWordList* list = uiWordList.get()) list->UpdateItem();
}

void UIWordAnswer::OnRightAnswer(int idx) {
    UIWordList* list = uiWordList.get();
    if (!list || idx < 0 || idx >= list->count()) {
        LOG_WARNING("UIWordAnswer: no row for answer {}", idx);
        return;
    }
    UICellWord& row = list->GetItem(idx);
    // GetItem(0) below needs at least one cell.
    if (row.count() == 0) return;
    // The first cell's status stands for the whole row, as SetStatus is applied to the row at
    // once.
    switch (row.GetItem(0).GetStatus()) {
        case UILetterItem::Status::LOCK: {
            row.SetStatus(UILetterItem::Status::UNLOCK);
            ++indexAnswer;
            // The last row has no successor: with 3 rows the third answer makes indexAnswer 3,
            // which is past the end of the list.
            if (indexAnswer >= list->count()) break;
            LOG_DEBUG("indexAnswer ={}", indexAnswer);
            LetterConnect* wheel = letterConnect.get();
            UILetterConnect* partner = uiLetterConnect.get();
            if (!wheel || !partner) {
                OfferNextRow();
                break;
            }
            // The callback captures this, hence WhileAlive. It reads indexAnswer when it runs, not
            // when the flight starts.
            partner->RunItemAnimate(*wheel, row, HostScreen(),
                                    WhileAlive([this](UILetterConnect&) { OfferNextRow(); }));
            break;
        }
        case UILetterItem::Status::UNLOCK:
            row.SetStatus(UILetterItem::Status::DUPLICATE);
            if (AudioPlay* audio = AudioPlay::main().get()) audio->PlayFile(kSoundDuplicate);
            break;
        default: break;  // Still shaking from the last repeat.
    }
}

// Searches upwards from the parent and returns the nearest screen, or null when the board is not
// under one.
UIGameBase* UIWordAnswer::HostScreen() const {
    for (Object* up = object().parent(); up; up = up->parent()) {
        if (auto* screen = up->Get<UIGameBase>()) return screen;
    }
    return nullptr;
}

void UIWordAnswer::OfferNextRow() const {
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    // Image levels keep their current letters, and only the list moves on.
    if (level && level->gameType != "Image") {
        // The letter string changes before the wheel and its partner are told to update.
        GameLevelParse::main().UpdateLetterString(indexAnswer);
        if (LetterConnect* wheel = letterConnect.get()) wheel->UpdateItem();
        if (UILetterConnect* partner = uiLetterConnect.get()) partner->UpdateItem();
    }
    if (UIWordList* list = uiWordList.get()) list->GotoListIndex(indexAnswer);
}

bool UIWordAnswer::CheckAllAnswerFinish() {
    // Without a list the board never counts as finished.
    return uiWordList && uiWordList->CheckAllAnswerFinish();
}

void UIWordAnswer::OnTips() {
    UIWordList* list = uiWordList.get();
    if (!list) return;
    // A level is won only by a word found on the wheel, so the last locked row is never opened
    // by a tip: its answer shows in the pop-up, and the player draws it.
    if (indexAnswer + 1 >= list->count()) return;
    UICellWord* row = list->GetFirstLockItem();
    if (!row) return;
    row->SetStatus(UILetterItem::Status::UNLOCK);
    ++indexAnswer;
    // Each row may have letters of its own (a poem's lines): the wheel moves on to the next one
    // as it does after a found word.
    OfferNextRow();
}

}  // namespace zilun
