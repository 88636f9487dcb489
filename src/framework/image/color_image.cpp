/*
 * Keeps a working copy of a texture's raw pixels, with a second copy to go back to, and
 * flood-fills areas in it. Init loads both and comes first; edits then touch only the working copy
 * until UpdateTexture hands it to the texture. A pixel is three bytes R, G, B when isBit24 is set
 * and four bytes A, R, G, B otherwise, so byte offsets depend on that flag. RunFillColor packs its
 * colours into integers and runs ScanLineSeedFill, which alternates between painting a line with
 * FillLine and looking for seeds beside it with SearchLineNewSeed.
 */
#include "framework/image/color_image.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/log.h"

namespace zilun {
namespace {

int Truncate(float value) { return static_cast<int>(value); }

// Rounds down: 0.5 gives 127.5 and is stored as 127. Channels are expected within 0 to 1, as a
// larger product wraps in the byte.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Truncate(channel * 255)); }

bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The limit is a distance of 0.00001, far below one byte step of about 0.0039, so it absorbs
    // float error but never joins two different byte values.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void ColorImage::Init(TexturePtr tex) {
    texImage = std::move(tex);
    if (!texImage) {
        // Both copies are emptied, so no pixels of the previous texture remain; isBit24 keeps its
        // last value.
        pixselImage.clear();
        pixselImageOrigin.clear();
        return;
    }
    const ByteSpan raw = texImage->rawPixels();
    pixselImage.assign(raw.begin(), raw.end());
    pixselImageOrigin = pixselImage;
    isBit24 = texImage->format() == PixelFormat::RGB24;
    LOG_DEBUG("Init: w={} h={} size={} len={}", width(), height(), width() * height() * 4,
              pixselImage.size());
    LOG_DEBUG("Init: isBit24 ={}", isBit24 ? "True" : "False");
}

// Replaces only the copy to go back to; the working pixels change at the next RestoreOrigin.
void ColorImage::InitOrigin(const Texture& tex) {
    const ByteSpan raw = tex.rawPixels();
    pixselImageOrigin.assign(raw.begin(), raw.end());
}

void ColorImage::RestoreOrigin() {
    LOG_DEBUG("RestoreOrigin:size={}", pixselImage.size());
    // InitOrigin may have loaded a picture of another size, so only the bytes both buffers have
    // are copied.
    const std::size_t count = std::min(pixselImage.size(), pixselImageOrigin.size());
    std::copy_n(pixselImageOrigin.begin(), count, pixselImage.begin());
}

void ColorImage::UpdateTexture() {
    if (texImage) texImage->SetRawPixels(pixselImage);
}

int ColorImage::GetIndexOfImage(Vec2 pt) const {
    // In a picture 10 pixels wide, point (3, 2) is pixel 23 and starts at byte 92, or at byte 69
    // with three bytes a pixel. The point is not checked against the picture, so callers must pass
    // one inside it.
    return isBit24 ? GetIndexOfImageRGB24(pt) : (Truncate(pt.x) + width() * Truncate(pt.y)) * 4;
}

int ColorImage::GetIndexOfImageRGB24(Vec2 pt) const {
    return (Truncate(pt.x) + width() * Truncate(pt.y)) * 3;
}

Color ColorImage::GetImageColorRGB24(Vec2 pt) const {
    const auto i = static_cast<std::size_t>(GetIndexOfImageRGB24(pt));
    return Color::FromBytes(pixselImage[i], pixselImage[i + 1], pixselImage[i + 2]);
}

Color ColorImage::GetImageColorOrigin(Vec2 pt) const {
    if (isBit24) return GetImageColorRGB24(pt);
    const auto i = static_cast<std::size_t>(GetIndexOfImage(pt));
    return Color::FromBytes(pixselImage[i + 1], pixselImage[i + 2], pixselImage[i + 3],
                            pixselImage[i]);
}

Color ColorImage::GetImageColor(Vec2 pt) const {
    Color color = GetImageColorOrigin(pt);
    // Nearly opaque pixels read as fully opaque, so comparisons ignore small differences in high
    // alpha. The stored byte is unchanged.
    if (!isBit24 && color.a >= alphaMax) color.a = 1;
    return color;
}

void ColorImage::SetImageColorRGB24(Vec2 pt, Color color) {
    const auto i = static_cast<std::size_t>(GetIndexOfImageRGB24(pt));
    pixselImage[i] = ToByte(color.r);
    pixselImage[i + 1] = ToByte(color.g);
    pixselImage[i + 2] = ToByte(color.b);
}

void ColorImage::SetImageColor(Vec2 pt, Color color) {
    if (isBit24) {
        SetImageColorRGB24(pt, color);
        return;
    }
    const auto i = static_cast<std::size_t>(GetIndexOfImage(pt));
    pixselImage[i] = ToByte(color.a);
    pixselImage[i + 1] = ToByte(color.r);
    pixselImage[i + 2] = ToByte(color.g);
    pixselImage[i + 3] = ToByte(color.b);
}

Rect ColorImage::fillRect() const {
    // Both edges are inclusive, hence the + 1: columns 3 to 7 give a width of 5. If nothing was
    // painted, the box is still inverted and a picture 10 wide gives -9.
    return {static_cast<float>(fillXLeft), static_cast<float>(fillYBottom),
            static_cast<float>(fillXRight - fillXLeft + 1),
            static_cast<float>(fillYTop - fillYBottom + 1)};
}

void ColorImage::UpdateFillRect(int x, int y) {
    fillXLeft = std::min(fillXLeft, x);
    fillXRight = std::max(fillXRight, x);
    fillYBottom = std::min(fillYBottom, y);
    fillYTop = std::max(fillYTop, y);
}

bool ColorImage::IsPointOutOfRange(int x, int y) const {
    return x < 0 || y < 0 || x >= width() || y >= height();
}

bool ColorImage::IsPixelValid(int x, int y, Color newColor, Color boundaryColor) const {
    const Color pixel = GetImageColor({x, y});
    return !SameColor(pixel, newColor) && !SameColor(pixel, boundaryColor);
}

bool ColorImage::FinNextPoint(int x, int y, Color /*newColor*/, Color boundaryColor) const {
    return !SameColor(GetImageColor({x, y}), boundaryColor);
}

int ColorImage::SkipInvalidInLine(int, int, int, Color, Color) { return 0; }

bool ColorImage::IsPointInSeedList(const std::vector<Point>& stk, Point pt) {
    return std::find(stk.begin(), stk.end(), pt) != stk.end();
}

// The fill compares pixels as the bytes they are stored as, with alpha snapped as GetImageColor
// reads it. A colour is what painting it stores; a boundary colour that no stored pixel can read as
// (a channel between two bytes, say) matches no pixel, as a comparison of colours would have it.
namespace {
/// Beyond every 32-bit pixel value.
constexpr std::uint64_t kNoMatch = std::uint64_t{1} << 40;
}  // namespace

// Returns the pixel as 0xAARRGGBB whatever its storage; 24-bit pixels get alpha 255, so both
// formats compare alike.
ColorImage::Packed ColorImage::PackedAt(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>(x + width() * y) * (isBit24 ? 3 : 4);
    const std::uint8_t* p = pixselImage.data() + i;
    if (isBit24) return (0xFFu << 24) | (Packed(p[0]) << 16) | (Packed(p[1]) << 8) | p[2];
    return (Packed(p[0]) << 24) | (Packed(p[1]) << 16) | (Packed(p[2]) << 8) | p[3];
}

ColorImage::Packed ColorImage::SnappedAt(int x, int y) const {
    Packed value = PackedAt(x, y);
    // For example, 0x80102030 reads as 0xFF102030, while 0x7F102030 stays as it is.
    if (!isBit24 && (value >> 24) >= 128) value |= 0xFF000000u;
    return value;
}

// Must snap alpha just as SnappedAt does. Otherwise painted pixels would not read as the fill
// colour, and neighbouring lines would seed each other without end.
ColorImage::Packed ColorImage::Pack(Color color) const {
    const Packed alpha = isBit24 ? 0xFFu : ToByte(color.a);
    Packed value = (alpha << 24) | (Packed(ToByte(color.r)) << 16) |
                   (Packed(ToByte(color.g)) << 8) | ToByte(color.b);
    if (!isBit24 && alpha >= 128) value |= 0xFF000000u;
    return value;
}

void ColorImage::Store(int x, int y, Packed value) {
    const std::size_t i = static_cast<std::size_t>(x + width() * y) * (isBit24 ? 3 : 4);
    std::uint8_t* p = pixselImage.data() + i;
    if (isBit24) {
        p[0] = static_cast<std::uint8_t>(value >> 16);
        p[1] = static_cast<std::uint8_t>(value >> 8);
        p[2] = static_cast<std::uint8_t>(value);
    } else {
        p[0] = static_cast<std::uint8_t>(value >> 24);
        p[1] = static_cast<std::uint8_t>(value >> 16);
        p[2] = static_cast<std::uint8_t>(value >> 8);
        p[3] = static_cast<std::uint8_t>(value);
    }
}

void ColorImage::RunFillColor(Vec2 pt, Color fillColor, Color borderColor) {
    // The box starts inverted, so the first painted pixel sets all four edges.
    fillXLeft = width();
    fillXRight = 0;
    fillYBottom = height();
    fillYTop = 0;
    if (!texImage) return;

    // What painting stores, unsnapped; and what a painted pixel reads as.
    const Packed stored = (Packed(isBit24 ? 0xFF : ToByte(fillColor.a)) << 24) |
                          (Packed(ToByte(fillColor.r)) << 16) | (Packed(ToByte(fillColor.g)) << 8) |
                          ToByte(fillColor.b);
    // FillLine writes this value with its alpha unsnapped, while the searches compare with the
    // snapped `fill`. An alpha byte of 153 is stored as 153 but compared as 255.
    fillStored_ = stored;
    const Packed fill = Pack(fillColor);

    Packed boundary = Pack(borderColor);
    const Color boundaryRead =
        Color::FromBytes(int((boundary >> 16) & 0xFF), int((boundary >> 8) & 0xFF),
                         int(boundary & 0xFF), int(boundary >> 24));
    // Unpacking shows whether the colour survived: a channel of 0.5 packs to 127 and comes back as
    // about 0.498, so that boundary matches nothing.
    if (!SameColor(boundaryRead, borderColor)) boundary = kNoMatch;

    const int x = Truncate(pt.x);
    const int y = Truncate(pt.y);
    ScanLineSeedFill(x, y, fill, boundary, true);
    // The row pass puts no seed on pixels that already read as the fill colour, so a stripe of
    // that colour can hide an area behind it. The column pass restarts from the same point and can
    // cross the stripe, because FillLine stops only at the boundary or the picture's edge.
    ScanLineSeedFill(x, y, fill, boundary, false);
}

int ColorImage::FillLine(int x, int y, int dx, int dy, Packed /*fill*/, Packed boundary) {
    int count = 0;
    // The range test must come first, since SnappedAt reads the buffer unchecked.
    while (!IsPointOutOfRange(x, y) && SnappedAt(x, y) != boundary) {
        Store(x, y, fillStored_);
        UpdateFillRect(x, y);
        ++count;
        x += dx;
        y += dy;
    }
    return count;
}

// Looks along `line` between `from` and `to`, both inclusive, for runs of pixels that are neither
// fill nor boundary, and lists the last pixel of a run. One seed is enough for a run, because
// FillLine spreads from it both ways.
void ColorImage::SearchLineNewSeed(std::vector<Point>& seeds, int from, int to, int line,
                                   Packed fill, Packed boundary, bool isScanByX) const {
    if (to < from) return;
    const auto at = [&](int t) { return isScanByX ? Point{t, line} : Point{line, t}; };
    const auto valid = [&](int t) {
        const Point p = at(t);
        const Packed value = SnappedAt(p.x, p.y);
        return value != fill && value != boundary;
    };
    bool found = false;
    for (int t = from;; ++t) {
        const bool isValid = valid(t);
        if (isValid && t < to) {
            found = true;
            continue;
        }
        // With from 3, to 8 and a boundary at 6, the run 3 to 5 is closed at t = 6 and lists 5;
        // the run 7 to 8 is still open at the end and lists 8 itself.
        if (found) seeds.push_back(at(t == to && isValid ? t : t - 1));
        found = false;
        if (t + 1 > to) break;
    }
}

void ColorImage::ScanLineSeedFill(int x0, int y0, Packed fill, Packed boundary, bool isScanByX) {
    const int w = width();
    const int h = height();
    // Whether a point is in the seed list now, so that it is never listed twice at once.
    std::vector<std::uint8_t> listed(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::deque<Point> seeds{{x0, y0}};
    const auto index = [w](Point p) {
        return static_cast<std::size_t>(p.x) + static_cast<std::size_t>(w) * p.y;
    };
    if (!IsPointOutOfRange(x0, y0)) listed[index({x0, y0})] = 1;
    std::vector<Point> found;
    while (!seeds.empty()) {
        const Point seed = seeds.front();
        seeds.pop_front();
        // Found seeds lie inside the picture, so this concerns the starting point. It has to
        // precede the use of `listed`, which has no entry for outside points.
        if (IsPointOutOfRange(seed.x, seed.y)) return;
        // Cleared on removal, so the point may be listed again later if it is still unpainted.
        listed[index(seed)] = 0;
        found.clear();
        // By rows the line runs along x and the lines beside it are rows; by columns, the same
        // turned a quarter.
        const int dx = isScanByX ? 1 : 0;
        const int dy = isScanByX ? 0 : 1;
        const int forward = FillLine(seed.x, seed.y, dx, dy, fill, boundary);
        // Starts one step behind the seed, which the forward run has already handled, so no pixel
        // is counted twice.
        const int back = FillLine(seed.x - dx, seed.y - dy, -dx, -dy, fill, boundary);
        const int at = isScanByX ? seed.x : seed.y;
        const int line = isScanByX ? seed.y : seed.x;
        const int lines = isScanByX ? h : w;
        // A seed at 5 with 3 pixels painted forward and 2 back covers 3 to 7.
        const int from = at - back;
        const int to = at + forward - 1;
        if (line - 1 >= 0) SearchLineNewSeed(found, from, to, line - 1, fill, boundary, isScanByX);
        if (line + 1 < lines) {
            SearchLineNewSeed(found, from, to, line + 1, fill, boundary, isScanByX);
        }
        for (const Point p : found) {
            // Lines above and below can find the same pixel before its turn comes; listing it once
            // keeps the queue within the number of pixels.
            if (listed[index(p)]) continue;
            listed[index(p)] = 1;
            seeds.push_back(p);
        }
    }
}

}  // namespace zilun
