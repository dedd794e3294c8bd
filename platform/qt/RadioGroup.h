// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A captioned group of radio buttons whose state is one item index.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QRadioButton;

namespace platform {

// One item is always checked. The items stand in one column, spread evenly
// over the space below the caption. The arrow keys move the selection within
// the group; Tab enters and leaves it at the checked item.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeItems();
    void updateTabStops();

    QList<QRadioButton*> items_;
};

}  // namespace platform
