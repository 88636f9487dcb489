#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace zilun {

using OnActionCompleteDelegate = std::function<void(Object& obj)>;

/// A small animation that runs once a frame on its object, without tweens: the base turns elapsed
/// time into `percentage` and hands each frame to the subclass. Created paused; Run starts it.
class ActionBase : public Component {
public:
    void Run() { isPaused = false; }
    void Pause() { isPaused = true; }
    /// Without `isLoop`, pauses, completes and removes the action; with it, starts over.
    void OnFinish();

    virtual void InitAction() {}
    virtual void UpdateAction() {}
    virtual void OnActionComplete() {}

    /// Shown at the end, by blink and picture actions.
    Handle<Object> target;
    float percentage = 0;
    float duration = 0;
    int index = 0;
    bool isLoop = false;
    bool isUpdateByPercent = true;
    float runningTime = 0;
    bool reverse = false;
    bool isPaused = true;
    OnActionCompleteDelegate callbackComplete;

protected:
    /// Resets the running state whatever the template held; `duration` and `target` keep theirs.
    void OnCreate() override;
    void OnFrame() override;
};

/// Shows the target on one frame in every `count` until the time is up, then for good.
class ActionBlink : public ActionBase {
public:
    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override { SetActive(target.get(), true); }

    int count = 20;
    int count_step = 0;
};

/// Turns its object about z, one turn per `duration`, without end.
class ActionRotation360 : public ActionBase {
public:
    void InitAction() override;
    void UpdateAction() override;
};

/// Plays a sequence of pictures on its object, at most one new picture a frame.
class ActionImage : public ActionBase {
public:
    void InitAction() override;
    void UpdateAction() override;
    void UpdateImage();
    void OnActionComplete() override { SetActive(target.get(), true); }
    void AddPic(std::string pic) { listPic.push_back(std::move(pic)); }

    std::vector<std::string> listPic;
    float deltaTime = 0;
    float animationTimeDelay = 0;
};

/// Slides a home button in from below the canvas, then bobs it up and down for ever.
class ActionHomeBtn : public Component {
public:
    void RunAction();
    void RunActionUpDown();

    Vec2 ptNormal{0};
    float timeAction = 0.3f;
    bool isActionFinish = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { isActionFinish = false; }
};

}  // namespace zilun
