// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Not the game: the least Qt program in which Orca 51 leaves a question of a
// dialog shown again unsaid, for reporting it to Orca. One dialog, made
// once, asks QUESTIONS questions in turn; only its focused button's name
// tells one from the next, and the main window has nothing to focus, as a
// window driven by its menu alone.
//   ReusedDialog [QUESTIONS]
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class Question : public QDialog {
public:
    Question() {
        setWindowTitle(QStringLiteral("Question"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Another card?"), this));
        auto* buttons = new QHBoxLayout;
        yes_ = new QPushButton(QStringLiteral("Yes"), this);
        no_ = new QPushButton(QStringLiteral("No"), this);
        buttons->addWidget(yes_);
        buttons->addWidget(no_);
        layout->addLayout(buttons);
        connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
        connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    }

    // "Question 2: total 12. Yes": the next name is like the last, as the
    // game's are when a hand grows by a card.
    void ask(int number) {
        const QString words = QStringLiteral("Question %1: total %2.").arg(number).arg(10 + number);
        yes_->setAccessibleName(words + QStringLiteral(" Yes"));
        no_->setAccessibleName(words + QStringLiteral(" No"));
        yes_->setFocus();
        exec();
    }

protected:
    // Y and N answer, as the game's letters do.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Y) return accept();
        if (event->key() == Qt::Key_N) return reject();
        QDialog::keyPressEvent(event);
    }

private:
    QPushButton* yes_;
    QPushButton* no_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int questions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reused dialog"));
    window.setCentralWidget(new QLabel(QStringLiteral("Game, Start asks the questions."), &window));
    QAction* start = window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("Start"));
    Question question;
    QObject::connect(start, &QAction::triggered, &window, [&] {
        for (int number = 1; number <= questions; ++number) question.ask(number);
        QApplication::quit();
    });
    window.resize(300, 200);
    window.show();
    return QApplication::exec();
}
