// Kartello's entry: the application, its three windows, its message loop.
#include "Forms.h"

#include "cards/CardPainter.h"

#include <QApplication>
#include <QString>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(cardart::applicationIcon());
    // Lets the desktop show the installed entry's name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(KARTELLO_APP_ID));
    Forms forms;
    forms.form1->show();
    return application.exec();
}
