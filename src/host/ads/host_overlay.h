#pragma once

#include <functional>
#include <string>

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

/// Shows a message for a moment, in the system's language. A message already on screen is not
/// shown twice.
void Notice(const char* chinese, const char* english);

/// The text of the descendant `name`, or null.
Text* TextOf(Object& root, std::string_view name);

/// Runs `closed` when the player taps the close button of a test advert.
class HostAdvertView : public Component {
public:
    void OnClickClose() const;

    std::function<void()> closed;
};

}  // namespace host_overlay

}  // namespace zilun
