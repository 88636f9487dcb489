#include "services/bridge/notice.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/template/template.h"
#include "framework/app/language/language.h"

namespace zilun {

const NoticeText NoticeText::kNoStore = {"未找到应用商店", "No app store is available"};

namespace {

constexpr float kShownSeconds = 2.0f;
/// The notice is drawn for a screen at least this wide; a narrower one, as a window on a small
/// desktop plays, shows it smaller rather than cut at both sides.
constexpr float kDrawnForWidth = 1000.0f;

/// Ends the notice it sits on.
class NoticeTimer : public Component {
protected:
    void OnCreate() override {
        CallAfter(kShownSeconds, [this] { object().Destroy(); });
    }
};

}  // namespace

void ShowNotice(const NoticeText& text) {
    ShowNotice(std::string(Language::main().IsChinese() ? text.chinese : text.english));
}

void ShowNotice(const std::string& shown) {
    LOG_DEBUG("notice: {}", shown);
    const Template::Ptr look = Template::Load(PREFAB_NOTICE);
    if (!look) return;
    Object& layer = Object::Create("ServiceNotice");
    auto& canvas = layer.Add<Canvas>();
    canvas.order = 900;
    const float width = static_cast<float>(Screen::main().size().x);
    layer.Add<CanvasScaler>().Set({std::max(width, kDrawnForWidth), 1}, 0);
    Object& notice = look->Instantiate(&layer);
    if (Object* label = notice.FindDescendant("Label")) {
        if (auto* textComponent = label->Get<Text>()) textComponent->text = shown;
    }
    layer.Add<NoticeTimer>();
}

}  // namespace zilun
