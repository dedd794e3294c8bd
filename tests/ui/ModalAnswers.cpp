// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test opens, one scripted step per showing.
#include "ModalAnswers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace uitest {

namespace {

// How long a step's window may take to close after the step returned. The
// game's windows close before the step returns; this only bounds the wait
// for one that never does, and running out of it fails the test.
constexpr int kCloseWaitMs = 5000;

}  // namespace

ModalAnswers::ModalAnswers() { qApp->installEventFilter(this); }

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
    ++shown_;
    if (steps_.empty() && !otherwise_) {
        ++unexpected_;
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
    const auto closed = [&window] { return !window || !window->isVisible(); };
    // A step that failed half-way leaves its window open.
    if (!closed() && QTest::currentTestFailed()) window->close();
    if (closed() || QTest::qWaitFor(closed, kCloseWaitMs)) return;
    const QString message = QStringLiteral("the step for showing %1 left %2 open").arg(shown_).arg(window->objectName());
    window->close();
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
    // The key may close a modal window whose event loop then sleeps on the
    // Windows dispatcher until something else arrives (under Wine, the
    // watchdog's timer): waking it lets the loop see that it is done.
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace uitest
