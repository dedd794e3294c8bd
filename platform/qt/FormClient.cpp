// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The client area of a form: controls at fixed places, scrolled when too small.
#include "FormClient.h"

namespace platform {

FormClient::FormClient(QWidget* parent) : QScrollArea(parent), controls_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    // The scroll area is no stop of its own in the tab order: only the
    // controls are, as on the forms the game was designed with.
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    controls_->setBackgroundRole(QPalette::Window);
    setWidgetResizable(true);
    setWidget(controls_);
}

void FormClient::fitControls() {
    const QRect used = controls_->childrenRect();
    controls_->setMinimumSize(used.right() + 1, used.bottom() + 1);
}

}  // namespace platform
