#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace zilun {

/// A description of change over time, built up and then played on an object:
///
///     Tween::Move(centre, 0.5f)
///         .With(Tween::Rotate(0, 0.5f))
///         .Then(Tween::Move(slot, 0.5f))
///         .Play(tile);
///
/// Each step starts from the value that it finds when its time comes. A playing tween belongs to
/// its object and ends, without completing, when that is destroyed.
class Tween {
public:
    /// Sets the value for an eased progress from 0 to 1.
    using Apply = std::function<void(float progress)>;
    /// Runs when a step starts, to note where it starts from.
    using Begin = std::function<Apply(Object& target)>;

    static constexpr int kForever = -1;

    static Tween Move(Vec3 localPosition, float seconds);
    static Tween MoveInWorld(Vec3 worldPosition, float seconds);
    static Tween Scale(Vec2 scale, float seconds);
    static Tween Rotate(float degrees, float seconds);
    /// Changes the alpha of the object's Graphic.
    static Tween Fade(float alpha, float seconds);
    /// Changes a member of the object's Look, such as `&Look::opacity`.
    static Tween ChangeLook(float Look::*member, float value, float seconds);
    /// Swings about the present rotation, `vibrato` times a second and ever less widely.
    static Tween ShakeRotation(float degrees, int vibrato, float seconds);
    static Tween Wait(float seconds);
    static Tween Custom(float seconds, Begin begin);

    /// Sets the easing of all the steps so far. The default is Ease::OutQuad.
    Tween& Easing(Ease ease);
    /// Appends `next` after everything so far.
    Tween& Then(const Tween& next);
    /// Plays `other` alongside what was appended last.
    Tween& With(const Tween& other);
    /// Plays the whole tween `count` times. Each round replays the values of the first.
    Tween& Loop(int count = kForever);
    Tween& OnComplete(std::function<void()> callback);

    /// Starts on the next frame. Destroy the result to stop the tween where it is.
    Handle<Component> Play(Object& target) const;

    /// Stops every tween on `target` where it is.
    static void StopAll(Object& target);

private:
    friend class TweenPlayer;

    struct Step {
        float start = 0;
        float seconds = 0;
        Ease ease = Ease::OutQuad;
        Begin begin;
    };

    static Tween Of(float seconds, Begin begin, Ease ease = Ease::OutQuad);
    void Insert(const Tween& other, float at);

    std::vector<Step> steps_;
    float seconds_ = 0;
    float lastStart_ = 0;
    int loops_ = 1;
    std::function<void()> onComplete_;
};

}  // namespace zilun
