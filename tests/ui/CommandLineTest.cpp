// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, as a user types it: the game itself is started
// with each row's arguments and environment, and its exit status and output
// are checked.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

QString gamePath() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Kartello.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Kartello"));
#endif
}

// Starts the game with ARGUMENTS, in a cross build through the emulator the
// tests run under: qemu-user starts no program of the target's by itself.
// KARTELLO_EMULATOR names it, its words separated by ';'.
void startGame(QProcess& game, const QStringList& arguments) {
    QStringList emulator = qEnvironmentVariable("KARTELLO_EMULATOR").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (emulator.isEmpty()) {
        game.start(gamePath(), arguments);
    } else {
        const QString runner = emulator.takeFirst();
        game.start(runner, emulator + QStringList{gamePath()} + arguments);
    }
}

// "NAME=value" sets a variable, "-NAME" takes it away. The run's own
// environment sets German (tests/CMakeLists.txt), which every row expects
// that does not set the language itself.
QProcessEnvironment environment(const QStringList& changes) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& change : changes) {
        if (change.startsWith(QLatin1Char('-')))
            environment.remove(change.mid(1));
        else
            environment.insert(change.section(QLatin1Char('='), 0, 0), change.section(QLatin1Char('='), 1));
    }
    return environment;
}

// No window system at all, as on a console or over ssh without X forwarding.
const QStringList kNoDisplay = {QStringLiteral("-DISPLAY"), QStringLiteral("-WAYLAND_DISPLAY"),
                                QStringLiteral("-QT_QPA_PLATFORM"), QStringLiteral("-XDG_RUNTIME_DIR")};

const QString kVersionLine = QStringLiteral("Kartello " KARTELLO_VERSION "\n");
// The help names every option of the game's own.
// (Windows adds "-?" before "-h".)
const QString kHelp = QStringLiteral(R"(^\S+ .*Kartello.*\n(.*\n)*.*\s-h, --help\s.*\n(.*\n)*\s+-v, --version\s)");
// One line, naming the game.
const QString kOneLine = QStringLiteral(R"(^Kartello: [^\n]+\n$)");

// The game's own lines in what it wrote, leaving out Qt's (such as that
// -testability found no testability library).
QStringList gameLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Kartello: "))) lines << line;
    return lines;
}

QString runtimeDir;  // a private XDG_RUNTIME_DIR, as a session has one

// A window system that needs no display, where Qt can take its options: only
// once the application is made is it known which those are. Windows has
// its own window system everywhere.
QStringList anyPlatform() {
#ifdef Q_OS_WIN
    return {};
#else
    return {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("XDG_RUNTIME_DIR=") + runtimeDir};
#endif
}

struct Finished {
    int status;
    QString out, err;
};

// The game run with ARGUMENTS under the environment CHANGES, to its end.
std::optional<Finished> run(const QStringList& arguments, const QStringList& changes) {
    QProcess game;
    game.setProcessEnvironment(environment(changes));
    startGame(game, arguments);
    if (!game.waitForStarted(30000)) {
        qWarning() << game.errorString();
        return std::nullopt;
    }
    // Every answer comes at once; a game that opened its window instead
    // would not end by itself.
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        qWarning("the game did not end by itself: it started instead of answering");
        return std::nullopt;
    }
    if (game.exitStatus() != QProcess::NormalExit) {  // no abort, no crash
        qWarning("the game crashed");
        return std::nullopt;
    }
    return Finished{game.exitCode(),
                    QString::fromLocal8Bit(game.readAllStandardOutput()).remove(QLatin1Char('\r')),
                    QString::fromLocal8Bit(game.readAllStandardError()).remove(QLatin1Char('\r'))};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
#ifndef Q_OS_WIN
        // Whether this test can start any program, tried on the shell, which
        // every POSIX system runs by itself. Qt starts a program with
        // clone(CLONE_PIDFD), which qemu-user refuses before its version
        // 8.0: there nothing of the game can be tried from here.
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral(":")});
        if (!shell.waitForStarted(30000))
            QSKIP(qPrintable(QStringLiteral("this test can start no program here (%1); under qemu-user, "
                                            "only from its version 8.0 on")
                                 .arg(shell.errorString())));
        shell.waitForFinished(30000);
