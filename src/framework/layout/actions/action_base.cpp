/*
 * Drives small frame-by-frame actions from creation to removal, and the tweens of a home button.
 * Once an action runs, a frame turns elapsed time into a percentage, hands it to the subclass
 * through UpdateAction, and finishes when the percentage passes 1. The picture sequence keeps its
 * own clock instead and calls OnFinish itself. The home button shares none of this state and
 * leaves its timing to Tween.
 */
#include "framework/layout/actions/action_base.h"

#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "engine/world/sprite_renderer.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(ActionBase, Component) {
    schema.Field("target", &ActionBase::target);
    schema.Field("duration", &ActionBase::duration);
}
ZILUN_COMPONENT(ActionBlink, ActionBase) { schema.Field("count", &ActionBlink::count); }
ZILUN_COMPONENT(ActionRotation360, ActionBase) {}
ZILUN_COMPONENT(ActionImage, ActionBase) {}
ZILUN_COMPONENT(ActionHomeBtn, Component) { schema.Field("ptNormal", &ActionHomeBtn::ptNormal); }

void ActionBase::OnCreate() {
    runningTime = 0;
    percentage = 0;
    reverse = false;
    isPaused = true;
    isLoop = false;
    isUpdateByPercent = true;
    // Comes last so that a subclass can override the defaults above, as ActionImage does with
    // isUpdateByPercent.
    InitAction();
}

void ActionBase::OnFrame() {
    if (isPaused) return;
    if (isUpdateByPercent) {
        runningTime += Clock::main().deltaTime();
        // A duration of 0 leaves the percentage as it was instead of dividing by zero. With a
        // duration of 2, running for 0.5 seconds gives 0.25.
        if (duration != 0) {
            const float progress = runningTime / duration;
            percentage = reverse ? 1 - progress : progress;
        }
        LOG_DEBUG("UpdatePercentage:percentage={}", percentage);
    }
    UpdateAction();
    if (percentage > 1) OnFinish();
}

void ActionBase::OnFinish() {
    if (isLoop) {
        runningTime = 0;
        percentage = 0;
        return;
    }
    // The subclass and then the callback run while the action still exists; Destroy has to stay
    // last.
    isPaused = true;
    OnActionComplete();
    if (callbackComplete) callbackComplete(object());
    Destroy();
}

void ActionBlink::InitAction() { LOG_DEBUG("ActionBlink:InitAction"); }

void ActionBlink::UpdateAction() {
    if (static_cast<int>(percentage * 100) > 100) {
        SetActive(target.get(), true);
        return;
    }
    // With a count of 20 the target shows on steps 0, 20 and 40. Testing count first avoids a
    // remainder by zero, and a count of 0 hides the target until the end.
    SetActive(target.get(), count > 0 && count_step % count == 0);
    ++count_step;
}

void ActionRotation360::InitAction() { LOG_DEBUG("ActionRotation360:InitAction"); }

void ActionRotation360::UpdateAction() {
    // Taken before the reset below, so the angle runs on smoothly: runningTime keeps growing, and
    // 1.5 gives 540 degrees, which looks like 180.
    const float turned = percentage;
    // Never past 1, so the frame step never ends the action.
    if (percentage > 1) percentage = 0;
    transform().SetWorldRotation(turned * 360);
}

void ActionImage::InitAction() {
    // Pictures added before creation are dropped here, so AddPic has to come after it.
    listPic.clear();
    index = 0;
    isUpdateByPercent = false;
    percentage = 0;
    deltaTime = 0;
    LOG_DEBUG("ActionImage:InitAction index={}", 0);
}

void ActionImage::UpdateAction() {
    const int n = static_cast<int>(listPic.size());
    if (n == 0) return;
    // Four pictures in 2 seconds get 0.5 each, and the first one appears only after such a delay.
    animationTimeDelay = duration / static_cast<float>(n);
    deltaTime += Clock::main().deltaTime();
    if (deltaTime < animationTimeDelay) return;
    // The time beyond the delay is dropped, so a loop lasts at least `duration`.
    deltaTime = 0;
    UpdateImage();
    ++index;
    if (index >= n) {
        // Rewound before OnFinish, which in a loop resets the time and percentage but not the
        // index.
        index = 0;
        OnFinish();
    }
}

void ActionImage::UpdateImage() {
    if (index < 0 || index >= static_cast<int>(listPic.size())) return;
    TexturePtr texture = app_links::LoadTexture(listPic[static_cast<size_t>(index)]);
    if (!texture) {
        LOG_DEBUG("UpdateImage:index={} tex=null", index);
        return;
    }
    if (auto* sprite = object().Get<SpriteRenderer>()) {
        sprite->sprite = Sprite{texture, {}};
        return;
    }
    if (auto* image = object().Get<Image>()) {
        image->sprite = Sprite{texture, {}};
    } else if (auto* raw = object().Get<RawImage>()) {
        raw->texture = texture;
    }
    transform().SetSize(Vec2(texture->size()));
}

void ActionHomeBtn::OnCreate() {
    timeAction = 0.3f;
    isActionFinish = false;
}

void ActionHomeBtn::RunAction() {
    const float canvasHeight = app_links::CanvasSize().y;
    transform().anchoredPosition = {0, -canvasHeight / 2 - transform().height()};
    Tween::Move({ptNormal, 0}, timeAction)
        .OnComplete(WhileAlive([this] {
            RunActionUpDown();
            isActionFinish = true;
        }))
        .Play(object());
}

void ActionHomeBtn::RunActionUpDown() {
    // With timeAction at 0.3 each of the four legs lasts 1.2 seconds. The last leg ends at
    // ptNormal, where the first began, so a repeat does not jump.
    const float seconds = 4 * timeAction;
    const float amplitude = transform().height() / 10;
    const float z = transform().localPosition().z;
    Tween::Move({ptNormal.x, ptNormal.y + amplitude, z}, seconds)
        .Then(Tween::Move({ptNormal, z}, seconds))
        .Then(Tween::Move({ptNormal.x, ptNormal.y - amplitude, z}, seconds))
        .Then(Tween::Move({ptNormal, z}, seconds))
        .Loop()
        .Play(object());
}

}  // namespace zilun
