#pragma once

#include "engine/template/template.h"
#include "game/board/base/ui_word_content_base.h"
#include "game/cells/ui_letter_item.h"

namespace zilun {

class Image;
class LetterConnect;
class UILetterConnect;
class UIGameBase;
class UIText;
class UIWordList;

/// The answer-list board of word lists and poems: a locked row per answer. A right word opens
/// its row and flies the wheel's letters into it, and the wheel is then built for the next word;
/// a word found again shakes its row.
class UIWordAnswer : public UIWordContentBase {
public:
    static constexpr const char* kSoundDuplicate = "AppCommon/Audio/Game/WordDuplicate";

    void LayOut() override;
    void UpdateGuankaLevel(int /*level*/) override { UpdateItem(); }
    void UpdateItem();
    void OnRightAnswer(int idx) override;
    bool CheckAllAnswerFinish() override;
    /// Opens the first locked row, without a flight, and builds the wheel for the next word.
    void OnTips() override;
    void SetWheel(LetterConnect* wheel, UILetterConnect* partner) override;

    Handle<Image> imageBg;
    Handle<Image> imageBar;
    Handle<Image> imageWord;
    Handle<UIText> textLevel;
    Handle<UIWordList> uiWordList;
    Handle<Object> uiWordImage;
    Handle<UILetterConnect> uiLetterConnect;
    Handle<LetterConnect> letterConnect;
    int indexAnswer = 0;
    /// The list's inset from each edge of the board.
    float listInset = 40;

protected:
    void OnCreate() override { LayOut(); }

private:
    /// The wheel for the next word and the list scrolled to it: once a found word's first letter
    /// lands, or at once after a tip.
    void OfferNextRow() const;
    /// The game screen that shows this board.
    UIGameBase* HostScreen() const;
};

}  // namespace zilun