#endif
        QVERIFY(runtime_.isValid());
        QVERIFY(QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        runtimeDir = runtime_.path();
    }
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void wordsAsWritten_data();
    void wordsAsWritten();
    void qtTakesItsOwnOptions_data();
    void qtTakesItsOwnOptions();
    void languageIsTheSystemsOfTheTwo_data();
    void languageIsTheSystemsOfTheTwo();
#ifndef Q_OS_WIN
    void qtsOwnPlatformStillStartsTheGame();
#endif

private:
    QTemporaryDir runtime_;
};

void CommandLineTest::answersWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a pattern, or the exact text for the version
    QTest::addColumn<QString>("err");  // a pattern; empty for nothing at all
    QTest::addColumn<QString>("errMentions");
    QTest::addColumn<QString>("errLacks");  // empty for anything

    const QStringList none;
    const QString nothing;
    QTest::newRow("--help") << QStringList{"--help"} << none << 0 << kHelp << nothing << nothing << nothing;
    QTest::newRow("-h") << QStringList{"-h"} << none << 0 << kHelp << nothing << nothing << nothing;
    // The same, and a word on Qt's options.
    QTest::newRow("--help-all") << QStringList{"--help-all"} << none << 0
                                << kHelp + QStringLiteral(R"((.*\n)*Qt nimmt seine eigenen Optionen selbst)")
                                << nothing << nothing << nothing;
    QTest::newRow("--version") << QStringList{"--version"} << none << 0 << kVersionLine << nothing << nothing
                               << nothing;
    QTest::newRow("-v") << QStringList{"-v"} << none << 0 << kVersionLine << nothing << nothing << nothing;
    // What neither Qt nor the game takes, once Qt has taken its own.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << anyPlatform() << 2 << nothing << kOneLine
                                    << "bogus" << nothing;
    QTest::newRow("unknown single-dash option")
        << QStringList{"-bogus"} << anyPlatform() << 2 << nothing << kOneLine << "bogus" << nothing;
    QTest::newRow("an argument") << QStringList{"Karten"} << anyPlatform() << 2 << nothing << kOneLine << "Karten"
                                 << nothing;
    // Qt's option without its value: what Qt leaves is refused.
    QTest::newRow("-style without its name")
        << QStringList{"-style"} << anyPlatform() << 2 << nothing << kOneLine << "style" << nothing;
    // -platform names the window system whose display is looked for.
    QTest::newRow("-platform without its name")
        << QStringList{"-platform"} << none << 2 << nothing << kOneLine << "platform" << nothing;
    QTest::newRow("--version after Qt's options")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "--version"} << none << 0
        << kVersionLine << nothing << nothing << nothing;
#ifndef Q_OS_WIN
    QTest::newRow("--help without a display")
        << QStringList{"--help"} << kNoDisplay << 0 << kHelp << nothing << nothing << nothing;
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << kNoDisplay << 0 << kVersionLine << nothing << nothing << nothing;
    QTest::newRow("no display") << QStringList{} << kNoDisplay << 1 << nothing << kOneLine << "DISPLAY" << nothing;
    // Which options Qt takes depends on the window system it runs on, so
    // without one the display is what is said.
    QTest::newRow("unknown option without a display")
        << QStringList{"--bogus"} << kNoDisplay << 1 << nothing << kOneLine << "DISPLAY" << nothing;
    QTest::newRow("QT_QPA_PLATFORM=xcb, no display")
        << QStringList{} << (kNoDisplay + QStringList{"QT_QPA_PLATFORM=xcb"}) << 1 << nothing << kOneLine
        << "für X11 ist DISPLAY leer" << "Wayland";
    QTest::newRow("Wayland named, no display")
        << QStringList{} << (kNoDisplay + QStringList{"QT_QPA_PLATFORM=wayland;xcb"}) << 1 << nothing << kOneLine
        << "für X11 ist DISPLAY leer" << nothing;
    // Wayland alone asked for: its socket is what is missing, not DISPLAY.
    QTest::newRow("QT_QPA_PLATFORM=wayland, DISPLAY=:0, no compositor")
        << QStringList{} << (kNoDisplay + QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}) << 1 << nothing
        << kOneLine << "für Wayland kein Socket" << "X11";
    QTest::newRow("-platform wayland, no compositor in the runtime folder")
        << QStringList{"-platform", "wayland"} << (kNoDisplay + QStringList{"XDG_RUNTIME_DIR=" + runtimeDir}) << 1
        << nothing << kOneLine << "in " + runtimeDir + " liegt kein wayland-0" << "X11";
    // A display is named, but no server answers there (an X11 session that
    // has ended): Qt's reason, in the same one line.
    QTest::newRow("a display that does not answer")
        << QStringList{} << (kNoDisplay + QStringList{"DISPLAY=:65000"}) << 1 << nothing << kOneLine
        << "could not connect to display :65000" << nothing;
    QTest::newRow("QT_QPA_PLATFORM=xcb, a display that does not answer")
        << QStringList{} << (kNoDisplay + QStringList{"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb"}) << 1 << nothing
        << kOneLine << "could not connect to display :65000" << nothing;
    // The argument is taken before the variable, as Qt takes it.
    QTest::newRow("-platform xcb over QT_QPA_PLATFORM=offscreen, no display")
        << QStringList{"-platform", "xcb"} << (kNoDisplay + QStringList{"QT_QPA_PLATFORM=offscreen"}) << 1 << nothing
        << kOneLine << "DISPLAY" << nothing;
