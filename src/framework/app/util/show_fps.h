#pragma once

#include "engine/base/handle.h"
#include "engine/scene/object.h"

namespace zilun {

class Text;

/// A red frame-rate label at the top of the screen, measured over two seconds.
class ShowFPS : public Component {
public:
    float fpsMeasuringDelta = 2.0f;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<Text> label_;
};

}  // namespace zilun
