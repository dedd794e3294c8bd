// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw-card dialog "Karte ziehen?" and the draw-card question it answers.
#pragma once

#include "platform/qt/BitButton.h"
#include "platform/qt/ModalForm.h"

#include <QLabel>

class TF_KarteZiehen : public platform::ModalForm {
    Q_OBJECT
public:
    TF_KarteZiehen();
    ~TF_KarteZiehen() override;

    // The draw-card question: "Ja" is offered only when taking is allowed,
    // and only "Ja" answers true. The seat asked and its hand ("Spieler 1,
    // Lena: Kreuz 4, Summe: 4") lead the buttons' accessible names.
    bool askDrawCard(bool takingAllowed, const QString& seat = QString());

    QLabel* Label1;
    platform::BitButton* B_Ja;
    platform::BitButton* B_Nein;

};

// The one instance, created at start-up; null before and after.
extern TF_KarteZiehen* F_KarteZiehen;
