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

// Keys follow the dialog rules the game was designed with. Qt's dialog does
// most of them: Enter and Return click the default button when the focus is
// on no button (an edit, a radio button), and Alt with an access key clicks
// its button. This form adds what Qt's dialog does otherwise:
// - Escape clicks the cancel button, and does nothing in a form without one;
//   Qt's dialog would close.
// - A letter alone or with Shift also clicks the bit button whose access key
//   it is; Qt wants Alt. The key of a disabled button does nothing and goes
//   no further.
// (Enter on a focused bit button that is not the default is BitButton's.)
// The focused control is kept from one showing to the next, which Qt's
// dialog does not do reliably (done()). A form that has none yet, or whose
// focused control was disabled meanwhile, starts on the first enabled
// control in tab order. An edit that gets the focus this way has its text
// selected.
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

    // Shows the form modally and waits until it closes: by a bit button,
    // which gives its modal result, or else cancel.
    ModalResult showModal();
    // Ends the showing with result, a ModalResult other than none.
    void done(int result) override;

    // A click on the button ends the showing with its modal result, before
    // any handler the form connects to clicked() afterwards runs.
    void addButton(BitButton* button);

    // A control that is disabled while it is the one to get the focus is
    // forgotten: the next showing starts on the first enabled control, and
    // stays there after the control is enabled again until the user moves.
    void forgetFocus(QWidget* control);

    // Qt's default button, which takes Enter and which screen readers call
    // the default.
    void setDefaultButton(BitButton* button);
    void setCancelButton(BitButton* button) { cancelButton_ = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusForShowing();
    QWidget* firstInTabOrder() const;

    FormClient* client_;
    QPointer<QWidget> remembered_;
    QPointer<QWidget> owner_;
    BitButton* cancelButton_ = nullptr;
};

}  // namespace platform
