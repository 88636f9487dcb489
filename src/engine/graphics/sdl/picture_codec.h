#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

/// PNG through libpng, JPEG (and interlaced PNG) through SDL_image. Pixels here are RGBA bytes,
/// rows from the top down.
namespace zilun::sdl {

/// The largest picture taken: a header may claim any size, and one beyond these would be a
/// picture that nobody could hold.
constexpr int kLargestSide = 16384;
constexpr std::int64_t kMostPixels = std::int64_t(1) << 26;

/// The size written in a PNG or JPEG header, without decoding; none for anything else, and for a
/// picture larger than the largest taken.
std::optional<Size> PictureSize(ByteSpan encoded);

/// Why `PictureSize` gives none, in words for a message after the file's name.
std::string WhyNotAPicture(ByteSpan encoded);

/// None when the bytes are not a whole PNG or JPEG picture.
std::optional<Bytes> DecodePicture(ByteSpan encoded, Size size);

/// Gets the row of `size.x` RGBA pixels at `y`, counted from the top; the bytes last only for
/// the call.
using PictureRow = std::function<void(int y, const std::uint8_t* rgba)>;
/// Hands the picture to `row` one row at a time, from the top down, so that whoever takes it
/// need not hold the whole of it in RGBA. False when the bytes are not a whole PNG or JPEG
/// picture of that size; rows handed over before that are to be thrown away.
bool DecodePictureRows(ByteSpan encoded, Size size, const PictureRow& row);

/// `pixelsTopDown` are RGBA bytes, or RGB ones when `hasAlpha` is false, in which case a PNG is
/// written without an alpha channel (colour type 2). JPEG drops the alpha channel.
Bytes EncodePicture(ByteSpan pixelsTopDown, Size size, bool hasAlpha, bool jpeg, int quality);

}  // namespace zilun::sdl
