// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A captioned group of radio buttons whose state is one item index.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace platform {

// One item is always checked; its index is its id in the button group. The
// items stand in one column, spread evenly over the space below the caption.
// The arrow keys move the selection within the group; Tab enters and leaves
// it at the checked item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return buttons_.checkedId(); }
    // An index that names no item changes nothing.
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return static_cast<QRadioButton*>(buttons_.button(index)); }
    int count() const { return static_cast<int>(buttons_.buttons().size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeItems();
    void updateTabStops();

    QButtonGroup buttons_;
};

}  // namespace platform
