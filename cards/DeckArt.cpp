// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces and the application icon from a packaged SVG deck, with the
// game's own corner index over the deck's.
#include "DeckArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cardart {

namespace {

const std::array<const char*, 13> kRankIds = {"2", "3", "4",    "5",     "6",    "7", "8",
                                              "9", "10", "jack", "queen", "king", "1"};
const std::array<const char*, 2> kSuitIds = {"spade", "club"};

// In a hand only the left 10 px of a card show, its own border in column 0
// and the next card's border in column 10. The deck's index reaches column
// 11 (its "10" and its "K" are cut by the next card) and names the court
// cards in English, so the game draws its own index in columns 2 to 9, in
// the deck's glyphs where the deck has them. This is where the deck's index
// lies, to be cleared first: up to column 11 on a court card, whose figure's
// frame starts at column 12, and up to column 13 elsewhere, as the foot of
// the deck's "A" reaches column 12.
const QRect kDeckIndexBesideAFigure(1, 3, 11, 15);
const QRect kDeckIndex(1, 3, 13, 15);
constexpr double kIndexLeft = 2.0;
constexpr double kIndexRight = 9.0;
constexpr double kIndexTop = 4.0;
constexpr double kIndexHeight = 12.0;  // the deck's own glyph height
// Between the two digits of "10", as the deck spaces them.
constexpr double kGlyphGap = 1.0;

// How far each of the icon's two cards turns from upright, in degrees.
constexpr double kIconSpread = 12.0;

// The drawing in straight alpha, as the files hold it, by Qt's integer rule
// for one pixel. QImage::convertToFormat() divides in floating point on x86
// and by that rule elsewhere, and the two round some exact halves apart: the
// files would depend on the processor that draws them, and a cross build's
// would differ from its target's own.
QImage straightAlpha(const QImage& premultiplied) {
    QImage image(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) to[x] = qUnpremultiply(from[x]);
    }
    return image;
}

// "B" and "D" in the construction of the deck's "K": 12 units high, strokes
// 1.5 wide, a stem from x = 1 to 2.5 with slab serifs from x = 0 at top and
// bottom, bowls of the deck's curvature. Odd-even fill leaves the counters.
QPainterPath letterD() {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.moveTo(0, 0);
    p.lineTo(4, 0);
    p.cubicTo(5.9, 0, 7, 1.3, 7, 3.2);
    p.lineTo(7, 8.8);
    p.cubicTo(7, 10.7, 5.9, 12, 4, 12);
    p.lineTo(0, 12);
    p.lineTo(0, 10.5);
    p.lineTo(1, 10.5);
    p.lineTo(1, 1.5);
    p.lineTo(0, 1.5);
    p.closeSubpath();
    p.moveTo(2.5, 1.5);
    p.lineTo(2.5, 10.5);
    p.lineTo(4, 10.5);
    p.cubicTo(5, 10.5, 5.5, 9.8, 5.5, 8.6);
    p.lineTo(5.5, 3.4);
    p.cubicTo(5.5, 2.2, 5, 1.5, 4, 1.5);
    p.closeSubpath();
    return p;
}

QPainterPath letterB() {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.moveTo(0, 0);
    p.lineTo(4, 0);
    p.cubicTo(5.6, 0, 6.5, 1.1, 6.5, 2.8);
    p.cubicTo(6.5, 4, 6, 4.9, 5.2, 5.5);
    p.cubicTo(6.4, 5.9, 7, 6.9, 7, 8.4);
    p.cubicTo(7, 10.6, 5.9, 12, 4, 12);
    p.lineTo(0, 12);
    p.lineTo(0, 10.5);
    p.lineTo(1, 10.5);
    p.lineTo(1, 1.5);
    p.lineTo(0, 1.5);
    p.closeSubpath();
    p.moveTo(2.5, 1.5);
    p.lineTo(2.5, 4.75);
    p.lineTo(3.9, 4.75);
    p.cubicTo(4.6, 4.75, 5, 4.1, 5, 3.1);
    p.cubicTo(5, 2.1, 4.6, 1.5, 3.9, 1.5);
    p.closeSubpath();
    p.moveTo(2.5, 6.25);
    p.lineTo(2.5, 10.5);
    p.lineTo(4, 10.5);
    p.cubicTo(5, 10.5, 5.5, 9.7, 5.5, 8.4);
    p.cubicTo(5.5, 7.1, 5, 6.25, 4, 6.25);
    p.closeSubpath();
    return p;
}

// The "1" of "10". The deck's own is a bare bar, which two pixels from the
// card's border reads as a second border line; this one has a flag, a slab
// of the deck's stroke at the top left. Three units wide, so that in the
// band, narrowed with the deck's "0" from 9 units to 6 px, its stem and the
// "0"'s sides each fall on one whole pixel.
QPainterPath digitOne() {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(3, 0);
    p.lineTo(3, 12);
    p.lineTo(1.5, 12);
    p.lineTo(1.5, 1.5);
    p.lineTo(0, 1.5);
    p.closeSubpath();
    return p;
}

// One glyph of the index: a deck element or one of our letters.
struct Glyph {
    QString deckId;  // empty for our own letter
    QPainterPath letter;
};

