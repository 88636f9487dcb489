#pragma once

#include "framework/records/word_item_info.h"

namespace zilun {

/// The word detail pop-up, as the word buttons of the won pop-ups open it: it shows one word.
class IWordDetailView {
public:
    virtual ~IWordDetailView() = default;
    virtual void UpdateItem(const WordItemInfoPtr& info) = 0;
};

}  // namespace zilun
