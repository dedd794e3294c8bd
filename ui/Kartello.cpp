// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kartello's entry: the application, its three windows, its message loop.
#include "Application.h"
#include "CommandLine.h"
#include "Forms.h"
#include "PictureFolder.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <optional>

int main(int argc, char** argv) {
    choosePlatform(argc, argv);
    if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    setUpApplication(*application);
    if (const std::optional<int> status = refuseWhatQtLeft(argc, argv)) return *status;
    Forms forms;
    // Decided once, at start: every game of the session reads its pictures
    // from the same folder.
    forms.form1->setPictureFolder(choosePictureFolder(QDir::current(), gamePictureFolders()));
    forms.form1->show();
    return application->exec();
}
