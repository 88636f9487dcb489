/*
 * Fetches a page for the game and posts its text, or the reason it failed, to a scene object.
 * SetObjectInfo names that object and its two methods, and Load uses whatever names are set when
 * the answer arrives, not when it was asked for.
 */
#include "host/webview/html_web_view_host.h"

#include "engine/base/singleton.h"
#include "engine/net/web_client.h"

namespace zilun {

namespace {

struct WebViewHost : Tracked, Singleton<WebViewHost> {
    std::string receiver;
    std::string methodFinish;
    std::string methodFail;

    void Load(const std::string& url) {
        WebClient::main().Get(url, *this, [this](const WebResponse& response) {
            if (receiver.empty()) return;
            if (response.ok()) {
                PostJavaMessage(receiver, methodFinish, std::string(AsText(response.body)));
            } else {
                // An answer without an error text is described by its status, so a plain 404 is
                // reported as "status 404".
                const std::string why = response.error.empty()
                                            ? "status " + std::to_string(response.status)
                                            : response.error;
                PostJavaMessage(receiver, methodFail, why);
            }
        });
    }
};

}  // namespace

void RegisterHtmlWebViewHost(JavaRegistry& registry) {
    WebViewHost& host = WebViewHost::main();
    // Clearing the receiver is enough: with it empty, Load's answer is dropped before either
    // method name is used.
    host.receiver.clear();
    registry.Define("com.keltra.common.HtmlWebView")
        .Static("SetObjectInfo",
                [](const std::string& name, const std::string& finish, const std::string& fail) {
                    WebViewHost& view = WebViewHost::main();
                    view.receiver = name;
                    view.methodFinish = finish;
                    view.methodFail = fail;
                })
        .Static("Load", [](const std::string& url) { WebViewHost::main().Load(url); });
}

}  // namespace zilun
