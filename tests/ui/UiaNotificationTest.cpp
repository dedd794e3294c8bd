// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The UI Automation notifications a Windows screen reader gets in a round:
// each computer's turn and the round's end, raised on the main window in the
// order they happen, with the words the Notices show; and a system without
// the function, which gets nothing and reports nothing. Windows only: the
// stand-ins below take the place of uiautomationcore.dll's two functions.
#include "FirstRounds.h"
#include "SeatAnswers.h"

#include "platform/qt/Notice.h"
#include "platform/qt/UiaNotification.h"
#include "support/CardDirectory.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <vector>

using uitest::Kinds;
using uitest::kDefaultSeats;

namespace {

// Per seat, seat 1 first: how many times it answers "Ja" while it may.
using Seats = std::array<int, 4>;

// A host provider that counts the references handed out, so that a test sees
// each one released.
class StandInProvider final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++references); }
    ULONG STDMETHODCALLTYPE Release() override { return ULONG(--references); }

    HWND window = nullptr;
    int references = 0;
};

// What happened in a round, in order: a question ("asked Spieler 1", once
// for the questions a seat gets in a row) or a notification's words.
QStringList happened;

struct Raised {
    HWND window;
    int kind;
    int processing;
    QString words;
    QString activity;
};
std::vector<Raised> raised;
StandInProvider provider;
int providersAsked = 0;

HRESULT WINAPI standInHostProvider(HWND window, platform::uia::Provider** out) {
    ++providersAsked;
    provider.window = window;
    provider.AddRef();
    *out = &provider;
    return S_OK;
}

HRESULT WINAPI failingHostProvider(HWND, platform::uia::Provider** out) {
    ++providersAsked;
    *out = nullptr;
    return E_INVALIDARG;
}

QString fromBstr(BSTR text) {
    return text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QStringLiteral("<null>");
}

HRESULT WINAPI standInRaise(platform::uia::Provider* on, int kind, int processing, BSTR words, BSTR activity) {
    const HWND window = on == &provider ? provider.window : nullptr;
    raised.push_back({window, kind, processing, fromBstr(words), fromBstr(activity)});
    happened.append(fromBstr(words));
    return S_OK;
}

// Plays the first round of a new game with the seats (and names) given, as
// uitest::playFirstRound does; records each run of questions in happened.
void playRound(TForm1& form, Kinds kinds, Seats yeses, const QStringList& names = {}) {
    uitest::playFirstRound(form, kinds, yeses, names, [](int seat) {
        const QString asked = QStringLiteral("asked Spieler %1").arg(seat);
        if (happened.isEmpty() || happened.last() != asked) happened.append(asked);
    });
}

}  // namespace

Q_DECLARE_METATYPE(Kinds)
Q_DECLARE_METATYPE(Seats)
Q_DECLARE_METATYPE(platform::uia::HostProviderFromHwnd)
Q_DECLARE_METATYPE(platform::uia::RaiseNotificationEvent)

class UiaNotificationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        const platform::uia::Functions& system = platform::uia::systemFunctions();
        qInfo("uiautomationcore.dll: UiaHostProviderFromHwnd %s, UiaRaiseNotificationEvent %s",
              system.hostProviderFromHwnd ? "exported" : "missing",
              system.raiseNotificationEvent ? "exported" : "missing");
    }
    void init() {
        Zufallskeim = 0;
        happened.clear();
        raised.clear();
        provider = StandInProvider();
        providersAsked = 0;
        // Skipping is quiet: not a warning in the log, but for the one the
        // offscreen platform gives for every dialog, that it keeps no size
        // hints.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
    }
    void raisedInOrder_data();
    void raisedInOrder();
    void skippedQuietly_data();
    void skippedQuietly();
    void systemsOwn();
};

void UiaNotificationTest::raisedInOrder_data() {
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Seats>("yeses");
    // In the order it happened: "asked Spieler N" for a seat's questions,
    // and the words of each notification.
    QTest::addColumn<QStringList>("happening");
    for (const uitest::FirstRound& round : uitest::firstRounds())
        QTest::newRow(round.name) << round.kinds << round.names << round.yeses << round.happening;
}

