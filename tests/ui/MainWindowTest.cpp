// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menu, building and replacing games, the error box, a
// whole round on the strips, and the strips themselves.
#include "ModalAnswers.h"
#include "RunFace.h"

#include "cards/ApplicationIcon.h"
#include "model/U_Kartenspiel.h"
#include "platform/Bitmap.h"
#include "cards/BmpEncoder.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/PaintBox.h"
#include "support/ByteWriter.h"
#include "support/CardDirectory.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using testsupport::cardColour;
using uitest::ModalAnswers;

namespace {

void answerSeatsWithOk(ModalAnswers& answers) {
    answers.then([](QWidget* dialog) {
        QCOMPARE(dialog, F_Spielereingabe);
        QTest::mouseClick(F_Spielereingabe->BitBtn1, Qt::LeftButton);
    });
}

// The card picture file's colour as the strip shows it.
QRgb shown(const std::string& fileName) { return 0xFF000000u | cardColour(fileName); }

QRgb background(const platform::PaintBox& strip) { return strip.palette().color(QPalette::Window).rgb(); }

// The strips' images hold device pixels, the tests speak of logical ones.
// A logical pixel shows as the device pixel at its centre.
QRgb logicalPixel(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
}

// The device pixels that lie wholly inside a logical rectangle: at a ratio
// that is not whole, the ones it shares with its neighbours are left out.
QRect deviceInside(const QImage& image, const QRect& logical) {
    const qreal ratio = image.devicePixelRatio();
    const QPoint topLeft(int(std::ceil(logical.left() * ratio)), int(std::ceil(logical.top() * ratio)));
    const QPoint bottomRight(int(std::floor((logical.right() + 1) * ratio)) - 1,
                             int(std::floor((logical.bottom() + 1) * ratio)) - 1);
    return QRect(topLeft, bottomRight).intersected(image.rect());
}

// Logical columns in [left, right) of the strip's top text line that hold
// ink: any pixel that is not the background.
QList<int> inkColumns(const QImage& strip, QRgb background, int left, int right, int lineHeight) {
    const QRect area = deviceInside(strip, QRect(left, 0, right - left, lineHeight));
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (strip.pixel(x, y) != background) {
                const int column = int(x / strip.devicePixelRatio());
                if (columns.isEmpty() || columns.last() != column) columns.append(column);
                break;
            }
    return columns;
}

bool allBackground(const QImage& image, QRgb background, const QRect& logical) {
    const QRect area = deviceInside(image, logical);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background) return false;
    return true;
}

bool nearerBlackThan(QRgb pixel, QRgb fill) { return qGray(pixel) * 2 < qGray(fill); }

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        KARTELLO_CHECK_RUN_FACE(platform::designFont());
    }
    void init() { Zufallskeim = 0; }
    void applicationLookReachesEveryWindow();
    void menuAtStartAndAfterAGame();
    void secondGameReleasesTheFirstBeforeItIsBuilt();
    void newGameReadsDetailsOnlyOnADenseScreen();
    void missingPictureShowsTheErrorBox_data();
    void missingPictureShowsTheErrorBox();
    void wholeRoundThroughTheForms();
    void dialogsBelongToTheMainWindow();
    void stripKeepsItsContentAndBlanksAtOnce();
    void stripBlendsPicturesWithAlpha_data();
    void stripBlendsPicturesWithAlpha();
};

// What setUpApplication gave the application, every window shows: the
// classic style, beneath the game's own radio fields, the game's own icon in each caption, and the name of the
// desktop entry by which a Wayland desktop finds the icon and the name.
void MainWindowTest::applicationLookReachesEveryWindow() {
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name().toLower(), QStringLiteral("windows"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(KARTELLO_APP_ID));
    const QIcon built = cardart::applicationIcon();
    QVERIFY(!built.availableSizes().isEmpty());
    Forms forms;
    for (QWidget* window : std::initializer_list<QWidget*>{forms.form1.get(), forms.spielereingabe.get(),
                                                           forms.karteZiehen.get()}) {
        QCOMPARE(window->style(), QApplication::style());
        for (const QSize& size : built.availableSizes())
            QVERIFY2(window->windowIcon().pixmap(size).toImage() == built.pixmap(size).toImage(),
                     qPrintable(QStringLiteral("%1 at %2 px").arg(window->objectName()).arg(size.width())));
    }
}

