/*
 * Shows promoted apps in two places: a strip of three icons on the home screen and a pop-up table
 * of large pictures. Both take the address of their list from app_lists::Url, fetch and parse the
 * list, then request one picture for each app shown. A click in either ends in app_lists::OpenApp,
 * which in children's builds puts the parent gate before the store page. Answers arrive by
 * callback, so each picture is matched to its place on arrival, by button index in the strip and
 * by address in a table cell.
 */
#include "screens/appcenter/app_center.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/config/config.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/device/device.h"
#include "framework/app/files/file_util.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/loading/ui_view_loading.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/rules/list_rules.h"
#include "screens/common/screen_kit.h"
#include "screens/gate/parent_gate_view_controller.h"
#include "screens/router/screen_services.h"
#include "services/http/service_settings.h"

namespace zilun {

ZILUN_COMPONENT(UIHomeAppCenter, UIView) {
    static const char* const kFields[3] = {"btnAppIcon0", "btnAppIcon1", "btnAppIcon2"};
    for (int k = 0; k < 3; ++k) {
        // `k` is captured by value because the reader runs after the loop has ended. The three
        // separate fields of the prefab land in one array this way.
        schema.Custom(kFields[k], [k](UIHomeAppCenter& self, const FieldValue& value) {
            value.Read(self.btnAppIcon[k]);
        });
    }
    schema.Handler("OnClickBtnAppIcon0", &UIHomeAppCenter::OnClickBtnAppIcon0);
    schema.Handler("OnClickBtnAppIcon1", &UIHomeAppCenter::OnClickBtnAppIcon1);
    schema.Handler("OnClickBtnAppIcon2", &UIHomeAppCenter::OnClickBtnAppIcon2);
}

ZILUN_COMPONENT(UIMoreAppCellItem, UICellItemBase) {
    schema.Field("imageItem", &UIMoreAppCellItem::imageItem);
    schema.Field("textTitle", &UIMoreAppCellItem::textTitle);
    schema.Field("textDetail", &UIMoreAppCellItem::textDetail);
    schema.Field("viewLoading", &UIMoreAppCellItem::viewLoading);
}

ZILUN_COMPONENT(UIMoreAppController, UITableViewControllerBase) {
    schema.Field("imageBg", &UIMoreAppController::imageBg);
    schema.Field("textTitle", &UIMoreAppController::textTitle);
    schema.Handler("OnClickBtnBack", &UIMoreAppController::OnClickBtnBack);
}

namespace app_lists {

// Looks up the list's path in the packed app_lists file and has the settings sign it. In a
// children's build "home" is looked up as "home_kids". The result is empty when the file or the
// entry is absent.
std::string Url(const std::string& list) {
    const std::string key = list + (Config::main().APP_FOR_KIDS() ? "_kids" : "");
    const std::optional<Bytes> data =
        FileUtil::ReadDataFromResources(std::string(Common::rootDirAppCenter) + "/app_lists");
    if (!data) return {};
    const Json lists = Json::Parse(AsText(*data), "ConfigData/app_center/app_lists.json");
    const std::optional<Json> entry = lists.Find(key);
    if (!entry) return {};
    const ServiceSettings& settings = ServiceSettings::main();
    return settings.SignedListUrl(entry->GetString("path"), settings.AppList(key));
}

std::string StoreOfChannel(const std::string& channel) {
    if (channel == "huawei" || channel == "xiaomi" || channel == "taptap") return channel;
    return "appstore";
}

// Knows the same three channels as StoreOfChannel, and the two must stay in step, since GotoAppUrl
// passes both answers together. Any other channel gets no store-app package.
std::string MarketOfChannel(const std::string& channel) {
    if (channel == "huawei") return "com.huawei.appmarket";
    if (channel == "xiaomi") return "com.xiaomi.market";
    if (channel == "taptap") return "com.taptap.market";
    return "";
}

void GotoAppUrl(const std::vector<ItemInfoPtr>& list, int idx) {
    // Covers an index outside the list as well as an empty entry within it; both do nothing.
    if (idx < 0 || idx >= static_cast<int>(list.size()) || !list[static_cast<size_t>(idx)]) return;
    const ItemInfo& item = *list[static_cast<size_t>(idx)];
    const std::string channel = Config::main().channel();
    ScreenServices::main().GotoToAppstoreApp(StoreOfChannel(channel), item.id,
                                             MarketOfChannel(channel), item.url);
}

void OpenApp(const std::vector<ItemInfoPtr>& list, int idx) {
    if (!Config::main().APP_FOR_KIDS()) {
        GotoAppUrl(list, idx);
        return;
    }
    LOG_DEBUG("ShowParentGate idx={}", idx);
    // Kept on the controller before the gate is shown, because the callback reads the index back
    // from there.
    ParentGateViewController::main().index = idx;
    // The list may be rebuilt while the gate is open: the gate goes to the app it was shown for.
    ShowParentGate([list] {
        LOG_DEBUG("OnUIParentGateDidCloseAppCenter");
        GotoAppUrl(list, ParentGateViewController::main().index);
    });
}

}  // namespace app_lists

void UIHomeAppCenter::OnCreate() {
    UIView::OnCreate();
    for (const Handle<Button>& button : btnAppIcon) {
        if (Image* image = button ? button->object().Get<Image>() : nullptr) {
            // The icons stay invisible until their picture arrives, so a failed download leaves a
            // gap and not a blank square.
            image->color = Color::Clear();
        }
    }
    object().SetActive(false);
    StartParserAppList();
}

// Starts the strip over: hides it, drops the old list and requests, and fetches the list anew.
// While the app check is unfinished it stops at hiding, so it has to be called again later for the
// strip to appear.
void UIHomeAppCenter::StartParserAppList() {
    object().SetActive(false);
    if (!AppCheckGate::appCheckHasFinished()) return;
    object().SetActive(true);
    // The icon requests refer to apps by their index in listApp, so they are dropped together with
    // it.
    listHttpReqImage.clear();
    listApp.clear();
    httpReqJson =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    // The size limit has to be set before Get, which starts the request.
    httpReqJson->largestAnswer = AnswerCap::kAppList;
    httpReqJson->Get(app_lists::Url("home"));
}

void UIHomeAppCenter::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess,
                                            const Bytes* data) {
    if (isSuccess && data) {
        parserAppList(*data);
        return;
    }
    // Without a usable answer the packed copy of the list is taken, the one for children or the
    // general one. If that is absent too, the strip stays active with its icons invisible.
    const std::string file =
        std::string(Common::rootDirAppCenter) + "/" +
        (Config::main().APP_FOR_KIDS() ? "applist_home_kids" : "applist_home_Brisolet");
    if (const std::optional<Bytes> packed = FileUtil::ReadDataFromResources(file)) {
        parserAppList(*packed);
    }
}

