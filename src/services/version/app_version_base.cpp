/*
 * Finds out which version a store offers, compares it with the installed one, and decides whether
 * there is an update and whether the app check gate is marked finished. A store checker sets its
 * links and requests a page or JSON file; the answer passes through OnHttpRequestFinished and
 * ParseData to ParseFinished, which draws the conclusions and reports the end. What a parser can't
 * find stays unset, so a changed page still leads to an end. Init has to run before each start,
 * because finished_ lets one result through.
 */
#include "services/version/app_version_base.h"

#include <array>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/system/application.h"
#include "framework/app/config/config.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"
#include "services/http/ip_info.h"
#include "services/http/service_settings.h"
#include "services/version/app_version.h"
#include "services/version/version_order.h"

namespace zilun {

// Searches for the first occurrence: "a<li>b" with marker "<li>" gives "b". The result is a view
// into the text, so it has to be copied before the text goes away.
std::optional<std::string_view> TextAfter(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(at + marker.size());
}

// Keeps the marker at the front of the result, which lets a parser jump to a heading and search on
// from there.
std::optional<std::string_view> TextFrom(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(at);
}

std::optional<std::string_view> TextBefore(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(0, at);
}

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

std::string Url(const char* host, const std::string& path) {
    return ServiceSettings::main().Url(host, path);
}

// Compares the exact text, so "1.0" doesn't match "1.0.0" and both spellings have to be listed
// where both occur.
bool IsOneOf(const std::string& version, std::initializer_list<const char*> versions) {
    for (const char* v : versions) {
        if (version == v) return true;
    }
    return false;
}

}  // namespace

std::string CutNote(std::string_view note) {
    const std::string_view trimmed = Trim(note);
    // Length and cut use the UTF-8 helpers and not byte counts, since notes may be Chinese and a
    // cut by bytes could split a character. The second Trim removes a space left at the cut,
    // before the ellipsis is added.
    if (utf8::Length(trimmed) <= AppVersionBase::kLongestNote) return std::string(trimmed);
    return std::string(Trim(utf8::Substring(trimmed, 0, AppVersionBase::kLongestNote))) + "…";
}

// The base.

void AppVersionBase::Init() {
    // The Huawei checker is a shared instance, so without this reset a second check would start
    // with the old version and with finished_ still true, and would never report.
    appNeedUpdate = false;
    isFirstCreat = false;
    appCheckForAppstore = false;
    strVersionStore.clear();
    finished_ = false;
}

void AppVersionBase::StartParseVersion() {
    isNetWorkOk = true;
    // There is no store to ask, so the end is reported inside this call; callbackFinished has to
    // be set beforehand.
    if (callbackFinished) callbackFinished(*this);
}

void AppVersionBase::Request(const std::string& url, std::size_t largestAnswer) {
    httpRequest_ =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    // Both limits have to be set before Get sends the request.
    httpRequest_->timeoutSeconds = kRequestTimeout;
    httpRequest_->largestAnswer = largestAnswer;
    httpRequest_->Get(url);
}

void AppVersionBase::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess,
                                           const Bytes* data) {
    LOG_DEBUG("Appversion OnHttpRequestFinished:isSuccess={}", isSuccess);
    if (!isSuccess || !data) {
        // The store version stays blank, so ParseFinished finds no update. A build marked
        // isFirstCreat then doesn't get its gate marked finished by this check.
        isNetWorkOk = false;
        ParseFinished();
        return;
    }
    isNetWorkOk = true;
    try {
        ParseData(*data);
    } catch (const std::exception& error) {
        // An unreadable page is a page without a version: the start-up still gets its answer.
        LOG_WARNING("Appversion: unreadable answer: {}", error.what());
        // Does nothing if the exception came after ParseData had already reached ParseFinished,
        // because finished_ is set by then.
        ParseFinished();
    }
}

