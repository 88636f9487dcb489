#pragma once

#include <string>
#include <utility>

namespace zilun {

/// An address that came from outside the game: a downloaded list of apps, a store's answer. Such
/// an address may open only as an http or https page, never start the mail or message program, so
/// it is kept in this type: Application::OpenWebPage is the one door that takes it, and it turns
/// into no text that Application::OpenUrl would take.
class WebLink {
public:
    WebLink() = default;
    explicit WebLink(std::string url) : url_(std::move(url)) {}

    /// The address as it came, for a log line or a test of blankness; never to be opened.
    const std::string& text() const { return url_; }
    bool empty() const { return url_.empty(); }

    bool operator==(const WebLink&) const = default;

private:
    std::string url_;
};

}  // namespace zilun