void UIHomeAppCenter::parserAppList(const Bytes& data) {
    try {
        MoreAppParser::parserJson(data, listApp);
    } catch (const Error& error) {
        // A broken list leaves the strip empty, as no list does.
        LOG_ERROR("UIHomeAppCenter: {}", error.what());
        // The parser fills listApp directly, so an error midway could leave some apps in it;
        // clearing keeps clicks from opening them.
        listApp.clear();
        return;
    }
    // Five apps give three requests, two apps give two, and the third button then stays invisible.
    const int n = std::min(num_display, static_cast<int>(listApp.size()));
    for (int i = 0; i < n; ++i) {
        auto& req = listHttpReqImage.emplace_back(std::make_unique<HttpRequest>(
            [this](HttpRequest& r, bool isSuccess, const Bytes* bytes) {
                OnHttpRequestFinishedImage(r, isSuccess, bytes);
            }));
        startParserImage(*req, listApp[static_cast<size_t>(i)]->pic, i);
    }
}

void UIHomeAppCenter::startParserImage(HttpRequest& http, const std::string& url, int idx) {
    // The index travels with the request, since answers may come in any order and
    // OnHttpRequestFinishedImage finds its button by it.
    http.index = idx;
    http.largestAnswer = AnswerCap::kPicture;
    http.Get(url);
}

