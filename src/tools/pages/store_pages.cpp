#include "tools/pages/store_pages.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/canvas/image.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/template/schema.h"
#include "framework/app/caches/load_texture.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/config/config.h"
#include "framework/app/files/file_util.h"
#include "framework/app/language/language.h"
#include "framework/app/language/string_table.h"
#include "framework/app/settings/common.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIShotBase, UIView) {}

ZILUN_COMPONENT(UIAdHomeController, UIShotBase) {
    schema.Field("imageBg", &UIAdHomeController::imageBg);
    schema.Field("objGameBox", &UIAdHomeController::objGameBox);
    schema.Field("objMath", &UIAdHomeController::objMath);
    schema.Field("imageTitle", &UIAdHomeController::imageTitle);
    schema.Field("textTitle", &UIAdHomeController::textTitle);
}

ZILUN_COMPONENT(UIIconController, UIShotBase) {
    schema.Field("imageBg", &UIIconController::imageBg);
    schema.Field("imageHD", &UIIconController::imageHD);
    schema.Field("imageBoard", &UIIconController::imageBoard);
}

ZILUN_COMPONENT(UICopyRightHuawei, UIView) {
    schema.Field("imageBg", &UICopyRightHuawei::imageBg);
    schema.Field("textName", &UICopyRightHuawei::textName);
    schema.Field("textAppId", &UICopyRightHuawei::textAppId);
}

ZILUN_COMPONENT(ShotBase, Component) {}

ZILUN_COMPONENT(UIShotWheel, UIView) {
    schema.Field("textCentre", &UIShotWheel::textCentre);
    schema.Field("textTiles", &UIShotWheel::textTiles);
}

// The wheel.

std::vector<std::string> UIShotWheel::WheelLetters(const std::string& name) {
    // Split by character, not by byte, as a Chinese character takes several bytes in UTF-8.
    std::vector<std::string> letters = utf8::Characters(name);
    // A name of fewer than four characters, an empty one included, cannot fill the wheel, so a
    // fixed one takes its place.
    if (letters.size() < 4) letters = utf8::Characters("字轮成语");
    // The third character goes to the centre and comes first here; the rest keep their order. The
    // fixed name gives 成, 字, 轮, 语. Characters after the fourth are not used.
    return {letters[2], letters[0], letters[1], letters[3]};
}

void UIShotWheel::OnCreate() {
    UIView::OnCreate();
    // Whatever language the page is shown in, the wheel holds the Chinese name. It is read from
    // the main table's file, as switching a second table would switch the shared ones too.
    std::string name;
    // A table that cannot be read leaves the name empty, and WheelLetters then uses its fixed
    // name.
    if (const auto text = FileUtil::ReadStringAuto(Language::FILE_MAIN)) {
        const auto records = ReadStringTableRecords(utf8::Clean(*text), Language::FILE_MAIN);
        if (!records.empty()) {
            const auto& header = records.front().fields;
            // The first record is the header, so the column is found by its title wherever it
            // stands: in KEY,CN,EN it is 1. A record may be shorter than the header, so its length
            // is checked before the field is read.
            const auto column = std::find(header.begin(), header.end(), "CN") - header.begin();
            for (const StringTableRecord& record : records) {
                if (!record.fields.empty() && record.fields[0] == "APP_NAME" &&
                    static_cast<std::size_t>(column) < record.fields.size()) {
                    name = record.fields[static_cast<std::size_t>(column)];
                }
            }
        }
    }
    const std::vector<std::string> letters = WheelLetters(name);
    if (textCentre) textCentre->SetText(letters[0]);
    // Letter 0 is the centre, so tile i takes letter i + 1. Both bounds are checked, so a template
    // may have fewer tiles or more; tiles beyond the third keep their text.
    for (std::size_t i = 0; i < textTiles.size() && i + 1 < letters.size(); ++i) {
        if (textTiles[i]) textTiles[i]->SetText(letters[i + 1]);
    }
}

// The advert page.

void UIAdHomeController::OnCreate() {
    UIShotBase::OnCreate();
    if (textTitle) textTitle->SetText(Common::GetAppNameDisplay());
}

void UIAdHomeController::OnFirstFrame() {
    LayOut();
    OnUIDidFinish(0);
}

