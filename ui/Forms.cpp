// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created in start-up order.
#include "Forms.h"

Forms::Forms() {
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    spielereingabe = std::make_unique<TF_Spielereingabe>();
    F_Spielereingabe = spielereingabe.get();
    karteZiehen = std::make_unique<TF_KarteZiehen>();
    F_KarteZiehen = karteZiehen.get();
    spielereingabe->setOwner(form1.get());
    karteZiehen->setOwner(form1.get());
}

Forms::~Forms() {
    karteZiehen.reset();
    spielereingabe.reset();
    form1.reset();
}
