// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Application.h"
#include "Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The game's own options: --help and --version.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;

    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        // One dash and a word is one option, as Qt's own options are written.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine",
            "Kartello, ein Kartenspiel: bis zu vier Plätze ziehen Karten bis 21.\n"
            "Die 26 Kartenbilder (Pik_2.bmp … Kreuz_Ass.bmp) liest es aus dem Ordner, in dem es "
            "gestartet wird, wenn dort auch nur eines von ihnen liegt, und sonst aus seinem eigenen "
            "Bilderordner.\n"
            "Die Optionen von Qt (-platform NAME, -style NAME, -reverse …) gelten wie in jedem "
            "Qt-Programm."));
    }
};

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

const QString kName = QStringLiteral("Kartello");

// The game's words and Qt's in the system's language need an application to
// carry the translation.
struct Speaking {
    int count;
    QCoreApplication core;
    Speaking(int argc, char** argv) : count(argc), core(count, argv) {
        QCoreApplication::setApplicationName(kName);
        QCoreApplication::setApplicationVersion(QStringLiteral(KARTELLO_VERSION));
        installLanguage(core, systemLanguage());
    }
};

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    // The window system named by -platform, whose display is looked for. Qt
    // takes the word after it as the name, whatever it is, and two dashes as
    // one; a -platform at the end, which Qt would drop unseen, names none.
    // So does a -style at the end, which Qt would leave for an unknown
    // option of the game's.
    QString platform;
    bool platformWithoutName = false;
    bool styleWithoutName = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const bool names = argument == "-platform" || argument == "--platform";
        if (!names && argument != "-style" && argument != "--style") continue;
        if (i + 1 == argc)
            (names ? platformWithoutName : styleWithoutName) = true;
        else if (names)
            platform = QString::fromLocal8Bit(argv[++i]);
        else
            ++i;
    }

    // Only asked about the game's own options here: the others are left to
    // Qt, and to refuseWhatQtLeft.
    const QStringList arguments = argumentList(argc, argv);
    Parser plain;
    plain.parser.parse(arguments);
    const bool help = plain.parser.isSet(plain.help) || plain.parser.isSet(QStringLiteral("help-all"));
    const bool version = plain.parser.isSet(plain.version);
    const QString noDisplay = missingDisplay(platform);
    if (!help && !version && !platformWithoutName && !styleWithoutName && noDisplay.isEmpty()) return std::nullopt;

    const Speaking speaking(argc, argv);
    // Made again under the translation, which its options' descriptions
    // are taken in.
    Parser answer;
    if (help) {
        QString text = answer.parser.helpText();
        // Which options Qt itself takes depends on its version and on the
        // window system: only Qt, once it runs on one, could list them.
        if (plain.parser.isSet(QStringLiteral("help-all")))
            text += u'\n' + QCoreApplication::translate(
                                 "CommandLine",
                                 "Qt nimmt seine eigenen Optionen selbst, so wie die laufende Qt-Version und "
                                 "ihr Fenstersystem sie kennen: siehe QGuiApplication und QApplication in der "
                                 "Dokumentation von Qt.") + u'\n';
        writeToTerminal(stdout, text);
        return 0;
    }
    if (version) {
        writeToTerminal(stdout, QStringLiteral("%1 %2\n").arg(kName, QStringLiteral(KARTELLO_VERSION)));
        return 0;
    }
    if (platformWithoutName) {
        writeToTerminal(stderr, QCoreApplication::translate("CommandLine",
                                                            "%1: -platform ohne den Namen eines Fenstersystems "
                                                            "(Kartello --help nennt die Optionen)")
                                        .arg(kName) + u'\n');
        return 2;
    }
    if (styleWithoutName) {
        writeToTerminal(stderr, QCoreApplication::translate("CommandLine",
                                                            "%1: -style ohne den Namen eines Stils "
                                                            "(Kartello --help nennt die Optionen)")
                                        .arg(kName) + u'\n');
        return 2;
    }
    // Said once the translation is there.
    writeToTerminal(stderr, QStringLiteral("%1: %2\n").arg(kName, missingDisplay(platform)));
    return 1;
}

std::optional<int> refuseWhatQtLeft(int argc, char** argv) {
    const QStringList arguments = argumentList(argc, argv);
    Parser left;
    if (!left.parser.parse(arguments)) {
        writeToTerminal(stderr, QCoreApplication::translate("CommandLine", "%1: %2 (Kartello --help nennt die Optionen)")
                                        .arg(kName, left.parser.errorText()) + u'\n');
        return 2;
    }
    if (!left.parser.positionalArguments().isEmpty()) {
        writeToTerminal(stderr, QCoreApplication::translate("CommandLine",
                                                            "%1: unerwartetes Argument „%2“ (Kartello --help nennt die "
                                                            "Optionen)")
                                        .arg(kName, left.parser.positionalArguments().constFirst()) + u'\n');
        return 2;
    }
    return std::nullopt;
}
