// Writes a PNG again with every row stored unfiltered, which is what the game decodes quickest:
// undoing the Paeth and average filters that an encoder picks for drawn art costs more than the
// inflating, for files a few per cent larger. scripts/build_assets.py runs it on every picture it
// draws.
//
//     zilun-store-png FILE...
//
// Eight-bit RGB and RGBA files without interlacing, which is what rsvg-convert writes, are written
// again in place; any other file is left as it is. Exits with 1 when a file cannot be read or
// written.

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The pixels of a file that is worth storing again.
struct Picture {
    png_uint_32 width = 0, height = 0;
    int colourType = 0;
    std::vector<png_byte> pixels;
    std::size_t rowBytes = 0;
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    std::fprintf(stderr, "zilun-store-png: %s\n", message);
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// The three functions below are the only ones that call into libpng where it may fail. Its errors
// come back by longjmp to their setjmp, so they hold nothing that needs destroying.

/// Reads the header; leaves `picture` without a size for a layout that is left alone.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, Picture& picture) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_interlace_type(png, info) != 0 ||
        (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
        png_get_valid(png, info, PNG_INFO_tRNS)) {
        return true;
    }
    picture.width = png_get_image_width(png, info);
    picture.height = png_get_image_height(png, info);
    picture.colourType = type;
    picture.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

bool WriteRows(png_structp png, png_infop info, std::FILE* file, const Picture& picture,
               png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, 8, picture.colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

std::vector<png_bytep> RowsOf(Picture& picture) {
    std::vector<png_bytep> rows;
    for (png_uint_32 y = 0; y < picture.height; ++y)
        rows.push_back(picture.pixels.data() + y * picture.rowBytes);
    return rows;
}

/// False when the file is damaged; `picture` stays empty for a layout that is left alone.
bool Read(const std::string& path, Picture& picture) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool read = info && ReadHeader(png, info, file.get(), picture);
    if (read && picture.height > 0) {
        picture.pixels.resize(picture.rowBytes * picture.height);
        std::vector<png_bytep> rows = RowsOf(picture);
        read = ReadRows(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) picture.pixels.clear();
    return read;
}

/// Through a file beside it, so that a failure leaves the old one whole.
bool Write(const std::string& path, Picture& picture) {
    const std::string partial = path + ".partial";
    bool written = false;
    if (std::FILE* file = std::fopen(partial.c_str(), "wb")) {
        png_structp png =
            png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        std::vector<png_bytep> rows = RowsOf(picture);
        written = info && WriteRows(png, info, file, picture, rows.data());
        png_destroy_write_struct(&png, &info);
        written = std::fclose(file) == 0 && written;
    }
    written = written && std::rename(partial.c_str(), path.c_str()) == 0;
    if (!written) std::remove(partial.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        Picture picture;
        if (!Read(path, picture)) {
            std::fprintf(stderr, "zilun-store-png: cannot read %s as a PNG picture\n", argv[i]);
            failed = 1;
        } else if (!picture.pixels.empty() && !Write(path, picture)) {
            std::fprintf(stderr, "zilun-store-png: cannot write %s\n", argv[i]);
            failed = 1;
        }
    }
    return failed;
}
