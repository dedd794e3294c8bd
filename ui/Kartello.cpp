// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kartello's entry: the application, its three windows, its message loop.
#include "Application.h"
#include "Forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    choosePlatform();
    QApplication application(argc, argv);
    setUpApplication(application);
    Forms forms;
    forms.form1->show();
    return application.exec();
}
