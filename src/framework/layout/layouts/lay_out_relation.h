#pragma once

#include "engine/scene/routine.h"
#include "framework/layout/layouts/lay_out_base.h"

namespace zilun {

/// Sticks its object to a side or a corner (`align`) of its parent or of a target. Offsets push
/// inward from the parent's edge and outward from a target.
class LayOutRelation : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET };

    void LayOut() override;
    void SetOffset(Vec2 value);
    void SetType(Type value);

    Handle<Object> target;
    /// Puts the object's centre on the edge instead of keeping it inside.
    bool isOutSide = false;
    Vec2 offset{0};
    Type type = Type::PARENT;

protected:
    void OnCreate() override { LayOut(); }
    void OnFirstFrame() override { LayOut(); }
};

/// Centres its object in the gap between a target and the parent's edge, or between two targets.
class LayOutBetween : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET };

    void LayOut() override;
    void SetOffset(Vec2 value);
    void SetType(Type value);

    Handle<Object> targetMain;
    Handle<Object> target2;
    Type type = Type::NONE;
    Vec2 offset{0};

protected:
    void OnCreate() override { LayOut(); }
    void OnFirstFrame() override { LayOut(); }
};

/// Scales its object uniformly to fit its parent, to fill it, or to cover the screen.
class LayOutScale : public LayOutBase {
public:
    enum class Type { MIN, MAX, SCREEN_MAX };

    void LayOut() override;
    /// Sets the type without a layout run, then applies it.
    void UpdateType(Type ty);
    void ScaleObj(Object& obj, bool isMaxFit) const;

    void SetScaleType(Type value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    Type scaleType = Type::MIN;
    float ratio = 1;
    /// Margins taken off the parent's size.
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};

protected:
    void OnCreate() override;
    /// The content's own size may not be known before the next frame.
    void OnFirstFrame() override { StartRoutine(LayOutNextFrame()); }

private:
    Routine LayOutNextFrame();
};

}  // namespace zilun