#endif
}

void CommandLineTest::answersWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, changes);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, errMentions);
    QFETCH(QString, errLacks);

    const std::optional<Finished> game = run(arguments, changes);
    QVERIFY(game);
    QVERIFY2(game->status == status,
             qPrintable(QStringLiteral("exit status %1, expected %2; stderr: %3").arg(game->status).arg(status).arg(game->err)));
    if (out == kVersionLine)
        QCOMPARE(game->out, kVersionLine);
    else if (out.isEmpty())
        QCOMPARE(game->out, QString());
    else
        QVERIFY2(QRegularExpression(out).match(game->out).hasMatch(), qPrintable(game->out));
    if (err.isEmpty()) {
        QCOMPARE(game->err, QString());
    } else {
        // Where Qt made its application before the game refused what it
        // left, what Qt said meanwhile is passed on as Qt said it (under
        // Wine, that it could not set the DPI awareness): the game's own
        // words are the line looked at.
        const QString said = status == 2 ? gameLines(game->err).join(QLatin1Char('\n')) + u'\n' : game->err;
        QVERIFY2(QRegularExpression(err).match(said).hasMatch(), qPrintable(game->err));
        QVERIFY2(game->err.contains(errMentions), qPrintable(game->err));
        QVERIFY2(errLacks.isEmpty() || !game->err.contains(errLacks), qPrintable(game->err));
    }
}

// The game's own words, each written out as the player reads it: its
// lines on standard error, leaving out Qt's; and the paragraphs it adds to
// the help, within Qt's own words on its options.
void CommandLineTest::wordsAsWritten_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("out");  // held in standard output
    QTest::addColumn<QString>("err");  // the game's lines on standard error

    const QStringList none;
    const QString nothing;
    const QString description = QStringLiteral(
        "Kartello, ein Kartenspiel: bis zu vier Plätze ziehen Karten bis 21.\n"
        "Die 26 Kartenbilder (Pik_2.bmp … Kreuz_Ass.bmp) liest es aus dem Ordner, in dem es gestartet wird, wenn "
        "dort auch nur eines von ihnen liegt, und sonst aus seinem eigenen Bilderordner.\n"
        "Die Optionen von Qt (-platform NAME, -style NAME, -reverse …) gelten wie in jedem Qt-Programm.\n");
    QTest::newRow("--help") << QStringList{"--help"} << none << description << nothing;
    QTest::newRow("--help-all")
        << QStringList{"--help-all"} << none
        << QStringLiteral("\nQt nimmt seine eigenen Optionen selbst, so wie die laufende Qt-Version und ihr "
                          "Fenstersystem sie kennen: siehe QGuiApplication und QApplication in der Dokumentation "
                          "von Qt.\n")
        << nothing;
    QTest::newRow("-platform without its name")
        << QStringList{"-platform"} << none << nothing
        << QStringLiteral("Kartello: -platform ohne den Namen eines Fenstersystems (Kartello --help nennt die Optionen)");
    QTest::newRow("-style without its name")
        << QStringList{"-reverse", "-style"} << none << nothing
        << QStringLiteral("Kartello: -style ohne den Namen eines Stils (Kartello --help nennt die Optionen)");
    QTest::newRow("an argument") << QStringList{"Karten"} << anyPlatform() << nothing
                                 << QStringLiteral("Kartello: unerwartetes Argument „Karten“ (Kartello --help nennt "
                                                   "die Optionen)");
