#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace zilun {

class Object;

class SpriteUtil {
public:
    /// A new object with a sprite renderer, showing `sp` and under `objParent` when given.
    static Object& CreateSpriteObj(const std::string& name, Object* objParent = nullptr,
                                   const Sprite& sp = {});
};

}  // namespace zilun
