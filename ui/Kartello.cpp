// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kartello's entry: the application, its three windows, its message loop.
#include "Application.h"
#include "CommandLine.h"
#include "Forms.h"

#include <QApplication>

#include <memory>
#include <optional>

int main(int argc, char** argv) {
    choosePlatform();
    if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    setUpApplication(*application);
    if (const std::optional<int> status = refuseWhatQtLeft(argc, argv)) return *status;
    Forms forms;
    forms.form1->show();
    return application->exec();
}