std::vector<Glyph> indexGlyphs(int rang) {
    auto deck = [](const char* id) { return Glyph{QString::fromLatin1(id), {}}; };
    switch (rang) {
    case 8: return {Glyph{{}, digitOne()}, deck("character_0")};
    case 9: return {Glyph{{}, letterB()}};
    case 10: return {Glyph{{}, letterD()}};
    case 11: return {deck("character_k")};
    case 12: return {deck("character_a")};
    default: return {Glyph{QStringLiteral("character_%1").arg(rang + 2), {}}};
    }
}

std::string elementId(int rang, int farbe) {
    return std::string(kRankIds.at(static_cast<std::size_t>(rang))) + "_" +
           kSuitIds.at(static_cast<std::size_t>(farbe % 2));
}

}  // namespace

DeckArt::DeckArt(const QString& deckFile) : renderer_(std::make_unique<QSvgRenderer>(deckFile)) {
    const std::string name = deckFile.toStdString();
    if (!renderer_->isValid()) throw std::runtime_error("cannot read the card deck " + name);
    std::vector<QString> needed;
    for (int farbe = 0; farbe < 2; ++farbe)
        for (int rang = 0; rang < 13; ++rang) needed.push_back(QString::fromStdString(elementId(rang, farbe)));
    for (int rang = 0; rang < 13; ++rang)
        for (const Glyph& glyph : indexGlyphs(rang))
            if (!glyph.deckId.isEmpty()) needed.push_back(glyph.deckId);
    for (const QString& id : needed)
        if (!renderer_->elementExists(id))
            throw std::runtime_error("the card deck " + name + " has no element \"" + id.toStdString() + "\"");
}

DeckArt::~DeckArt() = default;

void DeckArt::drawIndex(QImage& face, int rang, int scale) const {
    const std::vector<Glyph> glyphs = indexGlyphs(rang);
    const bool court = rang >= 9 && rang <= 11;  // Bube, Dame, Koenig
    std::vector<double> widths;
    double inked = 0.0;
    for (const Glyph& glyph : glyphs) {
        const double width = glyph.deckId.isEmpty() ? glyph.letter.boundingRect().width()
                                                    : renderer_->boundsOnElement(glyph.deckId).width();
        widths.push_back(width);
        inked += width;
    }
    // Glyphs too wide for the band are narrowed, never widened; the start
    // lies on a pixel edge, as the deck's own glyphs do, so stems stay sharp.
    const double gaps = kGlyphGap * static_cast<double>(glyphs.size() - 1);
    const double room = kIndexRight - kIndexLeft;
    const double narrow = std::min(1.0, (room - gaps) / inked);
    double x = std::floor(kIndexLeft + (room - (inked * narrow + gaps)) / 2.0);

    // The face's own colour, taken where no card has ink: above the middle
    // of the top edge, inside the border.
    const QColor paper = face.pixelColor(face.width() / 2, 2 * scale);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {  // the index upside down in the opposite corner
            painter.translate(kCardSize.width(), kCardSize.height());
            painter.rotate(180.0);
        }
        painter.fillRect(court ? kDeckIndexBesideAFigure : kDeckIndex, paper);
        double left = x;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const QRectF box(left, kIndexTop, widths[i] * narrow, kIndexHeight);
            if (glyphs[i].deckId.isEmpty()) {
                const QRectF natural = glyphs[i].letter.boundingRect();
                painter.save();
                painter.translate(box.topLeft());
                painter.scale(box.width() / natural.width(), box.height() / natural.height());
                painter.translate(-natural.topLeft());
                painter.fillPath(glyphs[i].letter, Qt::black);
                painter.restore();
            } else {
                renderer_->render(&painter, glyphs[i].deckId, box);
            }
            left += box.width() + kGlyphGap;
        }
        painter.restore();
    }
}

QImage DeckArt::card(int rang, int farbe, int scale) const {
    QImage face(kCardSize * scale, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&painter, QString::fromStdString(elementId(rang, farbe)),
                          QRectF(QPointF(0, 0), kCardSize * scale));
    }
    drawIndex(face, rang, scale);
    return straightAlpha(face);
}

QImage DeckArt::icon(int side) const {
    // Two aces fanned from the middle of their bottom edges, the club behind
    // and the spade in front. A single upright card would leave a quarter of
    // the square empty and make its pip tiny at 32 px. The pair is laid out
    // in card units, then scaled to fill the square.
    const QRectF card(-kCardSize.width() / 2.0, -kCardSize.height(), kCardSize.width(), kCardSize.height());
    const std::pair<int, double> fan[] = {{1, -kIconSpread}, {0, kIconSpread}};
    QRectF bounds;
    for (const auto& [farbe, angle] : fan) bounds |= QTransform().rotate(angle).mapRect(card);
    const double scale = side / std::max(bounds.width(), bounds.height());

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    for (const auto& [farbe, angle] : fan) {
        painter.save();
        painter.rotate(angle);
        renderer_->render(&painter, QString::fromStdString(elementId(12, farbe)), card);
        painter.restore();
    }
    painter.end();
    return straightAlpha(image);
}

}  // namespace cardart
