// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog shown modally, with the modal result its bit buttons give it.
#include "ModalForm.h"

#include "BitButton.h"
#include "FormClient.h"
#include "FormLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

ModalForm::ModalForm(const QString& name, const QString& caption) {
    // The ordinary sizeable frame with system menu, minimize and maximize.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setObjectName(name);
    setWindowTitle(caption);
    applyFormLook(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    client_ = new FormClient(this);
    layout->addWidget(client_);
}

QWidget* ModalForm::controls() const {
    return client_->controls();
}

void ModalForm::fitControls() {
    client_->fitControls();
}

ModalResult ModalForm::showModal() {
    result_ = ModalResult::none;
    focusForShowing();
    winId();
    QWidget* owner = owner_ ? owner_.data() : QApplication::activeWindow();
    if (owner && owner != this && windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
    exec();
    if (result_ == ModalResult::none) result_ = ModalResult::cancel;
    return result_;
}

void ModalForm::setModalResult(ModalResult result) {
    result_ = result;
    if (result != ModalResult::none && isVisible()) done(static_cast<int>(result));
}

void ModalForm::focusForShowing() {
    QWidget* target = remembered_;
    if (!target || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus)
        target = firstInTabOrder();
    if (!target) return;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

QWidget* ModalForm::firstInTabOrder() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() == this && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->isVisibleTo(this) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void ModalForm::done(int result) {
    // Qt passes a hidden window's focus on to the next control now and then
    // (hiding a dialog whose focused button was just clicked moves it), so
    // the form keeps its own record of the control the user left focused.
    QWidget* focused = focusWidget();
    remembered_ = focused && focused->window() == this ? focused : nullptr;
    QDialog::done(result);
}

void ModalForm::setDefaultButton(BitButton* button) {
    defaultButton_ = button;
    if (button) button->setDefault(true);
}

void ModalForm::forgetFocus(QWidget* control) {
    if (remembered_ == control) remembered_ = nullptr;
}

void ModalForm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* focused = qobject_cast<BitButton*>(focusWidget());
        if (focused && focused->window() == this && focused->isEnabled())
            focused->click();
        else if (defaultButton_ && defaultButton_->isEnabled())
            defaultButton_->click();
        event->accept();
        return;
    }
    case Qt::Key_Escape:
        if (cancelButton_ && cancelButton_->isEnabled()) cancelButton_->click();
        event->accept();
        return;
    default:
        break;
    }
    if ((modifiers & ~(Qt::ShiftModifier | Qt::AltModifier)) == Qt::NoModifier &&
        event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        const QChar letter(u'A' + (event->key() - Qt::Key_A));
        for (BitButton* button : findChildren<BitButton*>()) {
            if (button->window() == this && button->isVisibleTo(this) && button->accessKey() == letter) {
                if (button->isEnabled()) button->click();
                event->accept();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void ModalForm::closeEvent(QCloseEvent* event) {
    result_ = ModalResult::cancel;
    QDialog::closeEvent(event);
}

}  // namespace platform
