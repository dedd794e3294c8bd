// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// makeApplication called more than once, as tests may: Qt's messages still
// reach the handler that stood before, once each.
#include "ui/Application.h"

#include <QTest>

#include <memory>

class MakeApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void messagesReachThePreviousHandlerAfterTwoApplications();
};

// The handler before makeApplication's is the test framework's: a message
// that reaches it, and no other, is one ignoreMessage took. One that went
// round makeApplication's handler without end would end the test with a
// stack overflow instead.
void MakeApplicationTest::messagesReachThePreviousHandlerAfterTwoApplications() {
    char name[] = "MakeApplicationTests";
    char* argv[] = {name, nullptr};
    for (int made = 0; made < 2; ++made) {
        int argc = 1;
        const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
        QVERIFY(application);
        QTest::ignoreMessage(QtWarningMsg, "while the application stands");
        qWarning("while the application stands");
    }
    QTest::ignoreMessage(QtWarningMsg, "after both");
    qWarning("after both");
}

QTEST_APPLESS_MAIN(MakeApplicationTest)
#include "MakeApplicationTest.moc"