void AppVersionBase::ParseFinished() {
    if (finished_) return;
    finished_ = true;
    if (strUpdateNote) strUpdateNote = CutNote(*strUpdateNote);
    LOG_DEBUG("Appversion ParseFinished strVersionStore={}", strVersionStore);
    const std::string installed = Common::GetAppVersion();
    if (Common::BlankString(strVersionStore)) {
        // Without a store version no update is claimed, and only a build listed as a first version
        // is held back.
        if (isFirstCreat) appCheckForAppstore = true;
    } else {
        const int order = CompareVersions(installed, strVersionStore);
        LOG_DEBUG("Appversion stroe:version:{} ret={}", strVersionStore, order);
        // Installed 1.0.1 against 1.0.2 in the store gives an order below zero, an update.
        // Installed 1.0.3 gives one above zero: the build is ahead of the store, so it counts as
        // still being checked. Equal versions set neither flag.
        appNeedUpdate = order < 0;
        if (order > 0) appCheckForAppstore = true;
    }
    if (Common::isAndroid() && Config::main().channel() == "xiaomi") {
        // Copied before the next line may clear the flag, so AppVersion keeps the real outcome.
        // With a NO_AD_DAY of 3, the flag is cleared from day 4 of use on.
        AppVersion::main().appCheckForXiaomi = appCheckForAppstore;
        if (Common::GetDayIndexOfUse() > Config::main().NO_AD_DAY()) appCheckForAppstore = false;
    }
    LOG_DEBUG("Appversion:appCheckForAppstore={} isNetWorkOk={}", Flag(appCheckForAppstore),
              Flag(isNetWorkOk));
    // Only ever sets the gate to true; a build that is held back leaves the gate's state as it
    // was.
    if (!appCheckForAppstore) AppCheckGate::SetAppCheckFinished(true);
    if (callbackFinished) {
        LOG_DEBUG("Appversion ParseFinished callbackFinished");
        callbackFinished(*this);
    }
}

// Xiaomi.

void AppVersionXiaomi::StartParseVersion() {
    strUrlComment = WebLink(Url("xiaomi", "/details?id=" + Common::GetAppPackage()));
    strUrlAppstore = strUrlComment;
    Request(strUrlComment.text());
}

void AppVersionXiaomi::ParseData(const Bytes& data) {
    const std::string_view page = AsText(data);
    LOG_DEBUG("ParseDataXiaomi start");
    // Goes to the heading first and then to the tag after it, because the tag alone could match an
    // earlier part of the page. If one of the markers is missing, the note stays unset.
    if (const auto from = TextFrom(page, "新版特性")) {
        if (const auto after = TextAfter(*from, "\"pslide\">")) {
            if (const auto note = TextBefore(*after, "</p>")) {
                LOG_DEBUG("ParseDataXiaomi 1");
                strUpdateNote = std::string(*note);
            }
        }
    }
    const std::size_t at = page.find("版本");
    LOG_DEBUG("ParseDataXiaomi get version idx={}", at == std::string_view::npos ? -1 : int(at));
    // The same narrowing for the version: a heading followed by <li>2.1.0</li> gives 2.1.0.
    if (const auto from = TextFrom(page, "版本")) {
        LOG_DEBUG("ParseDataXiaomi 2");
        if (const auto after = TextAfter(*from, "<li>")) {
            if (const auto version = TextBefore(*after, "</li>")) {
                LOG_DEBUG("ParseDataXiaomi 3");
                strVersionStore = std::string(*version);
            }
        }
    }
    ParseFinished();
    LOG_DEBUG("ParseDataXiaomi end");
}

// TapTap.

void AppVersionTaptap::StartParseVersion() {
    const std::string page = Url("taptap", "/app/" + Config::main().appId());
    strUrlAppstore = WebLink(page);
    // Without the test, a blank host would leave "/review" alone, which would pass for a usable
    // address in the blank checks.
    strUrlComment = WebLink(page.empty() ? "" : page + "/review");
    Request(page);
}

void AppVersionTaptap::ParseData(const Bytes& data) {
    const std::string_view page = AsText(data);
    if (const auto after = TextAfter(page, "id=\"app-log\">")) {
        if (const auto note = TextBefore(*after, "</div>")) strUpdateNote = std::string(*note);
    }
    if (const auto from = TextFrom(page, "softwareVersion")) {
        if (const auto after = TextAfter(*from, "info-item-content\">")) {
            if (const auto version = TextBefore(*after, "</span>")) {
                strVersionStore = std::string(*version);
            }
        }
    }
    ParseFinished();
}

// Huawei.

std::string AppVersionHuawei::URL_HEAD() { return Url("cloud", "/AppVersion"); }

void AppVersionHuawei::StartParseVersion() {
    strUrlComment = WebLink(Url("huawei", "/#/app/C" + Config::main().GetAppIdOfStore("huawei")));
    strUrlAppstore = strUrlComment;
    LOG_DEBUG("version huawei url={}", strUrlComment.text());
    const std::string head = URL_HEAD();
    // A blank cloud host has to give an empty address and not a path without a host.
    const std::string file = head.empty() ? ""
                                          : head + "/" + Application::main().options().productName +
                                                "/" + Common::appType() + "/appversion.json";
    LOG_DEBUG("version huawei url2={}", file);
    // A build with one of these versions may run before the version file names it; the flag makes
    // ParseFinished hold it back when no version is found.
    isFirstCreat = IsOneOf(Common::GetAppVersion(), {"1.0.0", "1.0.1", "1.0.2"});
    Request(file, AnswerCap::kVersionFile);
}

