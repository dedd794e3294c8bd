// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of Qt's Windows platform before the application is
// made: for each thing the player may have named and each state of high
// contrast, the QT_QPA_PLATFORM it sets, or none.
#include "platform/qt/WindowsColours.h"

#include <QTest>

class WindowsColoursTest : public QObject {
    Q_OBJECT
private slots:
    void platformAskedFor_data();
    void platformAskedFor();
};

void WindowsColoursTest::platformAskedFor_data() {
    QTest::addColumn<QByteArray>("named");  // QT_QPA_PLATFORM
    QTest::addColumn<bool>("platformArgument");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QByteArray>("asked");  // empty for nothing set
    QTest::newRow("nothing named") << QByteArray() << false << false << QByteArray("windows:darkmode=2");
    QTest::newRow("nothing named, high contrast") << QByteArray() << false << true << QByteArray("windows:darkmode=0");
    QTest::newRow("QT_QPA_PLATFORM=windows") << QByteArray("windows") << false << false << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=windows:darkmode=1, high contrast")
        << QByteArray("windows:darkmode=1") << false << true << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=windows:darkmode=2, high contrast")
        << QByteArray("windows:darkmode=2") << false << true << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QByteArray("offscreen") << false << false << QByteArray();
    QTest::newRow("-platform") << QByteArray() << true << false << QByteArray();
    QTest::newRow("-platform, high contrast") << QByteArray() << true << true << QByteArray();
}

void WindowsColoursTest::platformAskedFor() {
    QFETCH(QByteArray, named);
    QFETCH(bool, platformArgument);
    QFETCH(bool, highContrast);
    QFETCH(QByteArray, asked);
    QCOMPARE(platform::windowsPlatform(named, platformArgument, highContrast).value_or(QByteArray()), asked);
}

QTEST_APPLESS_MAIN(WindowsColoursTest)
#include "WindowsColoursTest.moc"
