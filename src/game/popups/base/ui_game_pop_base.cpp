/*
 * Sizes a pop-up card to its content, fills its title, body and tabs, and carries out the close,
 * next and favourite buttons. A layout starts from the full share of the canvas, then shrinks the
 * width and after it the height, since wrapped text knows its height only at its final width. The
 * body's place in the template is read once, at the first placing, and all later measuring rests
 * on it. A tab click stores the index and calls the virtual UpdateText, through which derived
 * cards supply their text.
 */
#include "game/popups/base/ui_game_pop_base.h"

#include <memory>

#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/app/language/language.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/text_width.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_text_view.h"
#include "game/flow/game_manager.h"

namespace zilun {

ZILUN_COMPONENT(UIGamePopBase, UIViewPop) {
    schema.Field("uiSegment", &UIGamePopBase::uiSegment);
    schema.Field("textView", &UIGamePopBase::textView);
    schema.Field("textTitle", &UIGamePopBase::textTitle);
    schema.Field("textPinyin", &UIGamePopBase::textPinyin);
    schema.Field("imageBg", &UIGamePopBase::imageBg);
    schema.Field("imageHead", &UIGamePopBase::imageHead);
    schema.Field("btnClose", &UIGamePopBase::btnClose);
    schema.Field("btnFriend", &UIGamePopBase::btnFriend);
    schema.Field("btnNext", &UIGamePopBase::btnNext);
    schema.Field("btnAddLove", &UIGamePopBase::btnAddLove);
    schema.Field("objLayoutBtn", &UIGamePopBase::objLayoutBtn);
    // The member pointer still dispatches virtually, so a derived override of OnClickBtnClose,
    // such as that of UIGameWinBase, runs without a handler entry of its own.
    schema.Handler("OnClickBtnClose", &UIGamePopBase::OnClickBtnClose);
    schema.Handler("OnClickBtnFriend", &UIGamePopBase::OnClickBtnFriend);
    schema.Handler("OnClickBtnNext", &UIGamePopBase::OnClickBtnNext);
    schema.Handler("OnClickBtnAddLove", &UIGamePopBase::OnClickBtnAddLove);
}

ZILUN_COMPONENT(UIGameWinBase, UIGamePopBase) {}
ZILUN_COMPONENT(UIDetailBase, UIGamePopBase) {}

bool LoveStore::Has(const DBItemInfoPtr& info) const {
    if (!info) return false;
    if (selector_) return DBLove::main().IsItemExist(*info);
    // With None() there is neither selector nor store, so nothing counts as stored and Toggle
    // changes nothing.
    return store_ && store_->IsItemExist(*info);
}

void LoveStore::Toggle(const DBItemInfoPtr& info) const {
    if (!info) return;
    const bool stored = Has(info);
    if (selector_) {
        DBLove& love = DBLove::main();
        stored ? love.DeleteItem(*info) : love.AddItem(info);
    } else if (store_) {
        stored ? store_->DeleteItem(*info) : store_->AddItem(info);
    }
}

void UIGamePopBase::ArrangeButtons(Object* holder) {
    if (!holder) return;
    auto* grid = holder->Get<LayOutGrid>();
    if (!grid) return;
    grid->enableHide = false;
    // At least 1, so that the share below never divides by zero when no button is counted.
    const int n = std::max(1, grid->GetChildCount(false));
    const bool landscape = app_links::IsLandscape();
    grid->row = landscape ? n : 1;
    grid->col = landscape ? 1 : n;
    // On the narrowest phones a row of three would run past the card: the buttons share the row.
    const float share =
        landscape ? holder->transform().width()
                  : (holder->transform().width() - static_cast<float>(n - 1) * grid->space.x) /
                        static_cast<float>(n);
    // In portrait, three buttons with a space of 20 in a holder 700 wide get (700 - 40) / 3 = 220
    // each, less than kButtonWidth; in a holder 1000 wide the share is 320 and they keep 250.
    for (Object* button : holder->children()) {
        if (button->isActive()) button->transform().SetWidth(std::min(kButtonWidth, share));
    }
    grid->LayOut();
}

void UIGamePopBase::LayOut() {
    LayOutComponents();
    // Each pass starts from the full size again, not from the last fitted one, so a card that
    // shrank for a short text can grow for a longer one.
    const Vec2 full = app_links::CanvasSize() * kCanvasShare;
    transform().SetSize(full);
    PlaceBodyAndButtons();
    LayOutComponents();
    // The components have run by now, so the title's width that FittedWidth reads belongs to the
    // full card.
    if (const float fitted = FittedWidth(full.x); fitted < full.x) {
        transform().SetWidth(fitted);
        PlaceBodyAndButtons();
        LayOutComponents();
    }
    // The body is now as wide as it will be, so its text knows how high it is.
    if (const float fitted = FittedHeight(full.y); fitted < full.y) {
        transform().SetHeight(fitted);
        PlaceBodyAndButtons();
        LayOutComponents();
    }
    // The buttons' share and the tabs' share both come from widths that depend on the card, so
    // these two steps follow the last resize.
    ArrangeButtons(objLayoutBtn.get());
    FitTabs();
    LayOutComponents();
}

void UIGamePopBase::FitTabs() const {
    UISegment* tabs = uiSegment.get();
    if (!tabs || tabs->GetCount() == 0) return;
    // Every tab gets the same share of the bar; all labels take the size at which the longest
    // still fits its share, so that no tab looks smaller than its neighbours.
    Object* row = tabs->objContent ? tabs->objContent.get() : &tabs->object();
    // Each label leaves 24 units of its share free: a row 720 wide with three tabs gives 240 - 24
    // = 216.
    const float share = row->transform().width() / static_cast<float>(tabs->GetCount()) - 24;
    int fontSize = tabs->itemFontSize;
    for (int i = 0; i < tabs->GetCount(); ++i) {
        const SegmentItem* item = tabs->GetItem(i);
        if (!item || !item->infoItem) continue;
        // Measured at itemFontSize, not at the size now shown, so repeated layouts do not shrink
        // the labels further. With a share of 216, a label 270 wide at size 64 asks for 64 * 216 /
        // 270 = 51.2, cut to 51; the smallest such size wins for all tabs.
        const float natural = TextWidth(item->infoItem->title, tabs->itemFontSize, FontStyle::Bold);
        if (natural > share && natural > 0) {
            fontSize = std::min(fontSize, static_cast<int>(static_cast<float>(tabs->itemFontSize) *
                                                           share / natural));
        }
    }
    for (int i = 0; i < tabs->GetCount(); ++i) {
        SegmentItem* item = tabs->GetItem(i);
        if (item && item->textTitle) item->textTitle->fontSize = fontSize;
    }
}

float UIGamePopBase::FittedHeight(float full) {
    float body = 0;
    if (uiSegment && uiSegment->object().isActiveInScene()) {
        // A card with tabs keeps one height, that of its longest tab, so that it does not jump
        // from tab to tab; without them all at hand it stays full.
        Text* text = textView ? textView->textContent.get() : nullptr;
        const std::vector<std::string> tabs = TabBodies();
        if (!text || tabs.empty()) return full;
        // The visible text object is borrowed for measuring, so that each body is wrapped at the
        // card's real width; the text on show is put back after the loop.
        const std::string shown = text->text;
        for (const std::string& tab : tabs) {
            text->text = tab;
            body = std::max(body, text->preferredHeight());
        }
        text->text = shown;
        if (bodyTop_ < 0) return full;
    } else {
        body = BodyContentHeight();
    }
    if (body <= 0 || bodyTop_ < 0) return full;
    // In portrait, a body that starts 200 down and is 400 high needs 200 + 400 + 230 = 830, where
    // 230 is BodyBottom without extra room.
    float height = bodyTop_ + body + BodyBottom();
    if (app_links::IsLandscape() && objLayoutBtn) {
        // The column of buttons needs its own height beside the body.
        auto* grid = objLayoutBtn->Get<LayOutGrid>();
        const int n = grid ? std::max(1, grid->GetChildCount(false)) : 1;
        // Three buttons with a space of 10 take 3 * 150 + 2 * 10 = 470; with the body starting at
        // 200 the card is then at least 200 + 470 + 40 = 710 high.
        const float column = static_cast<float>(n) * kButtonRowHeight +
                             static_cast<float>(n - 1) * (grid ? grid->space.y : 0);
        height = std::max(height, bodyTop_ + column + kButtonMargin);
    }
    return std::min(full, height);
}

float UIGamePopBase::FittedWidth(float full) const {
    // Only the column of buttons at the right leaves room beside a short text; a card with tabs
    // keeps its width, as it keeps its height.
    if (!app_links::IsLandscape() || bodyTop_ < 0) return full;
    if (uiSegment && uiSegment->object().isActiveInScene()) return full;
    const float body = BodyContentWidth();
    if (body <= 0) return full;
    // One unit more than the longest line, so that it does not wrap at its own width.
    float width = bodyLeft_ + body + 1 + kButtonColumnWidth + 2 * kButtonMargin;
    if (const Text* title = textTitle ? textTitle->title.get() : nullptr) {
        // What the title leaves free at its two sides together; it is added back so that a title
        // longer than the body widens the card.
        const float margins = transform().width() - textTitle->transform().width();
        width = std::max(width, title->preferredWidth() + 1 + margins);
    }
    return std::min(full, width);
}

float UIGamePopBase::BodyContentWidth() const {
    const Text* text = textView ? textView->textContent.get() : nullptr;
    return text && !text->text.empty() ? text->preferredWidth() : 0;
}

float UIGamePopBase::BodyBottom() const {
    // In landscape nothing stands below the body, so its left inset serves as the bottom one too.
    // In portrait it is the button row with a margin above and below, 150 + 80 = 230.
    const float buttons =
        app_links::IsLandscape() ? bodyLeft_ : kButtonRowHeight + 2 * kButtonMargin;
    return buttons + BelowBodyHeight();
}

float UIGamePopBase::BodyContentHeight() const {
    const Text* text = textView ? textView->textContent.get() : nullptr;
    return text && !text->text.empty() ? text->preferredHeight() : 0;
}

void UIGamePopBase::PlaceBodyAndButtons() {
    const Vec2 size = transform().size();
    const bool landscape = app_links::IsLandscape();
    if (Object* body = BodyObject()) {
        Transform& rect = body->transform();
        // A negative bodyTop_ means not yet read. The offsets are overwritten below, so reading
        // them again later would return this method's own values instead of the template's.
        if (bodyTop_ < 0) {
            // The template says how far down the body starts, below the title and the tabs.
            bodyTop_ = -rect.offsetMax().y;
            bodyLeft_ = rect.offsetMin().x;
        }
        rect.anchorMin = Vec2(0);
        rect.anchorMax = Vec2(1);
        const float right = landscape ? kButtonColumnWidth + 2 * kButtonMargin : bodyLeft_;
        // With the anchors at the card's corners the offsets are insets, negative at the right and
        // top: a body starting 180 down has a top offset of -180. The body therefore follows each
        // change of the card's size.
        rect.SetOffsets({bodyLeft_, BodyBottom()}, {-right, -bodyTop_});
    }
    if (Object* holder = objLayoutBtn.get()) {
        Transform& rect = holder->transform();
        // Anchors and pivot at the centre make the positions below the distance from the card's
        // centre to the holder's.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        if (landscape) {
            // A column at the right, from the top of the body down.
            const float height = size.y - std::max(bodyTop_, 0.0f) - kButtonMargin;
            rect.SetSize({kButtonColumnWidth, height});
            // On a card 1000 wide the centre is at 500 - 40 - 180 = 280, so the column runs from
            // 100 to 460 and ends 40 short of the right edge at 500.
            rect.anchoredPosition = {size.x / 2 - kButtonMargin - kButtonColumnWidth / 2,
                                     -size.y / 2 + kButtonMargin + height / 2};
        } else {
            rect.SetSize({size.x - 2 * kButtonMargin, kButtonRowHeight});
            rect.anchoredPosition = {0, -size.y / 2 + kButtonMargin + kButtonRowHeight / 2};
        }
    }
}

