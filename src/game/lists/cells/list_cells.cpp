/*
 * Fills the cells of the place and level lists from their records and the player's progress. Each
 * cell finds its entry or its state through its own index, which must be set before UpdateItem.
 * Level cells get locked, playable or unlocked from CurrentLevelState and choose their picture and
 * number by it. In the Poem app, UIGuankaZezeRazizez hides its usual parts and builds a
 * UIGuankaItemPoem instead, which sets the characters of the level's id out in a ring. Those
 * letters are made anew on each update, so they are destroyed before others take their place.
 */
#include "game/lists/cells/list_cells.h"

#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/files/file_util.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_letter_item.h"
#include "game/wheel/wheel_rules.h"

namespace zilun {

// Each cell lists its handles under quoted names, and a handle that is not filled stays empty;
// that is why the update methods test theirs before use.
ZILUN_COMPONENT(UIPlaceCellItem, UICellItemBase) {
    schema.Field("textTitle", &UIPlaceCellItem::textTitle);
    schema.Field("imageBg", &UIPlaceCellItem::imageBg);
    schema.Field("imageIcon", &UIPlaceCellItem::imageIcon);
}

ZILUN_COMPONENT(UIPlaceCellItemZezeRazizez, UICellItemBase) {
    schema.Field("textTitle", &UIPlaceCellItemZezeRazizez::textTitle);
    schema.Field("imageBg", &UIPlaceCellItemZezeRazizez::imageBg);
    schema.Field("imageIcon", &UIPlaceCellItemZezeRazizez::imageIcon);
}

ZILUN_COMPONENT(UIGuankaCellItem, UICellItemBase) {
    schema.Field("textTitle", &UIGuankaCellItem::textTitle);
    schema.Field("imageBg", &UIGuankaCellItem::imageBg);
    schema.Field("imageSel", &UIGuankaCellItem::imageSel);
    schema.Field("imageIconLock", &UIGuankaCellItem::imageIconLock);
}

ZILUN_COMPONENT(UIGuankaItemPoem, UIView) {
    schema.Field("textTitle", &UIGuankaItemPoem::textTitle);
    schema.Field("imageBg", &UIGuankaItemPoem::imageBg);
    schema.Field("imageLock", &UIGuankaItemPoem::imageLock);
    schema.Field("uiLetterItemPrefab", &UIGuankaItemPoem::uiLetterItemPrefab);
}

ZILUN_COMPONENT(UIGuankaZezeRazizez, UICellItemBase) {
    schema.Field("textTitle", &UIGuankaZezeRazizez::textTitle);
    schema.Field("imageBg", &UIGuankaZezeRazizez::imageBg);
    schema.Field("imageSel", &UIGuankaZezeRazizez::imageSel);
    schema.Field("imageIconLock", &UIGuankaZezeRazizez::imageIconLock);
    schema.Field("uiGuankaItemPoemPrefab", &UIGuankaZezeRazizez::uiGuankaItemPoemPrefab);
}

namespace {

// An index outside the list gives null instead of reading past its end, and callers take that as
// nothing to show.
ItemInfoPtr EntryAt(const ItemList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

/// The number of a level, sized to its cell, as every level cell shows it.
void ShowLevelNumber(UIText* title, int index, float height, LevelState state) {
    if (!title) return;
    title->SetText(std::to_string(index + 1));
    // Half the cell's height, cut to a whole number: a height of 125 gives 62.
    title->SetFontSize(static_cast<int>(height * 0.5f));
    // Only levels already won keep their number; the lock and the play mark speak for the others.
    SetActive(title, state == LevelState::Unlocked);
}

}  // namespace

// Reads the finished level afresh on each call, so a cell follows the player's progress once it is
// updated again.
LevelState CurrentLevelState(int index) {
    return LevelStateOf(index, LevelManager::main().gameLevelFinish());
}

void UIPlaceCellItem::UpdateItem(const ItemList& list) {
    const ItemInfoPtr place = EntryAt(list, index);
    if (!place) return;
    // The card's picture stands alone, so the title is hidden whatever the place is called.
    SetActive(textTitle.get(), false);
    if (imageBg && imageBg->image)
        TextureUtil::UpdateImageTexture(*imageBg->image, place->pic, true);
    // The icon marks places whose record has isAd set. It is set both ways, so a cell that is
    // filled again loses an old mark.
    SetActive(imageIcon.get(), place->isAd);
    UICellItemBase::LayOut();
}

void UIPlaceCellItemZezeRazizez::UpdateItem(const ItemList& list) {
    const ItemInfoPtr place = EntryAt(list, index);
    if (!place) return;
    if (textTitle) {
        // The word-collect app's places are its chapters, numbered by their place in the list;
        // the other apps name each place as its level page does.
        if (Common::appKeyName() == "ZezeRazizez") {
            // The list counts from 0 and chapters from 1, so the entry at index 0 becomes chapter
            // 1.
            textTitle->SetText(NumberedTitle(
                Language::main().GetString(LanguageManager::PLACE_NUMBERED), index + 1));
        } else {
            LanguageManager& languages = LanguageManager::main();
            // The place table is brought up to date before the name is looked up in it.
            languages.UpdateLanguagePlace();
            textTitle->SetText(languages.LanguageOfPlaceItem(*place));
        }
    }
    // The place's picture, where the card has room for one and the place has one; otherwise the
    // card keeps its template look.
    if (imageBg && imageBg->image && !place->pic.empty() && FileUtil::FileIsExistAsset(place->pic))
        TextureUtil::UpdateImageTexture(*imageBg->image, place->pic, false);
    SetActive(imageIcon.get(), place->isAd);
}

// Needs nothing from the list, because a level's number and state follow from its index and the
// saved progress.
void UIGuankaCellItem::UpdateItem(const ItemList& /*list*/) {
    const LevelState state = CurrentLevelState(index);
    SetActive(imageSel.get(), false);
    ShowLevelNumber(textTitle.get(), index, height, state);
    if (imageBg) {
        // One picture per state; unlocked, meaning already won, is what remains after the other
        // two.
        imageBg->UpdateImageByKey(state == LevelState::Locked     ? kBgLock
                                  : state == LevelState::Playable ? kBgPlay
                                                                  : kBgUnlock);
    }
    UICellItemBase::LayOut();
}

bool UIGuankaCellItem::IsLock() const { return CurrentLevelState(index) == LevelState::Locked; }

float UIGuankaZezeRazizez::GetCellHeight() const {
    // A poem cell is taller because it holds a ring of letters and not just a number on a picture.
    return Common::appKeyName() == "Poem" ? 512.0f : 192.0f;
}

bool UIGuankaZezeRazizez::IsLock() const { return CurrentLevelState(index) == LevelState::Locked; }

void UIGuankaZezeRazizez::UpdateItem(const ItemList& list) {
    // The same app test as in GetCellHeight; the two have to agree, or the content would not suit
    // the height of its cell.
    if (Common::appKeyName() == "Poem") {
        UpdateItemPoem(list);
    } else {
        UpdateItemDefault(list);
    }
}

void UIGuankaZezeRazizez::UpdateItemDefault(const ItemList& /*list*/) {
    const LevelState state = CurrentLevelState(index);
    SetActive(imageSel.get(), false);
    ShowLevelNumber(textTitle.get(), index, height, state);
    if (imageBg && imageBg->image) {
        TextureUtil::UpdateRawImageTexture(*imageBg->image,
                                           state == LevelState::Locked     ? kBgLock
                                           : state == LevelState::Playable ? kBgPlay
                                                                           : kBgUnlock,
                                           true);
    }
    // Comes after the new picture is set, because LayOut works out the scale from the background's
    // size.
    LayOut();
}

void UIGuankaZezeRazizez::UpdateItemPoem(const ItemList& list) {
    // The poem item brings its own number, background and lock, so the parts of the default look
    // are switched off.
    SetActive(textTitle.get(), false);
    SetActive(imageBg.get(), false);
    SetActive(imageSel.get(), false);
    SetActive(imageIconLock.get(), false);
    // An update can reach a cell that already holds a poem item; without this the old one would
    // stay beneath the new one.
    if (UIGuankaItemPoem* old = uiGuankaItem.get()) old->object().Destroy();
    uiGuankaItem = nullptr;
    if (!uiGuankaItemPoemPrefab) return;
    // Uses the cell's content object when there is one, else the cell itself.
    Object* parent = objContent ? objContent.get() : &object();
    UIGuankaItemPoem& poem = uiGuankaItemPoemPrefab.Instantiate(parent);
    // Set before UpdateItem below, which takes both the number and the lock state from it.
    poem.index = index;
    poem.transform().scale = Vec2(1);
    UIViewController::ClonePrefabRectTransform(uiGuankaItemPoemPrefab.source(), poem.object());
    uiGuankaItem = &poem;
    // An index outside the list, or a record that is not a word item, arrives as null. The item
    // then shows its number or lock, but no letters.
    poem.UpdateItem(std::dynamic_pointer_cast<WordItemInfo>(EntryAt(list, index)));
}

void UIGuankaZezeRazizez::LayOut() {
    if (UIRawImage* bg = imageBg.get()) {
        const Vec2 size = bg->transform().size();
        // Leaves a margin around the background: a best-fit scale of 2 becomes 1.8. The scale is
        // assigned, not multiplied onto the one before.
        const float scale = 0.9f * Common::GetBestFitScale(size.x, size.y, transform().width(),
                                                           transform().height());
        bg->transform().scale = Vec2(scale);
    }
    if (UIGuankaItemPoem* poem = uiGuankaItem.get()) poem->LayOut();
}

void UIGuankaItemPoem::UpdateItem(const WordItemInfoPtr& info) {
    const LevelState state = CurrentLevelState(index);
    if (textTitle) textTitle->SetText(std::to_string(index + 1));
    // Letters from the last update go first. A handle may already be empty, so each is tested, and
    // then the list is cleared so that the ring counts only new letters.
    for (const Handle<UILetterItem>& letter : listItem) {
        if (letter) letter->object().Destroy();
    }
    listItem.clear();
    if (info && state != LevelState::Locked && uiLetterItemPrefab) {
        // Split by UTF-8 character and not by byte, so an id of five Chinese characters gives five
        // letters, not fifteen.
        const std::vector<std::string> characters = utf8::Characters(info->id);
        for (size_t k = 0; k < characters.size(); ++k) {
            UILetterItem& letter = uiLetterItemPrefab.Instantiate(&object());
            // GetItemPos uses this as the letter's place in the ring, so it has to match its
            // position in listItem.
            letter.index = static_cast<int>(k);
            letter.transform().scale = Vec2(1);
            letter.SetStatus(UILetterItem::Status::UNLOCK);
            letter.wordDisplay = characters[k];
            letter.UpdateItem(characters[k]);
            listItem.emplace_back(&letter);
        }
    }
    // Waits until every letter is in the list, because the spacing of the ring depends on their
    // number.
    LayOut();
    TurnLetters();
    // The number stands on a paper plate, so it is drawn in ink rather than white.
    if (textTitle) textTitle->SetColor(ColorConfig::main().GetColor("Ink"));
    // Unlike in the other level cells, the number shows on playable levels as well as on won ones;
    // only a locked level swaps it for the lock.
    SetActive(textTitle.get(), state != LevelState::Locked);
    SetActive(imageLock.get(), state == LevelState::Locked);
    // Has to follow the ink colour set above, which would otherwise cover the highlight of the
    // level to be played next.
    if (state == LevelState::Playable && textTitle) {
        textTitle->SetColor(ColorConfig::main().GetColor("GameWinTitle"));
    }
}

void UIGuankaItemPoem::TurnLetters() {
    for (const Handle<UILetterItem>& handle : listItem) {
        UILetterItem* letter = handle.get();
        if (!letter) continue;
        // Starts each letter upright, so a repeated call turns from 0 to a fresh tilt and does not
        // add to the old one.
        letter->transform().rotation = 0;
        Tween::Rotate(RandomLetterTilt(), 0.5f).Play(letter->object());
    }
}

Vec2 UIGuankaItemPoem::GetItemPos(int idx) const {
    const UILetterItem* first = listItem.empty() ? nullptr : listItem.front().get();
    // The first letter's width stands for all of them, which holds because LayOut gives every
    // letter the same size. With no letter the width is 0.
    const float letterWidth = first ? first->transform().width() : 0;
    return RingPosition(idx, static_cast<int>(listItem.size()), transform().size(), letterWidth);
}

void UIGuankaItemPoem::LayOut() {
    // A fifth of the item's width: 500 gives 100. In landscape 800 would give 160 and is held to
    // 128.
    float side = transform().width() / 5;
    if (app_links::IsLandscape()) side = std::min(side, 128.0f);
    for (const Handle<UILetterItem>& handle : listItem) {
        if (UILetterItem* letter = handle.get()) letter->transform().SetSize(Vec2(side));
    }
    // A second pass, because GetItemPos reads a letter's width and so needs the new sizes in
    // place.
    for (const Handle<UILetterItem>& handle : listItem) {
        if (UILetterItem* letter = handle.get()) {
            letter->transform().anchoredPosition = GetItemPos(letter->index);
        }
    }
}

void UIGuankaItemPoem::OnFirstFrame() {
    LayOut();
    // Laid out once more after a short wait, to follow the size that the item has by then.
    CallAfter(0.5f, [this] { LayOut(); });
}

}  // namespace zilun
