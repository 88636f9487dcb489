#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/records/word_item_info.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/widgets/ui_segment.h"
#include "game/popups/base/pop_texts.h"

namespace zilun {

class DBLoveBase;
class UIButton;
class UIImage;
class UIText;
class UITextView;

/// Where a pop-up keeps its item as a favourite: one family's own store, the favourites selector
/// (whatever store the favourites page chose last), or none.
class LoveStore {
public:
    static LoveStore Of(DBLoveBase& store) { return LoveStore(&store, false); }
    static LoveStore Selector() { return LoveStore(nullptr, true); }
    static LoveStore None() { return LoveStore(nullptr, false); }

    bool Has(const DBItemInfoPtr& info) const;
    /// Takes a stored item out, or stores one that is not.
    void Toggle(const DBItemInfoPtr& info) const;

private:
    LoveStore(DBLoveBase* store, bool selector) : store_(store), selector_(selector) {}

    DBLoveBase* store_;
    bool selector_;
};

/// The base of the won and detail pop-ups: a card of 0.8 of the canvas with a title, a body text,
/// tabs for some families, and a row of buttons (a column in landscape). A card without tabs is
/// only as high as its content needs, and in landscape only as wide. The favourite button's title
/// always tells whether the item is a favourite now.
class UIGamePopBase : public UIViewPop, public ISegmentDelegate {
public:
    static constexpr const char* KEY_GAMEWIN_INFO_INTRO = pop_tabs::KEY_GAMEWIN_INFO_INTRO;
    static constexpr const char* KEY_GAMEWIN_INFO_YUANWEN = pop_tabs::KEY_GAMEWIN_INFO_YUANWEN;
    static constexpr const char* KEY_GAMEWIN_INFO_TRANSLATION =
        pop_tabs::KEY_GAMEWIN_INFO_TRANSLATION;
    static constexpr const char* KEY_GAMEWIN_INFO_JIANSHUANG =
        pop_tabs::KEY_GAMEWIN_INFO_JIANSHUANG;
    static constexpr const char* KEY_GAMEWIN_INFO_AUTHOR_INTRO =
        pop_tabs::KEY_GAMEWIN_INFO_AUTHOR_INTRO;
    static constexpr const char* KEY_GAMEWIN_INFO_ALBUM = pop_tabs::KEY_GAMEWIN_INFO_ALBUM;
    static constexpr float kCanvasShare = 0.8f;
    static constexpr int kBodyFontSize = 80;

    /// Sizes the card to the canvas and stands the visible buttons in a row, or a column in
    /// landscape.
    void LayOut() override;

    /// Fills the title and body for a tab (null where the family has no tabs), then shows the
    /// favourite state.
    virtual void UpdateText(const ItemInfoPtr& tab);
    void UpdateLoveStatus();

    virtual void OnClickBtnClose();
    void OnClickBtnFriend() {}
    /// Closes, and moves the game on to the next level.
    void OnClickBtnNext();
    void OnClickBtnAddLove();

    void SegmentDidClick(UISegment& seg, SegmentItem& item) override;

    Handle<UISegment> uiSegment;
    Handle<UITextView> textView;
    Handle<UIText> textTitle;
    Handle<UIText> textPinyin;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageHead;
    Handle<UIButton> btnClose;
    Handle<UIButton> btnFriend;
    Handle<UIButton> btnNext;
    Handle<UIButton> btnAddLove;
    Handle<Object> objLayoutBtn;
    WordItemInfoPtr infoItem;
    int indexSegment = 0;

protected:
    /// The store of the pop-up's family; none by default.
    virtual LoveStore love() const { return LoveStore::None(); }
    /// What fills the card between the title and the buttons.
    virtual Object* BodyObject() const;
    /// How high the body's content is at the body's present width; 0 keeps the full card.
    virtual float BodyContentHeight() const;
    /// How wide the body's content is when nothing wraps; 0 keeps the card's full width.
    virtual float BodyContentWidth() const;
    /// Every tab's body text, where the family can tell them all; the card then fits the longest.
    virtual std::vector<std::string> TabBodies() const { return {}; }
    /// Room that a family keeps between the body and the buttons, in canvas units.
    virtual float BelowBodyHeight() const { return 0; }
    /// The height of the body's bottom edge above the card's bottom edge.
    float BodyBottom() const;
    /// Runs the layout components of the card and its children, leaving the card's size as it is.
    void LayOutComponents() { UIViewPop::LayOut(); }
    /// The record that the favourite button keeps.
    DBItemInfoPtr loveRecord() const { return infoItem ? infoItem->dbInfo : nullptr; }

    /// The level just played, with its detail record filled.
    void LoadLevel();
    /// The tab bar in the style of the game pop-ups, reporting here.
    void StyleTabs();
    /// An idiom's card: the body at its size, the pronunciation line shown, the tabs styled.
    void SetUpIdiomCard();
    /// An idiom's title and pronunciation, and the body of `tab`.
    void ShowIdiom(const IdiomItemInfo* idiom, const ItemInfoPtr& tab);
    /// The bodies of an idiom's tabs, so that its card fits the longest; none before it is known.
    std::vector<std::string> IdiomTabBodies() const;
    /// Adds the tabs, then selects the first and shows its text.
    void AddTabs(std::initializer_list<const char*> keys);
    /// Adds the tabs without selecting one.
    void AddTabItems(std::initializer_list<const char*> keys) const;
    void SetBody(const std::string& text) const;
    void SetBodyFontSize(int size) const;
    void SetTitle(const std::string& text) const;
    /// The buttons stand in a column at the right in landscape and in a row along the bottom in
    /// portrait; the body keeps clear of them.
    void PlaceBodyAndButtons();
    /// One label size for all tabs, the largest at which each fits its share of the bar.
    void FitTabs() const;
    /// The button grid: `n` visible buttons in a column in landscape, in a row in portrait.
    static void ArrangeButtons(Object* holder);

    static constexpr float kButtonWidth = 250;
    static constexpr float kButtonColumnWidth = 360;
    static constexpr float kButtonRowHeight = 150;
    static constexpr float kButtonMargin = 40;

private:
    /// The card's height for its content, at most `full`.
    float FittedHeight(float full);
    /// The card's width in landscape, where the buttons stand beside the body: what its longest
    /// line, its title and the column of buttons need, at most `full`.
    float FittedWidth(float full) const;

    float bodyTop_ = -1;
    float bodyLeft_ = 0;
};

/// The base of the won pop-ups: close plays the level again.
class UIGameWinBase : public UIGamePopBase {
public:
    void OnClickBtnClose() override;

protected:
    void OnFirstFrame() override;
};

/// The base of the detail pop-ups of the favourites page: the opener hands over the favourite
/// once the pop-up is open. Close only closes.
class UIDetailBase : public UIGamePopBase {
public:
    virtual void UpdateItem(const WordItemInfoPtr& info);

protected:
    void OnFirstFrame() override;
};

}  // namespace zilun
