/*
 * Turns a status into what a character cell shows. The fuller cell looks its status up in a table
 * that gives background, text, ink, lock icon and selection mark, then applies that row to its
 * child widgets; the simpler one swaps text for icon. In both, DUPLICATE is a passing state: it
 * starts a shake, and the end of the shake sets UNLOCK through the same SetStatus. The character
 * arrives separately through UpdateItem, so a status change leaves it alone. Clicks go out to the
 * delegate.
 */
#include "game/cells/ui_letter_item.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

namespace {

// The names follow the order of the Status enumerators: "DUPLICATE" at index 3 goes with the
// enumerator of value 3. A new status needs its name at the matching position.
constexpr std::array<std::string_view, 10> kStatusNames = {
    "NORMAL",   "LOCK",       "UNLOCK",           "DUPLICATE",    "HIDE",
    "LOCK_SEL", "LOCK_UNSEL", "ALL_RIGHT_ANSWER", "RIGHT_ANSWER", "ERROR_ANSWER"};

/// One row of the look table.
struct CellLook {
    const char* background;  ///< Null: the background is hidden.
    bool showText;
    // Kept leaves the text in the colour an earlier status gave it.
    enum class Ink { Kept, Dark, Light, Error } ink;
    bool showIcon;
    bool showSel;
};

CellLook LookOf(UILetterItem::Status st) {
    using S = UILetterItem::Status;
    using Ink = CellLook::Ink;
    switch (st) {
        case S::NORMAL: return {"LetterBgNormal", true, Ink::Dark, false, false};
        case S::LOCK: return {"LetterBgNormal", false, Ink::Kept, true, false};
        case S::UNLOCK: return {"LetterBgNormal", true, Ink::Dark, false, false};
        // The ink is kept, so a cell found again shakes in the colour it already had; the dark ink
        // comes with UNLOCK.
        case S::DUPLICATE: return {"LetterBgNormal", true, Ink::Kept, false, false};
        case S::HIDE: return {nullptr, false, Ink::Kept, false, false};
        case S::LOCK_SEL: return {"LetterBgLock", false, Ink::Kept, false, true};
        case S::LOCK_UNSEL: return {"LetterBgLock", false, Ink::Kept, false, false};
        case S::ALL_RIGHT_ANSWER: return {"LetterBgRightAnswer", true, Ink::Light, false, false};
        case S::RIGHT_ANSWER: return {"LetterBgAddWord", true, Ink::Dark, false, false};
        case S::ERROR_ANSWER: return {"LetterBgAddWord", true, Ink::Error, false, false};
    }
    // Each enumerator returns above, so only a value outside the enum gets here, and it looks like
    // NORMAL.
    return {"LetterBgNormal", true, Ink::Dark, false, false};
}

/// A cell found again shakes about its centre for a moment and comes to rest upright; `settle`
/// then runs.
template <class Cell>
Handle<Component> ShakeThenSettle(Cell& cell, void (*settle)(Cell&)) {
    // An earlier shake that was cut short can leave the cell tilted, so the new one starts from
    // upright.
    cell.transform().rotation = 0;
    return Tween::ShakeRotation(30, 10, UILetterItem::kShakeSeconds)
        .OnComplete(cell.WhileAlive([&cell, settle] {
            cell.transform().rotation = 0;
            settle(cell);
        }))
        .Play(cell.object());
}

}  // namespace

ZILUN_COMPONENT(UILetterItem, UIView) {
    schema.Field("imageBg", &UILetterItem::imageBg);
    schema.Field("imageIcon", &UILetterItem::imageIcon);
    schema.Field("imageSel", &UILetterItem::imageSel);
    schema.Field("textTitle", &UILetterItem::textTitle);
    schema.Field("colorText", &UILetterItem::colorText);
    schema.Field("colorTextOnDark", &UILetterItem::colorTextOnDark);
    schema.Field("colorTextError", &UILetterItem::colorTextError);
    schema.Enum("status", &UILetterItem::status, {kStatusNames.begin(), kStatusNames.end()});
    schema.Handler("OnClickItem", &UILetterItem::OnClickItem);
}

ZILUN_COMPONENT(UILetterItem11, UIView) {
    schema.Field("imageBg", &UILetterItem11::imageBg);
    schema.Field("imageIcon", &UILetterItem11::imageIcon);
    schema.Field("textTitle", &UILetterItem11::textTitle);
}

void UILetterItem::OnCreate() {
    // Setting the member alone would not do: the child widgets change only when SetStatus applies
    // the look.
    SetStatus(Status::LOCK);
    LayOut();
}

void UILetterItem::SetStatus(Status st) {
    status = st;
    SetActive(imageSel.get(), false);
    const CellLook look = LookOf(st);
    if (imageBg) {
        SetActive(imageBg.get(), look.background != nullptr);
        if (look.background) {
            // The path is the directory plus the table's name, so LOCK_SEL loads
            // "App/UI/Game/UILetter/LetterBgLock".
            TextureUtil::UpdateImageTexture(*imageBg, std::string(kImageDir) + look.background,
                                            false);
        }
    }
    SetActive(textTitle.get(), look.showText);
    if (textTitle) {
        switch (look.ink) {
            case CellLook::Ink::Kept: break;
            case CellLook::Ink::Dark: textTitle->SetColor(colorText); break;
            case CellLook::Ink::Light: textTitle->SetColor(colorTextOnDark); break;
            case CellLook::Ink::Error: textTitle->SetColor(colorTextError); break;
        }
    }
    SetActive(imageIcon.get(), look.showIcon);
    SetActive(imageSel.get(), look.showSel);
    // The shake ends in SetStatus(UNLOCK), which fails this test, so the cycle stops there.
    if (st == Status::DUPLICATE) Shake();
}

void UILetterItem::Shake() {
    // Only one shake may run. If a second began 0.6 s into the first, the first would set UNLOCK
    // at 1.0 s while the second still had 0.6 s to go.
    if (Component* running = shake_.get()) running->Destroy();
    shake_ = ShakeThenSettle<UILetterItem>(
        *this, [](UILetterItem& cell) { cell.SetStatus(Status::UNLOCK); });
}

void UILetterItem::UpdateItem(const std::string& letter) {
    // The letter is stored even without a text widget, so it can still be read from the cell.
    wordDisplay = letter;
    if (textTitle) textTitle->SetText(letter);
}

void UILetterItem::OnClickItem() {
    LOG_DEBUG("OnUILetterItemDidClick OnClickItem");
    if (iDelegate) iDelegate->OnUILetterItemDidClick(*this);
}

void UILetterItem11::SetStatus(Status st) {
    status = st;
    // DUPLICATE counts as open here: the character shows while the cell shakes.
    const bool locked = st == Status::LOCK;
    SetActive(textTitle.get(), !locked);
    SetActive(imageIcon.get(), locked);
    if (st != Status::DUPLICATE) return;
    ShakeThenSettle<UILetterItem11>(*this,
                                    [](UILetterItem11& cell) { cell.SetStatus(Status::UNLOCK); });
}

void UILetterItem11::UpdateItem(const std::string& letter) const {
    if (textTitle) textTitle->SetText(letter);
}

}  // namespace zilun
