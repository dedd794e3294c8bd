// A dialog shown modally, with the modal result its bit buttons give it.
#pragma once

#include "ModalResult.h"

#include <QDialog>
#include <QPointer>

namespace platform {

class BitButton;

// Keys follow the dialog rules the game was designed with, which differ from
// Qt's own, so this form handles them itself:
// - Enter and Return click the focused bit button, or the default button when
//   the focus is elsewhere (an edit, a radio button).
// - Escape clicks the cancel button; without one it does nothing.
// - A letter, alone or with Shift or Alt, clicks the enabled bit button whose
//   access key it is.
// The focused control is kept from one showing to the next. A form that has
// none yet, or whose focused control was disabled meanwhile, starts on the
// first enabled control in tab order. An edit that gets the focus this way
// has its text selected.
class ModalForm : public QDialog {
    Q_OBJECT
public:
    explicit ModalForm(QWidget* parent = nullptr);

    // Shows the form modally and waits until it closes.
    ModalResult showModal();
    ModalResult modalResult() const { return result_; }
    // A result other than none ends the showing.
    void setModalResult(ModalResult result);

    // A control that is disabled while it is the one to get the focus is
    // forgotten: the next showing starts on the first enabled control, and
    // stays there after the control is enabled again until the user moves.
    void forgetFocus(QWidget* control);

    void setDefaultButton(BitButton* button) { defaultButton_ = button; }
    void setCancelButton(BitButton* button) { cancelButton_ = button; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void focusForShowing();
    QWidget* firstInTabOrder() const;

    ModalResult result_ = ModalResult::none;
    QPointer<QWidget> remembered_;
    BitButton* defaultButton_ = nullptr;
    BitButton* cancelButton_ = nullptr;
};

}  // namespace platform
