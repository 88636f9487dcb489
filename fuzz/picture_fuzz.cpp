// Pictures: the header read, then the full decode, a resize and a crop of whatever came out.
#include "engine/graphics/texture.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zilun::fuzz::Refusable([&] {
        const zilun::TexturePtr texture = zilun::Texture::Decode(zilun::Bytes(data, data + size));
        if (!texture) return;
        // A huge picture is the decoder's to refuse, not memory to spend on here.
        if (static_cast<long long>(texture->width()) * texture->height() > 1024LL * 1024) return;
        const zilun::ByteSpan pixels = texture->rawPixels();
        if (!pixels.empty() && pixels.back() == 0x5a && pixels.front() == 0xa5) {
            texture->GetPixel(0, 0);
        }
        texture->Resized({7, 5});
        texture->Cropped(zilun::Rect{-1, -1, 3, 3});
    });
    return 0;
}
