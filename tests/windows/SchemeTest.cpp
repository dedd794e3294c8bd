// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in the player's colours on Qt's own Windows platform, drawn
// by Wine and read back from the screen: dark when Windows is set to dark,
// light when to light, switched while open, and in the system's colours
// where high contrast asks for them. The application is made as the game
// makes it, the platform chosen before; colour_scheme.sh sets the registry
// before each run and names the test function that checks it.
#include "platform/qt/WindowsColours.h"
#include "ui/Application.h"
#include "ui/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Where one run keeps the dialog as it showed it, for the next to compare.
QString shot(const QString& name) {
    return qEnvironmentVariable("KARTELLO_SCHEME_SHOTS") + u'/' + name + QStringLiteral(".png");
}

// The window's client area as the screen shows it.
QImage onScreen(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most of the image's pixels have.
QRgb ground(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most)) most = it.key();
    return most;
}

bool dark(QRgb colour) { return QColor(colour).lightnessF() < 0.5; }

// The colour in the middle of AREA of the window's client area, on screen.
QRgb shownAt(QWidget& window, const QWidget& control, const QRect& area) {
    const QImage image = onScreen(window);
    const QPoint middle = control.mapTo(&window, area.center());
    return image.pixel(middle * window.devicePixelRatio());
}

// Windows' dark setting for programs, written as the Settings app writes
// it, and told to every window as Windows tells it.
void setAppsUseLightTheme(DWORD light) {
    HKEY key = nullptr;
    QVERIFY(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                            nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS);
    const LSTATUS set = RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&light),
                                       sizeof light);
    RegCloseKey(key);
    QVERIFY(set == ERROR_SUCCESS);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"),
                        SMTO_ABORTIFHUNG, 5000, &result);
}

// What Windows sends every window when its colours change, high contrast
// going on or off among them.
void broadcastColourChange() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
}

// The system colours colour_scheme.sh wrote to HKCU\Control Panel\Colors
// before the run, read from the same file: "ButtonFace"="0 0 0".
QHash<QString, QRgb> systemColours() {
    QFile file(qEnvironmentVariable("KARTELLO_SYSTEM_COLOURS"));
    QHash<QString, QRgb> colours;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return colours;
    const QRegularExpression entry(QStringLiteral(R"re(^"(\w+)"="(\d+) (\d+) (\d+)"$)re"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(file.readLine()).trimmed());
        if (match.hasMatch())
            colours.insert(match.captured(1),
                           qRgb(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()));
    }
    return colours;
}

QString named(QRgb colour) { return QColor(colour).name(); }

// How many pixels of SHOWN differ from WANTED, and each one's ground.
QString difference(const QImage& shown, const QImage& wanted) {
    if (shown.size() != wanted.size()) return QStringLiteral("a window of another size");
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != wanted.pixel(x, y);
    return QStringLiteral("%1 pixels differ; ground %2, wanted %3")
        .arg(differing)
        .arg(named(ground(shown)), named(ground(wanted)));
}

}  // namespace

class SchemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void darkWhenWindowsIsDark() { showsTheScheme(true, QStringLiteral("dark")); }
    void lightWhenWindowsIsLight() { showsTheScheme(false, QStringLiteral("light")); }
    void followsTheSwitchWhileOpen();
    void highContrastIsRead();
    void takesTheSystemColours();
    void followsHighContrastWhileOpen();
    void cleanup() { forms_.reset(); }

private:
    void showsTheScheme(bool darkScheme, const QString& name);
    // The player entry, shown and active, with the caret steady: the one
    // window every run shows alike. Null where it did not get there.
    TF_Spielereingabe* showEntry();

    std::unique_ptr<Forms> forms_;
};

void SchemeTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("windows"), qPrintable(QGuiApplication::platformName()));
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(0, 0);  // on no control, which would show it hovered
}

TF_Spielereingabe* SchemeTest::showEntry() {
    forms_ = std::make_unique<Forms>();
    TF_Spielereingabe* entry = forms_->spielereingabe.get();
    entry->show();
    entry->activateWindow();
    return QTest::qWaitForWindowActive(entry, 10000) ? entry : nullptr;
}

