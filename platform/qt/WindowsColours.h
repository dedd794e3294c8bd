// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's colours on Windows: dark when Windows is set to dark, the
// system's own in high contrast. What to ask of Qt's Windows platform is
// decided here on every system, so that it is tested everywhere; reading
// high contrast and following it is Windows' alone.
#pragma once

#include <QByteArray>

#include <optional>

class QGuiApplication;

namespace platform {

// How much of its dark mode Qt's Windows platform is asked for: the values
// of its darkmode option (1, dark frames alone, is not asked for).
enum class WindowsDarkMode { Off = 0, FramesAndPalettes = 2 };

// While Windows is set to dark, dark frames and Qt's dark palettes, which
// Qt 6.4 gives only when asked (by default it darkens the frames alone) and
// then switches as the setting does. In high contrast neither: the windows
// take the system's colours, which Qt's light palettes are made of. Qt
// 6.4 would not leave its fixed dark palette there by itself, since it
// asks for high contrast without the HIGHCONTRAST structure's size, which
// Windows refuses, and takes the refusal for off.
WindowsDarkMode windowsDarkMode(bool highContrast);

// The QT_QPA_PLATFORM for Qt's Windows platform with that dark mode, set
// before the application is made; nothing where the player has named a
// window system, in QT_QPA_PLATFORM (NAMED) or with -platform on the
// command line, and that choice stands as it is.
std::optional<QByteArray> windowsPlatform(const QByteArray& named, bool platformArgument, bool highContrast);

#ifdef _WIN32
// Whether high contrast is on, asked as Windows documents it; nothing where
// the system gives no answer.
std::optional<bool> highContrast();

// While it lives, highContrast() answers ON in place of the system's
// setting, which Wine cannot switch on.
class ScopedHighContrast {
public:
    explicit ScopedHighContrast(bool on);
    ~ScopedHighContrast();
    ScopedHighContrast(const ScopedHighContrast&) = delete;
    ScopedHighContrast& operator=(const ScopedHighContrast&) = delete;

private:
    std::optional<bool> previous_;
};

// From now on, whenever the system's colours or settings change (Windows
// sends WM_SYSCOLORCHANGE to every window as high contrast goes on or
// off), Qt's Windows platform is given windowsDarkMode() of high contrast
// as it is then, before Qt draws its palettes anew for the same message.
// Owned by the application; nothing on another platform than Qt's Windows
// one.
void followHighContrast(QGuiApplication& application);
#endif

}  // namespace platform
