// What a downloaded app icon costs the frame in which it arrives: read, weighed by its header,
// decoded near the size it is drawn at and given its rounded corners.
#include <benchmark/benchmark.h>

#include "engine/graphics/texture.h"
#include "framework/app/texture/texture_util.h"
#include "screens/appcenter/app_center.h"

namespace zilun {
namespace {

/// A PNG of noise, which compresses least and so decodes slowest, of `side` pixels a side.
Bytes NoisyPng(int side) {
    const TexturePtr picture = Texture::Create({side, side}, PixelFormat::RGBA32);
    Bytes pixels(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : pixels) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    picture->SetRawPixels(pixels);
    return picture->EncodePng();
}

/// The argument is the picture's side: 1024 is the largest a 176-unit icon takes whole.
void BM_DownloadedIcon(benchmark::State& state) {
    const Bytes png = NoisyPng(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TexturePtr icon = TextureUtil::LoadDownloadedPicture(png, {176, 176}, "icon");
        benchmark::DoNotOptimize(UIHomeAppCenter::RoundRectTexture(*icon));
    }
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DownloadedIcon)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A header that claims 8192 × 8192 over 57 bytes: refused before anything is decoded.
void BM_DownloadedIconThatClaimsTooMuch(benchmark::State& state) {
    Bytes png = NoisyPng(1);
    png.resize(33);
    for (int i = 0; i < 4; ++i) png[16 + i] = png[20 + i] = i == 2 ? 0x20 : 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextureUtil::LoadDownloadedPicture(png, {176, 176}, "icon"));
    }
}
BENCHMARK(BM_DownloadedIconThatClaimsTooMuch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zilun
