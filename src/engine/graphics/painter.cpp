/*
 * Turns shapes given in an object's own space into tinted triangles in screen pixels, gathered
 * into batches. Begin has to come before an object's shapes, because it stores the projection,
 * opacity, brightness and clip that they share; batches pile up across objects until TakeBatches
 * hands them over and leaves the painter empty. The drawing calls project their points and append
 * vertices and indices to the batch BatchFor gives them. Discs, lines and rounded rectangles get
 * soft edges from an extra rim of triangles whose alpha falls to 0.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace zilun {
namespace {

constexpr float kFeather = 1;  ///< The width in pixels over which an edge fades out.

/// Smaller copies of pictures that are drawn much smaller than they are, so that they shrink as
/// cleanly on screen as they do through Texture::Resized.
class ReducedTextures : public Singleton<ReducedTextures> {
public:
    // Entries are keyed by address, and a new texture may get the address of one that is gone. The
    // weak pointer catches that case and the version catches changed pixels; either one discards
    // all the levels made so far.
    TexturePtr For(const TexturePtr& texture, int level) {
        Entry& entry = entries_[texture.get()];
        if (entry.source.lock() != texture || entry.version != texture->version()) {
            entry = Entry{texture, texture->version(), {}};
        }
        TexturePtr& reduced = entry.levels[level];
        if (!reduced) {
            // Each level halves both sides: 1000 by 6 at level 3 would be 125 by 0, and the lower
            // limit makes it 125 by 1.
            const Size size = glm::max(texture->size() / (1 << level), Size(1));
            reduced = texture->Resized(size);
            // A picture drawn only reduced would otherwise keep its full-size pixels for good.
            texture->DropDecodedPixels();
        }
        // Sweeping while `reduced` is still in use works because the caller holds this texture, so
        // its entry has not expired, and erasing other entries of an unordered_map leaves
        // references to this one valid.
        if (entries_.size() > 256) Sweep();
        return reduced;
    }

private:
    // The source is held weakly, so that the cache does not keep a picture alive that nothing else
    // uses.
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        std::unordered_map<int, TexturePtr> levels;
    };

    void Sweep() {
        std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    }

    std::unordered_map<const Texture*, Entry> entries_;
};

// A quarter turn that keeps the length: (1, 0) becomes (0, 1).
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// The curve is at p1 when t is 0 and at p2 when t is 1; p0 and p3 only set its direction there.
// Neighbouring spans therefore meet exactly at the given points.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

// The world is turned against the camera's rotation and scaled, then shifted so that the camera's
// position lands mid-screen. The z returned is the distance along z from the camera, which ToWorld
// needs to get back.
Vec3 WorldView::ToScreen(Vec3 world) const {
    const float distance = world.z - position.z;
    const float scale = PixelsPerUnit(distance);
    const float radians = glm::radians(-rotation);
    const Vec2 offset(world.x - position.x, world.y - position.y);
    const Vec2 turned(offset.x * std::cos(radians) - offset.y * std::sin(radians),
                      offset.x * std::sin(radians) + offset.y * std::cos(radians));
    const Vec2 point = turned * scale + Vec2(screen) / 2.0f;
    return {point, distance};
}

// Undoes ToScreen in reverse order: shift, scale, turn, camera position. The z passed in is a
// distance from the camera, not a world z.
Vec3 WorldView::ToWorld(Vec3 screenPoint) const {
    const float scale = PixelsPerUnit(screenPoint.z);
    const Vec2 turned = (Vec2(screenPoint) - Vec2(screen) / 2.0f) / scale;
    const float radians = glm::radians(rotation);
    const Vec2 offset(turned.x * std::cos(radians) - turned.y * std::sin(radians),
                      turned.x * std::sin(radians) + turned.y * std::cos(radians));
    return {Vec2(position) + offset, position.z + screenPoint.z};
}

// On a screen 1000 high, an orthographic size of 5 gives 500 / 5 = 100 pixels per unit at any
// distance. In perspective, a field of view of 90 degrees gives 50 at distance 10 and 25 at
// distance 20. The lower limits avoid division by zero, and give points behind the camera the
// scale of a tiny positive distance.
float WorldView::PixelsPerUnit(float distance) const {
    const float halfHeight = float(screen.y) / 2;
    if (orthographic) return halfHeight / std::max(orthographicSize, 1e-6f);
    const float halfView = std::max(distance, 1e-4f) * std::tan(glm::radians(fieldOfView) / 2);
    return halfHeight / std::max(halfView, 1e-6f);
}

// Without a world view the root coordinates already are the screen coordinates, and the local z
// plays no part.
Vec2 Projection::ToScreen(Vec3 local) const {
    const Vec2 root = toRoot * Vec2(local);
    if (!world) return root;
    return Vec2(world->ToScreen({root, depth + local.z}));
}

void Painter::Begin(const Projection& projection, float opacity, float brightness,
                    std::optional<Rect> clip) {
    projection_ = projection;
    opacity_ = opacity;
    brightness_ = brightness;
    clip_ = clip;
    const Vec2 origin = Screen({0, 0});
    const Vec2 x = Screen({1, 0}) - origin;
    const Vec2 y = Screen({0, 1}) - origin;
    // The square root of the area that a unit square covers on screen, so a square stretched to 2
    // by 8 pixels counts as 4. The absolute value lets mirrored objects through. In perspective
    // this holds for the object's origin.
    pixelsPerUnit_ = std::sqrt(std::abs(x.x * y.y - x.y * y.x));
}

std::vector<DrawBatch> Painter::TakeBatches() {
    // Painting may have added glyphs to an atlas page that an earlier batch uses.
    for (DrawBatch& batch : batches_) {
        if (batch.texture) batch.textureVersion = batch.texture->version();
    }
    return std::exchange(batches_, {});
}

// Brightness scales the colour channels and opacity only the alpha. Brightness above 1 lightens,
// up to full channels, and below 0 counts as black.
Color Painter::Tint(Color color) const {
    const float b = std::max(brightness_, 0.0f);
    return {std::min(color.r * b, 1.0f), std::min(color.g * b, 1.0f), std::min(color.b * b, 1.0f),
            std::clamp(color.a * opacity_, 0.0f, 1.0f)};
}

// Only the last batch can be continued, even if an earlier one matches, because joining an earlier
// one would change what is drawn over what. The reference points into a vector, so it must not be
// kept across another call. The version 0 put in here is replaced in TakeBatches.
DrawBatch& Painter::BatchFor(const TexturePtr& texture) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
        batches_.push_back({texture, 0, clip_, {}, {}});
    }
    return batches_.back();
}

void Painter::FillRect(const Rect& rect, Color color) { Quad(rect, nullptr, color); }

void Painter::Quad(const Rect& rect, const TexturePtr& texture, Color color, const Rect& uv) {
    const Color tint = Tint(color);
    if (tint.a <= 0 || rect.width == 0 || rect.height == 0) return;
    const Vec2 corners[4] = {Screen(rect.min()), Screen({rect.max().x, rect.y}), Screen(rect.max()),
                             Screen({rect.x, rect.max().y})};
    TexturePtr drawn = texture;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        // Screen pixels per texture pixel, along whichever side is shrunk more.
        const float shown =
            std::min(glm::length(corners[1] - corners[0]) / (uv.width * float(texture->width())),
                     glm::length(corners[3] - corners[0]) / (uv.height * float(texture->height())));
        if (shown > 0 && shown < 0.5f) {
            // A picture 1024 wide shown 200 wide has a ratio of about 0.195, whose inverse 5.12
            // gives level 2, a copy 256 wide. Rounding down leaves the copy no smaller than needed
            // along that side. The texture coordinates are fractions, so they suit the copy
            // unchanged.
            const int level = std::min(static_cast<int>(std::floor(std::log2(1 / shown))), 12);
            drawn = ReducedTextures::main().For(texture, level);
        }
    }
    DrawBatch& batch = BatchFor(drawn);
    const int first = static_cast<int>(batch.vertices.size());
    const Vec2 uvs[4] = {uv.min(), {uv.max().x, uv.y}, uv.max(), {uv.x, uv.max().y}};
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], tint, uvs[i]});
    // The corners run round the rectangle, and the two triangles share the diagonal from 0 to 2.
    // Indices count from `first` because the batch may already hold other shapes.
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + i);
}

void Painter::NineSlice(const Rect& rect, const Sprite& sprite, Color color, float unitsPerPixel) {
    if (!sprite.texture) return FillRect(rect, color);
    const Vec2 textureSize(sprite.texture->size());
    Border border = {sprite.border.left * unitsPerPixel, sprite.border.bottom * unitsPerPixel,
                     sprite.border.right * unitsPerPixel, sprite.border.top * unitsPerPixel};
    const float horizontal = border.left + border.right;
    // Borders too wide for the rectangle shrink in proportion: 30 and 10 in a width of 20 become
    // 15 and 5. The middle column then has no width and is skipped below.
    if (horizontal > rect.width && horizontal > 0) {
        border.left *= rect.width / horizontal;
        border.right *= rect.width / horizontal;
    }
    const float vertical = border.bottom + border.top;
    if (vertical > rect.height && vertical > 0) {
        border.bottom *= rect.height / vertical;
        border.top *= rect.height / vertical;
    }
    const float xs[4] = {rect.x, rect.x + border.left, rect.max().x - border.right, rect.max().x};
    const float ys[4] = {rect.y, rect.y + border.bottom, rect.max().y - border.top, rect.max().y};
    // These come from the borders in texture pixels, not the shrunk ones, so a squeezed corner
    // still shows its whole piece of the picture.
    const float us[4] = {0, sprite.border.left / textureSize.x,
                         1 - sprite.border.right / textureSize.x, 1};
    const float vs[4] = {0, sprite.border.bottom / textureSize.y,
                         1 - sprite.border.top / textureSize.y, 1};
    const Color tint = Tint(color);
    if (tint.a <= 0) return;
    // The nine parts share one texture, never a reduced copy, so that no seam shows between them.
    DrawBatch& batch = BatchFor(sprite.texture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            const int first = static_cast<int>(batch.vertices.size());
            for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                batch.vertices.push_back({Screen({xs[column + cx], ys[row + cy]}),
                                          tint,
                                          {us[column + cx], vs[row + cy]}});
            }
            for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + i);
        }
    }
}

void Painter::RoundRect(const Rect& rect, float radius, Color color) {
    const Color tint = Tint(color);
    if (tint.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    if (radius * pixelsPerUnit_ < 0.5f) return FillRect(rect, color);
    // About one step for every 3 pixels of radius on screen: a radius of 60 pixels gets 20 steps
    // per corner.
    const int steps = std::clamp(static_cast<int>(radius * pixelsPerUnit_ / 3), 3, 24);
    std::vector<Vec2> outline;
    const Vec2 centres[4] = {{rect.max().x - radius, rect.y + radius},
                             {rect.max().x - radius, rect.max().y - radius},
                             {rect.x + radius, rect.max().y - radius},
                             {rect.x + radius, rect.y + radius}};
    // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on in the order of
    // `centres`. The outline thus runs once round, and the straight sides arise between the last
    // point of one corner and the first of the next.
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                (float(corner) - 1 + float(step) / float(steps)) * std::numbers::pi_v<float> / 2;
            outline.push_back(
                Screen(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle))));
        }
    }
    DrawBatch& batch = BatchFor(nullptr);
    const int centre = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({Screen(rect.centre()), tint, {}});
    const int count = static_cast<int>(outline.size());
    const Vec2 middle = Screen(rect.centre());
    for (const Vec2& point : outline) {
        // Normalising a zero vector would give NaN, so a point that falls on the middle gets no
        // outward direction.
        const Vec2 outward =
            glm::length(point - middle) > 0 ? glm::normalize(point - middle) : Vec2();
        batch.vertices.push_back({point, tint, {}});
        batch.vertices.push_back({point + outward * kFeather, tint.WithAlpha(0), {}});
    }
    // After the centre vertex come pairs, a solid point at `a` and its faded partner at a + 1.
    // Each step adds one triangle of the solid fan and two of the rim, and the modulo joins the
    // last pair to the first.
    for (int i = 0; i < count; ++i) {
        const int a = centre + 1 + 2 * i;
        const int b = centre + 1 + 2 * ((i + 1) % count);
        for (int index : {centre, a, b, a, a + 1, b + 1, a, b + 1, b}) {
            batch.indices.push_back(index);
        }
    }
}

void Painter::Glyphs(std::span<const PlacedGlyph> glyphs, float fontSize, FontStyle style) {
    const float pixels = fontSize * pixelsPerUnit_;
    if (glyphs.empty() || pixels < 1) return;
    const Vec2 origin = Screen({0, 0});
    Vec2 xAxis = Screen({1, 0}) - origin;
    Vec2 yAxis = Screen({0, 1}) - origin;
    if (glm::length(xAxis) == 0 || glm::length(yAxis) == 0) return;
    // The axes keep only direction, so that text follows the object's rotation and mirroring; its
    // size comes from `pixels` alone.
    xAxis = glm::normalize(xAxis);
    yAxis = glm::normalize(yAxis);
    const bool upright =
        std::abs(xAxis.y) < 1e-4f && std::abs(yAxis.x) < 1e-4f && xAxis.x > 0 && yAxis.y > 0;
    const int pixelSize = std::max(static_cast<int>(std::lround(pixels)), 1);
    for (const PlacedGlyph& placed : glyphs) {
        const Color tint = Tint(placed.color);
        if (tint.a <= 0) continue;
        const AtlasGlyph glyph = GlyphAtlas::main().Get(placed.character, pixelSize, style);
        if (!glyph.page) continue;
        // The atlas works in whole pixel sizes and reports the size it used. At 30.4 pixels, a
        // glyph made at 30 is stretched by about 1.013.
        const float scale = pixels / float(glyph.pixelSize);
        Vec2 pen = Screen(placed.origin);
        // Upright text at its rasterised size lands on whole pixels, so it stays sharp.
        if (upright && glyph.pixelSize == pixelSize) pen = glm::round(pen);
        const float left = glyph.bearing.x * scale;
        const float top = glyph.bearing.y * scale;
        const float width = float(glyph.size.x) * scale;
        const float height = float(glyph.size.y) * scale;
        // Asked for again for each glyph, since neighbouring glyphs may lie on different atlas
        // pages.
        DrawBatch& batch = BatchFor(glyph.page);
        const int first = static_cast<int>(batch.vertices.size());
        const Vec2 offsets[4] = {
            {left, top - height}, {left + width, top - height}, {left + width, top}, {left, top}};
        const Vec2 uvs[4] = {glyph.uv.min(),
                             {glyph.uv.max().x, glyph.uv.y},
                             glyph.uv.max(),
                             {glyph.uv.x, glyph.uv.max().y}};
        for (int i = 0; i < 4; ++i) {
            batch.vertices.push_back(
                {pen + xAxis * offsets[i].x + yAxis * offsets[i].y, tint, uvs[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + i);
    }
}

// Expects a centre and radius in screen pixels and a colour already tinted. The rim straddles the
// edge, unlike in RoundRect, where it lies wholly outside: radius 5 is solid to 4.5 and fades out
// at 5.5.
void Painter::ScreenDisc(DrawBatch& batch, Vec2 centre, float radius, Color color) {
    const int steps = std::clamp(static_cast<int>(radius * 1.5f), 12, 64);
    const float inner = std::max(radius - kFeather / 2, 0.0f);
    const float outer = radius + kFeather / 2;
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({centre, color, {}});
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(steps);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        batch.vertices.push_back({centre + direction * inner, color, {}});
        batch.vertices.push_back({centre + direction * outer, color.WithAlpha(0), {}});
    }
    for (int i = 0; i < steps; ++i) {
        const int a = first + 1 + 2 * i;
        const int b = first + 1 + 2 * ((i + 1) % steps);
        for (int index : {first, a, b, a, a + 1, b + 1, a, b + 1, b})
            batch.indices.push_back(index);
    }
}

void Painter::ScreenSegment(DrawBatch& batch, Vec2 a, Vec2 b, float halfWidth, Color color) {
    const Vec2 along = b - a;
    // A segment this short has no usable direction to normalise.
    if (glm::length(along) < 1e-3f) return;
    const Vec2 normal = Perpendicular(glm::normalize(along));
    const float inner = std::max(halfWidth - kFeather / 2, 0.0f);
    const float outer = halfWidth + kFeather / 2;
    const int first = static_cast<int>(batch.vertices.size());
    const Color clear = color.WithAlpha(0);
    // Across the line: fading edge, solid core, fading edge.
    for (const Vec2& end : {a, b}) {
        batch.vertices.push_back({end + normal * outer, clear, {}});
        batch.vertices.push_back({end + normal * inner, color, {}});
        batch.vertices.push_back({end - normal * inner, color, {}});
        batch.vertices.push_back({end - normal * outer, clear, {}});
    }
    // Each end has four vertices across the line, so `p` at one end and `q` at the other, four
    // further on, are the same rail. With a half width of 2 the rails lie at 2.5, 1.5, -1.5 and
    // -2.5 from the middle.
    for (int strip = 0; strip < 3; ++strip) {
        const int p = first + strip;
        const int q = first + 4 + strip;
        for (int index : {p, q, q + 1, p, q + 1, p + 1}) batch.indices.push_back(index);
    }
}

void Painter::Line(std::span<const Vec3> points, float widthPixels, Color color) {
    const Color tint = Tint(color);
    if (points.empty() || tint.a <= 0 || widthPixels <= 0) return;
    // The whole line is drawn at its first point's z; the z of the others is ignored. The width is
    // in screen pixels and does not change with distance.
    const float depth = points.front().z;
    std::vector<Vec2> screen;
    for (const Vec3& point : points) {
        const Vec2 p = projection_.ToScreen({point.x, point.y, depth});
        // Points that fall together on screen are dropped, so the curve gets no spans without
        // length. A line that shrinks to one point still leaves a disc.
        if (screen.empty() || glm::length(p - screen.back()) > 0.01f) screen.push_back(p);
    }
    std::vector<Vec2> path;
    if (screen.size() < 3) {
        path = screen;
    } else {
        for (std::size_t i = 0; i + 1 < screen.size(); ++i) {
            // The first and last spans lack an outer neighbour, so the end point itself stands in
            // for it.
            const Vec2 p0 = screen[i == 0 ? 0 : i - 1];
            const Vec2 p3 = screen[std::min(i + 2, screen.size() - 1)];
            // About one step for every 8 pixels: a span of 100 pixels gets 12. The loop stops
            // short of t = 1, because the next span starts with that point, and the very last
            // point is added after the loop.
            const int steps =
                std::clamp(static_cast<int>(glm::length(screen[i + 1] - screen[i]) / 8), 1, 16);
            for (int step = 0; step < steps; ++step) {
                path.push_back(CatmullRom(p0, screen[i], screen[i + 1], p3, float(step) / steps));
            }
        }
        path.push_back(screen.back());
    }
    DrawBatch& batch = BatchFor(nullptr);
    const float half = widthPixels / 2;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        ScreenSegment(batch, path[i], path[i + 1], half, tint);
    }
    // Round joins and ends; on a smoothed path every point is a small join.
    for (const Vec2& point : path) ScreenDisc(batch, point, half, tint);
}

void Painter::Mesh(std::span<const Vec3> vertices, std::span<const Vec2> uv,
                   std::span<const int> triangles, const TexturePtr& texture, Color color) {
    const Color tint = Tint(color);
    if (tint.a <= 0 || vertices.empty() || triangles.size() < 3) return;
    DrawBatch& batch = BatchFor(texture);
    const int first = static_cast<int>(batch.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Vertices beyond the end of `uv` get the coordinate (0, 0), so a mesh without a texture
        // can pass none.
        batch.vertices.push_back(
            {projection_.ToScreen(vertices[i]), tint, i < uv.size() ? uv[i] : Vec2(0)});
    }
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // A triangle that names a vertex outside this mesh is left out and the rest are kept; once
        // shifted by `first`, its index could otherwise reach another shape in the batch. One or
        // two spare indices at the end are ignored.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        for (int index : {a, b, c}) batch.indices.push_back(first + index);
    }
}

}  // namespace zilun
