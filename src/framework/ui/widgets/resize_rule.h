#pragma once

#include "engine/scene/transform.h"

namespace zilun {

/// Gives a widget the size of its content, when it is centre-anchored. A stretched or edge-anchored
/// widget keeps the rectangle that its template and layouts give it.
inline void ResizeToContent(Transform& transform, Vec2 size) {
    const Vec2 min = transform.offsetMin();
    const Vec2 max = transform.offsetMax();
    transform.sizeDelta = size;
    if (!transform.isCentreAnchored()) transform.SetOffsets(min, max);
}

}  // namespace zilun
