// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test opens, one scripted step per showing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

namespace uitest {

// Each time a modal window is shown, the next queued step runs on it from the
// event loop that the window's showing runs. A step is expected to close the
// window. One that fails has its window closed for it, and so has a window
// with no step left; one that returns with its window still open is waited
// on until the window closes, and fails the test, closing the window, if it
// never does. So no test waits on a window that nobody closes, and none
// passes because a window was closed for it.
class ModalAnswers : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget* window)>;

    ModalAnswers();
    ~ModalAnswers() override;

    ModalAnswers& then(Step step);
    // Answers the showings that find no queued step, for scripts whose
    // number of questions is not known in advance.
    void otherwise(Step step) { otherwise_ = std::move(step); }
    std::size_t pending() const { return steps_.size(); }
    // Showings that found neither a queued step nor an otherwise step.
    int unexpected() const { return unexpected_; }
    // Every showing so far, answered or not.
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QPointer<QWidget> window);

    std::deque<Step> steps_;
    Step otherwise_;
    int unexpected_ = 0;
    int shown_ = 0;
};

// Keys reach a window as the user's would: through the window system, to
// whichever control has the focus, shortcuts first.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace uitest
