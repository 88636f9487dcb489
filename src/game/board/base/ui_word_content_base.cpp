/*
 * Supplies empty defaults for three board hooks, so that a board overrides only those it needs.
 */
#include "game/board/base/ui_word_content_base.h"

#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(UIWordContentBase, UIView) {}

void UIWordContentBase::UpdateGuankaLevel(int /*level*/) {}

void UIWordContentBase::OnAddWord(const std::string& /*word*/) {}

void UIWordContentBase::OnRightAnswer(int /*idx*/) {}

}  // namespace zilun
