// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader finds it: each strip's role, name and text,
// the events that announce a strip's changes, the question's description,
// and the labels and default buttons of the dialogs.
#include "FirstRounds.h"
#include "ModalAnswers.h"
#include "SeatAnswers.h"
#include "TestLanguage.h"

#include "support/CardDirectory.h"
#include "platform/qt/Notice.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QAccessible>
#include <QAccessibleTextUpdateEvent>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

using uitest::answerSeats;
using uitest::inLanguage;
using uitest::Kinds;
using uitest::kDefaultSeats;
using uitest::ModalAnswers;

namespace {

using Strips = std::array<platform::PaintBox*, 4>;
// Per seat, seat 1 first.
using Seats = std::array<int, 4>;

Strips stripsOf(const TForm1& form) { return {form.PB_Blatt1, form.PB_Blatt2, form.PB_Blatt3, form.PB_Blatt4}; }

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return accessible;
}

// The whole text, as a screen reader reads it through the text interface.
QString spoken(platform::PaintBox* strip) {
    QAccessibleTextInterface* text = accessible(strip)->textInterface();
    if (!text) return QStringLiteral("<no text interface>");
    return text->text(0, text->characterCount());
}

bool looksBlank(const platform::PaintBox& strip) {
    const QImage image = strip.content();
    const QRgb paper = strip.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) return false;
    return true;
}

// What a strip with nothing on it says.
const QString kBlank = inLanguage(QStringLiteral("leer"), QStringLiteral("empty"));

// Each strip says what it shows, and an empty strip looks empty.
void expectStrips(const TForm1& form, const std::array<QString, 4>& expected) {
    const Strips strips = stripsOf(form);
    for (std::size_t k = 0; k < strips.size(); ++k) {
        QCOMPARE(spoken(strips[k]), expected[k]);
        QCOMPARE(looksBlank(*strips[k]), expected[k] == kBlank);
    }
}

QPlatformAccessibility& platformAccessibility() {
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!accessibility) qFatal("the platform has no accessibility");
    return *accessibility;
}

// Every text change the strips announce, through the update handler that
// stands in for the platform's bridge while it lives.
class Announcements {
public:
    struct Change {
        QString removed;
        QString inserted;
    };

    // Accessibility is switched on meanwhile, as a screen reader's arrival
    // does on a desktop: until then Qt passes no event on, not even to an
    // update handler. The offscreen platform has no bridge that would.
    explicit Announcements(const Strips& strips) : strips_(strips) {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&Announcements::record);
        platformAccessibility().setActive(true);
    }
    ~Announcements() {
        platformAccessibility().setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The new texts announced for seat k's strip, in order.
    QStringList of(int seat) const {
        QStringList texts;
        const auto found = changes_.find(strips_[static_cast<std::size_t>(seat - 1)]);
        if (found != changes_.end())
            for (const Change& change : found->second) texts.append(change.inserted);
        return texts;
    }
    // Each announcement replaces the text announced before it.
    bool chained(int seat) const {
        const auto found = changes_.find(strips_[static_cast<std::size_t>(seat - 1)]);
        if (found == changes_.end()) return true;
        QString before = kBlank;
        for (const Change& change : found->second) {
            if (change.removed != before) return false;
            before = change.inserted;
        }
        return true;
    }
    int otherTextEvents() const { return otherTextEvents_; }

private:
    static void record(QAccessibleEvent* event) {
        if (current_) current_->add(event);
    }
    void add(QAccessibleEvent* event) {
        const bool text = event->type() == QAccessible::TextUpdated || event->type() == QAccessible::TextInserted ||
                          event->type() == QAccessible::TextRemoved;
        if (!text) return;
        QObject* object = event->object();
        const bool strip = std::find(strips_.begin(), strips_.end(), object) != strips_.end();
        if (!strip || event->type() != QAccessible::TextUpdated) {
            if (strip) ++otherTextEvents_;
            return;
        }
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        changes_[object].push_back({update->textRemoved(), update->textInserted()});
    }

    static inline Announcements* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    Strips strips_;
    std::map<const QObject*, std::vector<Change>> changes_;
    int otherTextEvents_ = 0;
};

