#include "services/promo/ui_ad_banner.h"

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/graphics/texture.h"
#include "engine/system/application.h"
#include "engine/template/schema.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/layout/layouts/lay_out_relation.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "services/ads/ad_kit_common.h"
#include "services/http/service_settings.h"
#include "services/promo/more_app_parser.h"

namespace zilun {

ZILUN_COMPONENT(UIAdBanner, UIView) {
    schema.Field("btnClose", &UIAdBanner::btnClose);
    schema.Field("textTitle", &UIAdBanner::textTitle);
    schema.Field("textDetail", &UIAdBanner::textDetail);
    schema.Field("imageBg", &UIAdBanner::imageBg);
    schema.Field("imageIcon", &UIAdBanner::imageIcon);
    schema.Field("imageAd", &UIAdBanner::imageAd);
    schema.Field("timeUpdate", &UIAdBanner::timeUpdate);
    schema.Handler("OnClickAd", &UIAdBanner::OnClickAd);
    schema.Handler("OnClickBtnClose", &UIAdBanner::OnClickBtnClose);
}

namespace {

constexpr float kIconCorner = 0.15234375f;

}  // namespace

std::string UIAdBanner::URL_AD_LIST() {
    const ServiceSettings& settings = ServiceSettings::main();
    return settings.SignedListUrl("/adbanner/ad_list.json", settings.AdBannerList());
}

void UIAdBanner::OnCreate() {
    listAd.clear();
    indexAd = 0;
    object().SetActive(false);
    if (imageAd) TextureUtil::UpdateRawImageTexture(*imageAd, IMAGE_AD_MARK, true);
    StartParseAd();
    LayOut();
}

void UIAdBanner::StartParseAd() {
    httpReqList =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    httpReqList->largestAnswer = AnswerCap::kAppList;
    httpReqList->Get(URL_AD_LIST());
}

void UIAdBanner::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess, const Bytes* data) {
    if (!isSuccess || !data) return;
    listAd.clear();
    try {
        MoreAppParser::parserJsonAdBanner(*data, listAd);
    } catch (const Error& error) {
        LOG_ERROR("UIAdBanner: {}", error.what());
        listAd.clear();
        return;
    }
    LOG_DEBUG("UIAdBanner OnHttpRequestFinished listAd Count={}", listAd.size());
    CallAfter(0, [this] { OnUpdateTime(); });
}

void UIAdBanner::OnUpdateTime() {
    UpdateItem();
    CallAfter(timeUpdate, [this] { OnUpdateTime(); });
}

void UIAdBanner::UpdateItem() {
    if (listAd.empty()) return;
    if (indexAd >= static_cast<int>(listAd.size())) indexAd = 0;
    const ItemInfoPtr& item = listAd[static_cast<std::size_t>(indexAd)];
    shown_ = item;
    if (textTitle) textTitle->text = item->title;
    if (textDetail) textDetail->text = item->description;
    isDownloadBg = false;
    isDownloadIcon = false;
    const auto finished = [this](HttpRequest& req, bool isSuccess, const Bytes* data) {
        OnHttpRequestFinishedImage(req, isSuccess, data);
    };
    // Stored before the GET: a cached answer calls back inside it.
    httpReqBg = std::make_unique<HttpRequest>(finished);
    httpReqIcon = std::make_unique<HttpRequest>(finished);
    httpReqBg->largestAnswer = httpReqIcon->largestAnswer = AnswerCap::kPicture;
    httpReqBg->Get(item->pic);
    httpReqIcon->Get(item->icon);
    indexAd = (indexAd + 1) % static_cast<int>(listAd.size());
}

