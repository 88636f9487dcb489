#include "services/bridge/notice.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/template/template.h"
#include "framework/app/language/language.h"

namespace zilun {

const NoticeText NoticeText::kNoStore = {"未找到应用商店", "No app store is available"};

namespace {

constexpr float kShownSeconds = 2.0f;

/// Ends the notice it sits on.
class NoticeTimer : public Component {
protected:
    void OnCreate() override {
        CallAfter(kShownSeconds, [this] { object().Destroy(); });
    }
};

}  // namespace

void ShowNotice(const NoticeText& text) {
    const std::string shown = Language::main().IsChinese() ? text.chinese : text.english;
    LOG_DEBUG("notice: {}", shown);
    const Template::Ptr look = Template::Load(PREFAB_NOTICE);
    if (!look) return;
    Object& layer = Object::Create("ServiceNotice");
    auto& canvas = layer.Add<Canvas>();
    canvas.order = 900;
    Object& notice = look->Instantiate(&layer);
    if (Object* label = notice.FindDescendant("Label")) {
        if (auto* textComponent = label->Get<Text>()) textComponent->text = shown;
    }
    layer.Add<NoticeTimer>();
}

}  // namespace zilun
