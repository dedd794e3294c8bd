// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the three windows and the error box show, in the language the
// run sets: each row states the German and the English text as a player
// reads them, and the run's language picks one.
#include "ModalAnswers.h"
#include "TestLanguage.h"

#include "support/CardDirectory.h"
#include "support/RecordingStrip.h"
#include "model/U_Spieler.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/Language.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using uitest::inLanguage;
using uitest::ModalAnswers;

namespace {

// Reads one text off the windows.
using Reading = std::function<QString(const Forms&)>;

}  // namespace

Q_DECLARE_METATYPE(Reading)

class WindowWordsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void theLanguageIsTheRunsOwn();
    void windowTexts_data();
    void windowTexts();
    void strip_data();
    void strip();
    void errorBox();
    void theYesKeyFollowsItsCaption();
};

// The game's choice, against what the run set: with every other text
// checked in the one language, a choice that went the other way would be
// taken for a table of wrong words.
void WindowWordsTest::theLanguageIsTheRunsOwn() {
    QCOMPARE(systemLanguage(), uitest::expectedLanguage());
}

void WindowWordsTest::windowTexts_data() {
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* what, Reading reading, const QString& german, const QString& english) {
        QTest::newRow(what) << reading << inLanguage(german, english);
    };
    // The main window.
    row("Form1", [](const Forms& f) { return f.form1->windowTitle(); }, "Kartello", "Kartello");
    row("MI_Datei", [](const Forms& f) { return f.form1->MI_Datei->title(); }, "&Datei", "&File");
    row("MI_Beenden", [](const Forms& f) { return f.form1->MI_Beenden->text(); }, "&Beenden", "&Quit");
    row("MI_NeueRunde", [](const Forms& f) { return f.form1->MI_NeueRunde->text(); }, "&Neue Spielrunde",
        "&New Game");
    row("MI_Spiel", [](const Forms& f) { return f.form1->MI_Spiel->title(); }, "&Spiel", "&Game");
    row("MI_neuesSpiel", [](const Forms& f) { return f.form1->MI_neuesSpiel->text(); }, "&Neues Spiel",
        "&New Round");
    row("Label1", [](const Forms& f) { return f.form1->Label1->text(); }, "Spieler 1:", "Player 1:");
    row("Label2", [](const Forms& f) { return f.form1->Label2->text(); }, "Spieler 2:", "Player 2:");
    row("Label3", [](const Forms& f) { return f.form1->Label3->text(); }, "Spieler 3:", "Player 3:");
    row("Label4", [](const Forms& f) { return f.form1->Label4->text(); }, "Spieler 4:", "Player 4:");
    row("PB_Blatt1 blank", [](const Forms& f) { return f.form1->PB_Blatt1->shownText(); }, "leer", "empty");
    row("PB_Blatt4 blank", [](const Forms& f) { return f.form1->PB_Blatt4->shownText(); }, "leer", "empty");
    // The player entry, as a fresh dialog shows it.
    row("F_Spielereingabe", [](const Forms& f) { return f.spielereingabe->windowTitle(); }, "Spielereingabe",
        "Players");
    row("GroupBox1", [](const Forms& f) { return f.spielereingabe->GroupBox1->title(); }, "Spieler 1", "Player 1");
    row("GroupBox2", [](const Forms& f) { return f.spielereingabe->GroupBox2->title(); }, "Spieler 2", "Player 2");
    row("GroupBox3", [](const Forms& f) { return f.spielereingabe->GroupBox3->title(); }, "Spieler 3", "Player 3");
    row("GroupBox4", [](const Forms& f) { return f.spielereingabe->GroupBox4->title(); }, "Spieler 4", "Player 4");
    row("Label1 of seat 1", [](const Forms& f) { return f.spielereingabe->Label1->text(); }, "Name:", "Name:");
    row("Label4 of seat 4", [](const Forms& f) { return f.spielereingabe->Label4->text(); }, "Name:", "Name:");
    row("E_1", [](const Forms& f) { return f.spielereingabe->E_1->text(); }, "Spieler", "Player");
    row("E_2", [](const Forms& f) { return f.spielereingabe->E_2->text(); }, "Computer", "Computer");
    row("E_3", [](const Forms& f) { return f.spielereingabe->E_3->text(); }, "Spieler 3", "Player 3");
    row("E_4", [](const Forms& f) { return f.spielereingabe->E_4->text(); }, "Spieler 4", "Player 4");
    row("RG_1", [](const Forms& f) { return f.spielereingabe->RG_1->title(); }, "Typ", "Type");
    row("RG_4", [](const Forms& f) { return f.spielereingabe->RG_4->title(); }, "Typ", "Type");
    row("RG_1 item 0", [](const Forms& f) { return f.spielereingabe->RG_1->item(0)->text(); }, "Spieler", "Human");
    row("RG_1 item 1", [](const Forms& f) { return f.spielereingabe->RG_1->item(1)->text(); }, "Computer",
        "Computer");
    row("RG_1 item 2", [](const Forms& f) { return f.spielereingabe->RG_1->item(2)->text(); }, "nicht anwesend",
        "Empty");
    row("RG_4 item 2", [](const Forms& f) { return f.spielereingabe->RG_4->item(2)->text(); }, "nicht anwesend",
        "Empty");
    row("BitBtn1", [](const Forms& f) { return f.spielereingabe->BitBtn1->text(); }, "OK", "OK");
    // Qt's own words, in Qt's translation.
    row("E_1's context menu", [](const Forms& f) {
            const std::unique_ptr<QMenu> menu(f.spielereingabe->E_1->createStandardContextMenu());
            return menu->actions().constFirst()->text().section(u'\t', 0, 0);
        }, "&R\u00fcckg\u00e4ngig", "&Undo");
    // The draw-card question.
    row("F_KarteZiehen", [](const Forms& f) { return f.karteZiehen->windowTitle(); }, "Karte ziehen?",
        "Draw a card?");
    row("Label1 of the question", [](const Forms& f) { return f.karteZiehen->Label1->text(); },
        "Noch eine Karte ziehen?", "Draw another card?");
    row("B_Ja", [](const Forms& f) { return f.karteZiehen->B_Ja->text(); }, "&Ja", "&Yes");
    row("B_Nein", [](const Forms& f) { return f.karteZiehen->B_Nein->text(); }, "&Nein", "&No");
}

