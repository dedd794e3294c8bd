// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed look of every window: font, style and outer bounds.
#pragma once

#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

namespace platform {

// "MS Sans Serif" at 11 pixels, or the system's sans-serif at the same pixel
// size where that face is missing (it is on every machine but Windows). On
// Windows the face is asked for as "Microsoft Sans Serif", its outline twin,
// then "MS Sans Serif", then Tahoma.
QFont designFont();

// The classic widget style: group box captions on their frame line, bevelled
// buttons, as on the desktop the forms were designed for; a radio button's
// field in the colours of the group around it, whatever palette a theme
// gives radio buttons. Falls back to Qt's default style where it is
// missing. Needs the QApplication.
void applyApplicationLook();

// Gives a window the designed font; its children inherit it. The colours
// are the desktop's palette as a whole: the designed colour of button faces is
// the desktop's own window face (Qt's Window role is the button-face colour
// on Windows), with the text colours that belong to it, so that a dark scheme
// keeps its text readable.
void applyFormLook(QWidget& window);

// Where a window designed at outer bounds `designed` goes within a screen's
// available area: at its designed place wherever it fits; otherwise moved the
// least distance that brings it wholly into the area; where even its size
// does not fit, as large as fits. An empty area leaves the design as it is.
QRect fitIntoArea(const QRect& designed, const QRect& available);

// Places the window's frame at outerBounds.topLeft() and keeps its outer size
// at outerBounds.size() (96 dpi pixels), both fitted into the available area
// of the screen the design puts it on (fitIntoArea). The window system tells
// the frame's size only once the window is on screen, so the client is
// resized whenever the frame margins become known or change; a user's own
// move or resize is left alone.
void keepOuterBounds(QWidget& window, const QRect& outerBounds);

// Puts a label at its designed top-left and sizes it to its text, as the
// designed labels size themselves, so that a face wider than the designed one
// never clips a caption.
void placeLabel(QLabel& label, const QRect& designed);

}  // namespace platform
