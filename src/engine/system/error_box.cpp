#include "engine/system/error_box.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"

namespace zilun {
namespace {

// The box is shown after the engine has ended and torn its singletons down, so the redirection
// lives outside them, as the log's does.
ErrorBox::Listener& Redirection() {
    static ErrorBox::Listener listener;
    return listener;
}

}  // namespace

void ErrorBox::Show(const std::string& title, const std::string& message) {
    if (const ErrorBox::Listener& listener = Redirection()) {
        listener(title, message);
        return;
    }
    // SDL shows a box of its own without being started and without a window, so this works
    // whether the window opened or not; it fails only where there is no display.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) !=
        0) {
        LOG_DEBUG("no message box: {}", SDL_GetError());
    }
}

void ErrorBox::Redirect(Listener listener) { Redirection() = std::move(listener); }

}  // namespace zilun
