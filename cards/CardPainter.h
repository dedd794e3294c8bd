// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Kartello's playing cards and its application icon with QPainter.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRgb>
#include <QSize>

namespace cardart {

// The classic card size; a hand fans out 10 px per card on a 513 x 105 strip.
inline constexpr QSize kCardSize{71, 96};

// What shows outside the rounded corners. The files are opaque, so the
// corners take the colour of the strips they are drawn on (the window's
// button-face grey) and the card reads as round.
inline constexpr QRgb kOutsideColour = 0xFFF0F0F0;

// The indices are drawn from this face (Debian's fonts-dejavu-core) and never
// from whatever the system's default font happens to be.
inline constexpr char kIndexFontFamily[] = "DejaVu Sans";

// One card face. rang 0..12 stands for 2..10, Bube, Dame, Koenig, Ass;
// farbe 0 and 2 are Pik (spades), 1 and 3 Kreuz (clubs). The picture is
// designed at kCardSize; another size scales the same drawing. The result is
// QImage::Format_RGB32. Needs a QGuiApplication for its fonts.
QImage paintCard(int rang, int farbe, QSize size = kCardSize);

// The application's icon: a small ace of spades, side x side pixels and
// transparent around the card. The window's icon and the icon files that an
// installed copy puts in the desktop's icon theme are both drawn by this.
// The result is QImage::Format_ARGB32_Premultiplied.
QImage paintIcon(int side);

// The window's icon: paintIcon at 16 x 16 and 32 x 32. Needs a QGuiApplication.
QIcon applicationIcon();

}  // namespace cardart
