#pragma once

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zilun {

// Everywhere in the engine x runs to the right and y upward; angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;  ///< Width and height in pixels.

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 centre, Vec2 size) {
        return Between(centre - size / 2.0f, centre + size / 2.0f);
    }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return min() + size() / 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// Widths along the four edges, such as the fixed parts of a nine-slice picture.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255,
                static_cast<float>(b) / 255, static_cast<float>(a) / 255};
    }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// A map of the plane onto itself: the images of the two unit vectors and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
                xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, *this * inner.origin};
    }
    /// A map that flattens the plane has no inverse; it gives one that sends everything to zero.
    Affine Inverse() const;
    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// The base of formatters that take no options.
struct PlainFormatter {
    static constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
};

}  // namespace zilun

template <>
struct fmt::formatter<zilun::Vec2> : zilun::PlainFormatter {
    static format_context::iterator format(zilun::Vec2 v, format_context& context);
};
template <>
struct fmt::formatter<zilun::Vec3> : zilun::PlainFormatter {
    static format_context::iterator format(zilun::Vec3 v, format_context& context);
};
template <>
struct fmt::formatter<zilun::Rect> : zilun::PlainFormatter {
    static format_context::iterator format(const zilun::Rect& r, format_context& context);
};