void UIAdHomeController::LayOut() {
    UIShotBase::LayOut();
    const Vec2 frameSize = transform().size();
    const float w = frameSize.x;
    const float h = frameSize.y;
    if (imageBg) {
        const Vec2 own = imageBg->transform().size();
        // A picture without a size would lead to a division by zero.
        if (own.x > 0 && own.y > 0) {
            // The larger ratio covers the frame with no gap, and the picture may stick out: 1000
            // by 500 in a frame of 1000 by 1000 gets max(1, 2) = 2 and becomes 2000 by 1000.
            imageBg->transform().scale = Vec2(std::max(w / own.x, h / own.y));
        }
    }
    // The game box moves a quarter of the width to the left and the other two a quarter to the
    // right: 500 each way on a width of 2000. On the right, one is raised by its own height and
    // the other lowered by its own, which keeps them apart.
    if (objGameBox) objGameBox->transform().anchoredPosition = {-0.25f * w, 0};
    if (objMath) objMath->transform().anchoredPosition = {0.25f * w, objMath->transform().height()};
    if (imageTitle) {
        imageTitle->transform().anchoredPosition = {0.25f * w, -imageTitle->transform().height()};
    }
}

// The icon page.

void UIIconController::OnCreate() {
    UIShotBase::OnCreate();
    // Both start hidden. The first frame shows imageHD for the HD icon, and nothing here shows
    // imageBoard again.
    SetActive(imageHD.get(), false);
    SetActive(imageBoard.get(), false);
}

void UIIconController::OnFirstFrame() {
    if (IconViewController::main().deviceInfo.isIconHd) SetActive(imageHD.get(), true);
    UIShotBase::LayOut();
    OnUIDidFinish(0);
}

// The copyright page.

void UICopyRightHuawei::OnFirstFrame() {
    // Set ahead of ReParseJson and the store id lookup below. This is shared state, and it is not
    // put back when the page is done.
    Config::osDefault() = "android";
    const bool isHd = CopyRightViewController::main().deviceInfo.isIconHd;
    std::string name = Common::GetAppName();
    if (Common::isEditor() || Common::isDesktopPlayer()) {
        // The form is filed in Chinese, whatever language the tool shows.
        Language::main().SetLanguage(static_cast<int>(SystemLanguage::Chinese), false);
        name = Language::main().GetString(isHd ? "APP_NAME_HD" : "APP_NAME");
    }
    if (textName) textName->SetText(name);
    // The config is read again for the normal or the HD app before the id is fetched, so that the
    // id and the name above belong to the same one.
    Config::main().ReParseJson(isHd);
    const std::string appId = Config::main().GetAppIdOfStore("huawei");
    if (textAppId) textAppId->SetText(appId);
    LOG_DEBUG("name={} appid={}", name, appId);
    // Called after both texts are set and before the page reports that it is finished.
    LayOut();
    OnUIDidFinish(0);
}

void UICopyRightHuawei::LayOut() {
    UIView::LayOut();
    if (!imageBg) return;
    Transform& bg = imageBg->transform();
    const Vec2 frameSize = transform().size();
    const TexturePtr& tex = imageBg->sprite.texture;
    // Without a texture the scale is left alone, and the texts are still placed by the form's
    // present size.
    if (tex && tex->width() > 0) {
        const Vec2 own = bg.size();
        // The smaller ratio keeps the whole form in view, where the advert's background uses the
        // larger: 1000 by 500 in a frame of 500 by 1000 gets min(0.5, 2) = 0.5.
        bg.scale = Vec2(std::min(frameSize.x / own.x, frameSize.y / own.y));
    }
    const float w = bg.size().x * bg.scale.x;
    const float h = bg.size().y * bg.scale.y;
    LOG_DEBUG("w={} h={}", w, h);
    // The lower left corner of the scaled form, taking its position as its centre. The text
    // positions are fractions of the form counted from here, so (0.5, 0.5) would be its middle.
    const Vec2 origin = bg.anchoredPosition - Vec2(w / 2, h / 2);
    // The texts grow with the form, so that they keep to its lines at every size.
    for (auto [text, at] :
         {std::pair{textName.get(), kNameAt}, std::pair{textAppId.get(), kAppIdAt}}) {
        if (!text) continue;
        text->transform().anchoredPosition = origin + Vec2(at.x * w, at.y * h);
        text->transform().scale = bg.scale;
    }
}

// The controllers.

