#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/pixels.h"

namespace zilun {

/// Whether `to` is `from` shrunk by whole factors, which BoxReducer does a row at a time.
bool ShrinksByWholeFactors(Size from, Size to);

/// Stretches pixels of four channels, alpha at channel `alphaChannel`, from `from` to `to`. Colour
/// is weighted by alpha, so that the colour of transparent pixels does not bleed into the edges.
/// An axis that shrinks takes a box filter, which is as clean as shrinking gets and never rings;
/// one that grows takes a smooth cubic.
void Resample(const std::uint8_t* pixels, Size from, std::uint8_t* out, Size to, int alphaChannel);

/// Shrinks by whole factors: each pixel becomes the average of the block it covers, its colour
/// weighted by alpha so that transparent pixels do not darken the edges. This is what Resample
/// gives for such factors, without its passes in floating point, and it takes the source a row at
/// a time, so the source need never be held whole.
class BoxReducer {
public:
    /// To `take`, each row of a `to` picture in `format` as it is complete, counted from the
    /// bottom. `to` must be `from` shrunk by whole factors.
    BoxReducer(Size from, Size to, PixelFormat format, RowTaker take);

    /// The source row `row`, counted from the bottom. The rows of one output row come one after
    /// the other, in either direction.
    void Add(int row, const std::uint8_t* pixels, PixelFormat format);

private:
    struct Sums {
        std::uint64_t alpha = 0;
        std::uint64_t weighted[3] = {};
        std::uint64_t plain[3] = {};
    };

    template <PixelFormat kFormat>
    void Accumulate(const std::uint8_t* p);
    void Emit(int row);

    RowTaker take_;
    PixelFormat format_;
    Size factor_;
    std::vector<Sums> sums_;
    Bytes row_;
    int rows_ = 0;
};

}  // namespace zilun
