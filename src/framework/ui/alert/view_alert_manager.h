#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "engine/template/template.h"
#include "framework/ui/alert/ui_view_alert.h"

namespace zilun {

/// How every part of the app shows an alert and learns the answer.
class ViewAlertManager : public Singleton<ViewAlertManager> {
public:
    static constexpr const char* kPrefabPath = "Common/Prefab/UIKit/UIViewAlert/UIViewAlert";

    void Init();

    /// Opens an alert on the next frame. The texts are shown as given; `name` comes back with the
    /// answer. The callback, the name and the no-button flag are those of the latest call when the
    /// alert opens.
    void ShowFull(const std::string& title, const std::string& msg, const std::string& yes,
                  const std::string& no, bool isShowBtnNo, const std::string& name,
                  OnUIViewAlertFinishedDelegate callback);
    void Show(const std::string& title, const std::string& msg, const std::string& yes,
              const std::string& no);
    void ShowBtnNo(bool isShow) const;
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) const;
    /// Closes the last alert without an answer.
    void Hide();

    Prefab<UIViewAlert> uiPrefab;
    Handle<UIViewAlert> ui;
    OnUIViewAlertFinishedDelegate callback;
    std::string keyName;

private:
    bool isShowBtnNo_ = true;
};

}  // namespace zilun
