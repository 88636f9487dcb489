#pragma once

#include "engine/scene/object.h"

namespace zilun {

/// Keeps its active children in equal cells, filled row by row and centred as a block.
class GridLayout : public Component {
public:
    /// Runs every frame; call it to see the result sooner.
    void Arrange();

    Vec2 cellSize{100};
    Vec2 spacing{0};

protected:
    void OnFrame() override { Arrange(); }
};

}  // namespace zilun
