// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a glyph of its kind and the modal result it gives.
#include "BitButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {

ModalResult resultOf(BitButtonKind kind) {
    switch (kind) {
    case BitButtonKind::yes: return ModalResult::yes;
    case BitButtonKind::no: return ModalResult::no;
    case BitButtonKind::ok: return ModalResult::ok;
    }
    return ModalResult::none;
}

// Glyphs are drawn in an 18 x 18 box: a check mark and a prohibition sign.
void drawGlyph(QPainter& painter, BitButtonKind kind) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (kind == BitButtonKind::no) {
        const QColor red(0xD0, 0x10, 0x10);
        QPen pen(red, 2.4);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(2.2, 2.2, 13.6, 13.6));
        // The bar runs from top left to bottom right, as on a road sign.
        painter.drawLine(QPointF(4.6, 4.6), QPointF(13.4, 13.4));
    } else {
        const QColor green(0x00, 0x90, 0x00);
        QPen pen(green, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath tick;
        tick.moveTo(3.0, 9.5);
        tick.lineTo(7.0, 13.5);
        tick.lineTo(15.0, 4.0);
        painter.drawPath(tick);
    }
}

}  // namespace

BitButton::BitButton(BitButtonKind kind, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), kind_(kind), result_(resultOf(kind)) {
    // A dialog's default button stays the one the form names: Qt's
    // auto-default buttons would take the default over as the focus reaches
    // them, and screen readers would hear it move.
    setAutoDefault(false);
}

bool BitButton::event(QEvent* event) {
    // Qt's access key animates the click and ends it 100 ms later; the game
    // wants the click at once, as a key press gives it.
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) click();
        return true;
    }
    return QPushButton::event(event);
}

void BitButton::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the focused button. Qt's push button takes Enter only as
    // the default or an auto-default button, and this one is neither unless
    // the form made it the default; otherwise Enter would reach the dialog
    // and click its default button instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

int BitButton::captionWidth() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width();
}

QRect BitButton::glyphRect() const {
    const int total = kGlyphSize + kGlyphSpacing + captionWidth();
    const int left = (QWidget::width() - total) / 2;
    return QRect(left, (height() - kGlyphSize) / 2, kGlyphSize, kGlyphSize);
}

QRect BitButton::captionRect() const {
    const QRect glyphBox = glyphRect();
    const int captionHeight = fontMetrics().height();
    return QRect(glyphBox.right() + 1 + kGlyphSpacing, (height() - captionHeight) / 2,
                 captionWidth(), captionHeight);
}

QPixmap BitButton::glyph() const {
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(kGlyphSize, kGlyphSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawGlyph(painter, kind_);
    painter.end();
    if (isEnabled()) return pixmap;
    // Greyed by the style, as it greys a disabled push button's icon.
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
}

void BitButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame and the focus rectangle. Glyph and caption
    // are placed here: the style's push button label centres an icon and its
    // text as if they were 4 px apart but draws them 2 px apart, and the
    // design wants the 4.
    option.text.clear();
    option.icon = QIcon();
    // Being the default shows in no frame: the designed forms draw their
    // default button as any other, and the state is there for screen readers.
    option.features &= ~QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButton, option);

    const QPoint shift = isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                  : QPoint();
    painter.drawPixmap(glyphRect().topLeft() + shift, glyph());
    style()->drawItemText(&painter, captionRect().translated(shift),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          text(), QPalette::ButtonText);
}

}  // namespace platform
