// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the live instances of a class, so that tests can prove that every
// object of a game is released with it.
#pragma once

namespace platform {

template <class T>
class LiveCount {
public:
    static int live() { return count_; }

protected:
    LiveCount() { ++count_; }
    LiveCount(const LiveCount&) { ++count_; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --count_; }

private:
    // Only the GUI thread creates game objects, so a plain counter will do.
    inline static int count_ = 0;
};

}  // namespace platform