// Runs the event loop until the announcements gathered so far are out. The
// strips send them from zero-interval timers, and timers that are due fire in
// the order they were started: once a timer started now has fired, every
// announcement before it has been sent, so a check that nothing more was said
// afterwards means something.
void settle() {
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QVERIFY(QTest::qWaitFor([&reached] { return reached; }, 5000));
}

// What the strips say after the first round of a fresh game with the default
// seats, seat 1 taking one card: its Kreuz 4, then the computer's three.
const std::array<QString, 4>& kFirstRound = uitest::firstRounds().front().strips;

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { Zufallskeim = 0; }
    void stripsAndQuestionsInARound_data();
    void stripsAndQuestionsInARound();
    void shownIsSpoken_data();
    void shownIsSpoken();
    void oneEventPerChange();
    void labelsAndDefaults();
};

void AccessibilityTest::stripsAndQuestionsInARound_data() {
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Seats>("yeses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("strips");
    // What was told without a question: each computer's turn, and the
    // round's end.
    QTest::addColumn<QStringList>("told");
    for (const uitest::FirstRound& round : uitest::firstRounds()) {
        QStringList told = round.happening;
        told.removeIf([](const QString& what) { return what.startsWith(QStringLiteral("asked ")); });
        QTest::newRow(round.name) << round.kinds << round.names << round.yeses << round.questions
                                  << QStringList(round.strips.begin(), round.strips.end()) << told;
    }
}

void AccessibilityTest::stripsAndQuestionsInARound() {
    QFETCH(Kinds, kinds);
    QFETCH(QStringList, names);
    QFETCH(Seats, yeses);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, strips);
    QFETCH(QStringList, told);
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    QStringList asked;
    bool overSeen = false;
    const QString no = inLanguage(QStringLiteral(" Nein"), QStringLiteral(" No"));
    const QString yes = inLanguage(QStringLiteral(" Ja"), QStringLiteral(" Yes"));
    const QString onlyNo = inLanguage(QStringLiteral(" nur Nein bleibt."), QStringLiteral(" only No is left."));
    uitest::playFirstRound(form, kinds, yeses, names, [&](int seat) {
        const bool over = !F_KarteZiehen->B_Ja->isEnabled();
        overSeen = overSeen || over;
        // Whichever button has the focus leads with the seat and its hand.
        QString lead = accessible(F_KarteZiehen->B_Nein)->text(QAccessible::Name);
        QVERIFY2(lead.endsWith(no), qPrintable(lead));
        lead.chop(no.size());
        asked.append(lead);
        QCOMPARE(lead.endsWith(onlyNo), over);
        QCOMPARE(accessible(F_KarteZiehen->B_Ja)->text(QAccessible::Name), lead + yes);
        // The strip beside the dialog says the same hand.
        const QString hand = spoken(stripsOf(form)[static_cast<std::size_t>(seat - 1)]);
        QVERIFY2(lead.contains(QStringLiteral(": ") + hand + u'.'), qPrintable(hand));
        // The visible dialog says what it always says.
        QCOMPARE(accessible(F_KarteZiehen)->text(QAccessible::Name),
                 inLanguage(QStringLiteral("Karte ziehen?"), QStringLiteral("Draw a card?")));
        QCOMPARE(F_KarteZiehen->Label1->text(),
                 inLanguage(QStringLiteral("Noch eine Karte ziehen?"), QStringLiteral("Draw another card?")));
    });
    if (QTest::currentTestFailed()) return;
    QCOMPARE(asked, questions);
    QCOMPARE(overSeen, yeses[0] < 0);

    const Strips boxes = stripsOf(form);
    const std::array<QLabel*, 4> labels{form.Label1, form.Label2, form.Label3, form.Label4};
    QStringList shown;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        QAccessibleInterface* strip = accessible(boxes[k]);
        QCOMPARE(strip->role(), QAccessible::Paragraph);
        QCOMPARE(strip->text(QAccessible::Name),
                 inLanguage(QStringLiteral("Spieler %1:"), QStringLiteral("Player %1:")).arg(k + 1));
        const auto labelledBy = strip->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), labels[k]);
        shown.append(spoken(boxes[k]));
        QCOMPARE(looksBlank(*boxes[k]), shown.last() == kBlank);
    }
    QCOMPARE(shown, strips);

    QStringList notices;
    for (const platform::Notice* notice : form.findChildren<platform::Notice*>())
        if (!notice->said().isEmpty()) notices.append(notice->said());
    notices.sort();
    told.sort();
    QCOMPARE(notices, told);
}

