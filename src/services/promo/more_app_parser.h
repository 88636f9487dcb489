#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "framework/records/item_info.h"
#include "services/http/http_request.h"

namespace zilun {

class MoreAppParser;
using OnMoreAppParserFinishedDelegate =
    std::function<void(MoreAppParser& parser, const std::vector<ItemInfoPtr>& listApp)>;

/// Loads a list of the maker's other apps and keeps those worth showing: each with an id in the
/// build's store and a link, and never this app or its tablet edition.
class MoreAppParser : public Tracked {
public:
    void startParserAppList(const std::string& url);
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    /// Reads `data`, then tells `callback`.
    void parserAppList(const Bytes& data);
    /// Appends the kept entries of a list to `list`, in file order. A missing required key
    /// throws, naming it.
    static void parserJson(ByteSpan data, std::vector<ItemInfoPtr>& list);
    /// The house banner's reading: icons too, and an entry needs no store id.
    static void parserJsonAdBanner(ByteSpan data, std::vector<ItemInfoPtr>& list);
    std::string GetAppIdCur() const;

    std::vector<ItemInfoPtr> listApp;
    OnMoreAppParserFinishedDelegate callback;

private:
    std::unique_ptr<HttpRequest> request_;
};

}  // namespace zilun
