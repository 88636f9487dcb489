#pragma once

#include <functional>
#include <string>

namespace zilun {

/// The system's message box, for the error that ends a program with a window. A player who starts
/// the game from the desktop never sees standard error, so the reason it closed is shown here too.
class ErrorBox {
public:
    using Listener = std::function<void(const std::string& title, const std::string& message)>;

    /// Shows the box and waits until it is dismissed. Without a display nothing is shown.
    static void Show(const std::string& title, const std::string& message);
    /// Sends boxes to `listener` in place of the screen, until an empty one is set.
    static void Redirect(Listener listener);
};

}  // namespace zilun
