/*
 * Creates an object with a sprite renderer; an empty sprite leaves the renderer's own one in
 * place.
 */
#include "framework/app/caches/sprite_util.h"

#include "engine/world/sprite_renderer.h"

namespace zilun {

Object& SpriteUtil::CreateSpriteObj(const std::string& name, Object* objParent, const Sprite& sp) {
    Object& obj = Object::Create(name, objParent);
    auto& renderer = obj.Add<SpriteRenderer>();
    if (sp) renderer.sprite = sp;
    return obj;
}

}  // namespace zilun