Object* UIGamePopBase::BodyObject() const { return textView ? &textView->object() : nullptr; }

// The base has no text to fill. Overrides that set a body call this last, so that the button's
// title reflects the record they have just loaded.
void UIGamePopBase::UpdateText(const ItemInfoPtr& /*tab*/) { UpdateLoveStatus(); }

void UIGamePopBase::UpdateLoveStatus() {
    if (!btnAddLove) return;
    // Without an item, a record or a store this is false, and the button offers to add.
    const bool stored = love().Has(loveRecord());
    btnAddLove->SetText(
        Language::main().GetString(stored ? "STR_Detail_DELETE_LOVE" : "STR_Detail_ADD_LOVE"));
}

void UIGamePopBase::OnClickBtnClose() { Close(); }

void UIGamePopBase::OnClickBtnNext() {
    Close();
    LevelManager::main().GotoNextLevel();
}

void UIGamePopBase::OnClickBtnAddLove() {
    try {
        love().Toggle(loveRecord());
    } catch (const Error& error) {
        // A full disk or a folder that takes no writes: the button goes on telling the truth.
        LOG_WARNING("the favourite could not be changed: {}", error.what());
    }
    UpdateLoveStatus();
}

void UIGamePopBase::SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) {
    indexSegment = item.index;
    UpdateText(item.infoItem);
}