namespace {

// The moment at which the strips are read.
enum class Moment {
    afterRound,          // the absent seats
    nextRoundQuestion,   // seat 2's hand is blanked, seat 1's dealt anew
    newGameSeatEntry,    // the old game is released while the new one is entered
    afterNewGame,        // a new game, not yet played
    failedNewGame,       // a missing picture: no game at all
};

}  // namespace

Q_DECLARE_METATYPE(Moment)

void AccessibilityTest::shownIsSpoken_data() {
    QTest::addColumn<Moment>("moment");
    QTest::newRow("absent seats after a round") << Moment::afterRound;
    QTest::newRow("blanked at the next round's question") << Moment::nextRoundQuestion;
    QTest::newRow("kept while the next game is entered") << Moment::newGameSeatEntry;
    QTest::newRow("kept after the next game is built") << Moment::afterNewGame;
    QTest::newRow("kept after a game fails to build") << Moment::failedNewGame;
}

void AccessibilityTest::shownIsSpoken() {
    QFETCH(Moment, moment);
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;
    answerSeats(answers, kDefaultSeats);
    form.MI_NeueRunde->trigger();
    answers.then([](QWidget*) { QTest::mouseClick(F_KarteZiehen->B_Ja, Qt::LeftButton); });
    answers.then([](QWidget*) { QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton); });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    const std::array<QString, 4>& played = kFirstRound;
    expectStrips(form, played);

    bool checked = false;
    switch (moment) {
    case Moment::afterRound:
        expectStrips(form, played);
        checked = true;
        break;
    case Moment::nextRoundQuestion:
        answers.then([&](QWidget*) {
            expectStrips(form, {inLanguage(QStringLiteral("Summe: 0"), QStringLiteral("Total: 0")), kBlank, kBlank,
                                kBlank});
            checked = true;
            QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
        });
        form.MI_neuesSpiel->trigger();
        break;
    case Moment::newGameSeatEntry:
        answers.then([&](QWidget* dialog) {
            QVERIFY(!form.Spiel);
            expectStrips(form, played);
            checked = true;
            QTest::mouseClick(static_cast<TF_Spielereingabe*>(dialog)->BitBtn1, Qt::LeftButton);
        });
        form.MI_NeueRunde->trigger();
        break;
    case Moment::afterNewGame:
        answerSeats(answers, kDefaultSeats);
        form.MI_NeueRunde->trigger();
        QVERIFY(form.Spiel);
        expectStrips(form, played);
        checked = true;
        break;
    case Moment::failedNewGame:
        cards.remove("Kreuz_Ass.bmp");
        answers.then([](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        form.MI_NeueRunde->trigger();
        QVERIFY(!form.Spiel);
        expectStrips(form, played);
        checked = true;
        break;
    }
    QVERIFY(checked);
    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(answers.unexpected(), 0);
}

void AccessibilityTest::oneEventPerChange() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    settle();
    Announcements heard(stripsOf(form));
    ModalAnswers answers;
    answerSeats(answers, kDefaultSeats);
    form.MI_NeueRunde->trigger();

    // Seat 1's hand and total are announced before each question about them:
    // its total alone, then the card together with the new total.
    QStringList seat1;
    const auto ask = [&](bool yes, const QString& hand) {
        return [&, yes, hand](QWidget*) {
            seat1.append(hand);
            QTRY_COMPARE(heard.of(1), seat1);
            QTest::mouseClick(yes ? F_KarteZiehen->B_Ja : F_KarteZiehen->B_Nein, Qt::LeftButton);
        };
    };
    const QString nothingYet = inLanguage(QStringLiteral("Summe: 0"), QStringLiteral("Total: 0"));
    answers.then(ask(true, nothingYet)).then(ask(false, kFirstRound[0]));
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    // The computer's hand is drawn again before each of its decisions, and
    // all of them happen before the event loop runs: one announcement.
    const QString computer = kFirstRound[1];
    QTRY_COMPARE(heard.of(2), QStringList{computer});
    settle();
    QCOMPARE(heard.of(1), seat1);
    QCOMPARE(heard.of(2), QStringList{computer});

    // Drawn again as it was: nothing to say.
    form.Spiel->Spieler[1]->BlattZeigen();
    form.Spiel->Spieler[2]->BlattZeigen();
    settle();
    QCOMPARE(heard.of(1), seat1);
    QCOMPARE(heard.of(2), QStringList{computer});

    // The next round blanks seat 2 while seat 1 is asked; seat 1's blank and
    // its new total reach the event loop together, as one change.
    answers.then([&](QWidget*) {
        QTRY_COMPARE(heard.of(2), (QStringList{computer, kBlank}));
        seat1.append(nothingYet);
        QCOMPARE(heard.of(1), seat1);
        QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
    });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    // The second round deals anew.
    const QString computerAgain = inLanguage(QStringLiteral("Kreuz 10, Pik Ass, Summe: 21"),
                                             QStringLiteral("10 of Clubs, Ace of Spades, Total: 21"));
    QTRY_COMPARE(heard.of(2).size(), 3);
    settle();
    QCOMPARE(heard.of(1), seat1);
    QCOMPARE(heard.of(2), (QStringList{computer, kBlank, computerAgain}));

    // The absent seats never showed anything and never said anything.
    QVERIFY(heard.of(3).isEmpty());
    QVERIFY(heard.of(4).isEmpty());
    for (int seat = 1; seat <= 4; ++seat) QVERIFY2(heard.chained(seat), qPrintable(QString::number(seat)));
    QCOMPARE(heard.otherTextEvents(), 0);
}

