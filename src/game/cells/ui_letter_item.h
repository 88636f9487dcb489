#pragma once

#include <string>

#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class UILetterItem;
class UIText;

class IUILetterItemDelegate {
public:
    virtual ~IUILetterItemDelegate() = default;
    virtual void OnUILetterItemDidClick(UILetterItem& ui) = 0;
};

/// One character square of a board: a background, the character, a lock icon and a selection
/// mark. Boards set its look only through its status.
class UILetterItem : public UIView {
public:
    enum class Status {
        NORMAL,            ///< A given character.
        LOCK,              ///< Not found yet: the lock shows.
        UNLOCK,            ///< Found.
        DUPLICATE,         ///< Found again: shakes, then is UNLOCK.
        HIDE,              ///< Nothing of the cell shows.
        LOCK_SEL,          ///< The selected blank.
        LOCK_UNSEL,        ///< Another blank.
        ALL_RIGHT_ANSWER,  ///< Part of a completed row or column.
        RIGHT_ANSWER,      ///< A blank filled rightly.
        ERROR_ANSWER,      ///< A blank filled wrongly.
    };
    enum class Type { Connect };

    static constexpr const char* kImageDir = "App/UI/Game/UILetter/";
    static constexpr float kShakeSeconds = 1.0f;

    void LayOut() override {}
    void SetStatus(Status st);
    Status GetStatus() const { return status; }
    void UpdateItem(const std::string& letter);
    void OnClickItem();

    Handle<Image> imageBg;
    Handle<Image> imageIcon;
    Handle<Image> imageSel;
    Handle<UIText> textTitle;
    int indexRow = 0;
    int indexCol = 0;
    int index = 0;
    bool isAnswerItem = false;
    std::string wordDisplay;
    std::string wordAnswer;
    Status status = Status::LOCK;
    Handle<IUILetterItemDelegate> iDelegate;

    // The text colours, which a template may change to suit its art.
    Color colorText = Color::FromBytes(43, 38, 34);
    Color colorTextOnDark = Color::FromBytes(247, 238, 220);
    Color colorTextError = Color::FromBytes(192, 57, 43);

protected:
    void OnCreate() override;

private:
    void Shake();

    Handle<Component> shake_;
};

/// A simpler cell with three states, kept for boards that only lock and open characters.
class UILetterItem11 : public UIView {
public:
    enum class Status { LOCK, UNLOCK, DUPLICATE };

    void SetStatus(Status st);
    Status GetStatus() const { return status; }
    void UpdateItem(const std::string& letter) const;

    Handle<Image> imageBg;
    Handle<Image> imageIcon;
    Handle<UIText> textTitle;
    int index = 0;
    Status status = Status::LOCK;

protected:
    void OnCreate() override { SetStatus(Status::LOCK); }
};

}  // namespace zilun