void UIHomeAppCenter::OnHttpRequestFinishedImage(HttpRequest& req, bool isSuccess,
                                                 const Bytes* data) {
    // The bound is the size of btnAppIcon, so a larger num_display could not write past the array.
    if (!isSuccess || !data || req.index < 0 || req.index >= 3) return;
    Button* button = btnAppIcon[req.index].get();
    Image* image = button ? button->object().Get<Image>() : nullptr;
    if (!image) return;
    const TexturePtr tex =
        TextureUtil::LoadDownloadedPicture(*data, button->transform().size(), req.strUrl);
    if (!tex) return;
    image->color = Color::White();
    image->sprite = TextureUtil::CreateSpriteFromTex(RoundRectTexture(*tex));
}

TexturePtr UIHomeAppCenter::RoundRectTexture(const Texture& tex) {
    return TextureUtil::RoundRectTexture(tex, kRadius);
}

void UIHomeAppCenter::DoClickBtnAppIcon(int idx) const { app_lists::OpenApp(listApp, idx); }

// Sizes the strip for its icons and puts it 16 units from the parent's right edge in landscape, or
// from its bottom edge in portrait.
void UIHomeAppCenter::LayOut() {
    // Laid out once before measuring, and again at the end so that the contents follow the new
    // size.
    UIView::LayOut();
    // The icons are the cells of the strip's grid.
    const Object* parent = object().parent();
    if (!parent || !btnAppIcon[0]) return;
    const Vec2 c = btnAppIcon[0]->transform().size();
    const Vec2 p = parent->transform().size();
    const float n = static_cast<float>(num_display);
    Transform& t = transform();
    if (Device::isLandscape()) {
        t.SetSize({c.x, (c.y + 16) * n});
        // With three icons of 128 by 128 in a parent 1000 wide, the strip is 128 by 432 and its x
        // is 500 - 64 - 16 = 420.
        t.anchoredPosition = {p.x / 2 - t.width() / 2 - 16, 0};
    } else {
        t.SetSize({(c.x + 16) * n, c.y});
        // With the same icons in a parent 1000 high, the strip is 432 by 128 and its y is 64 - 500
        // + 16 = -420.
        t.anchoredPosition = {0, t.height() / 2 - p.y / 2 + 16};
    }
    UIView::LayOut();
}

// Fills the cell from the app at its `index`, which must be set beforehand; an index outside the
// list leaves the cell as it was.
void UIMoreAppCellItem::UpdateItem(const ItemList& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = *list[static_cast<size_t>(index)];
    if (textTitle) textTitle->SetText(info.title);
    if (textDetail) textDetail->SetText(info.description);
    // The texts are filled but kept hidden, so the cell shows only the picture.
    SetActive(textTitle.get(), false);
    SetActive(textDetail.get(), false);
    strAppUrl = info.url;
    StartParsePic(info.pic);
}

void UIMoreAppCellItem::StartParsePic(const std::string& pic) {
    // Noted before the request starts, because OnHttpRequestFinished compares the answer's address
    // with it.
    strPic = pic;
    // Takes away the picture of the app this cell showed before, which would otherwise stay until
    // the new one arrives.
    if (imageItem) imageItem->texture = nullptr;
    // A reused cell starts a new request; the old one's answer must not land here.
    request =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    if (viewLoading) viewLoading->Show(true);
    request->largestAnswer = AnswerCap::kPicture;
    request->Get(pic);
    // A picture read from the cache needs no loading sign, so it is hidden at once; otherwise it
    // goes when the picture is in place.
    if (request && request->isReadFromCatch && viewLoading) viewLoading->Show(false);
}