void UIGamePopBase::LoadLevel() {
    GameLevelParse& parse = GameLevelParse::main();
    infoItem = parse.GetItemInfo();
    // ParseItem fills the detail record that RecordOf and loveRecord read; without a level both of
    // these yield null.
    if (infoItem) parse.ParseItem(infoItem);
}

void UIGamePopBase::StyleTabs() {
    UISegment* tabs = uiSegment.get();
    if (!tabs) return;
    // Seal red and ink: the red and black of the game's paper.
    tabs->InitValue(64, Color::FromBytes(192, 57, 43), Color::FromBytes(43, 38, 34));
    // Selecting a tab reaches UpdateText through this delegate, so the tabs must be styled before
    // AddTabs selects one.
    tabs->iDelegate = this;
    SetActive(tabs, true);
}

void UIGamePopBase::SetUpIdiomCard() {
    SetBodyFontSize(kBodyFontSize);
    SetActive(textPinyin.get(), true);
    StyleTabs();
    indexSegment = 0;
}

void UIGamePopBase::ShowIdiom(const IdiomItemInfo* idiom, const ItemInfoPtr& tab) {
    SetTitle(idiom ? idiom->title : "");
    if (textPinyin) textPinyin->SetText(idiom ? idiom->pronunciation : "");
    SetBody(IdiomBody(idiom, tab ? tab->id : ""));
}

