#pragma once

#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace zilun {

/// A texture's raw pixels, read and written as colours, with a copy of how they were to go back to,
/// and a scan-line seed fill bounded by one colour.
///
/// Rows run from the bottom up. RGB24 textures take 3 bytes a pixel (red, green, blue); every other
/// format is read as 4 bytes in the order alpha, red, green, blue.
class ColorImage {
public:
    void Init(TexturePtr tex);
    void InitOrigin(const Texture& tex);
    void RestoreOrigin();
    /// Puts the working pixels into the texture.
    void UpdateTexture();
    void ApplyTexture() { UpdateTexture(); }

    int GetIndexOfImage(Vec2 pt) const;
    int GetIndexOfImageRGB24(Vec2 pt) const;
    /// Alpha at or above `alphaMax` reads as 1.
    Color GetImageColor(Vec2 pt) const;
    Color GetImageColorRGB24(Vec2 pt) const;
    /// The working pixel without alpha snapping.
    Color GetImageColorOrigin(Vec2 pt) const;
    void SetImageColor(Vec2 pt, Color color);
    void SetImageColorRGB24(Vec2 pt, Color color);

    /// Paints everything reachable from `pt` without crossing `borderColor`, and records the
    /// rectangle painted. A seed outside the picture paints nothing. It always ends: a fill colour
    /// that does not survive the byte round trip is painted as the bytes it becomes.
    void RunFillColor(Vec2 pt, Color fillColor, Color borderColor);
    Rect fillRect() const;
    void UpdateFillRect(int x, int y);
    bool IsPointOutOfRange(int x, int y) const;
    bool IsPixelValid(int x, int y, Color newColor, Color boundaryColor) const;
    bool FinNextPoint(int x, int y, Color newColor, Color boundaryColor) const;
    static int SkipInvalidInLine(int x, int y, int right, Color newColor, Color boundaryColor);

    /// A pixel of the picture.
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    /// Whether `stk` holds `pt`, by a search through it. The fill itself keeps a mark per pixel.
    static bool IsPointInSeedList(const std::vector<Point>& stk, Point pt);

    int width() const { return texImage ? texImage->width() : 0; }
    int height() const { return texImage ? texImage->height() : 0; }

    int fillXLeft = 0;
    int fillXRight = 0;
    int fillYBottom = 0;
    int fillYTop = 0;
    bool isBit24 = false;
    TexturePtr texImage;
    Bytes pixselImage;
    Bytes pixselImageOrigin;
    float alphaMax = 0.5f;

private:
    /// A colour as the bytes it is stored as, in this picture's layout.
    using Packed = std::uint64_t;

    void ScanLineSeedFill(int x, int y, Packed fill, Packed boundary, bool isScanByX);
    int FillLine(int x, int y, int dx, int dy, Packed fill, Packed boundary);
    void SearchLineNewSeed(std::vector<Point>& seeds, int from, int to, int line, Packed fill,
                           Packed boundary, bool isScanByX) const;
    Packed PackedAt(int x, int y) const;
    Packed SnappedAt(int x, int y) const;
    Packed Pack(Color color) const;
    void Store(int x, int y, Packed value);

    Packed fillStored_ = 0;  ///< The bytes that the running fill paints.
};

}  // namespace zilun