#ifndef Q_OS_WIN
    const QString start = QStringLiteral(
        "; starten Sie Kartello in der grafischen Sitzung, aus dem Anwendungsmenü oder einem Terminal darin.");
    QTest::newRow("no display")
        << QStringList{} << kNoDisplay << nothing
        << QStringLiteral("Kartello: kein Bildschirm für das Fenster (für X11 ist DISPLAY leer; für Wayland kein "
                          "Socket: WAYLAND_DISPLAY und XDG_RUNTIME_DIR sind leer)") + start;
    QTest::newRow("X11 named, no display")
        << QStringList{} << (kNoDisplay + QStringList{"QT_QPA_PLATFORM=xcb"}) << nothing
        << QStringLiteral("Kartello: kein Bildschirm für das Fenster (für X11 ist DISPLAY leer)") + start;
    QTest::newRow("Wayland named, no compositor in the runtime folder")
        << QStringList{"-platform", "wayland"} << (kNoDisplay + QStringList{"XDG_RUNTIME_DIR=" + runtimeDir})
        << nothing
        << QStringLiteral("Kartello: kein Bildschirm für das Fenster (für Wayland kein Socket: WAYLAND_DISPLAY ist "
                          "leer, und in %1 liegt kein wayland-0)").arg(runtimeDir) + start;
    QTest::newRow("a display that does not answer")
        << QStringList{} << (kNoDisplay + QStringList{"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb"}) << nothing
        << QStringLiteral("Kartello: kein Fenstersystem nimmt das Fenster an (could not connect to display "
                          ":65000)") + start;
#endif
}

void CommandLineTest::wordsAsWritten() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, changes);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const std::optional<Finished> game = run(arguments, changes);
    QVERIFY(game);
    QVERIFY2(game->out.contains(out), qPrintable(game->out));
    QCOMPARE(gameLines(game->err).join(u'\n'), err);
}

// Whatever the running Qt accepts, Qt takes, values and all: the option the
// game does not know, put last, is then the one the game's line names, and
// no word of Qt's is taken for an option or an argument of the game's.
void CommandLineTest::qtTakesItsOwnOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("-testability") << QStringList{"-testability"};
    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"};
    QTest::newRow("-reverse") << QStringList{"-reverse"};
#ifndef Q_OS_WIN
    // Windows's game carries no other window system.
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
#endif
    QTest::newRow("all of them") << QStringList{"-reverse", "-style", "Fusion", "-testability"};
}

void CommandLineTest::qtTakesItsOwnOptions() {
    QFETCH(QStringList, options);
    const std::optional<Finished> game = run(options + QStringList{"--bogus"}, anyPlatform());
    QVERIFY(game);
    QVERIFY2(game->status == 2, qPrintable(QStringLiteral("exit status %1; stderr: %2").arg(game->status).arg(game->err)));
    const QStringList lines = gameLines(game->err);
    QVERIFY2(lines.size() == 1 && lines.constFirst().contains(QLatin1String("bogus")), qPrintable(game->err));
    for (const QString& word : options)
        QVERIFY2(!lines.constFirst().contains(word.mid(word.startsWith(QLatin1Char('-')) ? 1 : 0)), qPrintable(game->err));
}

