#pragma once

#include <string>

#include "framework/records/item_info.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class LetterConnect;
class UILetterConnect;
class UIWordContentBase;

/// What a board tells the game screen about words that move in or out of its blanks.
class IUIWordContentBaseDelegate {
public:
    virtual ~IUIWordContentBaseDelegate() = default;
    /// A wrong word was taken out of a blank and goes back.
    virtual void UIWordContentBaseDidBackWord(UIWordContentBase& ui, const std::string& word) = 0;
    /// A tip revealed `word`.
    virtual void UIWordContentBaseDidTipsWord(UIWordContentBase& ui, const std::string& word) = 0;
};

/// The base of every board: the view that shows what the player has to find and what was found.
///
/// The game screen makes one board for each level build, sets `infoItem` and `iDelegate`, calls
/// UpdateGuankaLevel, and then hands it every right word of the wheel through OnRightAnswer,
/// asking CheckAllAnswerFinish right after each. A board that has nothing to find (a level with
/// no answers) must not report itself finished: a level is never won for nothing.
class UIWordContentBase : public UIView {
public:
    /// Builds the board for the current level.
    virtual void UpdateGuankaLevel(int level);
    /// Reveals one answer.
    virtual void OnTips() {}
    /// Fills a typed word into the selected blank.
    virtual void OnAddWord(const std::string& word);
    /// Empties the filled blanks.
    virtual void OnReset() {}
    /// The wheel found answer `idx` of the level's `listAnswer`.
    virtual void OnRightAnswer(int idx);
    /// Every blank holds a word.
    virtual bool CheckAllFill() { return false; }
    /// The level is solved; true ends it.
    virtual bool CheckAllAnswerFinish() { return false; }
    /// Redraws the board's text.
    virtual void UpdateWord() {}
    /// The wheel of this level and its screen partner, given before UpdateGuankaLevel. A board
    /// that flies found letters into its cells or rebuilds the wheel keeps them.
    virtual void SetWheel(LetterConnect* /*wheel*/, UILetterConnect* /*partner*/) {}

    /// The level record that the board shows.
    ItemInfoPtr infoItem;
    Handle<IUIWordContentBaseDelegate> iDelegate;
};

}  // namespace zilun
