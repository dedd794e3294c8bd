// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A captioned group of radio buttons whose state is one item index.
#include "RadioGroup.h"

#include <QFontMetrics>
#include <QRadioButton>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    // Screen readers name a group box inside another by the outer one's
    // caption unless it has a name of its own; this group is its caption.
    setAccessibleName(QString(caption).remove(u'&'));
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        // Auto-exclusive buttons sharing a parent already move the selection
        // with the arrow keys; only the tab stops need help (updateTabStops).
        button->setAutoExclusive(true);
        connect(button, &QAbstractButton::toggled, this, [this] { updateTabStops(); });
        items_.append(button);
    }
    setItemIndex(0);
}

int RadioGroup::itemIndex() const {
    for (int i = 0; i < count(); ++i)
        if (items_[i]->isChecked()) return i;
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) items_[index]->setChecked(true);
}

void RadioGroup::updateTabStops() {
    // Only the checked item is a tab stop, so that Tab enters and leaves the
    // group in one step; the others can still take the focus by click or by
    // arrow key.
    for (QRadioButton* button : items_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::arrangeItems() {
    if (items_.isEmpty()) return;
    // Below the caption, the rest of the height is shared out evenly, the
    // odd pixels split above and below the column.
    const int textHeight = fontMetrics().height();
    const int room = height() - textHeight - 5;
    const int itemHeight = room / count();
    const int top = textHeight + 1 + (room % count()) / 2;
    for (int i = 0; i < count(); ++i)
        items_[i]->setGeometry(8, top + i * itemHeight, QWidget::width() - 10 - 8, itemHeight);
}

}  // namespace platform
