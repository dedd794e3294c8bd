// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed-size array numbered from 1, as the game's rules count slots.
#pragma once

#include <array>
#include <cstddef>

template <class T, std::size_t N>
class OneBased {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = static_cast<int>(N);

    // Checked: a slot outside 1..N throws std::out_of_range instead of
    // reaching memory that is not ours.
    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::array<T, N> items_{};
};
