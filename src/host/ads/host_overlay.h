#pragma once

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace zilun {

class Text;

/// What the host draws over the game: its adverts and notices. The layer is a canvas of its own
/// above the game's, measured in screen pixels.
namespace host_overlay {

/// A new object of the template at `path` on a layer of its own; null when the template is
/// missing. The layer goes with the object.
Object* Show(const std::string& path, const char* layerName, int order);
/// Ends what Show made.
void Close(Object* shown);
/// Draws the layer smaller on a screen narrower or lower than `needed` pixels (0 for no need), as
/// a window on a small desktop plays, rather than cut at its edges.
void FitToScreen(Object& layer, Vec2 needed);

/// Whether the app shows itself in Chinese; the host's own texts follow it.
bool SpeaksChinese();

/// Shows a message for a moment, in the app's language. A message already on screen is not
/// shown twice.
void Notice(const char* chinese, const char* english);

/// The text of the descendant `name`, or null.
Text* TextOf(Object& root, std::string_view name);

/// A test advert over the game. It runs `closed` when the player taps its close button, and it
/// takes the back key from the game for as long as it is shown, as an advert's own window does on
/// a phone: while `backCloses` the key closes it as the button does, otherwise it does nothing.
class HostAdvertView : public Component, public BackKeyTaker {
public:
    void OnClickClose() const;
    void OnBackKey() override;

    std::function<void()> closed;
    bool backCloses = true;

protected:
    void OnCreate() override;
};

/// Gives its object's text in the app's language: `zh` in Chinese, `en` in any other.
class HostText : public Component {
public:
    std::string zh;
    std::string en;

protected:
    void OnCreate() override;
};

}  // namespace host_overlay

}  // namespace zilun
