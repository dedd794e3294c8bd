// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a glyph of its kind and the modal result it gives.
#pragma once

#include "ModalResult.h"

#include <QPushButton>

namespace platform {

// The kinds the game's dialogs use. Each has its glyph and its result.
enum class BitButtonKind { yes, no, ok };

// The ModalForm it is added to ends its showing with the button's modal
// result when it is clicked. Enter clicks the button while it has the focus,
// default button or not; its access key clicks it at once.
class BitButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kGlyphSize = 18;
    static constexpr int kGlyphSpacing = 4;

    BitButton(BitButtonKind kind, const QString& caption, QWidget* parent = nullptr);

    ModalResult modalResult() const { return result_; }

    // Where the glyph and the caption go, in the button's coordinates.
    QRect glyphRect() const;
    QRect captionRect() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph() const;
    int captionWidth() const;  // without the access key marks

    BitButtonKind kind_;
    ModalResult result_;
};

}  // namespace platform
