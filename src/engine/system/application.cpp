#include "engine/system/application.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

extern char** environ;

namespace zilun {

namespace {

bool HasNoSpaceOrControl(const std::string& url) {
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    }
    return true;
}

/// An http or https address with a host.
bool IsWebPage(const std::string& url) {
    if (!HasNoSpaceOrControl(url)) return false;
    const std::string lower = ToLower(url);
    for (const std::string_view web : {"http://", "https://"}) {
        if (lower.starts_with(web)) {
            const std::string_view rest = std::string_view(url).substr(web.size());
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' &&
                   rest.front() != '#';
        }
    }
    return false;
}

/// Web, mail and text-message links, with nothing in them that another program could take for
/// more than one argument or an option.
bool IsOpenable(const std::string& url) {
    if (IsWebPage(url)) return true;
    if (!HasNoSpaceOrControl(url)) return false;
    const std::string lower = ToLower(url);
    for (const std::string_view scheme : {"mailto:", "sms:"}) {
        if (lower.starts_with(scheme)) return url.size() > scheme.size();
    }
    return false;
}

/// Hands the link to the desktop's opener as a single argument, with no shell in between.
bool LaunchOpener(const std::string& url) {
    const char* program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {const_cast<char*>(program), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        LOG_WARNING("cannot open {}: {}", url, std::strerror(failed));
        return false;
    }
    // Reaped aside, as some openers stay until the browser closes.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool Application::CanOpenUrl(const std::string& url) { return IsOpenable(url); }

bool Application::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        LOG_WARNING("not opening \"{}\": only web, mail and text-message links are opened", url);
        return false;
    }
    NoteOpened(url);
    if (options_.headless) return true;
    return LaunchOpener(url);
}

bool Application::OpenWebPage(const WebLink& link) {
    const std::string& url = link.text();
    if (!IsWebPage(url)) {
        LOG_WARNING("not opening \"{}\": only web pages are opened from here", url);
        return false;
    }
    return OpenUrl(url);
}

void Application::CopyToClipboard(const std::string& text) {
    clipboard_ = text;
    if (options_.headless || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        LOG_WARNING("cannot copy to the clipboard: {}", SDL_GetError());
    }
}

void Application::Fail(std::string message) {
    if (!failure_) failure_ = std::move(message);
    quitRequested_ = true;
}

}  // namespace zilun
