// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A captioned group of radio buttons whose state is one item index.
#include "RadioGroup.h"

#include <QFontMetrics>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    // Screen readers name a group box inside another by the outer one's
    // caption unless it has a name of its own; this group is its caption.
    setAccessibleName(QString(caption).remove(u'&'));
    // The exclusive group already moves the selection with the arrow keys;
    // only the tab stops need help (updateTabStops).
    for (const QString& text : items) buttons_.addButton(new QRadioButton(text, this), count());
    connect(&buttons_, &QButtonGroup::buttonToggled, this, [this] { updateTabStops(); });
    setItemIndex(0);
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

void RadioGroup::updateTabStops() {
    // Only the checked item is a tab stop, so that Tab enters and leaves the
    // group in one step; the others can still take the focus by click or by
    // arrow key.
    for (QAbstractButton* button : buttons_.buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::arrangeItems() {
    if (count() == 0) return;
    // Below the caption, the rest of the height is shared out evenly, the
    // odd pixels split above and below the column.
    const int textHeight = fontMetrics().height();
    const int room = height() - textHeight - 5;
    const int itemHeight = room / count();
    const int top = textHeight + 1 + (room % count()) / 2;
    for (int i = 0; i < count(); ++i)
        item(i)->setGeometry(8, top + i * itemHeight, QWidget::width() - 10 - 8, itemHeight);
}

}  // namespace platform
