#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "framework/ui/popup/ui_view_pop.h"

namespace zilun {

class Image;

/// Opens template pop-ups onto the main canvas, each over a backdrop panel of its own, and closes
/// them again. Lives on the scene root's object.
class PopUpManager : public Component, public SceneSingleton<PopUpManager> {
public:
    using CloseCallback = std::function<void(UIViewPop&)>;

    /// Opens the pop-up at `pathPrefab` on the next frame, then hands its `T` to `onOpened`.
    /// `onClose` replaces the close callback of every pop-up open.
    template <class T>
    void Show(const std::string& pathPrefab, std::function<void(T&)> onOpened,
              CloseCallback onClose, bool darkenBackground = true) {
        std::function<void(UIViewPop&)> opened;
        if (onOpened) {
            opened = [onOpened = std::move(onOpened)](UIViewPop& pop) {
                if (T* view = pop.object().template Get<T>()) onOpened(*view);
            };
        }
        ShowPopup(pathPrefab, std::move(opened), std::move(onClose), darkenBackground);
    }

    /// Closes the top pop-up. Does nothing while none is open.
    void ClosePopup();
    /// Takes `pop` off the stack with its panel. Does nothing when it is not on the stack.
    void ClosePopup(UIViewPop& pop);
    /// Runs just before a pop-up destroys itself.
    void OnClose() {}

    /// The open pop-ups, oldest first; closing ones are not among them.
    std::vector<UIViewPop*> openPopups() const;

    Routine FadeIn(Handle<Image> image, float time);
    Routine FadeOut(Handle<Image> image, float time, bool destroyAtEnd);

    static constexpr float kPanelAlpha = 0.5f;
    static constexpr float kFadeInAlpha = 220.0f / 256;
    static constexpr float kFadeSeconds = 0.2f;

protected:
    void OnCreate() override { BecomeMain(); }

private:
    struct Entry {
        Handle<Object> popup;
        const Object* identity = nullptr;  ///< Still comparable once the pop-up is gone.
        Handle<Object> panel;
    };

    void ShowPopup(const std::string& pathPrefab, std::function<void(UIViewPop&)> onOpened,
                   CloseCallback onClose, bool darkenBackground);
    Routine Open(std::string pathPrefab, std::function<void(UIViewPop&)> onOpened,
                 CloseCallback onClose);
    friend class UIViewPop;

    /// Takes the entry of a pop-up that was destroyed without closing off the stack.
    void Forget(const Object* popup);
    /// Removes entries whose pop-up is gone, fading their panels out.
    void DropStaleEntries();
    /// Takes the entry off the stack and fades its panel out; gives its pop-up view, if any.
    UIViewPop* RemoveEntry(size_t index);

    std::vector<Entry> stack_;
    CloseCallback onClose_;
};

}  // namespace zilun
