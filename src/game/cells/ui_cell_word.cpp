/*
 * Spells one word as a row of letter cells, one cell for each UTF-8 character. `index` must be set
 * before UpdateItem, as it chooses the word, either a sample for the how-to-play page or an answer
 * of the current level.
 */
#include "game/cells/ui_cell_word.h"

#include "content/levels/parse/game_level_parse.h"
#include "engine/base/error.h"
#include "engine/base/utf8.h"
#include "engine/template/schema.h"
#include "framework/app/language/language.h"

namespace zilun {

ZILUN_COMPONENT(UICellWord, UIView) {
    schema.Field("uiLetterItemPrefab", &UICellWord::uiLetterItemPrefab);
}

void UICellWord::LayOut() { UIView::LayOut(); }

void UICellWord::Clear() {
    for (const Handle<UILetterItem>& item : listItem) {
        if (item) item->object().Destroy();
    }
    listItem.clear();
}

namespace {

/// A how-to-play row, spelled with the letters of the page's sample wheel so that each edition and
/// language shows its own kind: row 0 the two that the wheel's line joins, row 1 all three.
std::string SampleWord(int index) {
    std::string word;
    for (int k = 0; k <= (index == 0 ? 1 : 2); ++k) {
        word += Language::main().GetString("STRING_HOWTOPLAY_LETTER" + std::to_string(k));
    }
    return word;
}

}  // namespace

void UICellWord::UpdateItem(bool isHowToPlay) {
    std::string word;
    // A how-to-play row with any other index falls through to the level's answers.
    if (isHowToPlay && (index == 0 || index == 1)) {
        word = SampleWord(index);
    } else if (const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo()) {
        // An index outside the answers leaves the word empty, and the row ends up without cells.
        if (index >= 0 && static_cast<std::size_t>(index) < info->listAnswer.size()) {
            word = info->listAnswer[static_cast<std::size_t>(index)];
        }
    }
    // Lets the same row be filled again without keeping its old cells.
    Clear();
    int k = 0;
    for (const std::string& character : utf8::Characters(word)) {
        UILetterItem& item = uiLetterItemPrefab.Instantiate(&object());
        item.index = k++;
        item.transform().scale = Vec2(1);
        item.UpdateItem(character);
        item.wordAnswer = character;
        if (isHowToPlay && index == 0) item.SetStatus(UILetterItem::Status::UNLOCK);
        listItem.emplace_back(&item);
    }
}

UILetterItem& UICellWord::GetItem(int idx) const {
    // Covers a cell that has been destroyed as well as an index out of range, so the reference
    // returned always names a live cell.
    if (idx < 0 || idx >= count() || !listItem[static_cast<std::size_t>(idx)]) {
        throw Error("UICellWord: row {} has no cell {}", index, idx);
    }
    return *listItem[static_cast<std::size_t>(idx)];
}

void UICellWord::SetStatus(UILetterItem::Status st) {
    for (const Handle<UILetterItem>& item : listItem) {
        if (item) item->SetStatus(st);
    }
}

}  // namespace zilun
