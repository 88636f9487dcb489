/*
 * Counts frames and elapsed time in OnFrame and rewrites a label, made once by OnFirstFrame, from
 * the last finished measurement, so it reads 0 until the first window has passed.
 */
#include "framework/app/util/show_fps.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"

namespace zilun {

ZILUN_COMPONENT(ShowFPS, Component) {}

void ShowFPS::OnFirstFrame() {
    timePassed = 0;
    const auto canvases = Canvas::All();
    // Without a canvas label_ stays null, and OnFrame goes on measuring but shows nothing.
    if (canvases.empty()) return;
    Object& holder = Object::Create("ShowFPS", &canvases.back()->object());
    holder.transform().anchorMin = {0.5f, 1};
    holder.transform().anchorMax = {0.5f, 1};
    holder.transform().pivot = {0.5f, 1};
    holder.transform().sizeDelta = {400, 120};
    auto& text = holder.Add<Text>();
    text.color = Color::Red();
    text.fontSize = Common::isAndroid() || Common::isiOS() ? 40 : 20;
    label_ = &text;
}

void ShowFPS::OnFrame() {
    ++m_FrameCount;
    timePassed += Clock::main().deltaTime();
    if (timePassed > fpsMeasuringDelta) {
        // Divides by the time that really passed, not by the nominal window: 121 frames in 2.02
        // seconds give about 59.9.
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
    if (label_) label_->text = fmt::format("FPS: {}", m_FPS);
}

}  // namespace zilun
