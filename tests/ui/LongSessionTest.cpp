// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long session through the real forms: many games and rounds, failed
// set-ups in between, and nothing of a game left alive once it is replaced.
#include "ModalAnswers.h"

#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "support/CardDirectory.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <string>
#include <vector>

using uitest::ModalAnswers;
using uitest::press;

namespace {

constexpr int kGames = 20;
constexpr int kRoundsPerGame = 15;  // 300 rounds in all

// A picture file that cannot be loaded, and the text its error box shows.
struct BadPicture {
    std::string file;
    std::vector<std::uint8_t> bytes;  // empty: the file is missing
    QString message;
};

std::vector<BadPicture> badPictures() {
    std::vector<std::uint8_t> wrongSignature = testsupport::cardPicture("Kreuz_Ass.bmp");
    wrongSignature[0] = 'X';  // "BM" no more
    std::vector<std::uint8_t> cutShort = testsupport::cardPicture("Pik_Dame.bmp");
    cutShort.resize(20);  // ends inside the info header
    return {
        {"Pik_2.bmp", {}, QStringLiteral("Cannot open file Pik_2.bmp.")},
        {"Kreuz_Ass.bmp", wrongSignature, QStringLiteral("Bitmap image is not valid.")},
        {"Pik_Dame.bmp", cutShort, QStringLiteral("Stream read error.")},
    };
}

// Seat kinds for game g: seat 1 is always a human, so every round asks.
SeatKind seatKind(int game, int seat) {
    if (seat == 1) return SeatKind::human;
    return (game + seat) % 3 == 0 ? SeatKind::absent : SeatKind::computer;
}

}  // namespace

class LongSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void manyGamesAndFailedSetUps();
};

void LongSessionTest::manyGamesAndFailedSetUps() {
    Zufallskeim = 0;
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;

    int game = 0;
    int seatEntries = 0;
    int questions = 0;
    QString expectedError;
    int errorBoxes = 0;
    // Every showing is answered here: the seats of the game being set up,
    // a human's draw decisions by keys and clicks, and the error boxes.
    answers.otherwise([&](QWidget* window) {
        if (window == F_Spielereingabe) {
            ++seatEntries;
            for (int seat = 1; seat <= 4; ++seat) {
                platform::RadioGroup* group[4] = {F_Spielereingabe->RG_1, F_Spielereingabe->RG_2,
                                                  F_Spielereingabe->RG_3, F_Spielereingabe->RG_4};
                group[seat - 1]->setItemIndex(int(seatKind(game, seat)));
            }
            press(window, Qt::Key_Return);
        } else if (window == F_KarteZiehen) {
            const int turn = questions++;
            if (F_KarteZiehen->B_Ja->isEnabled() && turn % 4 != 3)
                press(window, turn % 2 ? Qt::Key_J : Qt::Key_Space);
            else if (turn % 3 == 0)
                press(window, Qt::Key_Escape);
            else
                QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
            ++errorBoxes;
            QCOMPARE(box->text(), expectedError);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            QFAIL("an unexpected modal window");
        }
    });

    const std::vector<BadPicture> bad = badPictures();
    int rounds = 0;
    for (game = 0; game < kGames; ++game) {
        // A failed set-up before every few games, each with another bad file.
        if (game % 6 == 3) {
            const BadPicture& failure = bad[static_cast<std::size_t>(game / 6) % bad.size()];
            if (failure.bytes.empty())
                cards.remove(failure.file);
            else
                cards.write(failure.file, failure.bytes);
            expectedError = failure.message;
            const int boxesBefore = errorBoxes;
            form.MI_NeueRunde->trigger();
            QCOMPARE(errorBoxes, boxesBefore + 1);
            QVERIFY(!form.Spiel);
            QCOMPARE(platform::Bitmap::live(), 0);
            QCOMPARE(TKarte::live(), 0);
            QCOMPARE(TSpieler::live(), 0);
            QCOMPARE(TSpiel::live(), 0);
            // No game: nothing happens, neither a question nor a new game.
            const int shownBefore = answers.shown();
            form.MI_neuesSpiel->trigger();
            QCOMPARE(answers.shown(), shownBefore);
            QVERIFY(!form.Spiel);
            QCOMPARE(TKarte::live(), 0);
            cards.write(failure.file, testsupport::cardPicture(failure.file));
        }

        form.MI_NeueRunde->trigger();
        QVERIFY2(form.Spiel, qPrintable(QStringLiteral("game %1").arg(game)));
        for (int round = 0; round < kRoundsPerGame; ++round, ++rounds) {
            form.MI_neuesSpiel->trigger();
            // Only the current game is alive, whole.
            QCOMPARE(platform::Bitmap::live(), 52);
            QCOMPARE(TKarte::live(), 52);
            QCOMPARE(TKartenspiel::live(), 1);
            QCOMPARE(TSpieler::live(), 4);
            QCOMPARE(TSpiel::live(), 1);
            // The computer stands only on 17 or more.
            for (int seat = 2; seat <= 4; ++seat) {
                const TSpieler& spieler = *form.Spiel->Spieler[seat];
                QCOMPARE(spieler.Art, seatKind(game, seat));
                if (spieler.Art == SeatKind::computer) QVERIFY(spieler.Summe() >= 17);
            }
        }
    }
    // A failed set-up stops at the pictures, before it asks for the seats;
    // seat 1 is a human, asked at least once every round.
    QCOMPARE(seatEntries, kGames);
    QVERIFY(questions >= rounds);
    QCOMPARE(errorBoxes, 3);

    form.close();
    QVERIFY(!form.Spiel);
    QCOMPARE(platform::Bitmap::live(), 0);
    QCOMPARE(TKarte::live(), 0);
    QCOMPARE(TKartenspiel::live(), 0);
    QCOMPARE(TSpieler::live(), 0);
    QCOMPARE(TSpiel::live(), 0);
}

QTEST_MAIN(LongSessionTest)
#include "LongSessionTest.moc"
