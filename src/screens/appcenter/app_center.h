#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"
#include "framework/records/item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "services/http/http_request.h"
#include "services/promo/more_app_parser.h"

namespace zilun {

class Button;
class Image;
class RawImage;
class UIText;
class UIViewLoading;

/// The addresses of the promotion lists: the cloud host with a path and its signed query.
namespace app_lists {
/// "home" or "more", for a children's build or not.
std::string Url(const std::string& list);
/// Store key and store-app package of the channel's store.
std::string StoreOfChannel(const std::string& channel);
std::string MarketOfChannel(const std::string& channel);
/// Opens the page of app `idx` of `list` in the channel's store; nothing past the list's end.
void GotoAppUrl(const std::vector<ItemInfoPtr>& list, int idx);
/// Opens app `idx`, behind the parent gate in children's builds.
void OpenApp(const std::vector<ItemInfoPtr>& list, int idx);
}  // namespace app_lists

/// Three app icons with rounded corners along the home's edge, from the promotion list or its
/// packed copy.
class UIHomeAppCenter : public UIView {
public:
    static constexpr const char* AD_JSON_FILE_KIDS = "applist_home_kids.json";
    static constexpr const char* AD_JSON_FILE = "applist_home_Brisolet.json";
    static constexpr float kRadius = 0.15234375f;

    void StartParserAppList();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    void parserAppList(const Bytes& data);
    /// Fetches the icon of app `idx`; its answer goes to the button of that index.
    static void startParserImage(HttpRequest& http, const std::string& url, int idx);
    void OnHttpRequestFinishedImage(HttpRequest& req, bool isSuccess, const Bytes* data);
    static TexturePtr RoundRectTexture(const Texture& tex);
    void OnClickBtnAppIcon0() const { DoClickBtnAppIcon(0); }
    void OnClickBtnAppIcon1() const { DoClickBtnAppIcon(1); }
    void OnClickBtnAppIcon2() const { DoClickBtnAppIcon(2); }
    void DoClickBtnAppIcon(int idx) const;
    void LayOut() override;

    Handle<Button> btnAppIcon[3];
    std::unique_ptr<HttpRequest> httpReqJson;
    std::vector<ItemInfoPtr> listApp;
    std::vector<std::unique_ptr<HttpRequest>> listHttpReqImage;
    int num_display = 3;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

/// One large app picture of the more-apps list.
class UIMoreAppCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override { return false; }
    void StartParsePic(const std::string& pic);
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);

    Handle<RawImage> imageItem;
    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    Handle<UIViewLoading> viewLoading;
    WebLink strAppUrl;
    /// The picture this cell shows now: a late answer for another picture is dropped.
    std::string strPic;
    std::unique_ptr<HttpRequest> request;
};

/// The more-apps pop-up: a table of large app pictures, fetched each time it opens.
class UIMoreAppController : public UITableViewControllerBase {
public:
    static constexpr int kHeightCell = 512;

    void StartParse();
    void OnMoreAppParserFinished(MoreAppParser& parser, const std::vector<ItemInfoPtr>& apps);
    void OnCellItemDidClick(UICellItemBase& item) override;
    void OnClickBtnBack();
    void LayOut() override;

    Handle<Image> imageBg;
    Handle<UIText> textTitle;
    std::unique_ptr<MoreAppParser> moreAppParser;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class MoreViewController : public PopViewController, public Singleton<MoreViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/MoreApp/UIMoreAppController";
    void Init();
    void ViewDidLoad() override;

    Prefab<UIMoreAppController> uiMoreAppPrefab;
    Handle<UIMoreAppController> uiMoreApp;
};

}  // namespace zilun
