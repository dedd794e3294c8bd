// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the game reads its pictures from: the current one where it
// holds any of them, otherwise the game's own; and the game built from it.
#include "ModalAnswers.h"
#include "SeatAnswers.h"

#include "model/U_Kartenspiel.h"
#include "support/CardDirectory.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/PictureFolder.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using testsupport::CardDirectory;
using uitest::ModalAnswers;

namespace {

// A folder holding the files named, each a small picture of its own name
// where it is one of the 26, and a few bytes otherwise.
struct Folder {
    QTemporaryDir dir;
    explicit Folder(const QStringList& files) {
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file.fileName()));
            const std::vector<std::uint8_t> picture = testsupport::cardPicture(
                name.endsWith(QLatin1String("@2x.bmp")) || !name.endsWith(QLatin1String(".bmp")) ? "Pik_2.bmp"
                                                                                                  : name.toStdString());
            file.write(reinterpret_cast<const char*>(picture.data()), static_cast<qint64>(picture.size()));
        }
    }
};

QStringList allPictures() {
    QStringList names;
    for (const std::string& name : testsupport::cardFileNames()) names << QString::fromStdString(name);
    return names;
}

}  // namespace

class PictureFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { Zufallskeim = 0; }
    void currentFolderFirstThenTheGamesOwn_data();
    void currentFolderFirstThenTheGamesOwn();
    void aGameReadsTheChosenFolderOnly_data();
    void aGameReadsTheChosenFolderOnly();
};

void PictureFolderTest::currentFolderFirstThenTheGamesOwn_data() {
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("first");   // the program's own folder
    QTest::addColumn<QStringList>("second");  // the installed card folder
    QTest::addColumn<int>("chosen");          // 0 the current folder, 1 first, 2 second

    const QStringList none;
    const QStringList all = allPictures();
    QTest::newRow("all in the current folder") << all << all << all << 0;
    // One picture makes the folder the player's: no other fills its gaps.
    QTest::newRow("the first picture alone") << QStringList{"Pik_2.bmp"} << all << all << 0;
    QTest::newRow("the last picture alone") << QStringList{"Kreuz_Ass.bmp"} << all << all << 0;
    QTest::newRow("none: the program's folder") << none << all << all << 1;
    QTest::newRow("none: the installed folder") << none << none << all << 2;
    // A detail or another file is not one of the pictures the game opens.
    QTest::newRow("a detail and another file")
        << QStringList{"Pik_2@2x.bmp", "Pik_2.png", "README"} << none << all << 2;
    QTest::newRow("one picture in the program's folder") << none << QStringList{"Kreuz_7.bmp"} << all << 1;
    QTest::newRow("nowhere") << none << none << none << 0;
}

void PictureFolderTest::currentFolderFirstThenTheGamesOwn() {
    QFETCH(QStringList, current);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, chosen);
    const Folder currentFolder(current), firstFolder(first), secondFolder(second);
    const QString expected[] = {QString(), QDir(firstFolder.dir.path()).absolutePath(),
                                QDir(secondFolder.dir.path()).absolutePath()};
    QCOMPARE(choosePictureFolder(QDir(currentFolder.dir.path()), {firstFolder.dir.path(), secondFolder.dir.path()}),
             expected[chosen]);
}

// The game's own folder holds all 26 pictures. What the current folder holds
// decides what a new game shows: a player's picture among the 26, or the
// error of the first that is missing there, or the game's own cards.
void PictureFolderTest::aGameReadsTheChosenFolderOnly_data() {
    QTest::addColumn<QStringList>("kept");  // of the 26 in the current folder
    QTest::addColumn<bool>("ownKreuz9");    // Kreuz_9.bmp there is the player's own
    QTest::addColumn<QString>("error");     // empty: the round is played

    QTest::newRow("the player's deck, one picture their own") << allPictures() << true << QString();
    QTest::newRow("one picture of the player's own")
        << QStringList{"Kreuz_9.bmp"} << true << QStringLiteral("Cannot open file Pik_2.bmp.");
    QTest::newRow("the first picture alone")
        << QStringList{"Pik_2.bmp"} << false << QStringLiteral("Cannot open file Pik_3.bmp.");
    QTest::newRow("none: the game's own cards") << QStringList{} << false << QString();
}

void PictureFolderTest::aGameReadsTheChosenFolderOnly() {
    QFETCH(QStringList, kept);
    QFETCH(bool, ownKreuz9);
    QFETCH(QString, error);
    const CardDirectory game;
    const CardDirectory player;  // the current folder now
    for (const QString& name : allPictures())
        if (!kept.contains(name)) player.remove(name.toStdString());
    // Another card's picture, so that the strip tells it from the game's.
    if (ownKreuz9) player.write("Kreuz_9.bmp", testsupport::cardPicture("Kreuz_Ass.bmp"));

    Forms forms;
    TForm1& form = *forms.form1;
    form.setPictureFolder(
        choosePictureFolder(QDir::current(), {QString::fromStdString(game.path().string())}));
    form.show();
    ModalAnswers answers;
    if (!error.isEmpty()) {
        answers.then([&error](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            QCOMPARE(box->text(), error);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        form.MI_NeueRunde->trigger();
        QCOMPARE(answers.pending(), std::size_t{0});
        QVERIFY(!form.Spiel);
        return;
    }
    uitest::answerSeats(answers, uitest::kDefaultSeats);
    form.MI_NeueRunde->trigger();
    answers.then([](QWidget* dialog) {
        QCOMPARE(dialog, F_KarteZiehen);
        QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
    });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(answers.unexpected(), 0);
    // The first deal gives the computer Kreuz 9 last, lying whole at x = 30.
    const TSpieler& computer = *form.Spiel->Spieler[2];
    QVERIFY(computer.Blatt[3]);
    QCOMPARE(computer.Blatt[3]->Worte(), std::string("Kreuz 9"));
    const QImage strip = form.PB_Blatt2->content();
    const QRgb shown = strip.pixel(int(60 * strip.devicePixelRatio()), int(48 * strip.devicePixelRatio()));
    QCOMPARE(shown, 0xFF000000u | testsupport::cardColour(ownKreuz9 ? "Kreuz_Ass.bmp" : "Kreuz_9.bmp"));
}

QTEST_MAIN(PictureFolderTest)
#include "PictureFolderTest.moc"
