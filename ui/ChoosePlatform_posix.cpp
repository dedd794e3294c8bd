// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

namespace {

// A Wayland client without WAYLAND_DISPLAY tries the compositor's usual socket.
bool waylandThere() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
            QFileInfo::exists(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("wayland-0"))));
}

}  // namespace

void choosePlatform(int, char**) {
    // Wayland stays in the list where a compositor is there, so that a
    // session whose X11 display does not answer still gets the game's
    // windows. Where none is, trying it only adds the Wayland library's own
    // complaint to the line that says the display did not answer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", waylandThere() ? "xcb;wayland" : "xcb");
}

// The desktop hands its colours to Qt's platform theme, which follows them
// itself.
void followChosenPlatform(QApplication&) {}

QString missingDisplay(const QString& platform) {
    QString names = platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platform;
    // With nothing named, Qt tries the desktop's window systems.
    if (names.trimmed().isEmpty()) names = QStringLiteral("xcb;wayland");
    // What each window system asked for lacks, in the order Qt tries them.
    QStringList lacking;
    for (const QString& entry : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (!qEnvironmentVariableIsEmpty("DISPLAY")) return {};
            lacking << QCoreApplication::translate("CommandLine", "für X11 ist DISPLAY leer");
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (waylandThere()) return {};
            lacking << (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                            ? QCoreApplication::translate(
                                  "CommandLine", "für Wayland kein Socket: WAYLAND_DISPLAY und XDG_RUNTIME_DIR sind leer")
                            : QCoreApplication::translate("CommandLine",
                                                          "für Wayland kein Socket: WAYLAND_DISPLAY ist leer, und in "
                                                          "%1 liegt kein wayland-0")
                                  .arg(qEnvironmentVariable("XDG_RUNTIME_DIR")));
        } else {
            return {};  // offscreen, vnc, eglfs …: Qt alone can tell
        }
    }
    lacking.removeDuplicates();
    return QCoreApplication::translate("CommandLine",
                                       "kein Bildschirm für das Fenster (%1); starten Sie Kartello in der grafischen "
                                       "Sitzung, aus dem Anwendungsmenü oder einem Terminal darin.")
        .arg(lacking.join(QStringLiteral("; ")));
}

void writeToTerminal(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
