#pragma once

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Animator;

/// The base view of every pop-up that opens from a view template over a darkened canvas: the
/// sounds, the close animation and the close itself.
class UIViewPop : public UIView {
public:
    /// Plays the close sound and animation and leaves the pop-up stack. Closing a pop-up that is
    /// already closing does nothing, and a closing pop-up takes no more taps.
    void Close();
    bool isClosing() const { return isClosing_; }

    /// True in the frame of a back-key press when this pop-up is the topmost screen open.
    bool IsBackKeyForMe() const;

    /// Waits for the close animation, then removes the pop-up.
    virtual Routine DestroyPopup();
    void DoClose();

    Event onOpen;
    Event onClose;
    Handle<Animator> animator;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    bool isClosing_ = false;
};

}  // namespace zilun
