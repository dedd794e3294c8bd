// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created in start-up order.
#pragma once

#include "U_KarteZiehen.h"
#include "U_Spielereingabe.h"
#include "U_io.h"

#include <memory>

// The main window first, so that it is the application's main window, then
// the player-entry dialog, then the draw-card dialog. All three live as long
// as this object and are released in reverse order; the global pointers
// Form1, F_Spielereingabe and F_KarteZiehen name them meanwhile. The dialogs
// belong to the main window and stay hidden until the game shows them.
struct Forms {
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TF_Spielereingabe> spielereingabe;
    std::unique_ptr<TF_KarteZiehen> karteZiehen;
};
