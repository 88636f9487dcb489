/*
 * Opens alerts through the pop-up manager and passes their answers to the caller's callback.
 * ShowFull stores the callback, name and button flag, then Show asks for the pop-up and sets it up
 * from them once it opens. The answer comes back through OnUIViewAlertFinished.
 */
#include "framework/ui/alert/view_alert_manager.h"

#include "engine/base/log.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

void ViewAlertManager::Init() { uiPrefab = app_links::LoadPrefab(kPrefabPath); }

void ViewAlertManager::ShowFull(const std::string& title, const std::string& msg,
                                const std::string& yes, const std::string& no, bool isShowBtnNo,
                                const std::string& name, OnUIViewAlertFinishedDelegate _callback) {
    // These are stored before Show because the opening code reads them from the members. A direct
    // call to Show therefore reuses the values of the last ShowFull.
    callback = std::move(_callback);
    keyName = name;
    isShowBtnNo_ = isShowBtnNo;
    Show(title, msg, yes, no);
}

void ViewAlertManager::Show(const std::string& title, const std::string& msg,
                            const std::string& yes, const std::string& no) {
    const Handle<PopUpManager>& popups = PopUpManager::main();
    if (!popups) throw Error("an alert needs the pop-up manager: {}", title);
    // The texts are captured by value, since the pop-up opens after this call has returned and the
    // caller's strings may be gone by then.
    popups->Show<UIViewAlert>(
        kPrefabPath,
        [this, title, msg, yes, no](UIViewAlert& alert) {
            LOG_DEBUG("UIViewAlert Open ");
            ui = &alert;
            alert.keyName = keyName;
            alert.SetText(title, msg, yes, no);
            alert.ShowBtnNo(isShowBtnNo_);
            // The alert calls back into the manager, which looks up `callback` at the moment of
            // the answer.
            alert.callback = [this](UIViewAlert& answered, bool isYes) {
                OnUIViewAlertFinished(answered, isYes);
            };
        },
        [](UIViewPop&) { LOG_DEBUG("UIViewAlert Close "); }, true);
}

void ViewAlertManager::ShowBtnNo(bool isShow) const {
    // Acts on an alert that has already opened and leaves `isShowBtnNo_` as it was, so the next
    // alert does not take over this choice.
    if (ui) ui->ShowBtnNo(isShow);
}

void ViewAlertManager::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) const {
    // A receiver may open the next alert from its handler, which replaces `callback` while it
    // runs: the copy keeps the running handler alive to its end.
    const OnUIViewAlertFinishedDelegate handler = callback;
    if (handler) handler(alert, isYes);
}

void ViewAlertManager::Hide() {
    if (!ui) return;
    ui->Close();
    // With the handle dropped, a second Hide does nothing until another alert opens.
    ui = nullptr;
}

}  // namespace zilun