// Each computer's turn is raised once, when it ends, before the next human
// is asked; the round's end last, with every seat that played.
void UiaNotificationTest::raisedInOrder() {
    QFETCH(Kinds, kinds);
    QFETCH(QStringList, names);
    QFETCH(Seats, yeses);
    QFETCH(QStringList, happening);
    const platform::uia::ScopedFunctions standIns({standInHostProvider, standInRaise});
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    playRound(form, kinds, yeses, names);
    // Whole, so that a failure shows the round as it went.
    QCOMPARE(happened.join(u'\n'), happening.join(u'\n'));

    // The words are the Notices' own, on the main window, every one spoken.
    QStringList said;
    for (const platform::Notice* notice : form.findChildren<platform::Notice*>())
        if (!notice->said().isEmpty()) said.append(notice->said());
    QStringList raisedWords;
    for (const Raised& r : raised) raisedWords.append(r.words);
    said.sort();
    raisedWords.sort();
    QCOMPARE(raisedWords, said);
    for (const Raised& r : raised) {
        QCOMPARE(r.window, reinterpret_cast<HWND>(form.internalWinId()));
        // NotificationKind_Other and NotificationProcessing_ImportantAll,
        // whose values Microsoft's interface gives by their order.
        QCOMPARE(r.kind, 4);
        QCOMPARE(r.processing, 0);
        QCOMPARE(r.activity, QStringLiteral("Kartello.Notice"));
    }
    QCOMPARE(provider.references, 0);
}

void UiaNotificationTest::skippedQuietly_data() {
    QTest::addColumn<platform::uia::HostProviderFromHwnd>("hostProvider");
    QTest::addColumn<platform::uia::RaiseNotificationEvent>("raise");
    QTest::addColumn<bool>("providerAsked");
    // Wine 8, and Windows before 1709.
    QTest::newRow("no UiaRaiseNotificationEvent")
        << platform::uia::HostProviderFromHwnd(standInHostProvider) << platform::uia::RaiseNotificationEvent{} << false;
    QTest::newRow("no UiaHostProviderFromHwnd")
        << platform::uia::HostProviderFromHwnd{} << platform::uia::RaiseNotificationEvent(standInRaise) << false;
    QTest::newRow("no uiautomationcore.dll")
        << platform::uia::HostProviderFromHwnd{} << platform::uia::RaiseNotificationEvent{} << false;
    QTest::newRow("no host provider for the window")
        << platform::uia::HostProviderFromHwnd(failingHostProvider)
        << platform::uia::RaiseNotificationEvent(standInRaise) << true;
}

// Nothing is raised, nothing is reported, and the round and its Notices go
// on as everywhere else.
void UiaNotificationTest::skippedQuietly() {
    QFETCH(platform::uia::HostProviderFromHwnd, hostProvider);
    QFETCH(platform::uia::RaiseNotificationEvent, raise);
    QFETCH(bool, providerAsked);
    const platform::uia::ScopedFunctions standIns({hostProvider, raise});
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    playRound(form, kDefaultSeats, {1, 0, 0, 0});
    QVERIFY(raised.empty());
    QCOMPARE(providersAsked > 0, providerAsked);
    QCOMPARE(provider.references, 0);
    int said = 0;
    for (const platform::Notice* notice : form.findChildren<platform::Notice*>())
        said += notice->said().isEmpty() ? 0 : 1;
    QCOMPARE(said, 2);
}

// The system's own functions, as this Windows or Wine has them: where
// UiaRaiseNotificationEvent is missing, as in Wine 8, the round goes on
// without a word in the log.
void UiaNotificationTest::systemsOwn() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    playRound(form, kDefaultSeats, {1, 0, 0, 0});
    int said = 0;
    for (const platform::Notice* notice : form.findChildren<platform::Notice*>())
        said += notice->said().isEmpty() ? 0 : 1;
    QCOMPARE(said, 2);
}

QTEST_MAIN(UiaNotificationTest)
#include "UiaNotificationTest.moc"
