// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every designed rectangle of the three windows, as the built forms have it:
// the windows' outer bounds, the strips, the labels and the controls, each
// relative to the client area or the group box it belongs to; inside the bit
// buttons, where glyph and caption are painted; and that every text the
// windows show fits its control, in whatever face the machine gives.
#include "RunFace.h"

#include "platform/qt/BitButton.h"
#include "platform/qt/FormClient.h"
#include "ui/Application.h"
#include "ui/DesignedBounds.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

enum class Fit {
    exact,       // the designed rectangle as it is
    sizedToText  // a label: its designed top-left, as wide as its caption, and as high as
                 // designed or as its caption's line in its font, whichever is higher
};

// The kinds of text the windows show, each laid out in its own way.
enum class Shown { label, bitButton, radioItem, groupBoxTitle, editLine, menuTitle };

struct ShownText {
    QString row;       // window, owner and text
    QWidget* control;  // for a menu's title, the menu bar
    QAction* action;   // a menu's title, else null
    Shown shown;
};

struct Designed {
    const char* window;
    const char* name;
    const char* parent;  // null: the window's client area
    QRect rect;
    Fit fit;
};

// The windows' rectangles are their outer bounds on the screen.
const Designed kDesign[] = {
    {"Form1", "Form1", nullptr, designed::kMainWindow, Fit::exact},
    {"Form1", "PB_Blatt1", nullptr, {64, 8, 513, 105}, Fit::exact},
    {"Form1", "PB_Blatt2", nullptr, {64, 128, 513, 105}, Fit::exact},
    {"Form1", "PB_Blatt3", nullptr, {64, 248, 513, 105}, Fit::exact},
    {"Form1", "PB_Blatt4", nullptr, {64, 368, 513, 105}, Fit::exact},
    {"Form1", "Label1", nullptr, {8, 24, 44, 13}, Fit::sizedToText},
    {"Form1", "Label2", nullptr, {8, 136, 44, 13}, Fit::sizedToText},
    {"Form1", "Label3", nullptr, {8, 256, 44, 13}, Fit::sizedToText},
    {"Form1", "Label4", nullptr, {8, 376, 44, 13}, Fit::sizedToText},

    {"F_KarteZiehen", "F_KarteZiehen", nullptr, designed::kDrawCard, Fit::exact},
    {"F_KarteZiehen", "Label1", nullptr, {16, 8, 117, 13}, Fit::sizedToText},
    {"F_KarteZiehen", "B_Ja", nullptr, {16, 32, 75, 25}, Fit::exact},
    {"F_KarteZiehen", "B_Nein", nullptr, {104, 32, 75, 25}, Fit::exact},

    {"F_Spielereingabe", "F_Spielereingabe", nullptr, designed::kPlayerEntry, Fit::exact},
    {"F_Spielereingabe", "GroupBox1", nullptr, {8, 8, 177, 137}, Fit::exact},
    {"F_Spielereingabe", "GroupBox2", nullptr, {208, 8, 177, 137}, Fit::exact},
    {"F_Spielereingabe", "GroupBox3", nullptr, {8, 152, 177, 137}, Fit::exact},
    {"F_Spielereingabe", "GroupBox4", nullptr, {208, 152, 177, 137}, Fit::exact},
    {"F_Spielereingabe", "Label1", "GroupBox1", {16, 24, 31, 13}, Fit::sizedToText},
    {"F_Spielereingabe", "Label2", "GroupBox2", {16, 24, 31, 13}, Fit::sizedToText},
    {"F_Spielereingabe", "Label3", "GroupBox3", {16, 24, 31, 13}, Fit::sizedToText},
    {"F_Spielereingabe", "Label4", "GroupBox4", {16, 24, 31, 13}, Fit::sizedToText},
    {"F_Spielereingabe", "E_1", "GroupBox1", {56, 24, 89, 21}, Fit::exact},
    {"F_Spielereingabe", "E_2", "GroupBox2", {56, 24, 89, 21}, Fit::exact},
    {"F_Spielereingabe", "E_3", "GroupBox3", {56, 24, 89, 21}, Fit::exact},
    {"F_Spielereingabe", "E_4", "GroupBox4", {56, 24, 89, 21}, Fit::exact},
    {"F_Spielereingabe", "RG_1", "GroupBox1", {24, 56, 137, 65}, Fit::exact},
    {"F_Spielereingabe", "RG_2", "GroupBox2", {24, 56, 137, 65}, Fit::exact},
    {"F_Spielereingabe", "RG_3", "GroupBox3", {24, 56, 137, 65}, Fit::exact},
    {"F_Spielereingabe", "RG_4", "GroupBox4", {24, 56, 137, 65}, Fit::exact},
    {"F_Spielereingabe", "BitBtn1", nullptr, {160, 296, 75, 25}, Fit::exact},
};

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A painted picture read in logical pixels: the device pixels that make up a
// logical one, at any device pixel ratio.
class LogicalImage {
public:
    explicit LogicalImage(QImage image) : image_(std::move(image)), ratio_(image_.devicePixelRatio()) {}
    int width() const { return int(image_.width() / ratio_); }
    int height() const { return int(image_.height() / ratio_); }
    // Where the ratio is not whole, a device pixel that two logical ones
    // share is read as the later one's: ink that ends within it seems to
    // reach one logical pixel further.
    int sharedPixel() const { return ratio_ == std::floor(ratio_) ? 0 : 1; }
    // Every device pixel within logical pixel (x, y).
    template <typename Visit>
    void forEachDevicePixel(int x, int y, Visit visit) const {
        for (int dy = int(y * ratio_); dy < int((y + 1) * ratio_) && dy < image_.height(); ++dy)
            for (int dx = int(x * ratio_); dx < int((x + 1) * ratio_) && dx < image_.width(); ++dx)
                visit(image_.pixel(dx, dy));
    }

private:
    QImage image_;
    qreal ratio_;
};

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The glyphs' colours: the check mark green, the prohibition sign red.
bool hasHue(QRgb pixel, int hue) {
    const QColor colour(pixel);
    if (colour.hsvSaturation() < 128 || colour.value() < 64) return false;
    const int off = std::abs(colour.hsvHue() - hue);
    return std::min(off, 360 - off) < 30;
}

