#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"

namespace zilun {

/// Named animations of an object's Look, written in its view template:
///
///     <Animator initial="Open" states="Open: scale 0.9 1 0.25 OutBack, opacity 0 1 0.15;
///                                      Close: opacity 1 0 0.15"/>
///
/// A track is a member of Look, its first and last value, the seconds and, optionally, the easing.
class Animator : public Component {
public:
    void SetStates(std::string_view description);

    /// Leaves the present state for `name`. An unknown name is an error.
    void Play(const std::string& name);
    /// Enters the state of the same name, if there is one.
    void SetTrigger(const std::string& name);

    const std::string& state() const { return state_; }

    std::string initial;

protected:
    void OnCreate() override;

private:
    struct Track {
        float Look::*member;
        float from;
        float to;
        float seconds;
        Ease ease;
    };

    static Track ParseTrack(std::string_view text);

    std::map<std::string, std::vector<Track>> states_;
    std::string state_;
    Handle<Component> playing_;
};

}  // namespace zilun