// All three windows in the scheme; the entry kept for followsTheSwitch.
void SchemeTest::showsTheScheme(bool darkScheme, const QString& name) {
    TF_Spielereingabe* const entry = showEntry();
    QVERIFY(entry);
    const QImage shown = onScreen(*entry);
    QVERIFY(shown.save(shot(QStringLiteral("entry-") + name)));
    for (QWidget* window : std::initializer_list<QWidget*>{forms_->form1.get(), forms_->karteZiehen.get()}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    }
    QStringList wrong;
    for (QWidget* window : std::initializer_list<QWidget*>{forms_->form1.get(), entry, forms_->karteZiehen.get()}) {
        const QImage image = window == entry ? shown : onScreen(*window);
        image.save(shot(window->objectName() + u'-' + name));
        if (dark(ground(image)) != darkScheme)
            wrong << QStringLiteral("%1 on %2").arg(window->objectName(), named(ground(image)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// Started light; each switch of the setting turns the open dialog into what
// a start in that scheme showed, pixel for pixel.
void SchemeTest::followsTheSwitchWhileOpen() {
    QImage light, darkShot;
    QVERIFY(light.load(shot(QStringLiteral("entry-light"))));
    QVERIFY(darkShot.load(shot(QStringLiteral("entry-dark"))));
    light = light.convertToFormat(QImage::Format_RGB32);
    darkShot = darkShot.convertToFormat(QImage::Format_RGB32);
    TF_Spielereingabe* const entry = showEntry();
    QVERIFY(entry);
    const auto shows = [entry](const QImage& wanted) { return onScreen(*entry) == wanted; };
    const auto differs = [entry](const QImage& wanted) { return difference(onScreen(*entry), wanted); };
    QTRY_VERIFY2_WITH_TIMEOUT(shows(light), qPrintable(differs(light)), 10000);
    setAppsUseLightTheme(0);
    QTRY_VERIFY2_WITH_TIMEOUT(shows(darkShot), qPrintable(differs(darkShot)), 10000);
    setAppsUseLightTheme(1);
    QTRY_VERIFY2_WITH_TIMEOUT(shows(light), qPrintable(differs(light)), 10000);
}

// Asked as Windows documents it, which Wine answers; Wine has no way to
// switch it on, so it is off.
void SchemeTest::highContrastIsRead() { QCOMPARE(platform::highContrast(), std::optional<bool>(false)); }

namespace {

// Where the entry does not show the system colours: its ground should be
// ButtonFace, an edit's field Window. Empty where it does.
QString systemColoursMissed(TF_Spielereingabe& entry) {
    const QHash<QString, QRgb> colours = systemColours();
    if (colours.size() < 25) return QStringLiteral("no full set of system colours in KARTELLO_SYSTEM_COLOURS");
    const QRgb face = colours.value(QStringLiteral("ButtonFace")), window = colours.value(QStringLiteral("Window"));
    const QRect field = entry.E_4->rect().adjusted(entry.E_4->width() - 6, 3, -3, -3);
    const QRgb shownFace = ground(onScreen(entry)), shownField = shownAt(entry, *entry.E_4, field);
    if (shownFace == face && shownField == window) return {};
    return QStringLiteral("ground %1 (ButtonFace %2), edit %3 (Window %4)")
        .arg(named(shownFace), named(face), named(shownField), named(window));
}

}  // namespace

// A full set of system colours written before the start, with the light
// setting, or with the dark one in high contrast (colour_scheme.sh runs it
// both ways): the windows take them.
void SchemeTest::takesTheSystemColours() {
    TF_Spielereingabe* const entry = showEntry();
    QVERIFY(entry);
    const QString missed = systemColoursMissed(*entry);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

// Dark, and high contrast going on while the dialog is open: the system's
// colours; going off again: the dark dialog as it first showed, pixel for
// pixel. Wine cannot switch high contrast on; the game is told it is on,
// and the windows get the message Windows sends them then.
void SchemeTest::followsHighContrastWhileOpen() {
    TF_Spielereingabe* const entry = showEntry();
    QVERIFY(entry);
    const QImage first = onScreen(*entry);
    QVERIFY(dark(ground(first)));
    {
        const platform::ScopedHighContrast on(true);
        broadcastColourChange();
        QTRY_VERIFY2_WITH_TIMEOUT(systemColoursMissed(*entry).isEmpty(), qPrintable(systemColoursMissed(*entry)),
                                  10000);
    }
    broadcastColourChange();
    QTRY_VERIFY2_WITH_TIMEOUT(onScreen(*entry) == first, qPrintable(difference(onScreen(*entry), first)), 10000);
}

int main(int argc, char** argv) {
    // High contrast, where the run asks for it, from before the platform is
    // chosen.
    std::optional<platform::ScopedHighContrast> highContrast;
    if (qEnvironmentVariableIsSet("KARTELLO_HIGH_CONTRAST")) highContrast.emplace(true);
    choosePlatform(argc, argv);
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    setUpApplication(*application);
    SchemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SchemeTest.moc"