void MainWindowTest::menuAtStartAndAfterAGame() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Kartello"));
    QVERIFY(!F_Spielereingabe->isVisible());
    QVERIFY(!F_KarteZiehen->isVisible());

    const QList<QAction*> top = form.MainMenu1->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0], form.MI_Datei->menuAction());
    QCOMPARE(top[1], form.MI_Spiel->menuAction());
    QCOMPARE(form.MI_Datei->title(), QStringLiteral("&Datei"));
    QCOMPARE(form.MI_Spiel->title(), QStringLiteral("&Spiel"));
    QCOMPARE(form.MI_Datei->actions(), (QList<QAction*>{form.MI_Beenden, form.MI_NeueRunde}));
    QCOMPARE(form.MI_Spiel->actions(), QList<QAction*>{form.MI_neuesSpiel});
    QCOMPARE(form.MI_Beenden->text(), QStringLiteral("&Beenden"));
    QCOMPARE(form.MI_NeueRunde->text(), QStringLiteral("&Neue Spielrunde"));
    QCOMPARE(form.MI_neuesSpiel->text(), QStringLiteral("&Neues Spiel"));
    for (QAction* item : {form.MI_Beenden, form.MI_NeueRunde, form.MI_neuesSpiel})
        QVERIFY2(item->shortcuts().isEmpty(), qPrintable(item->text()));

    QVERIFY(form.MI_Datei->menuAction()->isEnabled());
    QVERIFY(form.MI_Spiel->menuAction()->isEnabled());
    QVERIFY(form.MI_Beenden->isEnabled());
    QVERIFY(form.MI_NeueRunde->isEnabled());
    QVERIFY(!form.MI_neuesSpiel->isEnabled());
    QVERIFY(!form.Spiel);

    ModalAnswers answers;
    answerSeatsWithOk(answers);
    form.MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QVERIFY(form.Spiel);
    QVERIFY(form.MI_neuesSpiel->isEnabled());
    QVERIFY(form.MI_NeueRunde->isEnabled());

    // "Beenden" closes the window, and closing releases the game.
    form.MI_Beenden->trigger();
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Spiel);
    QCOMPARE(platform::Bitmap::live(), 0);
    QCOMPARE(TSpieler::live(), 0);
}

void MainWindowTest::secondGameReleasesTheFirstBeforeItIsBuilt() {
    testsupport::CardDirectory cards;
    Forms forms;
    forms.form1->show();
    ModalAnswers answers;
    answerSeatsWithOk(answers);
    // The second game's seat entry comes after its deck is built: by then
    // the first game must be gone entirely, and the new pictures loaded.
    answers.then([](QWidget* dialog) {
        QCOMPARE(platform::Bitmap::live(), 52);
        QCOMPARE(TKarte::live(), 52);
        QCOMPARE(TKartenspiel::live(), 1);
        QCOMPARE(TSpieler::live(), 0);
        QCOMPARE(TSpiel::live(), 1);  // the one being built
        QTest::mouseClick(static_cast<TF_Spielereingabe*>(dialog)->BitBtn1, Qt::LeftButton);
    });
    forms.form1->MI_NeueRunde->trigger();
    forms.form1->MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(platform::Bitmap::live(), 52);
    QCOMPARE(TSpieler::live(), 4);
    QCOMPARE(TSpiel::live(), 1);
}

