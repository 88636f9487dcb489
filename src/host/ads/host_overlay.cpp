/*
 * Puts the host's adverts and notices over the game, each under a root object with its own canvas,
 * worded in the app's language. Show loads a template and builds it under a new root, FitToScreen
 * may then add a scaler to that root, and Close destroys it with all it holds. An advert view ends
 * through a callback that its owner sets, a notice through a timer.
 */
#include "host/ads/host_overlay.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/template/template.h"

namespace zilun {

namespace host_overlay {

ZILUN_COMPONENT(HostAdvertView, Component) {
    schema.Field("backCloses", &HostAdvertView::backCloses);
    schema.Handler("OnClickClose", &HostAdvertView::OnClickClose);
}

ZILUN_COMPONENT(HostText, Component) {
    schema.Field("zh", &HostText::zh);
    schema.Field("en", &HostText::en);
}

namespace {

constexpr const char* kNoticeTemplate = "Common/Prefab/Ads/UINotice";
constexpr const char* kNoticeLayer = "HostNotice";
constexpr float kNoticeSeconds = 2.0f;
/// The notice is drawn for a screen at least this wide.
constexpr float kNoticeScreenWidth = 1000.0f;

bool IsChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

/// Ends its layer after a moment.
class NoticeTimer : public Component {
protected:
    void OnCreate() override {
        CallAfter(kNoticeSeconds, [this] { object().Destroy(); });
    }
};

}  // namespace

bool SpeaksChinese() { return IsChinese(Application::main().language()); }

void HostAdvertView::OnCreate() { Input::main().TakeBackKey(this); }

void HostAdvertView::OnClickClose() const {
    // `closed` is set from outside once the view exists, so until then a tap or the back key finds
    // it empty and does nothing.
    if (closed) closed();
}

void HostAdvertView::OnBackKey() {
    if (backCloses) OnClickClose();
}

void HostText::OnCreate() {
    // The language is read once, at creation: a text already on screen keeps its wording if the
    // language changes.
    if (Text* text = object().Get<Text>()) text->text = SpeaksChinese() ? zh : en;
}

Object* Show(const std::string& path, const char* layerName, int order) {
    const Template::Ptr look = Template::Load(path);
    if (!look) {
        LOG_WARNING("host: the view template {} is missing", path);
        return nullptr;
    }
    Object& layer = Object::Create(layerName);
    layer.Add<Canvas>().order = order;
    look->Instantiate(&layer);
    return &layer;
}

void Close(Object* shown) {
    if (shown) shown->Destroy();
}

void FitToScreen(Object& layer, Vec2 needed) {
    const Vec2 screen(Screen::main().size());
    // Starting at 1 means the layer is never enlarged, and the tighter side decides: 500 × 900
    // pixels for a need of 1000 × 1200 gives min(1, 0.5, 0.75) = 0.5, so the scaler is set to a
    // width of 500 / 0.5 = 1000.
    float scale = 1;
    if (needed.x > 0) scale = std::min(scale, screen.x / needed.x);
    if (needed.y > 0) scale = std::min(scale, screen.y / needed.y);
    layer.Add<CanvasScaler>().Set({screen.x / scale, 1}, 0);
}

Text* TextOf(Object& root, std::string_view name) {
    Object* found = root.FindDescendant(name);
    return found ? found->Get<Text>() : nullptr;
}

void Notice(const char* chinese, const char* english) {
    const std::string text = SpeaksChinese() ? chinese : english;
    LOG_DEBUG("host notice: {}", text);
    // An equal message leaves the shown one with its own timer, not a longer one; a different
    // message gets a further layer.
    for (Object* root : Scene::main().roots()) {
        if (root->alive() && root->name == kNoticeLayer) {
            if (Text* shown = TextOf(*root, "Label"); shown && shown->text == text) return;
        }
    }
    Object* layer = Show(kNoticeTemplate, kNoticeLayer, 1100);
    if (!layer) return;
    FitToScreen(*layer, {kNoticeScreenWidth, 0});
    if (Text* label = TextOf(*layer, "Label")) label->text = text;
    layer->Add<NoticeTimer>();
}

}  // namespace host_overlay

}  // namespace zilun
