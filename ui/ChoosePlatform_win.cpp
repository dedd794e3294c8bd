// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "platform/qt/WindowsColours.h"

#include <QByteArray>
#include <QtGlobal>

#include <windows.h>

#include <string>

namespace {

// Whether the game chose the platform's dark mode, and so keeps it to high
// contrast while it runs.
bool darkModeChosen = false;

}  // namespace

// Windows has one window system, and the program carries only its plugin.
// DISPLAY says nothing here: Wine passes the X11 one on, and asking for xcb
// because of it would leave the game without a platform. What is chosen is
// the platform's dark mode.
void choosePlatform(int argc, char** argv) {
    // Qt takes -platform NAME, or --platform, over QT_QPA_PLATFORM.
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        platformArgument = platformArgument || argument == "-platform" || argument == "--platform";
    }
    const std::optional<QByteArray> chosen = platform::windowsPlatform(
        qgetenv("QT_QPA_PLATFORM"), platformArgument, platform::highContrast().value_or(false));
    if (!chosen) return;
    qputenv("QT_QPA_PLATFORM", *chosen);
    darkModeChosen = true;
}

void followChosenPlatform(QApplication& application) {
    if (darkModeChosen) platform::followHighContrast(application);
}

// Every Windows session has its desktop.
QString missingDisplay(const QString&) { return {}; }

void writeToTerminal(std::FILE* stream, const QString& text) {
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    // Redirected to a pipe or a file, as a script or a test reads it.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_CHAR) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
        return;
    }
    // Started from a console: a window program is not attached to it until
    // it asks; started from the desktop, there is none and nothing is written.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return;
        SetStdHandle(which, handle);
    }
    const std::wstring wide = text.toStdWString();
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}
