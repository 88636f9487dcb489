/*
 * Applies per-pixel effects to a full-size crop of a texture, leaving the source as it was. Create
 * admits only the shader names listed here, and Apply picks its pass by that name; the geometry
 * shaders have no pass, so their result is the plain crop. Settings are looked up by name when a
 * pass runs, with a default for one that was not set.
 */
#include "engine/graphics/material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/base/error.h"

namespace zilun {
namespace {

constexpr std::array kShaders = {"Custom/RoundRect", "Custom/ShapeColor", "Custom/LineConnect",
                                 "Custom/MeshTexture"};

/// How much of the pixel whose centre is `p` lies inside a rectangle of `size` with corners of
/// `radius`, smoothed over one pixel.
float RoundRectCoverage(Vec2 p, Vec2 size, float radius) {
    // Near a corner this is the centre of the corner's circle. With radius 10, the pixel centre
    // (3.5, 2.5) lies about 9.92 from (10, 10), so its coverage is about 0.58; one along a
    // straight edge is at most 9.5 away and gets 1.
    const Vec2 corner = glm::clamp(p, Vec2(radius), size - Vec2(radius));
    if (corner == p) return 1;
    const float outside = glm::length(p - corner) - radius;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Material> Material::Create(const std::string& shader) {
    if (std::find(kShaders.begin(), kShaders.end(), shader) == kShaders.end()) {
        throw Error("unknown shader \"{}\"", shader);
    }
    auto material = std::make_shared<Material>();
    material->shader_ = shader;
    return material;
}

TexturePtr Material::GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr Material::Apply(const Texture& source) const {
    // RGB24 has no alpha channel, and both passes write alpha, so such a source is converted.
    auto result = source.Cropped(
        {0, 0, float(source.width()), float(source.height())},
        source.format() == PixelFormat::RGB24 ? PixelFormat::ARGB32 : source.format());
    if (shader_ == "Custom/RoundRect") {
        const auto found = floats_.find("_RADIUSBUCE");
        const float fraction = found == floats_.end() ? 0 : found->second;
        const Vec2 size(source.width(), source.height());
        // The limit of one half keeps the inset rectangle in RoundRectCoverage from turning inside
        // out. A 200 by 100 picture with 0.25 gets a radius of 25.
        const float radius = std::clamp(fraction, 0.0f, 0.5f) * std::min(size.x, size.y);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const float coverage = RoundRectCoverage(Vec2(x, y) + 0.5f, size, radius);
                if (coverage >= 1) continue;
                Color c = result->GetPixel(x, y);
                result->SetPixel(x, y, c.WithAlpha(c.a * coverage));
            }
        }
    } else if (shader_ == "Custom/ShapeColor") {
        const auto found = colors_.find("_ColorShape");
        const Color fill = found == colors_.end() ? Color::White() : found->second;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                // Only the source's alpha survives: a fill alpha of 0.5 over a pixel alpha of 0.5
                // gives 0.25.
                result->SetPixel(x, y, fill.WithAlpha(fill.a * result->GetPixel(x, y).a));
            }
        }
    }
    return result;
}

}  // namespace zilun