void UIMoreAppCellItem::OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data) {
    LOG_DEBUG("MoreAppParser OnHttpRequestFinished:isSuccess={}", isSuccess);
    // An answer that comes after the pop-up has closed is ignored.
    if (!isSuccess || !data || !MoreViewController::main().isActive) return;
    // A request that carries no address cannot be compared and is let through.
    if (req.strUrl != strPic && !req.strUrl.empty()) return;
    TexturePtr tex = TextureUtil::LoadDownloadedPicture(*data, transform().size(), req.strUrl);
    if (!tex || !imageItem) return;
    TextureUtil::UpdateRawImageTexture(*imageItem, tex, true);
    const Vec2 cell = transform().size();
    // One factor serves both directions, so the picture keeps its proportions in the cell.
    const float s = Common::GetBestFitScale(static_cast<float>(tex->width()),
                                            static_cast<float>(tex->height()), cell.x, cell.y);
    imageItem->transform().scale = Vec2(s);
    if (viewLoading) viewLoading->Show(false);
}

void UIMoreAppController::OnCreate() {
    UITableViewControllerBase::OnCreate();
    listItem.clear();
    // Only starts the fetch; the rows normally come later, through OnMoreAppParserFinished.
    StartParse();
    cellItemPrefab = LoadPrefabOr("AppCommon/Prefab/MoreApp/UIMoreAppCellItem",
                                  "Common/Prefab/MoreApp/UIMoreAppCellItem");
    const Vec2 canvas = screen_kit::CanvasSize();
    // Two pictures to a row on a canvas wider than high, one on a square or upright canvas. It is
    // decided here once, not again when the canvas changes.
    oneCellNum = canvas.x > canvas.y ? 2 : 1;
    heightCell = kHeightCell;
    totalItem = static_cast<int>(listItem.size());
    // Rounds up so that a part-filled last row counts: 5 apps at 2 to a row give (5 + 2 - 1) / 2 =
    // 3 rows, and no apps give 0.
    numRows = (totalItem + oneCellNum - 1) / oneCellNum;
    if (tableView) {
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    }
    if (textTitle) {
        textTitle->SetText(Language::main().GetString("STR_APPCENTER"));
        textTitle->SetColor(AppRes::colorTitle);
    }
}

// Replaces the parser on each call. The callback is set before the parser starts, so that no
// answer can find it unset.
void UIMoreAppController::StartParse() {
    moreAppParser = std::make_unique<MoreAppParser>();
    moreAppParser->callback = [this](MoreAppParser& parser, const std::vector<ItemInfoPtr>& apps) {
        OnMoreAppParserFinished(parser, apps);
    };
    moreAppParser->startParserAppList(app_lists::Url("more"));
}

void UIMoreAppController::OnMoreAppParserFinished(MoreAppParser& /*parser*/,
                                                  const std::vector<ItemInfoPtr>& apps) {
    // The list and both counts are brought up to date before ReloadData, because the table takes
    // its rows from this object as its data source.
    listItem.assign(apps.begin(), apps.end());
    totalItem = static_cast<int>(listItem.size());
    numRows = (totalItem + oneCellNum - 1) / oneCellNum;
    if (tableView) tableView->ReloadData();
}

void UIMoreAppController::OnFirstFrame() {
    LayOut();
    if (tableView) tableView->ReloadData();
}

// Asks every frame whether the back key was meant for this pop-up's controller, and then closes
// just as the back button does.
void UIMoreAppController::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
}

void UIMoreAppController::OnClickBtnBack() { MoreViewController::main().Close(); }

void UIMoreAppController::LayOut() {
    UIView::LayOut();
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
}

// A cell's index counts apps, not rows, so it picks from listItem directly.
void UIMoreAppController::OnCellItemDidClick(UICellItemBase& item) {
    app_lists::OpenApp(listItem, item.index);
}

// Must run before ViewDidLoad, which builds the pop-up's view from the prefab loaded here.
void MoreViewController::Init() { uiMoreAppPrefab = PrefabCache::main().Load(PREFAB); }

void MoreViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    uiMoreApp = CreateScreenView(*this, uiMoreAppPrefab);
}

}  // namespace zilun
