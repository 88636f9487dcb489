#include "engine/system/error_box.h"

#include <csignal>
#include <cstring>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace zilun {
namespace {

// The box is shown after the engine has ended and torn its singletons down, so the redirection
// lives outside them, as the log's does.
ErrorBox::Listener& Redirection() {
    static ErrorBox::Listener listener;
    return listener;
}

/// The thread that shows the box, whose child processes are the box's.
volatile pid_t showingThread = 0;

/// Ends the processes that the showing thread has started, as a signal handler may: with no
/// allocation and nothing but calls that are safe there.
void EndChildren(int signal) {
    char path[64] = "/proc/self/task/";
    std::size_t at = std::strlen(path);
    char digits[16];
    std::size_t count = 0;
    for (pid_t tid = showingThread; tid > 0 && count < sizeof digits; tid /= 10) {
        digits[count++] = static_cast<char>('0' + tid % 10);
    }
    while (count > 0) path[at++] = digits[--count];
    std::memcpy(path + at, "/children", sizeof "/children");
    const int file = open(path, O_RDONLY);
    if (file < 0) return;
    char text[256];
    const ssize_t length = read(file, text, sizeof text);
    close(file);
    pid_t child = 0;
    for (ssize_t i = 0; i < length; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            child = child * 10 + (text[i] - '0');
        } else {
            if (child > 0) kill(child, signal);
            child = 0;
        }
    }
    if (child > 0) kill(child, signal);
}

/// What a request to end the program does while the box is up. The box's window belongs to a
/// process that SDL forks and waits for, and SDL's own handler only queues a quit event that
/// nothing reads any more; so the signal would be swallowed, and the program wait for OK.
extern "C" void EndWhileBoxIsUp(int signal) {
    EndChildren(signal);
    _exit(128 + signal);
}

void EndOnSignalsWhileBoxIsUp() {
    showingThread = static_cast<pid_t>(syscall(SYS_gettid));
    struct sigaction action {};
    action.sa_handler = EndWhileBoxIsUp;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

void ErrorBox::Show(const std::string& title, const std::string& message) {
    if (const ErrorBox::Listener& listener = Redirection()) {
        listener(title, message);
        return;
    }
    EndOnSignalsWhileBoxIsUp();
    // SDL shows a box of its own without being started and without a window, so this works
    // whether the window opened or not; it fails only where there is no display.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) !=
        0) {
        LOG_DEBUG("no message box: {}", SDL_GetError());
    }
}

void ErrorBox::Redirect(Listener listener) { Redirection() = std::move(listener); }

}  // namespace zilun
