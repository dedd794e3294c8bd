// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a strip shows, kept as words for those who cannot see it.
#include "StripRecord.h"

#include <QRegion>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

std::uint64_t lastStamp = 0;

}  // namespace

void StripRecord::touch() { stamp_ = ++lastStamp; }

void StripRecord::addPicture(const QRect& area, const QString& words) { add({area, words, false}); }

void StripRecord::addText(const QRect& area, const QString& text) { add({area, text, true}); }

void StripRecord::add(Item item) {
    touch();
    if (item.area.isEmpty()) return;
    items_.push_back(std::move(item));
    // Newest first: whatever the later items hide goes. The hand is drawn
    // again before every decision, so this also keeps the list as short as
    // the hand.
    QRegion covered;
    std::vector<Item> kept;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const bool hidden = it->isText ? covered.intersects(it->area)
                                       : QRegion(it->area).subtracted(covered).isEmpty();
        covered += it->area;
        if (!hidden) kept.push_back(std::move(*it));
    }
    std::reverse(kept.begin(), kept.end());
    items_ = std::move(kept);
}

void StripRecord::clear() {
    touch();
    items_.clear();
}

void StripRecord::clip(const QRect& bounds) {
    std::vector<Item> kept;
    for (Item& item : items_) {
        const QRect inside = item.area.intersected(bounds);
        if (!inside.isEmpty()) kept.push_back({inside, std::move(item.words), item.isText});
    }
    if (kept.size() != items_.size()) touch();
    items_ = std::move(kept);
}

QString StripRecord::text() const {
    std::vector<const Item*> shown;
    for (const Item& item : items_) shown.push_back(&item);
    // Reading order: a fan's cards left to right, then the total beside them.
    std::stable_sort(shown.begin(), shown.end(), [](const Item* a, const Item* b) {
        return a->area.left() != b->area.left() ? a->area.left() < b->area.left()
                                                : a->area.top() < b->area.top();
    });
    QStringList words;
    for (const Item* item : shown) words.append(item->words);
    return words.isEmpty() ? QStringLiteral("leer") : words.join(QStringLiteral(", "));
}

QString pictureWords(const std::string& fileName) {
    QString name = QString::fromStdString(fileName);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0) name.truncate(dot);
    // File names are plain ASCII; the umlaut is how the word is said.
    name.replace(u'_', u' ').replace(QStringLiteral("Koenig"), QStringLiteral("König"));
    return name;
}

}  // namespace platform
