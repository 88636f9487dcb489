/*
 * Shows a word's title on a button and opens a detail pop-up for that word on a click, handing
 * over the record last given to UpdateItem.
 */
#include "game/cells/ui_button_word.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/word_detail_view.h"

namespace zilun {

ZILUN_COMPONENT(UIButtonWord, UIView) {
    schema.Field("imageBg", &UIButtonWord::imageBg);
    schema.Field("textTitle", &UIButtonWord::textTitle);
    schema.Handler("OnClickItem", &UIButtonWord::OnClickItem);
}

void UIButtonWord::UpdateItem(const WordItemInfoPtr& info) {
    infoItem = info;
    // A null record is stored all the same, while the title on screen stays unchanged.
    if (!info) return;
    LOG_DEBUG("UpdateItem id={}", info->id);
    if (textTitle) textTitle->SetText(info->title);
}

void UIButtonWord::OnClickItem() const {
    if (Common::appKeyName() == "Image") return;
    PopUpManager* popups = PopUpManager::main();
    if (!popups) return;
    // The callback holds its own share of the record, so the word stays alive and the same even if
    // the button is given another one or destroyed before the callback runs.
    WordItemInfoPtr info = infoItem;
    popups->Show<UIViewPop>(
        kDetailPrefab,
        [info](UIViewPop& pop) {
            LOG_DEBUG("UIWordDetail Open id={}", info ? info->id : std::string());
            if (auto* detail = pop.object().Get<IWordDetailView>()) detail->UpdateItem(info);
        },
        [](UIViewPop&) { LOG_DEBUG("UIWordDetail Close "); });
}

}  // namespace zilun
