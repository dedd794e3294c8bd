// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader finds it: each strip's role, name and text,
// the events that announce a strip's changes, the question's description,
// and the labels and default buttons of the dialogs.
#include "ModalAnswers.h"

#include "support/CardDirectory.h"
#include "support/HandWords.h"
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

using uitest::ModalAnswers;

namespace {

using Strips = std::array<platform::PaintBox*, 4>;
// Per seat, seat 1 first.
using Seats = std::array<int, 4>;
using Kinds = std::array<SeatKind, 4>;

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

// The words the model's hand should show, or "leer" for a seat that is not
// at the table.
QString handWords(const TSpieler& spieler) {
    return spieler.Art == SeatKind::absent ? QStringLiteral("leer") : QString::fromStdString(testsupport::handWords(spieler));
}

std::array<QString, 4> handsOf(const TSpiel& spiel) {
    std::array<QString, 4> hands;
    for (int k = 1; k <= 4; ++k) hands[k - 1] = handWords(*spiel.Spieler[k]);
    return hands;
}

bool looksBlank(const platform::PaintBox& strip) {
    const QImage image = strip.content();
    const QRgb paper = strip.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) return false;
    return true;
}

// Each strip says what it shows, and an empty strip looks empty.
void expectStrips(const TForm1& form, const std::array<QString, 4>& expected) {
    const Strips strips = stripsOf(form);
    for (std::size_t k = 0; k < strips.size(); ++k) {
        QCOMPARE(spoken(strips[k]), expected[k]);
        QCOMPARE(looksBlank(*strips[k]), expected[k] == QStringLiteral("leer"));
    }
}

void answerSeats(ModalAnswers& answers, Kinds kinds) {
    answers.then([kinds](QWidget* dialog) {
        QCOMPARE(dialog, F_Spielereingabe);
        const std::array<platform::RadioGroup*, 4> groups{F_Spielereingabe->RG_1, F_Spielereingabe->RG_2,
                                                          F_Spielereingabe->RG_3, F_Spielereingabe->RG_4};
        for (std::size_t k = 0; k < groups.size(); ++k) groups[k]->setItemIndex(int(kinds[k]));
        QTest::mouseClick(F_Spielereingabe->BitBtn1, Qt::LeftButton);
    });
}

constexpr Kinds kDefaultSeats{SeatKind::human, SeatKind::computer, SeatKind::absent, SeatKind::absent};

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
        QString before = QStringLiteral("leer");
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

// "Spieler 1, Lena"; a seat whose name is its label is said once.
QString spokenSeat(int seat, const TSpieler& spieler) {
    const QString label = QStringLiteral("Spieler %1").arg(seat);
    const QString name = QString::fromLatin1(spieler.Name.c_str());
    return name == label ? label : label + QStringLiteral(", ") + name;
}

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
    // How many times each seat answers "Ja" while it may; -1: until it may not.
    QTest::addColumn<Seats>("yeses");
    QTest::newRow("default seats, Ja once") << kDefaultSeats << Seats{1, 0, 0, 0};
    QTest::newRow("two humans over 21") << Kinds{SeatKind::human, SeatKind::human, SeatKind::computer, SeatKind::absent}
                                        << Seats{-1, -1, 0, 0};
    // Each computer's turn is told on its own: the second does not replace
    // the first before a screen reader has read it.
    QTest::newRow("two computers around a human") << Kinds{SeatKind::computer, SeatKind::human, SeatKind::computer, SeatKind::absent}
                                                  << Seats{0, 1, 0, 0};
    QTest::newRow("human after an absent seat") << Kinds{SeatKind::absent, SeatKind::computer, SeatKind::absent, SeatKind::human}
                                                << Seats{0, 0, 0, 2};
}

