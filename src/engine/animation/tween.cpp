/*
 * Builds timelines of steps and plays them on objects. The factory methods make a tween of one
 * step, Then and With copy in the steps of other tweens at a shifted start, and Play hands a copy
 * of the whole to a new TweenPlayer on the target. On each frame the player adds the elapsed time
 * and applies the steps whose start has come, until the rounds are used up. A step's Begin notes
 * the starting value and returns the Apply that sets the value from then on.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/base/clock.h"
#include "engine/graphics/graphic.h"

namespace zilun {

/// Plays one Tween on the object that it is attached to.
class TweenPlayer : public Component {
public:
    void Start(const Tween& tween) {
        tween_ = tween;
        // Advance stops at the first step that is yet to start, so it needs this order. The sort
        // is stable so that steps with equal starts stay as they were added: a callback at the end
        // of one part runs before the next part begins.
        std::stable_sort(
            tween_.steps_.begin(), tween_.steps_.end(),
            [](const Tween::Step& a, const Tween::Step& b) { return a.start < b.start; });
        applies_.assign(tween_.steps_.size(), nullptr);
        finished_.assign(tween_.steps_.size(), false);
        roundsLeft_ = tween_.loops_;
        startFrame_ = Clock::main().frame();
    }

protected:
    void OnFrame() override {
        const Clock& clock = Clock::main();
        if (clock.frame() <= startFrame_) return;
        time_ += clock.deltaTime();
        try {
            Advance();
        } catch (...) {
            // The error ends the tween, rather than coming back every frame.
            if (alive()) Destroy();
            throw;
        }
    }

private:
    void Advance() {
        const double length = tween_.seconds_;
        while (true) {
            // Held at the end of the round, so that after a long frame the steps still reach their
            // last values before a new round begins.
            const double t = std::min(time_, length);
            for (std::size_t i = 0; i < tween_.steps_.size(); ++i) {
                const Tween::Step& step = tween_.steps_[i];
                if (t < step.start) break;  // The steps are in order of their start.
                if (finished_[i]) continue;
                if (!applies_[i]) {
                    // Begin runs only in the first round: applies_ is kept when finished_ is
                    // cleared, so later rounds replay the same starting values. A Wait has no
                    // Begin, and the empty function marks it as begun.
                    if (step.begin) applies_[i] = step.begin(object());
                    if (!applies_[i]) applies_[i] = [](float) {};
                }
                // A step without duration is done at once, which also avoids a division by zero.
                const double progress =
                    step.seconds > 0 ? std::min(1.0, (t - step.start) / step.seconds) : 1.0;
                applies_[i](Eased(step.ease, static_cast<float>(progress)));
                // A step may destroy the object, and this with it.
                if (!alive()) return;
                finished_[i] = progress >= 1;
            }
            if (time_ < length) return;
            // An endless tween is never counted down. Loop(0) still plays one round, because the
            // count is tested only after it.
            if (roundsLeft_ != Tween::kForever && --roundsLeft_ <= 0) return Complete();
            std::fill(finished_.begin(), finished_.end(), false);
            if (length <= 0) {
                // A round that takes no time plays once a frame rather than forever now.
                time_ = 0;
                return;
            }
            // The surplus carries over: with Loop(3), a length of 0.5 and time_ at 1.2, this call
            // finishes two rounds and leaves the third at 0.2.
            time_ -= length;
        }
    }

    void Complete() {
        // The callback may destroy the object or start another tween, so copies are taken and the
        // player is ended before it runs.
        const std::function<void()> callback = tween_.onComplete_;
        const std::string owner = object().name;
        Destroy();
        if (callback) RunHandler(owner, "Tween.OnComplete", callback);
    }

    Tween tween_;
    std::vector<Tween::Apply> applies_;
    std::vector<bool> finished_;
    double time_ = 0;
    int roundsLeft_ = 1;
    std::int64_t startFrame_ = 0;
};

Tween Tween::Of(float seconds, Begin begin, Ease ease) {
    Tween tween;
    seconds = std::max(seconds, 0.0f);
    tween.steps_.push_back(Step{0, seconds, ease, std::move(begin)});
    tween.seconds_ = seconds;
    return tween;
}

Tween Tween::Move(Vec3 to, float seconds) {
    return Of(seconds, [to](Object& target) -> Apply {
        Transform& transform = target.transform();
        const Vec3 from = transform.localPosition();
        return
            [&transform, from, to](float p) { transform.SetLocalPosition(glm::mix(from, to, p)); };
    });
}

Tween Tween::MoveInWorld(Vec3 to, float seconds) {
    return Of(seconds, [to](Object& target) -> Apply {
        Transform& transform = target.transform();
        const Vec3 from = transform.worldPosition();
        return
            [&transform, from, to](float p) { transform.SetWorldPosition(glm::mix(from, to, p)); };
    });
}

Tween Tween::Scale(Vec2 to, float seconds) {
    return Of(seconds, [to](Object& target) -> Apply {
        Transform& transform = target.transform();
        const Vec2 from = transform.scale;
        return [&transform, from, to](float p) { transform.scale = glm::mix(from, to, p); };
    });
}

Tween Tween::Rotate(float to, float seconds) {
    return Of(seconds, [to](Object& target) -> Apply {
        Transform& transform = target.transform();
        const float from = transform.rotation;
        return [&transform, from, to](float p) { transform.rotation = from + (to - from) * p; };
    });
}

Tween Tween::Fade(float to, float seconds) {
    return Of(seconds, [to](Object& target) -> Apply {
        // A handle, since the Graphic may go while the object stays; the fade then does nothing.
        Handle<Graphic> graphic = &target.Require<Graphic>();
        const float from = graphic->color.a;
        return [graphic, from, to](float p) {
            if (Graphic* g = graphic.get()) g->color.a = from + (to - from) * p;
        };
    });
}

Tween Tween::ChangeLook(float Look::*member, float to, float seconds) {
    return Of(seconds, [member, to](Object& target) -> Apply {
        const float from = target.look.*member;
        return
            [&target, member, from, to](float p) { target.look.*member = from + (to - from) * p; };
    });
}

Tween Tween::ShakeRotation(float degrees, int vibrato, float seconds) {
    const auto begin = [degrees, vibrato, seconds](Object& target) -> Apply {
        Transform& transform = target.transform();
        const float base = transform.rotation;
        return [&transform, base, degrees, vibrato, seconds](float p) {
            // With Linear easing, seconds * p is the time elapsed. For 10 degrees, a vibrato of 2
            // and 1 second, p = 0.125 is a quarter of a swing, so wave is 1 and the offset 10 *
            // 0.875 = 8.75 degrees. At p = 1 the factor 1 - p brings the rotation back to base.
            const float wave = std::sin(2 * std::numbers::pi_v<float> * vibrato * seconds * p);
            transform.rotation = base + degrees * (1 - p) * wave;
        };
    };
    return Of(seconds, begin, Ease::Linear);
}

Tween Tween::Wait(float seconds) { return Of(seconds, nullptr, Ease::Linear); }

Tween Tween::Custom(float seconds, Begin begin) { return Of(seconds, std::move(begin)); }

Tween& Tween::Easing(Ease ease) {
    // Steps taken in from other tweens change too, so an easing meant for one part is set before
    // that part is added.
    for (Step& step : steps_) step.ease = ease;
    return *this;
}

void Tween::Insert(const Tween& other, float at) {
    // A finite loop inside a sequence is spelled out; an endless one plays once there.
    const int rounds = std::max(1, other.loops_);
    for (int round = 0; round < rounds; ++round) {
        for (Step step : other.steps_) {
            // With at = 1, a length of 0.5 and Loop(2), the copies start at 1 and 1.5, and end is
            // 2.
            step.start += at + round * other.seconds_;
            steps_.push_back(std::move(step));
        }
    }
    const float end = at + rounds * other.seconds_;
    if (other.onComplete_) {
        // The callback becomes a step of no duration after the last round. It is called from the
        // Apply, not the Begin, so that it runs in each round of an outer loop.
        steps_.push_back(
            Step{end, 0, Ease::Linear, [callback = other.onComplete_](Object&) -> Apply {
                     return [callback](float) { callback(); };
                 }});
    }
    seconds_ = std::max(seconds_, end);
}

Tween& Tween::Then(const Tween& next) {
    // Read before Insert, which moves seconds_. Any With that follows starts here too, since With
    // leaves lastStart_ alone.
    const float at = seconds_;
    Insert(next, at);
    lastStart_ = at;
    return *this;
}

Tween& Tween::With(const Tween& other) {
    Insert(other, lastStart_);
    return *this;
}

Tween& Tween::Loop(int count) {
    loops_ = count;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Handle<Component> Tween::Play(Object& target) const {
    auto& player = target.Add<TweenPlayer>();
    player.Start(*this);
    return &player;
}

void Tween::StopAll(Object& target) {
    // Destroying a player bypasses Complete, so the tween's own OnComplete does not run.
    for (TweenPlayer* player : target.GetAll<TweenPlayer>()) player->Destroy();
}

}  // namespace zilun
