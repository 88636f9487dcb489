/*
 * Scales 8-bit pictures, either whole through stb_image_resize or a source row at a time through
 * running integer sums. In the second way, Add picks the reader for the row's layout, Accumulate
 * adds the row into one set of sums per output column, and once a block's rows are in, Emit turns
 * the sums into pixels and hands the row on. Sums and row count carry over between calls, so a
 * block must be finished before another begins.
 */
#include "engine/graphics/resampling.h"

#include <utility>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_resize.h>
#pragma GCC diagnostic pop

namespace zilun {

// Neither side of `to` may be zero, since both divide. 12x8 to 4x8 passes, with factors 3 and 1;
// equal sizes do not.
bool ShrinksByWholeFactors(Size from, Size to) {
    return to != from && to.x <= from.x && to.y <= from.y && from.x % to.x == 0 &&
           from.y % to.y == 0;
}

void Resample(const std::uint8_t* pixels, Size from, std::uint8_t* out, Size to, int alphaChannel) {
    const auto filter = [](int before, int after) {
        return after < before ? STBIR_FILTER_BOX : STBIR_FILTER_CATMULLROM;
    };
    // Strides of 0 mean tightly packed rows. The linear colour space averages the bytes as they
    // stand, with no gamma conversion.
    stbir_resize(pixels, from.x, from.y, 0, out, to.x, to.y, 0, STBIR_TYPE_UINT8, 4, alphaChannel,
                 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, filter(from.x, to.x), filter(from.y, to.y),
                 STBIR_COLORSPACE_LINEAR, nullptr);
}

BoxReducer::BoxReducer(Size from, Size to, PixelFormat format, RowTaker take)
    : take_(std::move(take)),
      format_(format),
      factor_(from / to),
      sums_(std::size_t(to.x)),
      row_(std::size_t(to.x) * BytesPerPixel(format)) {}

void BoxReducer::Add(int row, const std::uint8_t* pixels, PixelFormat format) {
    switch (format) {
        case PixelFormat::ARGB32: Accumulate<PixelFormat::ARGB32>(pixels); break;
        case PixelFormat::RGBA32: Accumulate<PixelFormat::RGBA32>(pixels); break;
        case PixelFormat::RGB24: Accumulate<PixelFormat::RGB24>(pixels); break;
    }
    // Dividing drops the place within the block: with a factor of 3, rows 3 to 5 all give output
    // row 1, whichever comes last.
    if (++rows_ == factor_.y) Emit(row / factor_.y);
}

template <PixelFormat kFormat>
void BoxReducer::Accumulate(const std::uint8_t* p) {
    constexpr int kStep = BytesPerPixel(kFormat);
    for (Sums& sum : sums_) {
        // Summed in locals, which the bytes read cannot alias, then added once.
        std::uint64_t alpha = 0, wr = 0, wg = 0, wb = 0, r = 0, g = 0, b = 0;
        // `p` runs on from block to block, so the row must hold `factor_.x` pixels for every sum.
        for (int i = 0; i < factor_.x; ++i, p += kStep) {
            const Rgba c = ReadPixel(p, kFormat);
            alpha += c.a;
            wr += std::uint64_t(c.r) * c.a;
            wg += std::uint64_t(c.g) * c.a;
            wb += std::uint64_t(c.b) * c.a;
            r += c.r;
            g += c.g;
            b += c.b;
        }
        sum.alpha += alpha;
        sum.weighted[0] += wr;
        sum.weighted[1] += wg;
        sum.weighted[2] += wb;
        sum.plain[0] += r;
        sum.plain[1] += g;
        sum.plain[2] += b;
    }
}

namespace {
std::uint8_t Rounded(std::uint64_t sum, std::uint64_t count) {
    // Adding half the divisor rounds to nearest: 7 over 2 gives 4.
    return static_cast<std::uint8_t>((sum + count / 2) / count);
}
}  // namespace

void BoxReducer::Emit(int row) {
    const std::uint64_t count = std::uint64_t(factor_.x) * factor_.y;
    const int step = BytesPerPixel(format_);
    std::uint8_t* out = row_.data();
    for (Sums& sum : sums_) {
        Rgba c{};
        c.a = Rounded(sum.alpha, count);
        // A block with no coverage at all keeps its plain colour, as the filter does.
        const auto channel = [&](int i) {
            // Red 200 at alpha 255 beside red 0 at alpha 0 gives 51000 / 255 = 200, where a plain
            // average would give 100.
            return sum.alpha ? Rounded(sum.weighted[i], sum.alpha) : Rounded(sum.plain[i], count);
        };
        c.r = channel(0);
        c.g = channel(1);
        c.b = channel(2);
        WritePixel(out, format_, c);
        out += step;
        sum = Sums{};
    }
    rows_ = 0;
    // The next output row overwrites this buffer, so its bytes hold only until then.
    take_(row, row_.data());
}

}  // namespace zilun