// Where a group box's style puts its title, on the frame's top line.
QRect groupBoxTitle(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

}  // namespace

Q_DECLARE_METATYPE(Fit)
Q_DECLARE_METATYPE(Shown)

class DesignedGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { forms_.reset(); }
    void designedRectangle_data();
    void designedRectangle();
    void bitButtonFace_data();
    void bitButtonFace();
    void textFits_data();
    void textFits();
    void everyTextIsChecked();

private:
    std::array<QWidget*, 3> windows() const {
        return {forms_->form1.get(), forms_->karteZiehen.get(), forms_->spielereingabe.get()};
    }
    QWidget* window(const QString& name) const;
    std::vector<ShownText> shownTexts() const;

    std::unique_ptr<Forms> forms_;
};

void DesignedGeometryTest::initTestCase() {
    setUpApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    forms_ = std::make_unique<Forms>();
    // The dialogs shown without their modal loop, so that all three stand on
    // the screen at once.
    for (QWidget* shown : windows()) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown, 5000));
    }
    const QFontInfo face(forms_->form1->font());
    qInfo("The windows' text in %s at %d pixels, lines %d pixels high, device pixel ratio %g",
          qPrintable(face.family()), face.pixelSize(), forms_->form1->fontMetrics().height(),
          forms_->form1->devicePixelRatioF());
    KARTELLO_CHECK_RUN_FACE(forms_->form1->font());
}

QWidget* DesignedGeometryTest::window(const QString& name) const {
    for (QWidget* candidate : windows())
        if (candidate->objectName() == name) return candidate;
    return nullptr;
}

void DesignedGeometryTest::designedRectangle_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<Fit>("fit");
    for (const Designed& d : kDesign)
        QTest::addRow("%s %s", d.window, d.parent ? qPrintable(QStringLiteral("%1 %2").arg(d.parent, d.name)) : d.name)
            << QString::fromLatin1(d.window) << QString::fromLatin1(d.name)
            << (d.parent ? QString::fromLatin1(d.parent) : QString()) << d.rect << d.fit;
}

