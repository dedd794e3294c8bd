// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One seat of a game: its kind, name, hand and strip, and its draw decision.
#pragma once

#include "OneBased.h"
#include "U_Kartenspiel.h"
#include "UserInterface.h"

#include "platform/LiveCount.h"
#include "platform/Strip.h"

#include <cstdint>
#include <string>

class TSpieler : public platform::LiveCount<TSpieler> {
public:
    // Seat platz (1 to 4) of its game. Its strip and its words are in the
    // language worte gives, German without one.
    TSpieler(int platz, const std::string& name, SeatKind art, platform::Strip& anzeige,
             DrawCardQuestion frage, Translation worte = {});
    ~TSpieler();

    std::int32_t Summe() const;
    void KarteAufnehmen(TKarte* karte);
    void BlattLeeren();
    void BlattZeigen();
    bool WeitereKarte();
    // The cards in hand order, then the total: "Kreuz 4, Pik Dame,
    // Summe: 14", as the strip shows them once BlattZeigen has run.
    std::string BlattWorte() const;
    SeatHand Stand() const;

    int Platz;
    std::string Name;
    SeatKind Art;
    // References into the game's deck; the hand owns none of them.
    OneBased<TKarte*, 52> Blatt;
    platform::Strip* Anzeige;

private:
    // "Summe: 14", as the strip writes it and the words end.
    std::string summenText() const;

    DrawCardQuestion frage_;
    Translation worte_;
};