// Run at every scale factor: at 1 the deck of a new game has no details
// although the files are there, above 1 every card has its own.
void MainWindowTest::newGameReadsDetailsOnlyOnADenseScreen() {
    testsupport::CardDirectory cards;
    cards.writeDetails();
    Forms forms;
    forms.form1->show();
    ModalAnswers answers;
    answerSeatsWithOk(answers);
    forms.form1->MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QVERIFY(forms.form1->Spiel);
    const bool dense = forms.form1->devicePixelRatioF() > 1;
    for (const auto& karte : forms.form1->Spiel->Kartenspiel->Karten)
        QCOMPARE(karte->Bild->detail() != nullptr, dense);
}

void MainWindowTest::missingPictureShowsTheErrorBox_data() {
    QTest::addColumn<bool>("earlierGame");
    QTest::addColumn<bool>("hugeHeaders");  // false: Pik_2.bmp is missing
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Cannot open file Pik_2.bmp.");
    // 54 bytes as every card, each claiming 4096 x 4096 pixels of 32 bits.
    const QString tooLarge = QStringLiteral("The card pictures pass 256 MiB together at Pik_6.bmp.");
    QTest::newRow("first game") << false << false << missing;
    QTest::newRow("after a game") << true << false << missing;
    QTest::newRow("huge headers after a game") << true << true << tooLarge;
}

void MainWindowTest::missingPictureShowsTheErrorBox() {
    QFETCH(bool, earlierGame);
    QFETCH(bool, hugeHeaders);
    QFETCH(QString, message);
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;
    if (earlierGame) {
        answerSeatsWithOk(answers);
        form.MI_NeueRunde->trigger();
        QVERIFY(form.Spiel);
    }

    if (hugeHeaders) {
        for (const std::string& name : testsupport::cardFileNames())
            cards.write(name, testsupport::bmpHeaderOnly(4096, 4096, 32));
    } else {
        cards.remove("Pik_2.bmp");
    }
    answers.then([&message](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box);
        // The test program MainWindowTests, titled by the rule that gives "Kartello".
        QCOMPARE(box->windowTitle(), QStringLiteral("Mainwindowtests"));
        QCOMPARE(box->text(), message);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    form.MI_NeueRunde->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QVERIFY(!form.Spiel);
    QCOMPARE(form.MI_neuesSpiel->isEnabled(), earlierGame);
    QCOMPARE(platform::Bitmap::live(), 0);
    QCOMPARE(TKarte::live(), 0);
    QCOMPARE(TSpieler::live(), 0);

    // With no game, "Neues Spiel" does nothing: no dialog, no error.
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.unexpected(), 0);
    QVERIFY(form.isVisible());
}

