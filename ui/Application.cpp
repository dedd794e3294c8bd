#include "Application.h"

#include "cards/CardPainter.h"

#include <QString>

void setUpApplication(QApplication& application) {
    application.setWindowIcon(cardart::applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(KARTELLO_APP_ID));
}
