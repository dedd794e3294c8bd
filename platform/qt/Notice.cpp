// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A message for screen readers alone, spoken without taking the focus.
#include "Notice.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// The message is the name, which Orca 43 and 48 speak, and the text too,
// which is all that newer Orcas read of a notification.
class NoticeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return message().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(message().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString message() const { return widget()->accessibleName(); }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<Notice*>(object)) return new NoticeAccessible(notice);
    return nullptr;
}

}  // namespace

Notice::Notice(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    (void)installed;
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Notice::say(const QString& message) {
    // Hidden first: only a showing is spoken.
    hide();
    setAccessibleName(message);
    show();
}

}  // namespace platform