void MainWindowTest::wholeRoundThroughTheForms() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    ModalAnswers answers;
    answerSeatsWithOk(answers);
    form.MI_NeueRunde->trigger();
    // Seat 1, the human, says no at once; seat 2, the computer, plays alone.
    answers.then([](QWidget* dialog) {
        QCOMPARE(dialog, F_KarteZiehen);
        QVERIFY(F_KarteZiehen->B_Ja->isEnabled());
        QTest::mouseClick(F_KarteZiehen->B_Nein, Qt::LeftButton);
    });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(answers.unexpected(), 0);
    QVERIFY(form.Spiel);

    // The first golden deal: (suit, rank) (3, 2), (2, 4), (3, 7).
    const TSpieler& computer = *form.Spiel->Spieler[2];
    QCOMPARE(computer.Summe(), 19);
    const std::pair<int, int> dealt[3] = {{3, 2}, {2, 4}, {3, 7}};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(computer.Blatt[i + 1]);
        QCOMPARE(std::make_pair(int(computer.Blatt[i + 1]->Farbe), int(computer.Blatt[i + 1]->Rang)), dealt[i]);
    }
    QVERIFY(!computer.Blatt[4]);
    QCOMPARE(form.Spiel->Spieler[1]->Summe(), 0);

    const QImage strip = form.PB_Blatt2->content();
    const qreal ratio = strip.devicePixelRatio();
    QCOMPARE(strip.size(), form.PB_Blatt2->size() * ratio);
    const QRgb paper = background(*form.PB_Blatt2);
    const int width = form.PB_Blatt2->width();
    // Each older card shows a 10 px slice; the newest lies whole at x = 30.
    QCOMPARE(logicalPixel(strip, 15, 48), shown("Kreuz_4.bmp"));
    QCOMPARE(logicalPixel(strip, 25, 48), shown("Pik_6.bmp"));
    // At a whole ratio every picture pixel is a block of device pixels of its
    // own colour. At any other the picture is resampled, so the pixels beside
    // its black frame may take some of the frame's colour.
    const bool wholeRatio = ratio == std::floor(ratio);
    const QRgb fill = shown("Kreuz_9.bmp");
    for (int y = 0; y < testsupport::CardDirectory::kHeight; ++y)
        for (int x = 30; x < 30 + testsupport::CardDirectory::kWidth; ++x) {
            const bool frame = x == 30 || y == 0 || x == 100 || y == 95;
            const bool besideFrame = x == 31 || y == 1 || x == 99 || y == 94;
            const QRgb pixel = logicalPixel(strip, x, y);
            bool right;
            if (frame) right = wholeRatio ? pixel == 0xFF000000u : nearerBlackThan(pixel, fill);
            else right = pixel == fill || (!wholeRatio && besideFrame);
            if (!right) QFAIL(qPrintable(QStringLiteral("card pixel (%1, %2)").arg(x).arg(y)));
        }

    // "Summe: 19" ends flush with the strip's right edge, nothing else on
    // its line between the cards and the text.
    const int textWidth = form.PB_Blatt2->textWidth("Summe: 19");
    const int lineHeight = form.PB_Blatt2->fontMetrics().height();
    const QList<int> ink = inkColumns(strip, paper, 101, width, lineHeight);
    QVERIFY(!ink.isEmpty());
    // At a ratio that puts the text's start inside a device pixel, that
    // pixel's column is where its first letter's edge is smoothed in.
    const int startColumn = int(std::floor((width - textWidth) * ratio) / ratio);
    QVERIFY2(ink.first() >= startColumn, qPrintable(QString::number(ink.first())));
    QVERIFY2(ink.last() >= width - 3, qPrintable(QString::number(ink.last())));
    QVERIFY(allBackground(strip, paper, QRect(101, lineHeight, width - 101, form.PB_Blatt2->height() - lineHeight)));

    // Seat 1 shows only its total 0; the absent seats 3 and 4 nothing at all.
    const QImage human = form.PB_Blatt1->content();
    const int totalLeft = width - form.PB_Blatt1->textWidth("Summe: 0");
    QVERIFY(allBackground(human, paper, QRect(0, 0, totalLeft, form.PB_Blatt1->height())));
    QVERIFY(!inkColumns(human, paper, totalLeft, width, lineHeight).isEmpty());
    for (const platform::PaintBox* absent : {form.PB_Blatt3, form.PB_Blatt4})
        QVERIFY(allBackground(absent->content(), paper, absent->rect()));
}

void MainWindowTest::dialogsBelongToTheMainWindow() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 5000));
    // Another window is active when the dialogs are first shown: they still
    // belong to the main window, which the window system keeps them above.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, 5000));
    ModalAnswers answers;
    const auto belongs = [&form](platform::ModalForm* dialog, QWidget* answer) {
        QVERIFY(dialog->windowHandle());
        QCOMPARE(dialog->windowHandle()->transientParent(), form.windowHandle());
        QTest::mouseClick(answer, Qt::LeftButton);
    };
    answers.then([&](QWidget*) { belongs(F_Spielereingabe, F_Spielereingabe->BitBtn1); });
    form.MI_NeueRunde->trigger();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, 5000));
    answers.then([&](QWidget*) { belongs(F_KarteZiehen, F_KarteZiehen->B_Nein); });
    form.MI_neuesSpiel->trigger();
    QCOMPARE(answers.pending(), std::size_t{0});
    QCOMPARE(answers.unexpected(), 0);
}

