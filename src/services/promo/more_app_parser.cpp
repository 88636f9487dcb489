#include "services/promo/more_app_parser.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework/app/config/config.h"
#include "framework/app/settings/common.h"

namespace zilun {

namespace {

const char* PlatformKey() { return Common::isAndroid() ? "android" : "ios"; }

/// Whether an entry is this app, or its tablet edition. Every name holds an empty text, so an
/// entry without a title or a package is never listed either.
bool IsThisApp(const ItemInfo& item) {
    return Contains(Common::GetAppName(), item.title) ||
           Contains(Common::GetAppPackage() + ".pad", item.id);
}

enum class Reader { MoreApps, HouseBanner };

void Read(ByteSpan data, std::vector<ItemInfoPtr>& list, Reader reader) {
    const Json root = Json::Parse(AsText(data), "app list");
    const std::string store = reader == Reader::HouseBanner
                                  ? (Common::isAndroid() ? "taptap" : "appstore")
                                  : (Common::isAndroid() ? Config::main().channel() : "appstore");
    for (const Json& entry : root["app"].Elements()) {
        auto item = std::make_shared<ItemInfo>();
        item->pic = entry["pic"].AsString();
        if (reader == Reader::HouseBanner) item->icon = entry["icon"].AsString();
        if (entry.Has("detail")) item->description = entry["detail"].AsString();
        item->title = entry["title"].AsString();
        if (reader == Reader::MoreApps) item->artist = item->title;
        item->id = entry["PACKAGE"][PlatformKey()].AsString();
        const Json ids = entry["APPID"];
        item->appid = ids.GetString(store);
        item->url = WebLink(entry["URL"][PlatformKey()].AsString());
        if (reader == Reader::MoreApps && Common::BlankString(item->appid)) continue;
        if (Common::BlankString(item->url.text()) || IsThisApp(*item)) continue;
        list.push_back(std::move(item));
    }
}

}  // namespace

void MoreAppParser::startParserAppList(const std::string& url) {
    listApp.clear();
    request_ =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    request_->largestAnswer = AnswerCap::kAppList;
    request_->Get(url);
}

void MoreAppParser::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess, const Bytes* data) {
    if (!isSuccess || !data) return;
    try {
        parserAppList(*data);
    } catch (const Error& error) {
        LOG_ERROR("MoreAppParser: {}", error.what());
    }
}

void MoreAppParser::parserAppList(const Bytes& data) {
    parserJson(data, listApp);
    if (callback) callback(*this, listApp);
}

void MoreAppParser::parserJson(ByteSpan data, std::vector<ItemInfoPtr>& list) {
    Read(data, list, Reader::MoreApps);
}

void MoreAppParser::parserJsonAdBanner(ByteSpan data, std::vector<ItemInfoPtr>& list) {
    Read(data, list, Reader::HouseBanner);
}

std::string MoreAppParser::GetAppIdCur() const { return Config::main().appId(); }

}  // namespace zilun
