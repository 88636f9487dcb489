/*
 * Shows one letter and fades its glow in and out as the wheel selects and releases it. The
 * character is kept only in `textTitle`, which `UpdateItem` writes and `text` reads back.
 */
#include "game/wheel/letter_item.h"

#include "engine/animation/tween.h"
#include "engine/graphics/graphic.h"
#include "engine/template/schema.h"
#include "engine/world/world_text.h"
#include "framework/app/sound/audio_play.h"

namespace zilun {

ZILUN_COMPONENT(LetterItem, UIView) {
    schema.Field("objSpriteBg", &LetterItem::objSpriteBg);
    schema.Field("objSpriteSel", &LetterItem::objSpriteSel);
    schema.Field("textTitle", &LetterItem::textTitle);
}

// The glow starts fully transparent, whatever alpha the template gives it.
void LetterItem::OnCreate() {
    if (!objSpriteSel) return;
    if (auto* glow = objSpriteSel->Get<Graphic>()) glow->color = glow->color.WithAlpha(0);
}

void LetterItem::UpdateItem(const std::string& letter) const {
    if (textTitle) textTitle->text = letter;
}

// Without a text component the tile adds nothing to the word.
std::string LetterItem::text() const { return textTitle ? textTitle->text : std::string(); }

void LetterItem::OnItemDidSelect() {
    FadeGlow(1);
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile("AppCommon/Audio/Game/LetterItemSel");
}

void LetterItem::OnItemDidUnSelect() { FadeGlow(0); }

void LetterItem::FadeGlow(float alpha) {
    if (!objSpriteSel) return;
    // A fade still running would fight the new one over the same alpha, as when a letter is
    // released and picked again within `kGlowSeconds`.
    if (Component* running = glowTween_.get()) running->Destroy();
    glowTween_ = Tween::Fade(alpha, kGlowSeconds).Play(*objSpriteSel);
}

}  // namespace zilun
