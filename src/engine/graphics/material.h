#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace zilun {

/// A named way of drawing, with its settings.
///
/// | shader | kind | settings |
/// |---|---|---|
/// | "Custom/RoundRect" | pixel pass | "_RADIUSBUCE": corner radius over the shorter side |
/// | "Custom/ShapeColor" | pixel pass | "_ColorShape": the colour that fills the shape |
/// | "Custom/LineConnect" | plain geometry | |
/// | "Custom/MeshTexture" | plain geometry | "_MainTex" |
class Material {
public:
    /// An unknown shader is an error.
    static std::shared_ptr<Material> Create(const std::string& shader);

    const std::string& shader() const { return shader_; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetTexture(const std::string& name, TexturePtr value) {
        textures_[name] = std::move(value);
    }
    TexturePtr GetTexture(const std::string& name) const;

    /// `source` after this material's pixel pass.
    TexturePtr Apply(const Texture& source) const;

private:
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace zilun
