// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "U_SpielKartello.h"

TSpiel::TSpiel(const std::array<platform::Strip*, 4>& strips, const UserInterface& ui)
    : Kartenspiel(std::make_unique<TKartenspiel>(ui.denseScreen && ui.denseScreen(), ui.pictureFolder)),
      computerTurnEnded_(ui.computerTurnEnded),
      roundEnded_(ui.roundEnded) {
    // How the dialog was closed is deliberately not looked at.
    const std::array<SeatEntry, 4> seats = ui.seatEntry();
    for (int k = Spieler.kFirst; k <= Spieler.kLast; ++k) {
        const SeatEntry& seat = seats[static_cast<std::size_t>(k - 1)];
        Spieler[k] = std::make_unique<TSpieler>(k, seat.name, seat.kind,
                                                *strips[static_cast<std::size_t>(k - 1)],
                                                ui.drawCard, ui.words);
    }
}

TSpiel::~TSpiel() = default;

void TSpiel::Runde() {
    for (auto& spieler : Spieler) spieler->BlattLeeren();
    Kartenspiel->Mischen();
    std::vector<SeatHand> played;
    for (auto& spieler : Spieler) {
        if (spieler->Art == SeatKind::absent) continue;
        while (spieler->WeitereKarte()) spieler->KarteAufnehmen(Kartenspiel->Ziehen());
        // A human heard the hand in each question; a computer plays without
        // one, so its turn is told when it is over.
        if (spieler->Art == SeatKind::computer && computerTurnEnded_) computerTurnEnded_(spieler->Stand());
        played.push_back(spieler->Stand());
    }
    if (roundEnded_) roundEnded_(played);
}
