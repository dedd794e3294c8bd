// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces and the application icon, drawn as vector paths at 71 x 96.
#include "CardPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

#include <array>
#include <cmath>
#include <vector>

namespace cardart {

namespace {

// Everything below is laid out in the coordinates of a 71 x 96 card; a
// pixel's centre is at (x + 0.5, y + 0.5).
constexpr double kWidth = 71.0;
constexpr double kHeight = 96.0;
constexpr double kCornerRadius = 4.0;

const QColor kInk(0x10, 0x10, 0x10);
const QColor kBorder(0x20, 0x20, 0x20);
const QColor kPanel(0xEE, 0xF0, 0xF6);
const QColor kPanelRule(0x8C, 0x96, 0xAA);

// The corner index must be readable in the 10 px sliver that a fan leaves of
// each card but the last, so its ink stays clear of the card's own border
// (x < 1) and of the next card's border (x = 10).
constexpr double kIndexLeft = 2.0;
constexpr double kIndexRight = 9.0;
constexpr double kIndexTop = 3.0;
constexpr double kIndexHeight = 8.0;
constexpr double kIndexSuitTop = 13.0;
constexpr double kIndexSuitWidth = 7.0;

constexpr int kAce = 12;
constexpr int kFirstCourt = 9;  // Bube

bool isSpade(int farbe) { return farbe % 2 == 0; }

// The path's box scaled to width 1 and centred on the origin, so that
// callers place a symbol by its centre and width.
QPainterPath normalised(const QPainterPath& path) {
    const QRectF box = path.boundingRect();
    QTransform t;
    t.scale(1.0 / box.width(), 1.0 / box.width());
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QPainterPath spadePath() {
    QPainterPath p;
    p.moveTo(0.0, -0.56);
    p.cubicTo(0.12, -0.36, 0.50, -0.16, 0.50, 0.10);
    p.cubicTo(0.50, 0.30, 0.26, 0.40, 0.06, 0.24);
    p.quadTo(0.08, 0.40, 0.24, 0.52);
    p.lineTo(-0.24, 0.52);
    p.quadTo(-0.08, 0.40, -0.06, 0.24);
    p.cubicTo(-0.26, 0.40, -0.50, 0.30, -0.50, 0.10);
    p.cubicTo(-0.50, -0.16, -0.12, -0.36, 0.0, -0.56);
    p.closeSubpath();
    return normalised(p);
}

QPainterPath clubPath() {
    constexpr double r = 0.235;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(0.0, -0.27), r, r);
    p.addEllipse(QPointF(-0.265, 0.09), r, r);
    p.addEllipse(QPointF(0.265, 0.09), r, r);
    p.addEllipse(QPointF(0.0, 0.02), 0.12, 0.12);
    QPainterPath stem;
    stem.moveTo(0.07, 0.05);
    stem.quadTo(0.08, 0.38, 0.24, 0.52);
    stem.lineTo(-0.24, 0.52);
    stem.quadTo(-0.08, 0.38, -0.07, 0.05);
    stem.closeSubpath();
    p.addPath(stem);
    return normalised(p.simplified());
}

const QPainterPath& suitPath(int farbe) {
    static const QPainterPath spade = spadePath();
    static const QPainterPath club = clubPath();
    return isSpade(farbe) ? spade : club;
}

void drawSymbol(QPainter& painter, const QPainterPath& symbol, QPointF centre, double width,
                bool upsideDown = false) {
    painter.save();
    painter.translate(centre);
    painter.scale(width, width);
    if (upsideDown) painter.rotate(180.0);
    painter.fillPath(symbol, kInk);
    painter.restore();
}

QString rankText(int rang) {
    static const std::array<const char*, 13> texts = {"2", "3", "4",  "5", "6", "7", "8",
                                                      "9", "10", "B", "D", "K", "A"};
    return QString::fromLatin1(texts.at(static_cast<std::size_t>(rang)));
}

// How far to move a glyph sideways so that the first edge its mid-height
// line meets (the left side of a stem or bowl) lies on a pixel boundary.
// Unhinted outlines at this size otherwise smear a stem over two columns.
double stemSnap(const QPainterPath& glyph, double capHeight) {
    const QRectF ink = glyph.boundingRect();
    const double y = -capHeight / 2.0;
    for (double x = ink.left(); x < ink.right(); x += 0.01)
        if (glyph.contains(QPointF(x, y))) return std::round(x) - x;
    return 0.0;
}

// One glyph of the index face as an outline: cap height capHeight, baseline
// at y = 0, ink centred on x = 0. Outlines rather than drawText, so that the
// corner index can be narrowed to fit the sliver and everything scales with
// the card.
QPainterPath glyphPath(QChar c, double capHeight) {
    QFont font(QString::fromLatin1(kIndexFontFamily));
    font.setPixelSize(100);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath glyph;
    glyph.addText(0.0, 0.0, font, QString(c));
    const double scale = capHeight / QFontMetricsF(font).capHeight();
    QTransform t;
    t.scale(scale, scale);
    t.translate(-glyph.boundingRect().center().x(), 0.0);
    return t.map(glyph);
}

// The corner index, baseline at y = 0. Each glyph is narrowed, never
// widened, to fit its box. "10" cannot fit the sliver at its natural width,
// so each digit gets a box of its own: narrowing the pair as one put the 1's
// stem across two pixel columns and blurred it.
QPainterPath indexPath(int rang) {
    struct Box {
        QChar glyph;
        double left;
        double right;
    };
    const QString text = rankText(rang);
    const std::vector<Box> boxes =
        text.size() == 1 ? std::vector<Box>{{text[0], kIndexLeft, kIndexRight}}
                         : std::vector<Box>{{text[0], kIndexLeft, 4.8},
                                            {text[1], 5.0, kIndexRight + 0.5}};
    QPainterPath path;
    for (const Box& box : boxes) {
        const QPainterPath glyph = glyphPath(box.glyph, kIndexHeight);
        const double room = box.right - box.left;
        const double width = glyph.boundingRect().width();
        QTransform fit;
        fit.translate((box.left + box.right) / 2.0, 0.0);
        fit.scale(width > room ? room / width : 1.0, 1.0);
        const QPainterPath fitted = fit.map(glyph);
        path.addPath(fitted.translated(stemSnap(fitted, kIndexHeight), 0.0));
    }
    return path;
}

void drawCorner(QPainter& painter, const QPainterPath& index, int farbe) {
    painter.fillPath(index.translated(0.0, kIndexTop + kIndexHeight), kInk);
    const QPainterPath& symbol = suitPath(farbe);
    const double symbolHeight = symbol.boundingRect().height() * kIndexSuitWidth;
    drawSymbol(painter, symbol,
               QPointF((kIndexLeft + kIndexRight) / 2.0, kIndexSuitTop + symbolHeight / 2.0),
               kIndexSuitWidth);
}

// Pip centres as fractions: column 0 left, 1 middle, 2 right; row 0 top,
// 1 bottom.
struct Pip {
    int column;
    double row;
};

std::vector<Pip> pipLayout(int count) {
    constexpr double third = 1.0 / 3.0;
    switch (count) {
    case 2: return {{1, 0}, {1, 1}};
    case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4: return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
        return {{0, 0},         {2, 0},         {0, third}, {2, third}, {1, 0.5},
                {0, 2 * third}, {2, 2 * third}, {0, 1},     {2, 1}};
    case 10:
        return {{0, 0},         {2, 0},         {1, third / 2}, {0, third},
                {2, third},     {0, 2 * third}, {2, 2 * third}, {1, 1 - third / 2},
                {0, 1},         {2, 1}};
    default: return {};
    }
}

void drawPips(QPainter& painter, int count, int farbe) {
    constexpr std::array<double, 3> columns = {21.5, kWidth / 2.0, kWidth - 21.5};
    constexpr double top = 18.0;
    constexpr double bottom = kHeight - top;
    constexpr double pipWidth = 11.0;
    for (const Pip& pip : pipLayout(count)) {
        const QPointF centre(columns.at(static_cast<std::size_t>(pip.column)),
                             top + pip.row * (bottom - top));
        drawSymbol(painter, suitPath(farbe), centre, pipWidth, pip.row > 0.5);
    }
}

// A court card: a framed panel, the big symbol, and the rank letter above it
// and (turned round) below it, like the two halves of a court figure.
void drawCourt(QPainter& painter, int rang, int farbe) {
    const QRectF panel(13.5, 9.5, kWidth - 27.0, kHeight - 19.0);
    painter.setPen(QPen(kBorder, 1.0));
    painter.setBrush(kPanel);
    painter.drawRect(panel);
    painter.setPen(QPen(kPanelRule, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel.adjusted(2.0, 2.0, -2.0, -2.0));

    drawSymbol(painter, suitPath(farbe), QPointF(kWidth / 2.0, kHeight / 2.0), 22.0);

    constexpr double letterHeight = 12.0;
    QPainterPath letter = glyphPath(rankText(rang)[0], letterHeight).translated(kWidth / 2.0, 0.0);
    letter.translate(stemSnap(letter, letterHeight), 0.0);
    constexpr double baseline = 30.0;
    painter.fillPath(letter.translated(0.0, baseline), kInk);
    painter.save();
    painter.translate(kWidth / 2.0, kHeight / 2.0);
    painter.rotate(180.0);
    painter.translate(-kWidth / 2.0, -kHeight / 2.0);
    painter.fillPath(letter.translated(0.0, baseline), kInk);
    painter.restore();
}

void drawFace(QPainter& painter, QRectF outline, double radius) {
    painter.setPen(QPen(kBorder, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(outline, radius, radius);
}

}  // namespace

QImage paintCard(int rang, int farbe, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kOutsideColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / kWidth, size.height() / kHeight);

    drawFace(painter, QRectF(0.5, 0.5, kWidth - 1.0, kHeight - 1.0), kCornerRadius);

    const QPainterPath index = indexPath(rang);
    drawCorner(painter, index, farbe);
    painter.save();
    painter.translate(kWidth, kHeight);
    painter.rotate(180.0);
    drawCorner(painter, index, farbe);
    painter.restore();

    if (rang == kAce)
        drawSymbol(painter, suitPath(farbe), QPointF(kWidth / 2.0, kHeight / 2.0), 34.0);
    else if (rang >= kFirstCourt)
        drawCourt(painter, rang, farbe);
    else
        drawPips(painter, rang + 2, farbe);
    return image;
}

QImage paintIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cardWidth = side * 3 / 4;
    const double left = (side - cardWidth) / 2;
    drawFace(painter, QRectF(left + 0.5, 0.5, cardWidth - 1.0, side - 1.0), side / 10.0);
    drawSymbol(painter, suitPath(0), QPointF(side / 2.0, side / 2.0), cardWidth * 0.7);
    painter.end();
    return image;
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int side : {16, 32}) icon.addPixmap(QPixmap::fromImage(paintIcon(side)));
    return icon;
}

}  // namespace cardart
