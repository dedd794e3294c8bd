// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// One message of Qt's, kept with its context so that the handler it was
// meant for gets it as it would have.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// While the application is made; it lives to the end of the program, as a
// thread of Qt's may still be calling the handler as it is taken back.
struct Holding {
    std::mutex mutex;  // Qt may speak from its event reader thread as well
    bool active = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
    // What the game says where Qt gives up, in the system's language: looked
    // up before the application is made, which cannot carry a translation
    // until it stands.
    QString refusal;
};

Holding& holding() {
    static Holding instance;
    return instance;
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& held = holding();
    std::unique_lock lock(held.mutex);
    if (!held.active) {
        const QtMessageHandler previous = held.previous;
        lock.unlock();
        previous(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held.messages.push_back({type, QByteArray(context.file), QByteArray(context.function),
                                 QByteArray(context.category), context.line, text});
        return;
    }
    // Qt gives up on every window system it tried. What it said of them
    // ("could not connect to display :0") is the reason. That a plugin
    // "could not be loaded" or found only follows from it; so does Qt's
    // guess, on any failure of xcb, that a library may be missing; and Qt's
    // closing words advise reinstalling, which would not help. They are said
    // only where nothing else was.
    QStringList reasons, consequences;
    for (const HeldMessage& message : held.messages) {
        if (message.type == QtDebugMsg || !message.category.startsWith("qt.qpa")) continue;
        const QString said = message.text.simplified();
        const bool consequence = said.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
                                 said.startsWith(QLatin1String("Could not find the Qt platform plugin")) ||
                                 said.startsWith(QLatin1String("From 6.5.0, xcb-cursor0"));
        (consequence ? consequences : reasons) << said;
    }
    if (reasons.isEmpty()) reasons = consequences;
    if (reasons.isEmpty()) reasons << text.section(QLatin1Char('\n'), 0, 0).simplified();
    writeToTerminal(stderr, held.refusal.arg(reasons.join(QStringLiteral("; "))) + u'\n');
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    Holding& held = holding();
    {
        const std::lock_guard lock(held.mutex);
        held.active = true;
        held.refusal = translatedBeforeApplication(
            "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Kartello: kein Fenstersystem nimmt das Fenster an (%1); "
                                                            "starten Sie Kartello in der grafischen Sitzung, aus dem "
                                                            "Anwendungsmenü oder einem Terminal darin."));
        // Installed once, however often the game makes an application: on a
        // later call the handler found is this one, and keeping it as the
        // one before would pass each message on to itself without end.
        const QtMessageHandler before = qInstallMessageHandler(holdOrGiveUp);
        if (before != holdOrGiveUp) held.previous = before;
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held.mutex);
        held.active = false;
        messages.swap(held.messages);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        held.previous(message.type, context, message.text);
    }
    return application;
}
