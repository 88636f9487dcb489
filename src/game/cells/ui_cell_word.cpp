#include "game/cells/ui_cell_word.h"

#include "content/levels/parse/game_level_parse.h"
#include "engine/base/error.h"
#include "engine/base/utf8.h"
#include "engine/template/schema.h"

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

void UICellWord::UpdateItem(bool isHowToPlay) {
    std::string word;
    if (isHowToPlay && index == 0) {
        word = "SO";
    } else if (isHowToPlay && index == 1) {
        word = "SOL";
    } else if (const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo()) {
        if (index >= 0 && static_cast<std::size_t>(index) < info->listAnswer.size()) {
            word = info->listAnswer[static_cast<std::size_t>(index)];
        }
    }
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
