// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test opens, one scripted step per showing.
#include "ModalAnswers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWindow>

namespace uitest {

ModalAnswers::ModalAnswers(int timeLimitMs) {
    qApp->installEventFilter(this);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        closeAllModal();
    });
    watchdog_.start(timeLimitMs);
}

ModalAnswers::~ModalAnswers() { qApp->removeEventFilter(this); }

ModalAnswers& ModalAnswers::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

bool ModalAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            QPointer<QWidget> window(widget);
            QTimer::singleShot(0, this, [this, window] { answer(window); });
        }
    }
    return false;
}

void ModalAnswers::answer(QPointer<QWidget> window) {
    if (!window || !window->isVisible()) return;
    if (timedOut_ || (steps_.empty() && !otherwise_)) {
        if (!timedOut_) ++unexpected_;
        window->close();
        return;
    }
    if (steps_.empty()) {
        otherwise_(window);
    } else {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(window);
    }
    // A step that failed half-way leaves its window open.
    if (window && window->isVisible() && QTest::currentTestFailed()) window->close();
}

void ModalAnswers::closeAllModal() {
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        modal->close();
    }
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
    // The key may close a modal window whose event loop then sleeps on the
    // Windows dispatcher until something else arrives (under Wine, the
    // watchdog's timer): waking it lets the loop see that it is done.
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace uitest
