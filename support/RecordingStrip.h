// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A strip for tests: records every operation and renders into memory.
#pragma once

#include "platform/Strip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class RecordingStrip : public platform::Strip {
public:
    static constexpr int kCharWidth = 6;  // every character, a fixed width
    static constexpr int kTextHeight = 13;
    static constexpr std::uint32_t kBackground = 0xFFF0F0F0u;
    static constexpr std::uint32_t kInk = 0xFF000000u;

    explicit RecordingStrip(int width = 513, int height = 105);

    int width() const override { return width_; }
    void drawPicture(int x, int y, const platform::Bitmap& picture) override;
    int textWidth(const std::string& text) const override;
    void writeText(int x, int y, const std::string& text) override;
    void blank() override;
    void describe(const std::string& words) override;

    // "blank", "picture X Y WxH", "text X Y <text>", "words <words>", in
    // the order done.
    std::vector<std::string> operations;
    // The words last told since the last blank.
    std::string words;
    std::uint32_t pixel(int x, int y) const;
    int height() const { return height_; }

private:
    void put(int x, int y, std::uint32_t colour);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace testsupport