// The game's language is the first of German and English that the system
// lists, and German where it lists neither; --help shows it, in the game's
// words and in Qt's own.
void CommandLineTest::languageIsTheSystemsOfTheTwo_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("english");
#ifdef Q_OS_WIN
    // Wine passes the system's locale on as Windows's language. Where the
    // machine has not generated a locale, LC_ALL is the one it reads.
    const auto row = [](const char* lcAll, bool english) {
        QTest::newRow(lcAll) << QStringList{QStringLiteral("LC_ALL=") + QLatin1String(lcAll),
                                            QStringLiteral("LANG=") + QLatin1String(lcAll), "-LANGUAGE"}
                             << english;
    };
    row("de_DE.UTF-8", false);
    row("de_AT.UTF-8", false);
    row("en_US.UTF-8", true);
    row("en_GB.UTF-8", true);
    row("fr_FR.UTF-8", false);
    row("tr_TR.UTF-8", false);
#else
    // Qt takes LANGUAGE's list first, then the locale of LC_ALL,
    // LC_MESSAGES or LANG, whichever is set first.
    const auto row = [](const char* name, const QString& language, const QString& lang, bool english) {
        QTest::newRow(name) << QStringList{QStringLiteral("LANGUAGE=") + language, QStringLiteral("LANG=") + lang,
                                           "-LC_ALL", "-LC_MESSAGES"}
                            << english;
    };
    row("LANG=de_DE", {}, "de_DE.UTF-8", false);
    row("LANG=de_AT", {}, "de_AT.UTF-8", false);
    row("LANG=en_US", {}, "en_US.UTF-8", true);
    row("LANG=en_GB", {}, "en_GB.UTF-8", true);
    row("LANG=fr_FR", {}, "fr_FR.UTF-8", false);
    row("LANG=tr_TR", {}, "tr_TR.UTF-8", false);
    row("LANG=C", {}, "C", false);
    row("LANG=C.UTF-8", {}, "C.UTF-8", false);
    row("LANGUAGE=en:de over LANG=de_DE", "en:de", "de_DE.UTF-8", true);
    row("LANGUAGE=de:en over LANG=en_US", "de:en", "en_US.UTF-8", false);
    row("LANGUAGE=fr:en, English the first of the two", "fr:en", "fr_FR.UTF-8", true);
    row("LANGUAGE=en over LANG=C", "en", "C", true);
    row("LANGUAGE and LANG empty", {}, {}, false);
    QTest::newRow("LC_ALL=en_US over LANG=de_DE")
        << QStringList{"-LANGUAGE", "LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"} << true;
#endif
}

void CommandLineTest::languageIsTheSystemsOfTheTwo() {
    QFETCH(QStringList, changes);
    QFETCH(bool, english);
    const std::optional<Finished> game = run({QStringLiteral("--help")}, changes);
    QVERIFY(game);
    QCOMPARE(game->status, 0);
    const QString ours = english ? QStringLiteral("\nKartello, a card game: up to four seats draw cards towards 21.\n")
                                 : QStringLiteral("\nKartello, ein Kartenspiel: bis zu vier Plätze ziehen Karten bis 21.\n");
    const QString qts = english ? QStringLiteral("Displays help on commandline options.")
                                : QStringLiteral("Zeigt Hilfe zu den Kommandozeilenoptionen an.");
    QVERIFY2(game->out.contains(ours), qPrintable(game->out));
    QVERIFY2(game->out.contains(qts), qPrintable(game->out));
}

#ifndef Q_OS_WIN
// Without a display, -platform offscreen still makes the game: Qt's option
// reaches Qt, over QT_QPA_PLATFORM. That the game got as far as loading the
// offscreen platform shows in Qt's plugin log; it then runs until stopped.
void CommandLineTest::qtsOwnPlatformStillStartsTheGame() {
    QProcess game;
    game.setProcessEnvironment(
        environment(kNoDisplay + QStringList{"QT_QPA_PLATFORM=xcb", "QT_DEBUG_PLUGINS=1"}));
    game.setProcessChannelMode(QProcess::MergedChannels);
    startGame(game, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY2(game.waitForStarted(30000), qPrintable(game.errorString()));
    QByteArray log;
    const QByteArray loaded = "libqoffscreen.so\" loaded library";
    while (!log.contains(loaded) && game.state() == QProcess::Running) {
        game.waitForReadyRead(1000);
        log += game.readAll();
    }
    const bool running = game.state() == QProcess::Running;
    game.kill();
    game.waitForFinished();
    log += game.readAll();
    QVERIFY2(running && log.contains(loaded), log.right(2000).constData());
}
#endif

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
