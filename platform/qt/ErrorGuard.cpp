// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default error handler: an error in a menu handler ends up in a box.
#include "ErrorGuard.h"

#include "platform/AppTitle.h"
#include "platform/qt/AnsiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

#include <exception>

namespace platform {

namespace {

void showError(QWidget* parent, const std::string& message) {
    const std::string text = errorBoxText(message);
    const QString caption = QString::fromStdString(
        applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    QMessageBox box(QMessageBox::Critical, caption,
                    fromAnsi(text),
                    QMessageBox::Ok, parent);
    // The error's text is the error's own, English in every language, as the
    // messages that name a file are. The icon is a picture without words; a
    // screen reader names it, in the game's language. Qt offers no call for
    // that, so the label is the one that shows the box's icon picture,
    // compared by the picture's identity: the text is a label too, without a
    // picture. Should a later Qt draw the icon otherwise, the box stays as it
    // is and the accessibility test says so.
    const qint64 icon = box.iconPixmap().cacheKey();
    for (QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().cacheKey() == icon)
            label->setAccessibleName(QCoreApplication::translate("ErrorBox", "Fehler", "the error box's icon"));
    box.exec();
}

}  // namespace

std::string errorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}

void runGuarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {  // our PlatformError included
        showError(parent, error.what());
    } catch (...) {
        // Nothing of ours throws anything else; should a library do so, the
        // user still learns that the command failed.
        showError(parent, "Unknown error");
    }
}

}  // namespace platform
