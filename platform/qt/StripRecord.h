// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a strip shows, kept as words for those who cannot see it.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Each picture and text drawn on a strip, for as long as any of it is in
// view. A picture stays while some part of it shows (the older cards of a fan
// show a slice each); a text goes as soon as later drawing overlaps it,
// because a partly covered text no longer reads as written. The strip's edge
// is no such cover: what it cuts off was never drawn.
class StripRecord {
public:
    // The areas are in strip pixels and already clipped to the strip.
    void addPicture(const QRect& area, const QString& words);
    void addText(const QRect& area, const QString& text);
    void clear();
    // Forgets what lies outside bounds, as the strip's image loses it when
    // the strip is made smaller.
    void clip(const QRect& bounds);

    // What is shown, left to right, joined by commas: "Kreuz 4, Pik Dame,
    // Summe: 14"; "leer" for a strip with nothing on it.
    QString text() const;
    // When the record last changed, on one clock shared by all strips: the
    // strip with the greatest stamp is the one drawn on last.
    std::uint64_t stamp() const { return stamp_; }

private:
    struct Item {
        QRect area;
        QString words;
        bool isText;
    };
    void add(Item item);
    void touch();

    std::vector<Item> items_;  // oldest first
    std::uint64_t stamp_ = 0;
};

// The card a picture shows, as a player names it, from the picture's file
// name: "Pik_Dame.bmp" is "Pik Dame", "Kreuz_Koenig.bmp" "Kreuz König".
QString pictureWords(const std::string& fileName);

}  // namespace platform
