// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on the screen: each keeps its designed place where it fits, moves
// the least distance where it does not, and shrinks to the screen where even
// its size does not fit.
#include "platform/qt/FormClient.h"
#include "platform/qt/FormLook.h"
#include "ui/Application.h"
#include "ui/DesignedBounds.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using designed::kDrawCard;
using designed::kMainWindow;
using designed::kPlayerEntry;

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void fitIntoArea_data();
    void fitIntoArea();
    void everyWindowFitsItsScreen();
};

void ScreenFitTest::fitIntoArea_data() {
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect designedScreen(0, 0, 1280, 1024);
    QTest::newRow("main window, 1280x1024") << kMainWindow << designedScreen << kMainWindow;
    QTest::newRow("player entry, 1280x1024") << kPlayerEntry << designedScreen << kPlayerEntry;
    QTest::newRow("draw card, 1280x1024") << kDrawCard << designedScreen << kDrawCard;
    QTest::newRow("main window, 1920x1080") << kMainWindow << QRect(0, 0, 1920, 1080) << kMainWindow;
    // The main window's bottom at 839 and the player entry's at 780 are off
    // a 768 px screen; each rises until its bottom meets the screen's.
    QTest::newRow("main window, 1366x768") << kMainWindow << QRect(0, 0, 1366, 768) << QRect(263, 224, 752, 544);
    QTest::newRow("player entry, 1366x768") << kPlayerEntry << QRect(0, 0, 1366, 768) << QRect(545, 406, 411, 362);
    QTest::newRow("draw card, 1366x768") << kDrawCard << QRect(0, 0, 1366, 768) << kDrawCard;
    QTest::newRow("main window, 1024x600") << kMainWindow << QRect(0, 0, 1024, 600) << QRect(263, 56, 752, 544);
    QTest::newRow("player entry, 1024x600") << kPlayerEntry << QRect(0, 0, 1024, 600) << QRect(545, 238, 411, 362);
    // A panel takes the top of the screen: the window stays below it.
    QTest::newRow("main window, 1024x600 below a 40 px panel")
        << kMainWindow << QRect(0, 40, 1024, 560) << QRect(263, 56, 752, 544);
    QTest::newRow("draw card, below a 200 px panel") << kDrawCard << QRect(0, 200, 1024, 400) << QRect(632, 200, 229, 114);
    // Too narrow for the right edge at 1015: moved left, as little as needed.
    QTest::newRow("main window, 800x600") << kMainWindow << QRect(0, 0, 800, 600) << QRect(48, 56, 752, 544);
    // Too low for its height: as high as the area, from its top.
    QTest::newRow("main window, 800x480") << kMainWindow << QRect(0, 0, 800, 480) << QRect(48, 0, 752, 480);
    QTest::newRow("player entry, 640x360 below a 24 px panel")
        << kPlayerEntry << QRect(0, 24, 640, 336) << QRect(229, 24, 411, 336);
    QTest::newRow("draw card, smaller both ways") << kDrawCard << QRect(0, 0, 200, 100) << QRect(0, 0, 200, 100);
    // A screen to the right of the design's: moved right onto it.
    QTest::newRow("main window, on a screen at x 1280")
        << kMainWindow << QRect(1280, 0, 1024, 768) << QRect(1280, 224, 752, 544);
    QTest::newRow("no area known") << kMainWindow << QRect() << kMainWindow;
}

void ScreenFitTest::fitIntoArea() {
    QFETCH(QRect, designed);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(platform::fitIntoArea(designed, available), expected);
}

void ScreenFitTest::everyWindowFitsItsScreen() {
    Forms forms;
    const std::pair<QWidget*, QRect> windows[3] = {
        {forms.form1.get(), kMainWindow}, {forms.spielereingabe.get(), kPlayerEntry}, {forms.karteZiehen.get(), kDrawCard}};
    for (const auto& [window, designed] : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 5000));
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QString where = QStringLiteral("%1 on %2x%3 at %4").arg(window->objectName())
                                  .arg(available.width()).arg(available.height())
                                  .arg(window->devicePixelRatioF());
        const QRect expected = platform::fitIntoArea(designed, available);
        QVERIFY2(frame == expected, qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5, expected %6,%7 %8x%9")
                                                  .arg(where).arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                  .arg(frame.height()).arg(expected.x()).arg(expected.y())
                                                  .arg(expected.width()).arg(expected.height())));
        QVERIFY2(available.contains(frame), qPrintable(where));
        // However small the window became, its scroll bars reach every control.
        auto* client = window->findChild<platform::FormClient*>();
        QVERIFY(client);
        QCoreApplication::processEvents();
        const QRect controls = client->controls()->childrenRect();
        QVERIFY2(client->viewport()->width() + client->horizontalScrollBar()->maximum() > controls.right(), qPrintable(where));
        QVERIFY2(client->viewport()->height() + client->verticalScrollBar()->maximum() > controls.bottom(), qPrintable(where));
        window->hide();
    }
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
