// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while one of its menu handlers runs a modal window: menu
// items that still arrive (through the accessibility bus, say) do nothing,
// and a close ends the modal window, waits for the handler, then releases
// the game.
#include "ModalAnswers.h"

#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "support/CardDirectory.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

using uitest::ModalAnswers;

namespace {

// The modal window the handler is waiting on.
enum class Modal { drawCard, seatEntry, errorBox };

enum class Arrival { neueRunde, neuesSpiel, beenden, close, windowSystemClose, endOfSession };

bool isClose(Arrival arrival) { return arrival >= Arrival::close; }

void deliver(TForm1& form, Arrival arrival) {
    switch (arrival) {
    case Arrival::neueRunde: form.MI_NeueRunde->trigger(); break;
    case Arrival::neuesSpiel: form.MI_neuesSpiel->trigger(); break;
    case Arrival::beenden: form.MI_Beenden->trigger(); break;
    case Arrival::close: form.close(); break;
    // The window's own close, as the platform's window asks for it. A window
    // manager's close request never gets this far while a modal window
    // blocks the main window: Qt drops it.
    case Arrival::windowSystemClose: form.windowHandle()->close(); break;
    // What the platform sends when the session ends: the application is
    // asked to quit, and it asks every window to close.
    case Arrival::endOfSession: {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        break;
    }
    }
}

// Everything a menu handler could change: the game and its objects, and the
// random source that every round's shuffle advances.
struct Snapshot {
    const TSpiel* game;
    int games;
    int decks;
    int cards;
    int pictures;
    std::uint32_t seed;
    bool visible;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TForm1& form) {
    return {form.Spiel.get(), TSpiel::live(), TKartenspiel::live(), TKarte::live(),
            platform::Bitmap::live(), Zufallskeim, form.isVisible()};
}

QString describe(const Snapshot& s) {
    return QStringLiteral("game %1, %2 games, %3 decks, %4 cards, %5 pictures, seed %6, %7")
        .arg(quintptr(s.game), 0, 16)
        .arg(s.games)
        .arg(s.decks)
        .arg(s.cards)
        .arg(s.pictures)
        .arg(s.seed)
        .arg(s.visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

// Answers the modal window as the user would: "Nein", "OK", the box's "OK".
void answer(QWidget* window) {
    if (window == F_KarteZiehen)
        QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
    else if (window == F_Spielereingabe)
        QTest::mouseClick(F_Spielereingabe->BitBtn1, Qt::LeftButton);
    else if (auto* box = qobject_cast<QMessageBox*>(window))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(Modal)
Q_DECLARE_METATYPE(Arrival)

class BusyWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { Zufallskeim = 0; }
    void arrivalDuringAModalWindow_data();
    void arrivalDuringAModalWindow();
};

void BusyWindowTest::arrivalDuringAModalWindow_data() {
    QTest::addColumn<Modal>("modal");
    QTest::addColumn<Arrival>("arrival");
    const std::pair<Modal, const char*> modals[] = {
        {Modal::drawCard, "draw-card question"},
        {Modal::seatEntry, "player entry"},
        {Modal::errorBox, "error box"},
    };
    const std::pair<Arrival, const char*> arrivals[] = {
        {Arrival::neueRunde, "Neue Spielrunde"},
        {Arrival::neuesSpiel, "Neues Spiel"},
        {Arrival::beenden, "Beenden"},
        {Arrival::close, "close()"},
        {Arrival::windowSystemClose, "window system's close"},
        {Arrival::endOfSession, "end of session"},
    };
    for (const auto& [modal, modalName] : modals)
        for (const auto& [arrival, arrivalName] : arrivals)
            QTest::addRow("%s: %s", modalName, arrivalName) << modal << arrival;
}

void BusyWindowTest::arrivalDuringAModalWindow() {
    QFETCH(Modal, modal);
    QFETCH(Arrival, arrival);
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;

    // An earlier game, so that "Neues Spiel" is enabled in every row. Two
    // human seats: a round asks seat 1, then seat 3.
    answers.then([](QWidget* window) {
        QCOMPARE(window, F_Spielereingabe);
        F_Spielereingabe->RG_3->setItemIndex(int(SeatKind::human));
        QTest::mouseClick(F_Spielereingabe->BitBtn1, Qt::LeftButton);
    });
    form.MI_NeueRunde->trigger();
    QVERIFY(form.Spiel);

    answers.then([&](QWidget* window) {
        const Snapshot before = snapshot(form);
        deliver(form, arrival);
        if (isClose(arrival)) {
            // The modal window is over, as by its close button; the window
            // and the game wait until the handler has returned.
            QVERIFY(!window->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            QVERIFY(form.isVisible());
            QCOMPARE(snapshot(form), before);
            return;
        }
        QVERIFY2(snapshot(form) == before, qPrintable(describe(snapshot(form))));
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), window);
        answer(window);
    });
    // Seat 3's question, which a pending close must not show.
    if (modal == Modal::drawCard && !isClose(arrival))
        answers.then([](QWidget* window) { answer(window); });

    const TSpiel* const earlierGame = form.Spiel.get();
    switch (modal) {
    case Modal::drawCard: form.MI_neuesSpiel->trigger(); break;
    case Modal::seatEntry: form.MI_NeueRunde->trigger(); break;
    case Modal::errorBox:
        cards.remove("Kreuz_Ass.bmp");
        form.MI_NeueRunde->trigger();
        break;
    }

    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(answers.unexpected(), 0);
    if (isClose(arrival)) {
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Spiel);
        QCOMPARE(TSpiel::live(), 0);
        QCOMPARE(TKartenspiel::live(), 0);
        QCOMPARE(TKarte::live(), 0);
        QCOMPARE(platform::Bitmap::live(), 0);
        QCOMPARE(TSpieler::live(), 0);
        return;
    }
    QVERIFY(form.isVisible());
    switch (modal) {
    case Modal::drawCard: QCOMPARE(form.Spiel.get(), earlierGame); break;
    case Modal::seatEntry: QVERIFY(form.Spiel); break;
    case Modal::errorBox: QVERIFY(!form.Spiel); break;
    }
    QCOMPARE(TSpiel::live(), form.Spiel ? 1 : 0);
    QCOMPARE(platform::Bitmap::live(), form.Spiel ? 52 : 0);
}

QTEST_MAIN(BusyWindowTest)
#include "BusyWindowTest.moc"
