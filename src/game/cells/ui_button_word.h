#pragma once

#include "framework/records/word_item_info.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class UIText;

/// A word of a won level, as a button that opens the word's detail pop-up.
class UIButtonWord : public UIView {
public:
    static constexpr const char* kDetailPrefab = "App/Prefab/Game/UIWordDetail";

    void UpdateItem(const WordItemInfoPtr& info);
    void OnClickItem() const;

    Handle<Image> imageBg;
    Handle<UIText> textTitle;
    int index = 0;
    WordItemInfoPtr infoItem;
};

}  // namespace zilun
