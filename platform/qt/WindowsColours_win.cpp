// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast, read from Windows and followed while the game runs.
#include "WindowsColours.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
// Qt's Windows platform lets its dark mode be changed while it runs only
// through this private interface. The game links its Qt statically, so the
// interface is always the one it was compiled against.
#include <QtGui/private/qguiapplication_p.h>

#include <windows.h>

namespace platform {

namespace {

std::optional<bool> standIn;

using QNativeInterface::Private::QWindowsApplication;

QWindowsApplication::DarkModeHandling qtHandling(WindowsDarkMode mode) {
    if (mode == WindowsDarkMode::Off) return {};
    return QWindowsApplication::DarkModeWindowFrames | QWindowsApplication::DarkModeStyle;
}

// Sees each message before Qt does, and lets Qt have it.
class HighContrastFollower : public QObject, public QAbstractNativeEventFilter {
public:
    HighContrastFollower(QGuiApplication& application, QWindowsApplication& windows)
        : QObject(&application), windows_(windows) {
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const UINT type = static_cast<const MSG*>(message)->message;
        if (type == WM_SYSCOLORCHANGE || type == WM_SETTINGCHANGE) {
            const auto handling = qtHandling(windowsDarkMode(highContrast().value_or(false)));
            if (windows_.darkModeHandling() != handling) windows_.setDarkModeHandling(handling);
        }
        return false;
    }

private:
    QWindowsApplication& windows_;
};

}  // namespace

std::optional<bool> highContrast() {
    if (standIn) return standIn;
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0)) return std::nullopt;
    return (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ScopedHighContrast::ScopedHighContrast(bool on) : previous_(standIn) { standIn = on; }

ScopedHighContrast::~ScopedHighContrast() { standIn = previous_; }

void followHighContrast(QGuiApplication& application) {
    if (auto* windows = application.nativeInterface<QWindowsApplication>())
        new HighContrastFollower(application, *windows);  // owned by the application
}

}  // namespace platform
