#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "framework/records/item_info.h"
#include "framework/ui/view/ui_view.h"
#include "services/http/http_request.h"

namespace zilun {

class Button;
class RawImage;
class Text;

/// The house advert: one of the maker's other apps at a time, in the banner's place, changing
/// every `timeUpdate` seconds. It stays hidden until the first app's picture and icon have come.
class UIAdBanner : public UIView {
public:
    static constexpr const char* PREFAB_UIAdBanner = "Common/Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* IMAGE_AD_MARK = "Common/UI/Home/AdBannerIconAd";

    /// The list's address on the maker's cloud storage; empty while its host is blank.
    static std::string URL_AD_LIST();

    void StartParseAd();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    void OnUpdateTime();
    void UpdateItem();
    void OnHttpRequestFinishedImage(HttpRequest& req, bool isSuccess, const Bytes* data);
    void LayOut() override;
    void OnClickAd();
    void OnClickAdInternal();
    void OnClickBtnClose();

    Handle<Button> btnClose;
    Handle<Text> textTitle;
    Handle<Text> textDetail;
    Handle<RawImage> imageBg;
    Handle<RawImage> imageIcon;
    Handle<RawImage> imageAd;
    float timeUpdate = 30;
    std::vector<ItemInfoPtr> listAd;
    std::unique_ptr<HttpRequest> httpReqBg;
    std::unique_ptr<HttpRequest> httpReqIcon;
    std::unique_ptr<HttpRequest> httpReqList;
    bool isDownloadBg = false;
    bool isDownloadIcon = false;
    int indexAd = 0;
    float offsetY = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }

private:
    /// The app whose pictures are being shown; a click opens it.
    ItemInfoPtr shown_;
};

}  // namespace zilun