void AppVersionHuawei::ParseData(const Bytes& data) { DoParseJson(std::string(AsText(data))); }

void AppVersionHuawei::DoParseJson(const std::string& data) {
    // Errors are caught here so that ParseFinished still runs with what was read so far: a note
    // read before a bad version entry is kept.
    try {
        const Json root = Json::Parse(data, "appversion.json");
        const std::string key = Common::appKeyName();
        // The file is keyed by app; if this app has no entry, the store version stays blank.
        if (root.isObject() && root.Has(key)) {
            const Json app = root[key];
            if (const auto note = app.Find("update_note")) {
                strUpdateNote = note->GetString("cn", "update note");
            }
            const char* versionKey = Device::isLandscape() ? "version_hd" : "version";
            if (const auto version = app.Find(versionKey)) {
                // The installed version stands in for a missing "android" entry. It compares as
                // equal, so there is neither an update nor a hold.
                strVersionStore = version->GetString("android", Common::GetAppVersion());
            }
        }
    } catch (const Error& error) {
        LOG_WARNING("version huawei: unreadable version file: {}", error.what());
    }
    LOG_DEBUG("version huawei strVersionStore={}", strVersionStore);
    ParseFinished();
}

// Google Play.

std::optional<std::string> AppVersionGP::VersionOfPage(std::string_view page) {
    // Each search starts where the last one ended, and a missing marker gives no version. From
    // data:function(){return ["8M","1.2.3","5.0"] the first comma followed by a quote comes after
    // "8M", and the text up to the next quote is 1.2.3.
    const auto from = TextFrom(page, "AF_initDataCallback({key: 'ds:7'");
    if (!from) return std::nullopt;
    const auto data = TextAfter(*from, "data:function()");
    if (!data) return std::nullopt;
    const auto quoted = TextAfter(*data, ",\"");
    if (!quoted) return std::nullopt;
    const auto version = TextBefore(*quoted, "\"");
    if (!version) return std::nullopt;
    return std::string(*version);
}

void AppVersionGP::StartParseVersion() {
    strUrlComment = WebLink(Url("gp", "/store/apps/details?id=" + Common::GetAppPackage()));
    strUrlAppstore = strUrlComment;
    Request(strUrlComment.text());
}

void AppVersionGP::ParseData(const Bytes& data) {
    if (auto version = VersionOfPage(AsText(data))) strVersionStore = std::move(*version);
    ParseFinished();
}

// App Store.

void AppVersionAppstore::StartParseVersion() {
    const std::string appId = Config::main().appId();
    // Gives a review address even if the lookup fails; a readable answer replaces it according to
    // the country.
    strUrlComment = WebLink(Url("appstore", "/cn/app/id" + appId));
    isFirstCreat = IsOneOf(Common::GetAppVersion(), {"1.0.0", "1.0"});
    Request(Url("appstore", "/lookup?id=" + appId), AnswerCap::kVersionFile);
}

void AppVersionAppstore::ParseData(const Bytes& data) {
    try {
        const Json root = Json::Parse(AsText(data), "App Store lookup");
        const std::vector<Json> results = root["results"].Elements();
        if (results.empty()) {
            LOG_DEBUG("Appversion ParseAppstore 00");
            // The lookup knows no such app, which for a first version means it is held back.
            if (isFirstCreat) appCheckForAppstore = true;
        } else {
            const Json& app = results.front();
            strUrlAppstore = WebLink(app["trackViewUrl"].AsString());
            strUrlComment = IPInfo::isInChina()
                                ? WebLink(Url("appstore", "/cn/app/id" + Config::main().appId()))
                                : strUrlAppstore;
            // The notes are optional and tested for, while the version is required: without it the
            // read throws, and the store version stays blank.
            if (app.Has("releaseNotes")) strUpdateNote = app["releaseNotes"].AsString();
            strVersionStore = app["version"].AsString();
        }
    } catch (const Error& error) {
        LOG_WARNING("Appversion: unreadable App Store answer: {}", error.what());
    }
    ParseFinished();
}

// Windows Store.

void AppVersionWin::StartParseVersion() {
    AppCheckGate::SetAppCheckFinished(true);
    strUrlComment =
        WebLink(Url("microsoft", "/store/apps/" + Config::main().GetAppIdOfStore("microsoft")));
    strUrlAppstore = strUrlComment;
    // No request is sent: the version is blank and Init has cleared isFirstCreat, so this reports
    // no update and ends inside the call.
    ParseFinished();
}

void AppVersionWin::ParseData(const Bytes& data) {
    if (auto version = AppVersionGP::VersionOfPage(AsText(data))) {
        strVersionStore = std::move(*version);
    }
    ParseFinished();
}

}  // namespace zilun
