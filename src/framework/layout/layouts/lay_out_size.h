#pragma once

#include "framework/layout/layouts/lay_out_base.h"

namespace zilun {

/// Sizes its object from its parent, a target, the other side or a gap between targets.
class LayOutSize : public LayOutBase {
public:
    enum class SideType { LEFT, RIGHT, UP, DOWN };
    enum class Type {
        MATCH_CONTENT,
        MATCH_PARENT,
        MATCH_TARGET,
        MATCH_PARENT_MIN,
        MATCH_PARENT_MAX,
        MATCH_WIDTH,
        MATCH_HEIGHT,
        BETWEEN_SIDE_TARGET,
        BETWEEN_TWO_TARGET,
    };
    enum class TypeWidthHeightScale { NONE, MIN, MAX };

    /// A side that copies the other is worked out again from the size just computed.
    void LayOut() override;
    void UpdateSize();

    // Each setter lays out at once.
    void SetTypeX(Type type);
    void SetTypeY(Type type);
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    void SetTypeWidthHeightScale(TypeWidthHeightScale scale);

    float ratioW = 1;
    float ratioH = 1;
    Handle<Object> target;
    Handle<Object> target2;
    SideType sideType = SideType::LEFT;
    Type typeX = Type::MATCH_CONTENT;
    Type typeY = Type::MATCH_CONTENT;
    /// Margins taken off the size.
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    TypeWidthHeightScale typeWidthHeightScale = TypeWidthHeightScale::NONE;

protected:
    void OnCreate() override { LayOut(); }
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
