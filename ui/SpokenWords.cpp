// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game's seats.
#include "SpokenWords.h"

namespace {

// The game's texts are Windows-1252, which matches Latin-1 in every
// character the game and the name edits produce.
QString fromAnsi(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString spokenSeat(const SeatHand& seat) {
    // The label beside the strip says "Spieler k:"; two human players tell
    // their turns apart by the names they typed.
    const QString label = QStringLiteral("Spieler %1").arg(seat.seat);
    const QString name = fromAnsi(seat.name).trimmed();
    return name.isEmpty() || name == label ? label : label + QStringLiteral(", ") + name;
}

QString spokenHand(const SeatHand& seat) {
    return spokenSeat(seat) + QStringLiteral(": ") + fromAnsi(seat.hand);
}

QString spokenRoundEnd(const std::vector<SeatHand>& seats) {
    QString words = QStringLiteral("Runde beendet.");
    for (const SeatHand& seat : seats) words += QStringLiteral(" %1: %2.").arg(spokenSeat(seat)).arg(seat.total);
    return words;
}
