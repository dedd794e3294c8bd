// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the three windows stays readable in a light and in a dark
// scheme: a contrast of at least 4.5:1 against what lies behind it.
#include "RunFace.h"

#include "platform/qt/FormLook.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QHash>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a text shows: between its ground, the colour most of its
// pixels have, and the pixel farthest from it, one that a stroke covers
// wholly. Zero where nothing is drawn on the ground.
double shownContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != ground) best = std::max(best, contrast(it.key(), ground));
    return best;
}

struct Text {
    QString name;  // a dialog's controls are named with the dialog
    QWidget* widget;
    QRect area;  // in the widget, holding the text and nothing else drawn
};

QRect groupCaption(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

QRect radioCaption(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
}

QRect editText(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

void addPlayerEntry(std::vector<Text>& texts, const TF_Spielereingabe& dialog) {
    QGroupBox* boxes[4] = {dialog.GroupBox1, dialog.GroupBox2, dialog.GroupBox3, dialog.GroupBox4};
    QLabel* labels[4] = {dialog.Label1, dialog.Label2, dialog.Label3, dialog.Label4};
    QLineEdit* edits[4] = {dialog.E_1, dialog.E_2, dialog.E_3, dialog.E_4};
    platform::RadioGroup* groups[4] = {dialog.RG_1, dialog.RG_2, dialog.RG_3, dialog.RG_4};
    const auto name = [](const QWidget* control) { return control->window()->objectName() + u'.' + control->objectName(); };
    for (int k = 0; k < 4; ++k) {
        texts.push_back({name(boxes[k]), boxes[k], groupCaption(*boxes[k])});
        texts.push_back({name(labels[k]), labels[k], labels[k]->rect()});
        texts.push_back({name(edits[k]), edits[k], editText(*edits[k])});
        texts.push_back({name(groups[k]), groups[k], groupCaption(*groups[k])});
        for (int i = 0; i < groups[k]->count(); ++i) {
            QRadioButton* item = groups[k]->item(i);
            texts.push_back({name(groups[k]) + u' ' + item->text(), item, radioCaption(*item)});
        }
    }
    texts.push_back({name(dialog.BitBtn1), dialog.BitBtn1, dialog.BitBtn1->captionRect()});
}

// The schemes, as the desktop would hand them to the application.
QPalette darkerScheme() {
    // qt6ct's "darker" colours.
    QPalette palette(QColor(0xffffff), QColor(0x424245), QColor(0x979797), QColor(0x302f2e), QColor(0x4a4947),
                     QColor(0xffffff), QColor(0xffffff), QColor(0x3d3d3d), QColor(0x222020));
    palette.setColor(QPalette::Midlight, QColor(0x5e5c5b));
    palette.setColor(QPalette::Shadow, QColor(0xe7e4e0));
    palette.setColor(QPalette::Highlight, QColor(0x12608a));
    palette.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x808080));
    return palette;
}

QPalette darkSchemeWithLighterFaces() {
    // Button faces lighter than the window, as in Breeze Dark.
    QPalette palette(QColor(0xfcfcfc), QColor(0x31363b), QColor(0x474d54), QColor(0x1b1e20), QColor(0x24282b),
                     QColor(0xfcfcfc), QColor(0xffffff), QColor(0x1b1e20), QColor(0x2a2e32));
    palette.setColor(QPalette::Highlight, QColor(0x3daee9));
    palette.setColor(QPalette::HighlightedText, QColor(0xfcfcfc));
    return palette;
}

QPalette lightSchemeWithWhiteFaces() {
    QPalette palette(QColor(0x232629), QColor(0xfcfcfc), QColor(0xffffff), QColor(0xb5babf), QColor(0xd5d9dd),
                     QColor(0x232629), QColor(0xffffff), QColor(0xffffff), QColor(0xeff0f1));
    palette.setColor(QPalette::Highlight, QColor(0x3daee9));
    palette.setColor(QPalette::HighlightedText, QColor(0xffffff));
    return palette;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setUpApplication(*qApp);
        QApplication::setQuitOnLastWindowClosed(false);
        desktop_ = QApplication::palette();
        KARTELLO_CHECK_RUN_FACE(platform::designFont());
    }
    void cleanup() { QApplication::setPalette(desktop_); }
    void everyTextIsReadable_data();
    void everyTextIsReadable();

private:
    QPalette desktop_;
};

void ContrastTest::everyTextIsReadable_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::newRow("the platform's own, light") << QPalette();
    QTest::newRow("light with white button faces") << lightSchemeWithWhiteFaces();
    QTest::newRow("qt6ct darker") << darkerScheme();
    QTest::newRow("dark with lighter button faces") << darkSchemeWithLighterFaces();
}

void ContrastTest::everyTextIsReadable() {
    QFETCH(QPalette, scheme);
    if (scheme.resolveMask() != 0) QApplication::setPalette(scheme);
    Forms forms;
    TForm1& form = *forms.form1;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, 5000));
    form.PB_Blatt2->writeText(400, 0, "Summe: 19");

    std::vector<Text> texts;
    for (QMenu* menu : {form.MI_Datei, form.MI_Spiel})
        texts.push_back({menu->objectName(), form.MainMenu1, form.MainMenu1->actionGeometry(menu->menuAction())});
    for (QLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4})
        texts.push_back({label->objectName(), label, label->rect()});
    texts.push_back({QStringLiteral("Summe"), form.PB_Blatt2,
                     QRect(400, 0, form.PB_Blatt2->textWidth("Summe: 19"), form.PB_Blatt2->fontMetrics().height())});
    addPlayerEntry(texts, *forms.spielereingabe);
    const TF_KarteZiehen& drawCard = *forms.karteZiehen;
    texts.push_back({QStringLiteral("F_KarteZiehen.Label1"), drawCard.Label1, drawCard.Label1->rect()});
    for (platform::BitButton* button : {drawCard.B_Ja, drawCard.B_Nein})
        texts.push_back({QStringLiteral("F_KarteZiehen.") + button->objectName(), button, button->captionRect()});

    QStringList unreadable;
    const auto check = [&unreadable](const QString& name, const QImage& image) {
        const double shown = shownContrast(image);
        if (shown < 4.5) unreadable << QStringLiteral("%1 %2:1").arg(name).arg(shown, 0, 'f', 2);
    };
    for (const Text& text : texts) check(text.name, text.widget->grab(text.area).toImage());

    // The open menu's items; "Neues Spiel" is disabled at start, and greyed
    // text is not held to the contrast of text that can be used.
    form.MI_Datei->popup(form.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(form.MI_Datei, 5000));
    for (QAction* item : {form.MI_Beenden, form.MI_NeueRunde})
        check(item->objectName(), form.MI_Datei->grab(form.MI_Datei->actionGeometry(item)).toImage());
    form.MI_Datei->close();

    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
}

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
