#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/singleton.h"

namespace zilun {

/// The one source of chance: the same seed gives the same game.
class Random : public Singleton<Random> {
public:
    Random();
    ~Random();

    void Seed(std::uint64_t seed);

    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace zilun
