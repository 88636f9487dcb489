/*
 * Finds, opens and checks the regular and bold font files, then answers measuring and drawing
 * requests from them through FreeType. Each request passes through FaceFor, which opens a face on
 * first use and keeps it in one of two slots. Measuring works in fractions of an em multiplied by
 * the size asked for, so the pixel size that rasterising sets on the same face doesn't affect it.
 * Requests change the slots, the cached advances and that pixel size without a lock, so calls from
 * several threads must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/storage/stores.h"

namespace zilun {
namespace {

// Regular first, then bold: FindFontFile uses one index for this list and for kSystemFiles.
constexpr const char* kResourcePaths[] = {"Common/Font/GameFont-Regular",
                                          "Common/Font/GameFont-Bold"};
constexpr const char* kSystemFiles[] = {
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
    "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"};

std::optional<Path> FindFontFile(FontStyle style) {
    const int index = style == FontStyle::Bold ? 1 : 0;
    try {
        if (auto found = ResourceStore::main().Find(kResourcePaths[index])) return found;
    } catch (const std::exception& error) {
        // Without stores, as in a tool or a test, the system's copy of the font serves.
        LOG_DEBUG("font: no resource store ({})", error.what());
    }
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists(kSystemFiles[index], ignored)) return Path(kSystemFiles[index]);
    return std::nullopt;
}

/// The name of a table that runs past the end of the font file, if one does: a file cut short
/// still opens, but then gives no glyphs, and every text would be drawn empty.
std::optional<std::string> TableCutShort(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!in || error)
        return std::nullopt;  // FreeType has read it; it says what is wrong, if anything.
    // Font files store numbers with the highest byte first: the bytes 1 and 2 make 1 * 256 + 2 =
    // 258.
    const auto big = [](const unsigned char* at, int bytes) {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
        return value;
    };
    unsigned char head[12] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return "header";
    // A collection holds several fonts, each with its own directory; only a single font is read.
    if (std::memcmp(head, "ttcf", 4) == 0) return std::nullopt;
    const auto tables = big(head + 4, 2);
    for (std::uint64_t i = 0; i < tables; ++i) {
        // An entry is a tag, a checksum, an offset and a length, four bytes each.
        unsigned char entry[16] = {};
        if (!in.read(reinterpret_cast<char*>(entry), sizeof entry)) return "table directory";
        // Added in 64 bits, so that two large 32-bit values cannot wrap round and pass. A table at
        // offset 1000 with length 500 needs 1500 bytes; in a file of 1400 its tag is returned.
        if (big(entry + 8, 4) + big(entry + 12, 4) > size) {
            return std::string(reinterpret_cast<const char*>(entry), 4);
        }
    }
    return std::nullopt;
}

/// Throws when the face cannot give the glyphs that every text needs.
void RequireGlyphs(FT_Face face, const Path& file) {
    if (auto table = TableCutShort(file)) {
        throw Error("{}: the font file is cut short: its table {} runs past the end of the file",
                    file.string(), *table);
    }
    // A CJK character and the last glyph, which lie far apart in the glyph data.
    const FT_UInt samples[] = {FT_Get_Char_Index(face, U'字'), FT_Get_Char_Index(face, U'A'),
                               static_cast<FT_UInt>(std::max<FT_Long>(face->num_glyphs - 1, 0))};
    // Index 0 means that the font has no such character, which is no sign of damage, so it is
    // passed over.
    for (FT_UInt glyph : samples) {
        if (glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw Error("{}: the font is damaged: it cannot give its glyphs", file.string());
        }
    }
}

}  // namespace

// Must outlive every face, since FT_Done_FreeType also releases the faces still open. Font
// declares library_ before faces_, so the faces are destroyed first.
struct Font::Library {
    FT_Library library = nullptr;

    Library() {
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType could not start");
    }
    ~Library() { FT_Done_FreeType(library); }
};

struct Font::Face {
    FT_Face face = nullptr;
    float unitsPerEm = 1000;
    float ascent = 0.9f;  ///< In ems.
    float lineHeight = 1.2f;
    std::unordered_map<char32_t, float> advances;  ///< In ems.
    // The size last set on the face. Rasterise asks for at least 1, so 0 makes its first call set
    // one.
    int pixelSize = 0;

    // The handle is still null when FreeType could not open the file.
    ~Face() {
        if (face) FT_Done_Face(face);
    }

    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
};

// Defined here, where Library and Face are complete, because the unique_ptr members need that to
// delete them.
Font::Font() = default;
Font::~Font() = default;

// Without a bold file the regular face stands in and the bold slot stays empty. A bold file that
// exists but fails its checks throws instead of falling back.
Font::Face& Font::FaceFor(FontStyle style) {
    auto& slot = faces_[style == FontStyle::Bold ? 1 : 0];
    if (slot) return *slot;
    if (!library_) library_ = std::make_unique<Library>();
    auto path = FindFontFile(style);
    if (!path && style == FontStyle::Bold) return FaceFor(FontStyle::Regular);
    if (!path) {
        throw Error("the game font is missing: neither {} nor {} exists", kResourcePaths[0],
                    kSystemFiles[0]);
    }
    // Moved into the slot only after the checks pass, so a throw leaves the slot empty and the
    // next request tries again.
    auto face = std::make_unique<Face>();
    if (FT_New_Face(library_->library, path->c_str(), 0, &face->face) != 0) {
        throw Error("{}: not a font FreeType can read", path->string());
    }
    // Comes before RequireGlyphs, which looks up its sample characters through the selected map.
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    RequireGlyphs(face->face, *path);
    // Kept at 1 or more because the metrics and advances are divided by it. An ascender of 880 in
    // an em of 1000 units gives 0.88.
    face->unitsPerEm = std::max<float>(face->face->units_per_EM, 1);
    face->ascent = face->face->ascender / face->unitsPerEm;
    face->lineHeight = face->face->height / face->unitsPerEm;
    if (face->lineHeight <= 0) face->lineHeight = 1.2f;
    slot = std::move(face);
    return *slot;
}

void Font::Open() {
    FaceFor(FontStyle::Regular);
    FaceFor(FontStyle::Bold);
}

float Font::Advance(char32_t character, float size, FontStyle style) {
    Face& face = FaceFor(style);
    auto found = face.advances.find(character);
    if (found == face.advances.end()) {
        // FT_LOAD_NO_SCALE gives the advance in font units, whatever pixel size is set. With 1000
        // units to the em, 500 is cached as 0.5 and comes to 10 at size 20.
        FT_Fixed advance = 0;
        FT_Get_Advance(face.face, face.IndexOf(character), FT_LOAD_NO_SCALE, &advance);
        found = face.advances.emplace(character, advance / face.unitsPerEm).first;
    }
    return found->second * size;
}

// Adds plain advances without kerning, as BreakLines does. A line break gets no special treatment
// here, whereas BreakLines gives it no width.
float Font::MeasureWidth(std::string_view text, float size, FontStyle style) {
    float width = 0;
    for (char32_t character : utf8::Decode(text)) width += Advance(character, size, style);
    return width;
}

// Asks the regular face only, so the answer says nothing about a separate bold file.
bool Font::HasGlyph(char32_t character) {
    return FaceFor(FontStyle::Regular).IndexOf(character) != 0;
}

float Font::LineHeight(float size, FontStyle style) { return FaceFor(style).lineHeight * size; }

float Font::Ascent(float size, FontStyle style) { return FaceFor(style).ascent * size; }

GlyphBitmap Font::Rasterise(char32_t character, int pixelSize, FontStyle style) {
    Face& face = FaceFor(style);
    pixelSize = std::max(pixelSize, 1);
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }
    GlyphBitmap bitmap;
    // Unhinted, so that the shapes sit where the unhinted advances put them.
    if (FT_Load_Glyph(face.face, face.IndexOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0 ||
        FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // Still of size zero, which GlyphAtlas::Get stores as a blank glyph without a page.
        return bitmap;
    }
    // FreeType reuses this slot for the next glyph loaded into the face, so the coverage has to be
    // copied out.
    const FT_GlyphSlotRec* slot = face.face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    bitmap.size = Size(static_cast<int>(source.width), static_cast<int>(source.rows));
    bitmap.bearing = Vec2(slot->bitmap_left, slot->bitmap_top);
    bitmap.coverage.resize(std::size_t(bitmap.size.x) * bitmap.size.y);
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Copied row by row because the source rows may be padded. With a width of 10 and a pitch
        // of 12, row 2 starts at byte 24 in the source and at 20 in the copy.
        std::memcpy(bitmap.coverage.data() + std::size_t(row) * bitmap.size.x,
                    source.buffer + std::ptrdiff_t(row) * source.pitch, bitmap.size.x);
    }
    return bitmap;
}

}  // namespace zilun
