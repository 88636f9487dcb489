#pragma once

#include <optional>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

/// PNG and JPEG through SDL_image. Pixels here are RGBA bytes, rows from the top down.
namespace zilun::sdl {

/// The size written in a PNG or JPEG header, without decoding; none for anything else.
std::optional<Size> PictureSize(ByteSpan encoded);

/// None when the bytes are not a whole PNG or JPEG picture.
std::optional<Bytes> DecodePicture(ByteSpan encoded, Size size);

/// JPEG drops the alpha channel.
Bytes EncodePicture(ByteSpan rgbaTopDown, Size size, bool jpeg, int quality);

}  // namespace zilun::sdl