void ShotPageViewController::LoadPrefab(std::initializer_list<const char*> paths) {
    // The first path that loads wins, so an app's own template must stand before the common one.
    // The list must not be empty, as the error message reads its last path.
    for (const char* path : paths) {
        uiPrefab = PrefabCache::main().Load(path);
        if (uiPrefab) return;
    }
    LOG_ERROR("no view template for the store page at {}", *(paths.end() - 1));
}

void ShotPageViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
}

void ShotPageViewController::CreateUI() {
    // Without a prefab no view is made; LoadPrefab has logged that already.
    if (!uiPrefab || !objController) return;
    Object& made = uiPrefab->Instantiate();
    UIView& view = made.Require<UIView>();
    view.SetController(*this);
    ClonePrefabRectTransform(uiPrefab, made);
    ui = &view;
}

void ShotPageViewController::LayOutView() {
    UIViewController::LayOutView();
    if (layOutLog_) LOG_DEBUG("{}", layOutLog_);
    // Until CreateUI has made the view there is nothing to lay out.
    if (ui) ui->LayOut();
}

void AdHomeViewController::Init() {
    layOutLog_ = "AdHomeViewController LayOutView ";
    LoadPrefab({"App/Prefab/ScreenShot/UIAdHomeController",
                "AppCommon/Prefab/ScreenShot/UIAdHomeController"});
}

void IconViewController::Init() {
    LoadPrefab(
        {"App/Prefab/ScreenShot/UIIconController", "AppCommon/Prefab/ScreenShot/UIIconController"});
}

void CopyRightViewController::Init() { LoadPrefab({"Common/Prefab/ScreenShot/UICopyRightHuawei"}); }

// The game-made capture page.

void ShotBase::Init() {
    listBgPic.clear();
    listItem.clear();
    const int lan = Language::main().GetLanguage();
    language = std::make_unique<Language>();
    language->Init("GameData/language/language.csv");
    language->SetLanguage(lan, false);
    // The old table is released and languageShot is pointed at the main one straight away, so it
    // does not keep the address of a table that is gone.
    languageShotOwn.reset();
    languageShot = language.get();
    constexpr const char* kShotTable = "GameData/screenshot/language/language.csv";
    // The table of screenshot titles is optional. Without it languageShot, which owns nothing,
    // keeps pointing at the table loaded above.
    if (FileUtil::FileIsExistAsset(kShotTable)) {
        languageShotOwn = std::make_unique<Language>();
        languageShotOwn->Init(kShotTable);
        languageShotOwn->SetLanguage(lan, false);
        languageShot = languageShotOwn.get();
    }
}

std::string ShotBase::GetTitle(int idx) const {
    // The language is set again on each call, so a title follows a switch made after Init. Index 2
    // asks for SCREENSHOT_TITLE_2.
    languageShot->SetLanguage(Language::main().GetLanguage(), false);
    return languageShot->GetString("SCREENSHOT_TITLE_" + std::to_string(idx));
}

std::string ShotBase::GetTitleAdHome() const {
    language->SetLanguage(Language::main().GetLanguage(), false);
    return language->GetString("APP_NAME");
}

TexturePtr ShotBase::LoadTex(const std::string& pic) {
    // A file in the assets takes precedence over a resource of the same path.
    if (FileUtil::FileIsExistAsset(pic)) return LoadTexture::LoadFromAsset(pic);
    return LoadTexture::LoadFromResource(pic);
}

void ShotBase::ClearAllChild() {
    // The handles stay in listItem, and Init is what empties it. The test passes over objects that
    // are already gone.
    for (const Handle<Object>& item : listItem) {
        if (item) item->Destroy();
    }
}

Vec2 ShotBase::GetPositionOfRect(const Rect& rc, int row, int col, int row_i, int col_j) {
    // The half step leads to the middle of the cell. In a rectangle of 400 by 200 at the origin
    // with 2 rows and 4 columns, row 1 and column 2 give x = 2.5 * 400 / 4 = 250 and y = 1.5 * 200
    // / 2 = 150. Neither count may be zero.
    return {rc.x + (static_cast<float>(col_j) + 0.5f) * rc.width / static_cast<float>(col),
            rc.y + (static_cast<float>(row_i) + 0.5f) * rc.height / static_cast<float>(row)};
}

void ShotBase::OnShotPageFinish(const ShotItemInfo& info) const {
    if (callbackShotPageFinish) callbackShotPageFinish(info);
}

}  // namespace zilun