void UIAdBanner::OnHttpRequestFinishedImage(HttpRequest& req, bool isSuccess, const Bytes* data) {
    if (!isSuccess || !data) return;
    if (UIViewController* shownIn = controller(); shownIn && !shownIn->isActive) return;
    // The picture is drawn as high as the banner, the icon in a square of that side.
    const Vec2 banner = transform().size();
    const bool isIcon = &req == httpReqIcon.get();
    const TexturePtr texture =
        TextureUtil::LoadDownloadedPicture(*data, isIcon ? Vec2(banner.y) : banner, req.strUrl);
    if (!texture) return;
    if (isIcon) {
        if (imageIcon) {
            TextureUtil::UpdateRawImageTexture(
                *imageIcon, TextureUtil::RoundRectTexture(*texture, kIconCorner), true);
        }
        isDownloadIcon = true;
    } else if (&req == httpReqBg.get()) {
        if (imageBg) TextureUtil::UpdateRawImageTexture(*imageBg, texture, true);
        isDownloadBg = true;
    }
    if (isDownloadBg && isDownloadIcon) {
        object().SetActive(true);
        LayOut();
    }
}

void UIAdBanner::LayOut() {
    UIView::LayOut();
    if (!imageBg || !imageBg->texture) return;
    const Vec2 size = transform().size();
    const float W = size.x;
    const float H = size.y;
    const auto w = static_cast<float>(imageBg->texture->width());
    const auto h = static_cast<float>(imageBg->texture->height());
    if (w <= 0 || h <= 0) return;
    const float scaleY = H / h;
    const float scaleX = std::min(H / h, W / w);
    Transform& bg = imageBg->transform();
    bg.scale = {scaleX, scaleY};

    if (auto* relation = object().Get<LayOutRelation>()) relation->SetOffset({0, offsetY});

    const Handle<AppSceneBase>& root = AppSceneBase::main();
    const Vec2 canvas = root ? root->sizeCanvas : Vec2(0);
    const int wScreen = static_cast<int>(Common::CanvasToScreenWidth(canvas, W));
    const int hScreen = static_cast<int>(Common::CanvasToScreenWidth(canvas, H));
    LOG_DEBUG("UIAdBanner AdBannerDidReceiveAd::w={} h={}", wScreen, hScreen);
    if (const Handle<AdKitCommon>& front = AdKitCommon::main()) {
        front->AdBannerDidReceiveAd(std::to_string(wScreen) + ":" + std::to_string(hScreen));
    }

    const float bgX = bg.anchoredPosition.x;
    if (imageAd && imageAd->texture) {
        Transform& mark = imageAd->transform();
        mark.anchoredPosition = {(scaleX * w / 2 + bgX) - W / 2, 0};
        const float s =
            Common::GetBestFitScale(static_cast<float>(imageAd->texture->width()),
                                    static_cast<float>(imageAd->texture->height()), H / 3, H / 3);
        mark.scale = {s, s};
    }
    float half = 0;
    float iconX = 0;
    if (imageIcon && imageIcon->texture) {
        Transform& icon = imageIcon->transform();
        const auto iw = static_cast<float>(imageIcon->texture->width());
        const float s = 0.8f * Common::GetBestFitScale(
                                   iw, static_cast<float>(imageIcon->texture->height()), H, H);
        icon.scale = {s, s};
        half = s * iw / 2;
        iconX = bgX - scaleX * w / 2 + 16 + half;
        icon.anchoredPosition = {iconX, 0};
    }
    if (textTitle) {
        Transform& title = textTitle->transform();
        title.anchoredPosition = {half + iconX + 16, H / 2 + 2};
    }
    if (textDetail) {
        Transform& detail = textDetail->transform();
        detail.anchoredPosition = {half + iconX + 16, -(H / 2 + 2)};
    }
}

void UIAdBanner::OnClickAd() {
    ScreenRouter::main().RunGuarded(WhileAlive([this] { OnClickAdInternal(); }));
}

void UIAdBanner::OnClickAdInternal() {
    if (shown_ && !Common::BlankString(shown_->url.text()))
        Application::main().OpenWebPage(shown_->url);
}

void UIAdBanner::OnClickBtnClose() {
    if (const Handle<AdKitCommon>& front = AdKitCommon::main()) {
        front->AdBannerDidReceiveAd("0:0");
    }
}

}  // namespace zilun