std::vector<std::string> UIGamePopBase::IdiomTabBodies() const {
    const auto* idiom = RecordOf<IdiomItemInfo>(infoItem.get());
    // An empty list makes FittedHeight keep the full height until the idiom's record is there.
    if (!idiom) return {};
    return {IdiomBody(idiom, KEY_GAMEWIN_INFO_TRANSLATION),
            IdiomBody(idiom, KEY_GAMEWIN_INFO_ALBUM)};
}

void UIGamePopBase::AddTabItems(std::initializer_list<const char*> keys) const {
    UISegment* tabs = uiSegment.get();
    if (!tabs) return;
    for (const char* key : keys) {
        auto tab = std::make_shared<ItemInfo>();
        // The key serves twice: as the id that the body functions compare with, and as the
        // string-table key of the title.
        tab->id = key;
        tab->title = Language::main().GetString(key);
        tabs->AddItem(tab);
    }
}

void UIGamePopBase::AddTabs(std::initializer_list<const char*> keys) {
    UISegment* tabs = uiSegment.get();
    if (!tabs) return;
    AddTabItems(keys);
    // AddTabItems leaves the list as it is; the refresh and the selection come after all tabs are
    // in. A caller that uses AddTabItems alone has to do both itself.
    tabs->UpdateList();
    tabs->Select(indexSegment, true);
}

void UIGamePopBase::SetBody(const std::string& text) const {
    if (textView) textView->SetText(text);
}

void UIGamePopBase::SetBodyFontSize(int size) const {
    if (textView) textView->SetFontSize(size);
}

void UIGamePopBase::SetTitle(const std::string& text) const {
    if (textTitle) textTitle->SetText(text);
}

void UIGameWinBase::OnClickBtnClose() {
    Close();
    GameManager::main().GotoPlayAgain();
}

void UIGameWinBase::OnFirstFrame() {
    UIViewPop::OnFirstFrame();
    LayOut();
}

void UIDetailBase::UpdateItem(const WordItemInfoPtr& /*info*/) {}

void UIDetailBase::OnFirstFrame() {
    UIViewPop::OnFirstFrame();
    // The first layout also reads the body's place from the template; derived cards whose text
    // comes later call LayOut again.
    LayOut();
}

}  // namespace zilun
