// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the game's seats.
#include "SpokenWords.h"

#include "platform/qt/AnsiText.h"

#include <QCoreApplication>

namespace {

const QString& typedName(const TypedNames& names, int seat) {
    return names.at(static_cast<std::size_t>(seat - 1));
}

}  // namespace

// A name is filled into a pattern by QString::arg with all its arguments at
// once, which replaces each marker once: a name that holds "%2" itself is
// said as typed.
QString spokenSeat(int seat, const QString& typedName) {
    // The label beside the strip says "Spieler k:"; two human players tell
    // their turns apart by the names they typed.
    const QString label = QCoreApplication::translate("SpokenWords", "Spieler %1", "a seat, as its label beside the strip names it").arg(seat);
    const QString name = typedName.trimmed();
    return name.isEmpty() || name == label
               ? label
               : QCoreApplication::translate("SpokenWords", "%1, %2", "a seat (Spieler 1) and the name typed for it")
                     .arg(label, name);
}

QString spokenHand(const SeatHand& seat, const TypedNames& names) {
    return QCoreApplication::translate("SpokenWords", "%1: %2", "a seat and its hand: its cards, then its total")
        .arg(spokenSeat(seat.seat, typedName(names, seat.seat)), platform::fromAnsi(seat.hand));
}

QString spokenRoundEnd(const std::vector<SeatHand>& seats, const TypedNames& names) {
    QString words =
        QCoreApplication::translate("SpokenWords", "Runde beendet.", "said once a round is over, before each seat's total");
    for (const SeatHand& seat : seats)
        words += u' ' + QCoreApplication::translate("SpokenWords", "%1: %2.", "a seat and its total at a round's end")
                            .arg(spokenSeat(seat.seat, typedName(names, seat.seat)), QString::number(seat.total));
    return words;
}