void DesignedGeometryTest::designedRectangle() {
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, designed);
    QFETCH(Fit, fit);

    QWidget* const form = window(windowName);
    QVERIFY(form);
    if (name == windowName) {
        // The test screen holds the designed 1280 x 1024 at every scale
        // factor, so each window stands at its designed place.
        QVERIFY2(form->frameGeometry() == designed, qPrintable(describe(form->frameGeometry())));
        return;
    }

    // The client area starts below the menu bar, where the main window has one.
    auto* client = form->findChild<platform::FormClient*>();
    QVERIFY(client);
    QWidget* const controls = client->controls();
    const auto* mainWindow = qobject_cast<QMainWindow*>(form);
    const QPoint clientTopLeft = mainWindow ? mainWindow->centralWidget()->mapTo(form, QPoint()) : QPoint();
    QCOMPARE(controls->mapTo(form, QPoint()), clientTopLeft);

    QWidget* const parent = parentName.isEmpty() ? controls : controls->findChild<QWidget*>(parentName);
    QVERIFY(parent);
    QWidget* const control = parent->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(control, qPrintable(QStringLiteral("no %1 in %2").arg(name, parent->objectName())));
    QVERIFY(control->isVisible());

    const QRect actual = control->geometry();
    if (fit == Fit::exact) {
        QVERIFY2(actual == designed, qPrintable(describe(actual)));
    } else {
        // A face with taller lines than the designed 13 px makes the label
        // taller, and only by as much. Whether its text fits, and whether it
        // then covers a neighbour, textFits says.
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label);
        const QSize text = label->fontMetrics().size(0, label->text());
        QVERIFY2(actual.topLeft() == designed.topLeft() && actual.height() == std::max(designed.height(), text.height()),
                 qPrintable(describe(actual) + QStringLiteral(", its text %1x%2").arg(text.width()).arg(text.height())));
    }
}

void DesignedGeometryTest::bitButtonFace_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("hue");
    QTest::newRow("B_Ja") << QStringLiteral("F_KarteZiehen") << QStringLiteral("B_Ja") << true << 120;
    QTest::newRow("B_Ja greyed") << QStringLiteral("F_KarteZiehen") << QStringLiteral("B_Ja") << false << 120;
    QTest::newRow("B_Nein") << QStringLiteral("F_KarteZiehen") << QStringLiteral("B_Nein") << true << 0;
    QTest::newRow("BitBtn1") << QStringLiteral("F_Spielereingabe") << QStringLiteral("BitBtn1") << true << 120;
}

// An 18 x 18 glyph left of the caption, 4 px apart, the two centred together;
// a disabled button greys both. The frame around them is the style's. All
// of it is read off the painted button: the glyph's ink, in the glyph's
// colour, lies one pixel inside its 18 px box at most, and a letter's ink
// starts up to a pixel either side of where its advance begins.
void DesignedGeometryTest::bitButtonFace() {
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(int, hue);
    QWidget* const form = window(windowName);
    QVERIFY(form);
    auto* button = form->findChild<platform::BitButton*>(name);
    QVERIFY(button);
    button->setEnabled(enabled);
    // No focus rectangle, which would be ink of its own.
    button->clearFocus();
    const LogicalImage face(button->grab().toImage());
    button->setEnabled(true);

    const QRect glyph = button->glyphRect();
    const QRect caption = button->captionRect();

    // Inside the style's bevel, ink lies only where the button says glyph and
    // caption go (a greyed caption's embossing may stand one pixel off), and
    // each is there.
    const int bevel = 3;
    QRgb ground = 0;
    face.forEachDevicePixel(bevel, bevel, [&ground](QRgb pixel) { ground = pixel; });
    const QRect glyphArea = glyph.adjusted(-1, -1, 1, 1);
    // A first letter that reaches left of its advance, as J does in DejaVu
    // Sans, inks its bearing's width before the caption's box.
    const QString shown = QString(button->text()).remove(u'&');
    const qreal bearing =
        shown.isEmpty() ? 0 : std::min<qreal>(0, QFontMetricsF(button->font()).leftBearing(shown.front()));
    const QRect captionArea = caption.adjusted(-1 + int(std::floor(bearing)), -1, 1, 1);
    int glyphInk = 0, glyphColoured = 0, captionInk = 0;
    QRect glyphInkBox, captionInkBox;
    for (int y = bevel; y < face.height() - bevel; ++y)
        for (int x = bevel; x < face.width() - bevel; ++x) {
            bool ink = false, coloured = false;
            face.forEachDevicePixel(x, y, [&](QRgb pixel) {
                ink = ink || distance(pixel, ground) > 32;
                coloured = coloured || hasHue(pixel, hue);
            });
            if (!ink) continue;
            if (glyphArea.contains(x, y)) {
                ++glyphInk;
                glyphColoured += coloured ? 1 : 0;
                glyphInkBox |= QRect(x, y, 1, 1);
            } else if (captionArea.contains(x, y)) {
                ++captionInk;
                captionInkBox |= QRect(x, y, 1, 1);
            } else {
                QFAIL(qPrintable(QStringLiteral("ink at %1, %2 outside %3 and %4")
                                     .arg(x).arg(y).arg(describe(glyph), describe(caption))));
            }
        }
    QVERIFY2(glyphInk > 20, qPrintable(QString::number(glyphInk)));
    QVERIFY2(captionInk > 10, qPrintable(QString::number(captionInk)));
    if (enabled)
        QVERIFY2(glyphColoured > 20, qPrintable(QString::number(glyphColoured)));
    else
        QCOMPARE(glyphColoured, 0);

    const QString inks = describe(glyphInkBox) + QStringLiteral(" and ") + describe(captionInkBox);
    QVERIFY2(glyphInkBox.width() >= 14 && glyphInkBox.width() <= 18 && glyphInkBox.height() >= 12 &&
                 glyphInkBox.height() <= 18,
             qPrintable(inks));
    // 4 px, plus the glyph's and the first letter's own margins, which a
    // greyed face draws fainter, less the first letter's reach to the left.
    const int gap = captionInkBox.left() - glyphInkBox.right() - 1;
    QVERIFY2(gap >= 4 + int(std::floor(bearing)) && gap <= 6, qPrintable(inks));
    const int leftMargin = glyphInkBox.left();
    const int rightMargin = face.width() - 1 - captionInkBox.right();
    // Centred by advances: a first letter reaching left moves the ink by as much.
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 1 - int(std::floor(bearing)) + face.sharedPixel(),
             qPrintable(inks));
    QVERIFY2(std::abs(glyphInkBox.top() + glyphInkBox.bottom() - (face.height() - 1)) <= 2, qPrintable(inks));
}