void AccessibilityTest::stripsAndQuestionsInARound() {
    QFETCH(Kinds, kinds);
    QFETCH(Seats, yeses);
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;
    answerSeats(answers, kinds);
    form.MI_NeueRunde->trigger();
    QVERIFY(form.Spiel);

    // The seat being asked: the humans in seat order, each until it says no.
    int seat = 0;
    const auto nextHuman = [&] {
        do ++seat;
        while (seat <= 4 && kinds[static_cast<std::size_t>(seat - 1)] != SeatKind::human);
    };
    nextHuman();
    Seats left = yeses;
    int questions = 0;
    bool overSeen = false;
    answers.otherwise([&](QWidget* dialog) {
        QCOMPARE(dialog, F_KarteZiehen);
        QVERIFY(seat <= 4);
        ++questions;
        const TSpieler& asked = *form.Spiel->Spieler[seat];
        const bool over = asked.Summe() > 21;
        overSeen = overSeen || over;
        QCOMPARE(F_KarteZiehen->B_Ja->isEnabled(), !over);
        QString expected = spokenSeat(seat, asked) + QStringLiteral(": ") + handWords(asked) + u'.';
        if (over) expected += QStringLiteral(" Die Summe ist über 21, Ja ist gesperrt, nur Nein bleibt.");
        // Whichever button has the focus leads with the seat and its hand.
        QCOMPARE(accessible(F_KarteZiehen->B_Ja)->text(QAccessible::Name), expected + QStringLiteral(" Ja"));
        QCOMPARE(accessible(F_KarteZiehen->B_Nein)->text(QAccessible::Name), expected + QStringLiteral(" Nein"));
        // The strip beside the dialog says the same hand.
        QCOMPARE(spoken(stripsOf(form)[static_cast<std::size_t>(seat - 1)]), handWords(asked));
        // The visible dialog says what it always says.
        QCOMPARE(accessible(dialog)->text(QAccessible::Name), QStringLiteral("Karte ziehen?"));
        QCOMPARE(F_KarteZiehen->Label1->text(), QStringLiteral("Noch eine Karte ziehen?"));

        int& yes = left[static_cast<std::size_t>(seat - 1)];
        if (!over && yes != 0) {
            --yes;
            QTest::mouseClick(F_KarteZiehen->B_Ja, Qt::LeftButton);
        } else {
            QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
            nextHuman();
        }
    });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(seat, 5);
    QVERIFY(questions > 0);
    QCOMPARE(overSeen, yeses[0] < 0);

    const Strips strips = stripsOf(form);
    const std::array<QLabel*, 4> labels{form.Label1, form.Label2, form.Label3, form.Label4};
    for (std::size_t k = 0; k < strips.size(); ++k) {
        QAccessibleInterface* strip = accessible(strips[k]);
        QCOMPARE(strip->role(), QAccessible::Paragraph);
        QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Spieler %1:").arg(k + 1));
        const auto labelledBy = strip->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), labels[k]);
    }
    expectStrips(form, handsOf(*form.Spiel));

    // Told without a question: each computer's turn, and the round's end
    // with every seat that played.
    QStringList told;
    QString roundEnd = QStringLiteral("Runde beendet.");
    for (int k = 1; k <= 4; ++k) {
        const TSpieler& spieler = *form.Spiel->Spieler[k];
        if (spieler.Art == SeatKind::computer) told.append(spokenSeat(k, spieler) + QStringLiteral(": ") + handWords(spieler) + u'.');
        if (spieler.Art != SeatKind::absent) roundEnd += QStringLiteral(" %1: %2.").arg(spokenSeat(k, spieler)).arg(spieler.Summe());
    }
    told.append(roundEnd);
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
    const std::array<QString, 4> played = handsOf(*form.Spiel);
    QCOMPARE(played[2], QStringLiteral("leer"));
    QCOMPARE(played[3], QStringLiteral("leer"));

    bool checked = false;
    switch (moment) {
    case Moment::afterRound:
        expectStrips(form, played);
        checked = true;
        break;
    case Moment::nextRoundQuestion:
        answers.then([&](QWidget*) {
            expectStrips(form, {QStringLiteral("Summe: 0"), QStringLiteral("leer"), QStringLiteral("leer"),
                                QStringLiteral("leer")});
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
    const auto ask = [&](bool yes) {
        return [&, yes](QWidget*) {
            seat1.append(handWords(*form.Spiel->Spieler[1]));
            QTRY_COMPARE(heard.of(1), seat1);
            QTest::mouseClick(yes ? F_KarteZiehen->B_Ja : F_KarteZiehen->B_Nein, Qt::LeftButton);
        };
    };
    answers.then(ask(true)).then(ask(false));
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    // The computer's hand is drawn again before each of its decisions, and
    // all of them happen before the event loop runs: one announcement.
    const QString computer = handWords(*form.Spiel->Spieler[2]);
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
        QTRY_COMPARE(heard.of(2), (QStringList{computer, QStringLiteral("leer")}));
        seat1.append(QStringLiteral("Summe: 0"));
        QCOMPARE(heard.of(1), seat1);
        QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
    });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    const QString computerAgain = handWords(*form.Spiel->Spieler[2]);
    QTRY_COMPARE(heard.of(2).size(), 3);
    settle();
    QCOMPARE(heard.of(1), seat1);
    QCOMPARE(heard.of(2), (QStringList{computer, QStringLiteral("leer"), computerAgain}));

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
        QCOMPARE(accessible(groups[k])->text(QAccessible::Name), QStringLiteral("Typ"));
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
        QCOMPARE(named, QStringList{QStringLiteral("Fehler")});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    forms.form1->MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
