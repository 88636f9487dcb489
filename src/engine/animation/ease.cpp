/*
 * Computes the easing curves that bend a tween's progress, and lists their names at the positions
 * of the Ease values, so that a position in the list can be cast to an Ease.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace zilun {

const std::vector<std::string_view>& EaseNames() {
    static const std::vector<std::string_view> names{
        "Linear", "InQuad", "OutQuad", "InOutQuad", "InOutSine", "OutBack", "InOutBounce"};
    return names;
}

namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // The four parabolas meet at the value 1: at t = 1 / 2.75 the first gives 7.5625 / (2.75 *
    // 2.75) = 1.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::OutBack: {
            // Overshoots by about a tenth before it settles.
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBounce:
            // Two mirrored halves of OutBounce that meet at 0.5: t = 0.25 gives (1 - 0.765625) /
            // 2, about 0.117, and t = 0.75 gives about 0.883.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace zilun