void AccessibilityTest::labelsAndDefaults() {
    testsupport::CardDirectory cards;
    Forms forms;
    forms.form1->show();
    const TF_Spielereingabe& entry = *F_Spielereingabe;
    const std::array<QLineEdit*, 4> edits{entry.E_1, entry.E_2, entry.E_3, entry.E_4};
    const std::array<platform::RadioGroup*, 4> groups{entry.RG_1, entry.RG_2, entry.RG_3, entry.RG_4};
    for (std::size_t k = 0; k < edits.size(); ++k) {
        QCOMPARE(accessible(edits[k])->text(QAccessible::Name), QStringLiteral("Name:"));
        QCOMPARE(accessible(groups[k])->text(QAccessible::Name), inLanguage(QStringLiteral("Typ"), QStringLiteral("Type")));
    }
    QVERIFY(accessible(entry.BitBtn1)->state().defaultButton);
    QVERIFY(accessible(F_KarteZiehen->B_Ja)->state().defaultButton);
    QVERIFY(!accessible(F_KarteZiehen->B_Nein)->state().defaultButton);

    // The error box's icon is named.
    cards.remove("Pik_2.bmp");
    ModalAnswers answers;
    answers.then([](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        QStringList named;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) named.append(accessible(label)->text(QAccessible::Name));
        QCOMPARE(named, QStringList{inLanguage(QStringLiteral("Fehler"), QStringLiteral("Error"))});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    forms.form1->MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