void MainWindowTest::stripKeepsItsContentAndBlanksAtOnce() {
    testsupport::CardDirectory cards;
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 5000));
    platform::PaintBox& strip = *form.PB_Blatt3;
    platform::Bitmap picture;
    picture.loadFromFile("Kreuz_9.bmp");
    strip.drawPicture(30, 0, picture);
    strip.writeText(400, 0, "Summe: 9");

    // What the widget shows on a repaint is what was drawn before it.
    strip.repaint();
    const QImage onScreen = strip.grab().toImage();
    const QRgb paper = background(strip);
    QCOMPARE(logicalPixel(onScreen, 60, 40), shown("Kreuz_9.bmp"));
    QVERIFY(!inkColumns(onScreen, paper, 400, 400 + strip.textWidth("Summe: 9"), strip.fontMetrics().height())
                 .isEmpty());

    PaintCounter counter;
    strip.installEventFilter(&counter);
    strip.blank();
    // Repainted before blank() returned, without waiting for the event loop.
    QVERIFY(counter.paints >= 1);
    QVERIFY(allBackground(strip.content(), paper, strip.rect()));
    QVERIFY(allBackground(strip.grab().toImage(), paper, strip.rect()));
}

// Three 4 x 4 blocks side by side: red but clear, black at half cover, and
// opaque green. As a 32-bit file with alpha the first takes the strip's
// colour and the second half of it, as the cards' round corners must in a
// light theme and a dark one; as a 24-bit file, which has no alpha, all
// three cover the strip.
void MainWindowTest::stripBlendsPicturesWithAlpha_data() {
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<bool>("withAlpha");
    QTest::newRow("32-bit on a light strip") << QColor(0xefefef) << true;
    QTest::newRow("32-bit on a dark strip") << QColor(0x222020) << true;
    QTest::newRow("24-bit on a dark strip") << QColor(0x222020) << false;
}

void MainWindowTest::stripBlendsPicturesWithAlpha() {
    QFETCH(QColor, paper);
    QFETCH(bool, withAlpha);
    platform::Image blocks;
    blocks.width = 12;
    blocks.height = 4;
    blocks.alpha = true;
    for (int y = 0; y < blocks.height; ++y)
        for (const std::uint32_t pixel : {0x00FF0000u, 0x80000000u, 0xFF00FF00u})
            blocks.pixels.insert(blocks.pixels.end(), 4, pixel);
    testsupport::CardDirectory folder;
    folder.write("blocks.bmp", withAlpha ? cardart::encodeBmp32(blocks) : cardart::encodeBmp24(blocks));
    platform::Bitmap picture;
    picture.loadFromFile("blocks.bmp");

    platform::PaintBox strip;
    strip.resize(513, 105);
    QPalette palette = strip.palette();
    palette.setColor(QPalette::Window, paper);
    strip.setPalette(palette);
    strip.drawPicture(20, 30, picture);
    const QImage content = strip.content();

    auto near = [](QRgb got, QRgb want) {
        return std::abs(qRed(got) - qRed(want)) <= 2 && std::abs(qGreen(got) - qGreen(want)) <= 2 &&
               std::abs(qBlue(got) - qBlue(want)) <= 2;
    };
    const QRgb clear = logicalPixel(content, 21, 31), half = logicalPixel(content, 25, 32),
               opaque = logicalPixel(content, 30, 31);
    if (withAlpha) {
        QCOMPARE(clear, paper.rgb());
        QVERIFY2(near(half, qRgb(paper.red() / 2, paper.green() / 2, paper.blue() / 2)),
                 qPrintable(QString::number(half, 16)));
    } else {
        QCOMPARE(clear, qRgb(0xFF, 0, 0));
        QCOMPARE(half, qRgb(0, 0, 0));
    }
    QCOMPARE(opaque, qRgb(0, 0xFF, 0));
    QCOMPARE(logicalPixel(content, 19, 31), paper.rgb());  // nothing drawn beside the picture
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
