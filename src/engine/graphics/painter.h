#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/text/font.h"

namespace zilun {

/// A corner of a triangle on screen. Positions are pixels from the bottom left; uv (0, 0) is the
/// texture's bottom left.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

/// Triangles that share a texture and a clip: what the device draws in one call.
struct DrawBatch {
    TexturePtr texture;  ///< Null for plain colour.
    std::uint64_t textureVersion = 0;
    std::optional<Rect> clip;  ///< In screen pixels.
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    bool operator==(const DrawBatch& other) const {
        return texture == other.texture && textureVersion == other.textureVersion &&
               clip == other.clip && vertices == other.vertices && indices == other.indices;
    }
};

/// How a camera sees the world. Screen points are pixels from the bottom left, their z the
/// distance from the camera.
struct WorldView {
    bool orthographic = true;
    Vec3 position{0, 0, -10};
    float rotation = 0;
    float orthographicSize = 5;
    float fieldOfView = 60;
    Size screen{1080, 1920};

    Vec3 ToScreen(Vec3 world) const;
    Vec3 ToWorld(Vec3 screenPoint) const;
    /// Screen pixels per world unit at a distance.
    float PixelsPerUnit(float distance) const;
};

/// Where an object's own space lands on the screen.
struct Projection {
    Affine toRoot;  ///< Into the space of the tree's root: screen pixels under a canvas.
    float depth = 0;
    std::optional<WorldView> world;  ///< None under a canvas.

    Vec2 ToScreen(Vec3 local) const;
};

/// One character of a laid-out text: where its pen starts on the baseline, in the object's space.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 origin;
    Color color;
};

/// Collects the shapes that graphics draw, in their objects' space, as triangles on screen.
/// Shapes take the colour given, times the opacity and brightness of the object's look.
class Painter {
public:
    // The renderer sets up each object before its graphics paint.
    void Begin(const Projection& projection, float opacity, float brightness,
               std::optional<Rect> clip);
    const std::vector<DrawBatch>& batches() const { return batches_; }
    /// The batches, with the versions that their textures have now that painting is over.
    std::vector<DrawBatch> TakeBatches();

    /// About how many screen pixels one unit of the object's space takes.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void FillRect(const Rect& rect, Color color);
    void RoundRect(const Rect& rect, float radius, Color color);
    /// `uv` is the part of the texture drawn, as fractions from its bottom left.
    void Quad(const Rect& rect, const TexturePtr& texture, Color color,
              const Rect& uv = {0, 0, 1, 1});
    /// The sprite's borders keep their size, `unitsPerPixel` to a texture pixel, and shrink alike
    /// when they do not fit.
    void NineSlice(const Rect& rect, const Sprite& sprite, Color color, float unitsPerPixel = 1);
    void Glyphs(std::span<const PlacedGlyph> glyphs, float fontSize, FontStyle style);
    /// A smooth line through `points` with round joins and ends, `widthPixels` wide on screen.
    void Line(std::span<const Vec3> points, float widthPixels, Color color);
    void Mesh(std::span<const Vec3> vertices, std::span<const Vec2> uv,
              std::span<const int> triangles, const TexturePtr& texture, Color color);

private:
    DrawBatch& BatchFor(const TexturePtr& texture);
    Color Tint(Color color) const;
    Vec2 Screen(Vec2 local) const { return projection_.ToScreen({local, 0}); }
    void ScreenDisc(DrawBatch& batch, Vec2 centre, float radius, Color color);
    void ScreenSegment(DrawBatch& batch, Vec2 a, Vec2 b, float halfWidth, Color color);

    Projection projection_;
    float opacity_ = 1;
    float brightness_ = 1;
    std::optional<Rect> clip_;
    float pixelsPerUnit_ = 1;
    std::vector<DrawBatch> batches_;
};

}  // namespace zilun
