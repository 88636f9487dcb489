#pragma once

#include <string>

#include "framework/ui/view/ui_view.h"

namespace zilun {

class WorldText;

/// One round letter tile of the wheel, in the world: a disc, a glow that shows while the letter is
/// part of the path, and the character.
class LetterItem : public UIView {
public:
    static constexpr float kGlowSeconds = 1.0f;

    void LayOut() override {}
    /// Sets the character (the wheel usually writes `textTitle` directly).
    void UpdateItem(const std::string& letter) const;
    /// Brings up the glow and plays the pick sound.
    void OnItemDidSelect();
    /// Lets the glow fade, silently.
    void OnItemDidUnSelect();
    std::string text() const;

    Handle<Object> objSpriteBg;
    Handle<Object> objSpriteSel;
    Handle<WorldText> textTitle;
    int index = 0;  ///< Position in the level's letter pool.

protected:
    void OnCreate() override;

private:
    void FadeGlow(float alpha);

    Handle<Component> glowTween_;
};

}  // namespace zilun
