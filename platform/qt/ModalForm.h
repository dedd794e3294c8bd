// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog shown modally, with the modal result its bit buttons give it.
#pragma once

#include "ModalResult.h"

#include <QDialog>
#include <QPointer>

namespace platform {

class BitButton;
class FormClient;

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
    // Gives the form its name, caption, designed look and a client area;
    // the form's controls are made children of controls().
    ModalForm(const QString& name, const QString& caption);

    QWidget* controls() const;
    // After the last control is placed: fixes the extent they need, so that
    // a form made smaller gets scroll bars.
    void fitControls();

    // The window the form belongs to, as a dialog belongs to the main window:
    // the window system keeps the form above it, and a Wayland compositor
    // places the form by it. A form without an owner belongs to whichever
    // window is active when it is shown.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // Shows the form modally and waits until it closes.
    ModalResult showModal();
    ModalResult modalResult() const { return result_; }
    // A result other than none ends the showing.
    void setModalResult(ModalResult result);

    // A control that is disabled while it is the one to get the focus is
    // forgotten: the next showing starts on the first enabled control, and
    // stays there after the control is enabled again until the user moves.
    void forgetFocus(QWidget* control);

    // The default button is also Qt's, so that screen readers call it the
    // default; Enter stays this form's business (keyPressEvent).
    void setDefaultButton(BitButton* button);
    void setCancelButton(BitButton* button) { cancelButton_ = button; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void focusForShowing();
    QWidget* firstInTabOrder() const;

    FormClient* client_;
    ModalResult result_ = ModalResult::none;
    QPointer<QWidget> remembered_;
    QPointer<QWidget> owner_;
    BitButton* defaultButton_ = nullptr;
    BitButton* cancelButton_ = nullptr;
};

}  // namespace platform
