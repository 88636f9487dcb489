/*
 * Serves the game's share calls with what a desktop has: a mail link for "email", the clipboard
 * for any other target. The three share calls all end in ShareText, which tells the outcome to the
 * scene object named through SetObjectInfo. The two init calls are only logged.
 */
#include "host/share/share_host.h"

#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/net/web_client.h"
#include "engine/system/application.h"
#include "host/ads/host_overlay.h"

namespace zilun {

namespace {

struct ShareHostRecord : Singleton<ShareHostRecord> {
    std::string receiver;  ///< The scene object that hears of the results.
};

// Sends a result to the receiver, with the share target as the message's text. Until SetObjectInfo
// has named a receiver, results are dropped silently.
void Report(const char* method, const std::string& source) {
    const std::string& receiver = ShareHostRecord::main().receiver;
    if (!receiver.empty()) PostJavaMessage(receiver, method, source);
}

// Joins the parts that are not empty, one to a line, with no newline at either end: "", "a.png"
// and "u" give "a.png", a newline and "u".
std::string Lines(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += "\n";
        text += part;
    }
    return text;
}

void ShareText(const std::string& source, const std::string& title, const std::string& body,
               const std::string& url) {
    Application& app = Application::main();
    if (source == "email") {
        // Each field is escaped by itself, so that an "&" or a line break in the text cannot end
        // the subject or body early.
        const std::string mail = "mailto:?subject=" + WebClient::Escape(title) +
                                 "&body=" + WebClient::Escape(Lines({body, url}));
        // Finished means here that the mail link was opened; whether a mail is then sent is not
        // known.
        Report(app.OpenUrl(mail) ? "ShareDidFinish" : "ShareDidFail", source);
        return;
    }
    app.CopyToClipboard(Lines({title, body, url}));
    app.NoteOpened("share " + source + " " + url);
    host_overlay::Notice("已复制到剪贴板，可粘贴分享", "Copied to the clipboard, ready to paste");
    Report("ShareDidFinish", source);
}

}  // namespace

void RegisterShareHost(JavaRegistry& registry) {
    // Forgets the receiver of an earlier registration, so no result goes to a scene object that
    // may be gone.
    ShareHostRecord::main() = {};
    registry.Define("com.keltra.common.Share")
        .Static("ShareInit",
                [](const std::string& source, const std::string&, const std::string&) {
                    LOG_DEBUG("host: share service {}", source);
                })
        .Static("SetObjectInfo",
                [](const std::string& objName) { ShareHostRecord::main().receiver = objName; })
        .Static("InitPlatform",
                [](const std::string& source, const std::string&, const std::string&) {
                    LOG_DEBUG("host: share target {}", source);
                })
        .Static("ShareWeb",
                [](const std::string& source, const std::string& title, const std::string& detail,
                   const std::string& url) { ShareText(source, title, detail, url); })
        .Static("ShareImage", [](const std::string& source, const std::string& pic,
                                 const std::string& url) { ShareText(source, "", pic, url); })
        .Static("ShareImageText",
                [](const std::string& source, const std::string& title, const std::string& pic,
                   const std::string& url) { ShareText(source, title, pic, url); });
}

}  // namespace zilun
