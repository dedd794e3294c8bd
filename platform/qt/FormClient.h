// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The client area of a form: controls at fixed places, scrolled when too small.
#pragma once

#include <QScrollArea>

namespace platform {

// Controls are made children of controls() and placed with setGeometry at
// their designed positions. After the last one, fitControls() fixes the
// extent they need: a client smaller than that gets scroll bars, a larger
// one simply shows more of the form's colour.
class FormClient : public QScrollArea {
    Q_OBJECT
public:
    explicit FormClient(QWidget* parent = nullptr);

    QWidget* controls() const { return controls_; }
    void fitControls();

private:
    QWidget* controls_;
};

}  // namespace platform
