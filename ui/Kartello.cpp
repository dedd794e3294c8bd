// Kartello's entry: the application, its three windows, its message loop.
#include "Forms.h"

#include "cards/CardPainter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(cardart::applicationIcon());
    Forms forms;
    forms.form1->show();
    return application.exec();
}
