// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: four strips, their labels, the menu, and the current game.
#pragma once

#include "model/U_SpielKartello.h"
#include "model/UserInterface.h"
#include "platform/qt/FormClient.h"
#include "platform/qt/Notice.h"
#include "platform/qt/PaintBox.h"
#include "SpokenWords.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    QMenuBar* MainMenu1;
    QMenu* MI_Datei;
    QAction* MI_Beenden;
    QMenu* MI_Spiel;
    QAction* MI_neuesSpiel;
    QAction* MI_NeueRunde;
    platform::PaintBox* PB_Blatt1;
    platform::PaintBox* PB_Blatt2;
    platform::PaintBox* PB_Blatt3;
    platform::PaintBox* PB_Blatt4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

    std::unique_ptr<TSpiel> Spiel;

    void MI_BeendenClick();
    void MI_NeueRundeClick();
    void MI_neuesSpielClick();

    // The folder every new game reads its pictures from (choosePictureFolder);
    // empty, as at first, for the current folder.
    void setPictureFolder(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    // What the game asks of the user, answered by the dialogs created at
    // start-up, and what it tells, passed on to screen readers.
    UserInterface dialogs();
    // Runs a menu handler unless one is running already, then carries out a
    // close that arrived meanwhile.
    void runMenuHandler(const std::function<void()>& handler);
    platform::FormClient* client_;
    // What a screen reader is told without a question: each seat's computer
    // turn, and the round's end. One each, so that a message is never
    // replaced before it has been read.
    std::array<platform::Notice*, 4> turnNotices_{};
    platform::Notice* roundNotice_ = nullptr;
    // In the file names' encoding of the platform layer, UTF-8.
    std::string pictureFolder_;
    // The names typed for the current game, which its seats are spoken by.
    TypedNames typedNames_;
    // A handler is running; it may sit in a modal window's event loop, where
    // menu items can still be triggered (through the accessibility bus) and
    // the window can be asked to close (window system, end of session).
    bool busy_ = false;
    // A close arrived while busy_: done once the handler has returned, since
    // the handler is still using the game the close releases.
    bool closePending_ = false;
};

// The main window, created first at start-up; null before and after.
extern TForm1* Form1;