// The texts as the windows show them, in whatever language was loaded: one
// row for each label, bit button, radio item, group box (a seat's and its
// radio group), edit and menu title.
std::vector<ShownText> DesignedGeometryTest::shownTexts() const {
    std::vector<ShownText> texts;
    const auto add = [&texts](QWidget* form, const QString& owner, const QString& text, QWidget* control,
                              QAction* action, Shown shown) {
        texts.push_back({QStringLiteral("%1 %2: %3").arg(form->objectName(), owner, QString(text).remove(u'&')),
                         control, action, shown});
    };
    for (QWidget* form : windows()) {
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(control))
                add(form, label->objectName(), label->text(), label, nullptr, Shown::label);
            else if (auto* button = qobject_cast<platform::BitButton*>(control))
                add(form, button->objectName(), button->text(), button, nullptr, Shown::bitButton);
            else if (auto* item = qobject_cast<QRadioButton*>(control))
                add(form, item->parentWidget()->objectName(), item->text(), item, nullptr, Shown::radioItem);
            else if (auto* box = qobject_cast<QGroupBox*>(control))
                add(form, box->objectName(), box->title(), box, nullptr, Shown::groupBoxTitle);
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                add(form, edit->objectName(), edit->text(), edit, nullptr, Shown::editLine);
        }
        auto* mainWindow = qobject_cast<QMainWindow*>(form);
        if (!mainWindow) continue;
        QMenuBar* bar = mainWindow->menuBar();
        for (QAction* title : bar->actions()) add(form, bar->objectName(), title->text(), bar, title, Shown::menuTitle);
    }
    return texts;
}

void DesignedGeometryTest::textFits_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QAction*>("action");
    QTest::addColumn<Shown>("shown");
    for (const ShownText& text : shownTexts())
        QTest::newRow(qPrintable(text.row)) << text.control << text.action << text.shown;
}

// The table finds every text the windows show, of every kind: a control
// drawn some other way would drop out of it unnoticed.
void DesignedGeometryTest::everyTextIsChecked() {
    std::map<Shown, int> found;
    for (const ShownText& text : shownTexts()) ++found[text.shown];
    const std::map<Shown, int> expected{{Shown::label, 9},     {Shown::bitButton, 3}, {Shown::radioItem, 12},
                                        {Shown::groupBoxTitle, 8}, {Shown::editLine, 4}, {Shown::menuTitle, 2}};
    QVERIFY(found == expected);
}

