// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test opens, one scripted step per showing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace uitest {

// Each time a modal window is shown, the next queued step runs on it from the
// event loop that the window's showing runs. A step is expected to close the
// window; one that fails (or a window with no step left) has its window
// closed for it, so no test waits on a window that nobody closes. After the
// time limit every modal window is closed as soon as it shows.
class ModalAnswers : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget* window)>;

    explicit ModalAnswers(int timeLimitMs = 10000);
    ~ModalAnswers() override;

    ModalAnswers& then(Step step);
    // Answers the showings that find no queued step, for scripts whose
    // number of questions is not known in advance.
    void otherwise(Step step) { otherwise_ = std::move(step); }
    std::size_t pending() const { return steps_.size(); }
    // Showings that found neither a queued step nor an otherwise step.
    int unexpected() const { return unexpected_; }
    bool timedOut() const { return timedOut_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QPointer<QWidget> window);
    void closeAllModal();

    std::deque<Step> steps_;
    Step otherwise_;
    QTimer watchdog_;
    int unexpected_ = 0;
    bool timedOut_ = false;
};

// Keys reach a window as the user's would: through the window system, to
// whichever control has the focus, shortcuts first.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace uitest