void WindowWordsTest::windowTexts() {
    QFETCH(Reading, reading);
    QFETCH(QString, shown);
    const Forms forms;
    QCOMPARE(reading(forms), shown);
}

// What the game writes on a strip and says of it, for each face card and
// both suits: the model's words, in the windows' language.
void WindowWordsTest::strip_data() {
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("farbe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    const auto row = [](const char* what, int rang, int farbe, const QString& deText, const QString& deWords,
                        const QString& enText, const QString& enWords) {
        QTest::newRow(what) << rang << farbe << inLanguage(deText, enText) << inLanguage(deWords, enWords);
    };
    row("a 2 of suit 0", 0, 0, "Summe: 2", "Pik 2, Summe: 2", "Total: 2", "2 of Spades, Total: 2");
    row("a 10 of suit 1", 8, 1, "Summe: 10", "Kreuz 10, Summe: 10", "Total: 10", "10 of Clubs, Total: 10");
    row("a Bube of suit 2", 9, 2, "Summe: 10", "Pik Bube, Summe: 10", "Total: 10", "Jack of Spades, Total: 10");
    row("a Dame of suit 3", 10, 3, "Summe: 10", "Kreuz Dame, Summe: 10", "Total: 10", "Queen of Clubs, Total: 10");
    row("a K\u00f6nig of suit 0", 11, 0, "Summe: 10", "Pik K\u00f6nig, Summe: 10", "Total: 10",
        "King of Spades, Total: 10");
    row("an Ass of suit 1", 12, 1, "Summe: 11", "Kreuz Ass, Summe: 11", "Total: 11", "Ace of Clubs, Total: 11");
}

void WindowWordsTest::strip() {
    QFETCH(int, rang);
    QFETCH(int, farbe);
    QFETCH(QString, text);
    QFETCH(QString, words);
    const testsupport::CardDirectory cards;
    TKarte karte(static_cast<std::uint8_t>(rang), static_cast<std::uint8_t>(farbe));
    testsupport::RecordingStrip strip;
    TSpieler spieler(1, "Lena", SeatKind::computer, strip, {}, gameWords());
    spieler.KarteAufnehmen(&karte);
    spieler.BlattZeigen();
    // The strip's text is Windows-1252, as the strips take it.
    QCOMPARE(QString::fromLatin1(strip.operations.at(1).substr(strip.operations.at(1).find(" 0 ") + 3)), text);
    QCOMPARE(QString::fromLatin1(strip.words), words);
}

// The error's own text is English in either language; the box's icon is
// named in the run's.
void WindowWordsTest::errorBox() {
    testsupport::CardDirectory cards;
    cards.remove("Pik_2.bmp");
    Forms forms;
    forms.form1->show();
    ModalAnswers answers;
    answers.then([](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Cannot open file Pik_2.bmp."));
        QStringList named;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) named.append(label->accessibleName());
        QCOMPARE(named, QStringList{inLanguage(QStringLiteral("Fehler"), QStringLiteral("Error"))});
        QCOMPARE(box->button(QMessageBox::Ok)->text().remove(u'&'), QStringLiteral("OK"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    forms.form1->MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
}

// The letter that answers "yes" is its caption's access key: J in German,
// Y in English, and the other language's letter does nothing.
void WindowWordsTest::theYesKeyFollowsItsCaption() {
    const Qt::Key yes = uitest::expectedLanguage() == Language::english ? Qt::Key_Y : Qt::Key_J;
    const Qt::Key other = yes == Qt::Key_Y ? Qt::Key_J : Qt::Key_Y;
    Forms forms;
    ModalAnswers answers;
    answers.then([other, yes](QWidget* window) {
        uitest::press(window, other);
        QVERIFY(window->isVisible());
        uitest::press(window, yes);
    });
    QVERIFY(F_KarteZiehen->askDrawCard(true));
    QCOMPARE(answers.pending(), std::size_t{0});
}

QTEST_MAIN(WindowWordsTest)
#include "WindowWordsTest.moc"
