// The flood fill over a 2048 × 2048 picture: an ink ring with spokes, filled from its centre.
#include <benchmark/benchmark.h>

#include "framework/image/color_image.h"

namespace zilun {
namespace {

constexpr int kSide = 2048;
constexpr Color kInk = Color::FromBytes(43, 38, 34);
constexpr Color kRed = Color::FromBytes(192, 57, 43);

TexturePtr RingWithSpokes() {
    TexturePtr tex = Texture::Create({kSide, kSide});
    const auto pixels = tex->mutablePixels();
    const int centre = kSide / 2;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - centre, dy = y - centre;
            const int distance2 = dx * dx + dy * dy;
            const bool ring = distance2 >= 1000 * 1000 && distance2 < 1004 * 1004;
            // Spokes that stop short of the centre, so that the fill has to wind round them.
            const bool spoke = (x % 128 == 0 && distance2 > 200 * 200 && (y / 256) % 2 == 0);
            const Color c = ring || spoke ? kInk : Color::White();
            std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * kSide + x) * 4;
            p[0] = static_cast<std::uint8_t>(c.a * 255);
            p[1] = static_cast<std::uint8_t>(c.r * 255);
            p[2] = static_cast<std::uint8_t>(c.g * 255);
            p[3] = static_cast<std::uint8_t>(c.b * 255);
        }
    }
    return tex;
}

void FloodFill2048(benchmark::State& state) {
    const TexturePtr picture = RingWithSpokes();
    ColorImage image;
    image.Init(picture);
    for (auto _ : state) {
        image.RestoreOrigin();
        image.RunFillColor({kSide / 2.0f, kSide / 2.0f}, kRed, kInk);
        benchmark::DoNotOptimize(image.pixselImage.data());
    }
    state.counters["filled_width"] = image.fillRect().width;
}

BENCHMARK(FloodFill2048)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zilun
