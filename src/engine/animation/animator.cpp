/*
 * Turns the text of a view template into named sets of tracks and plays one set at a time on the
 * object's Look. SetStates parses the text into states_ and Play looks a name up there, so the
 * states must be set before one is played. The tracks of a state run side by side in a single
 * Tween, which playing_ refers to so that the next Play can stop it.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Animator, Component) {
    schema.Field("initial", &Animator::initial);
    schema.Custom("states",
                  [](Animator& self, const FieldValue& value) { self.SetStates(value.text()); });
}

namespace {

/// By the rule of every number of a view template.
float Number(std::string_view word, std::string_view track) {
    // The number reader is given only the word, so the whole track is added to its error here.
    try {
        return FieldValue(std::string(word), nullptr).As<float>();
    } catch (const Error& error) {
        throw Error("animator track \"{}\": {}", track, error.what());
    }
}

}  // namespace

Animator::Track Animator::ParseTrack(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() != 4 && words.size() != 5) {
        throw Error("animator track \"{}\": expected a member, two values, seconds and an easing",
                    Trim(text));
    }
    // Without a fifth word the easing is Linear, not the OutQuad that Tween takes by default.
    Track track{nullptr, 0, 0, 0, Ease::Linear};
    if (words[0] == "opacity") {
        track.member = &Look::opacity;
    } else if (words[0] == "scale") {
        track.member = &Look::scale;
    } else if (words[0] == "brightness") {
        track.member = &Look::brightness;
    } else {
        throw Error("animator track \"{}\": no member \"{}\" (opacity, scale, brightness)",
                    Trim(text), words[0]);
    }
    track.from = Number(words[1], text);
    track.to = Number(words[2], text);
    track.seconds = std::max(0.0f, Number(words[3], text));
    if (words.size() == 5) {
        const auto& names = EaseNames();
        const auto found = std::find(names.begin(), names.end(), words[4]);
        if (found == names.end()) {
            throw Error("animator track \"{}\": no easing \"{}\"", Trim(text), words[4]);
        }
        // The position in EaseNames is the enumerator's value: "OutBack" stands at 5, as
        // Ease::OutBack does.
        track.ease = static_cast<Ease>(found - names.begin());
    }
    return track;
}

void Animator::SetStates(std::string_view description) {
    std::map<std::string, std::vector<Track>> states;
    for (const std::string& part : Split(description, ";")) {
        if (Trim(part).empty()) continue;
        const std::size_t colon = part.find(':');
        const std::string name(Trim(std::string_view(part).substr(0, colon)));
        if (colon == std::string::npos || name.empty()) {
            throw Error("animator state \"{}\": expected \"Name: tracks\"", Trim(part));
        }
        // A name given twice gathers the tracks of both. A name without tracks, such as "Idle:",
        // is a valid state that leaves the Look as it is.
        std::vector<Track>& tracks = states[name];
        for (const std::string& track : Split(std::string_view(part).substr(colon + 1), ",")) {
            if (!Trim(track).empty()) tracks.push_back(ParseTrack(track));
        }
    }
    // Replaced only when the whole text has parsed, so an error keeps the earlier states.
    states_ = std::move(states);
}

void Animator::Play(const std::string& name) {
    // Looked up first, so that an unknown name leaves the running animation alone.
    const auto found = states_.find(name);
    if (found == states_.end()) {
        throw Error("object \"{}\" has no animator state \"{}\"", object().name, name);
    }
    if (Component* playing = playing_.get()) playing->Destroy();
    state_ = name;
    if (found->second.empty()) return;

    // The first values hold from now, so that nothing shows the old look for a frame.
    Tween tween = Tween::Wait(0);
    for (const Track& track : found->second) {
        object().look.*track.member = track.from;
        // With joins each track to the empty wait, so all start at 0 and the longest sets the
        // length. The track is captured by value, because SetStates may replace states_ while the
        // tween runs.
        tween.With(Tween::Custom(track.seconds, [track](Object& target) -> Tween::Apply {
                       return [&target, track](float p) {
                           target.look.*track.member = track.from + (track.to - track.from) * p;
                       };
                   }).Easing(track.ease));
    }
    playing_ = tween.Play(object());
}

void Animator::SetTrigger(const std::string& name) {
    // Triggering the present state again restarts it from its first values.
    if (states_.contains(name)) Play(name);
}

void Animator::OnCreate() {
    if (!initial.empty()) Play(initial);
}

}  // namespace zilun
