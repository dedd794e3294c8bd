// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created in start-up order.
#include "Forms.h"

#include "platform/qt/FormLook.h"

Forms::Forms() {
    platform::applyApplicationLook();
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    spielereingabe = std::make_unique<TF_Spielereingabe>();
    F_Spielereingabe = spielereingabe.get();
    karteZiehen = std::make_unique<TF_KarteZiehen>();
    F_KarteZiehen = karteZiehen.get();
}

Forms::~Forms() {
    karteZiehen.reset();
    spielereingabe.reset();
    form1.reset();
}