// Every text stays whole inside the control that shows it, in the font the
// windows got here, and no control covers another or leaves the room its
// parent gives it (a group box's is below its title). Each kind of text is
// laid out as the style and the control draw it: a label in its contents by
// its alignment; a bit button's glyph and caption inside the style's
// contents; a radio item's circle and text in its row; a group box's title
// on its frame; an edit's line of text in its field; a menu's titles in its
// bar.
void DesignedGeometryTest::textFits() {
    QFETCH(QWidget*, control);
    QFETCH(QAction*, action);
    QFETCH(Shown, shown);
    const QFontMetrics metrics(control->font());
    // A line of text as the styles place it: its advance wide, as high as
    // the face's ascent and descent, which hold its letters' ink.
    const auto line = [&metrics](const QString& text) {
        return QSize(metrics.horizontalAdvance(QString(text).remove(u'&')), metrics.height());
    };
    const auto holds = [](const QRect& place, const QSize& text) {
        return place.width() >= text.width() && place.height() >= text.height();
    };
    QRect needed, room;
    switch (shown) {
    case Shown::label: {
        auto* label = static_cast<QLabel*>(control);
        // A label lays its text out as a paragraph, leading and all, and
        // sizes itself so.
        room = label->contentsRect();
        needed = metrics.boundingRect(room, int(label->alignment()), label->text());
        break;
    }
    case Shown::bitButton: {
        auto* button = static_cast<platform::BitButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The caption's place holds the caption (bitButtonFace finds its ink
        // there).
        QVERIFY2(holds(button->captionRect(), line(button->text())), qPrintable(describe(button->captionRect())));
        needed = button->glyphRect() | button->captionRect();
        break;
    }
    case Shown::radioItem: {
        auto* item = static_cast<QRadioButton*>(control);
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        room = item->rect();
        const QSize text = line(item->text());
        needed = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item) |
                 QRect(QPoint(contents.left(), contents.top() + (contents.height() - text.height()) / 2), text);
        break;
    }
    case Shown::groupBoxTitle: {
        auto* box = static_cast<QGroupBox*>(control);
        room = box->rect();
        needed = groupBoxTitle(*box);
        QVERIFY2(holds(needed, line(box->title())), qPrintable(describe(needed)));
        break;
    }
    case Shown::editLine: {
        // Typed text scrolls sideways; a line of it must fit in height.
        auto* edit = static_cast<QLineEdit*>(control);
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        option.state |= QStyle::State_Sunken;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        needed = QRect(room.left(), room.top() + (room.height() - metrics.height() + 1) / 2, room.width(),
                       metrics.height());
        break;
    }
    case Shown::menuTitle: {
        // A title the bar has no room for goes into its overflow menu.
        auto* bar = static_cast<QMenuBar*>(control);
        room = bar->rect();
        needed = bar->actionGeometry(action);
        QVERIFY2(holds(needed, line(action->text())), qPrintable(describe(needed)));
        break;
    }
    }
    const QFontInfo face(control->font());
    QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("needs %1, has %2, in %3 at %4 px")
                                                   .arg(describe(needed), describe(room), face.family())
                                                   .arg(face.pixelSize())));
    if (action) return;

    // Inside a group box: within its frame's lines and clear of its title.
    QWidget* const parent = control->parentWidget();
    QRect inside = parent->rect(), title;
    if (auto* box = qobject_cast<QGroupBox*>(parent)) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        inside = inside.adjusted(frame, 0, -frame, -frame);
        title = groupBoxTitle(*box);
    }
    QVERIFY2(inside.contains(control->geometry()) && !control->geometry().intersects(title),
             qPrintable(QStringLiteral("at %1, outside %2 or on the title %3 of %4")
                            .arg(describe(control->geometry()), describe(inside), describe(title), parent->objectName())));
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == control || !sibling->isVisible() || sibling->isWindow()) continue;
        QVERIFY2(!control->geometry().intersects(sibling->geometry()),
                 qPrintable(QStringLiteral("at %1 overlaps %2 at %3")
                                .arg(describe(control->geometry()), sibling->objectName(),
                                     describe(sibling->geometry()))));
    }
}

QTEST_MAIN(DesignedGeometryTest)
#include "DesignedGeometryTest.moc"
