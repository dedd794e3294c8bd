// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a glyph of its kind and the modal result it gives.
#pragma once

#include "ModalResult.h"

#include <QPushButton>

namespace platform {

// The kinds the game's dialogs use. Each has its glyph and its result.
enum class BitButtonKind { yes, no, ok };

// Clicking it sets the modal result of the ModalForm it lies on, which ends
// that form's modal showing; handlers connected to clicked() run after that.
class BitButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kGlyphSize = 18;
    static constexpr int kGlyphSpacing = 4;

    BitButton(BitButtonKind kind, const QString& caption, QWidget* parent = nullptr);

    BitButtonKind kind() const { return kind_; }
    ModalResult modalResult() const { return result_; }
    // The access key's letter in upper case, or 0 without one.
    QChar accessKey() const;

    // Where the glyph and the caption go, in the button's coordinates.
    QRect glyphRect() const;
    QRect captionRect() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph() const;
    int captionWidth() const;  // without the access key marks

    BitButtonKind kind_;
    ModalResult result_;
};

}  // namespace platform
