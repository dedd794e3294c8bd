// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed look of every window: font, colour and outer bounds.
#include "FormLook.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMargins>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace platform {

QFont designFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return font;
}

void applyApplicationLook() {
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);  // the application owns it
}

void applyFormLook(QWidget& window) {
    window.setFont(designFont());
    QPalette palette = window.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(QPalette::All, role, QColor::fromRgb(kButtonFace));
    window.setPalette(palette);
}

void placeLabel(QLabel& label, const QRect& designed) {
    const QSize needed = label.sizeHint();
    label.setGeometry(designed.left(), designed.top(), needed.width(),
                      std::max(designed.height(), needed.height()));
}

namespace {

class OuterBoundsKeeper : public QObject {
public:
    OuterBoundsKeeper(QWidget& window, const QRect& outerBounds)
        : QObject(&window), window_(window), outer_(outerBounds) {
        window.resize(outerBounds.size());
        window.move(outerBounds.topLeft());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                fitFrame();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void fitFrame() {
        if (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        const QRect frame = window_.frameGeometry();
        const QRect client = window_.geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (margins == applied_) return;
        applied_ = margins;
        window_.resize(outer_.width() - margins.left() - margins.right(),
                       outer_.height() - margins.top() - margins.bottom());
        window_.move(outer_.topLeft());
    }

    QWidget& window_;
    QRect outer_;
    QMargins applied_;  // the frame the client size was last fitted to
};

}  // namespace

void keepOuterBounds(QWidget& window, const QRect& outerBounds) {
    new OuterBoundsKeeper(window, outerBounds);  // owned by the window
}

}  // namespace platform
