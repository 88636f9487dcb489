/*
 * Draws integers and floats from one Mersenne Twister, which starts from the system's random
 * device until Seed replaces its state.
 */
#include "engine/base/random.h"

#include <random>

namespace zilun {

struct Random::Generator {
    std::mt19937_64 engine{std::random_device{}()};
};

Random::Random() : generator_(std::make_unique<Generator>()) {}
Random::~Random() = default;

void Random::Seed(std::uint64_t seed) { generator_->engine.seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper end, hence the - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_->engine);
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns `min`.
    if (!(max > min)) return min;
    const float value = min + (max - min) * std::generate_canonical<float, 24>(generator_->engine);
    // Rounding can land on `max` itself, which the range excludes.
    return value < max ? value : min;
}

}  // namespace zilun
