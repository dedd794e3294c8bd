// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed look of every window: font, colour and outer bounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

namespace platform {

// The button-face colour of the windows the game was designed on; the card
// pictures' corners are painted in it too.
inline constexpr QRgb kButtonFace = 0xFFF0F0F0;

// "MS Sans Serif" at 11 pixels, or the system's sans-serif at the same pixel
// size where that face is missing (it is on every machine but Windows).
QFont designFont();

// The classic widget style: group box captions on their frame line, bevelled
// buttons, as on the desktop the forms were designed for. Falls back to Qt's
// default style where it is missing. Needs the QApplication.
void applyApplicationLook();

// Gives a window the designed font and button-face colour; its children
// inherit both.
void applyFormLook(QWidget& window);

// Places the window's frame at outerBounds.topLeft() and keeps its outer size
// at outerBounds.size() (96 dpi pixels). The window system tells the frame's
// size only once the window is on screen, so the client is resized whenever
// the frame margins become known or change; a user's own move or resize is
// left alone.
void keepOuterBounds(QWidget& window, const QRect& outerBounds);

// Puts a label at its designed top-left and sizes it to its text, as the
// designed labels size themselves, so that a face wider than the designed one
// never clips a caption.
void placeLabel(QLabel& label, const QRect& designed);

}  // namespace platform
