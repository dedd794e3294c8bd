// SPDX-FileCopyrightText: 2026 Kartello developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's strip on Qt: a widget that keeps what the game drew on it.
#pragma once

#include "platform/Strip.h"
#include "platform/qt/StripAccessible.h"

#include <QImage>
#include <QWidget>

namespace platform {

// Qt draws only while a widget repaints, so every strip operation paints into
// a kept image (at the widget's device pixel ratio) and the widget shows that
// image whenever it is repainted. A strip with nothing drawn on it since it
// was made or blanked keeps no image and paints its colour. Text and colours come from the widget's
// font and palette, which it inherits from its window.
class PaintBox : public QWidget, public Strip {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    int width() const override { return QWidget::width(); }
    void drawPicture(int x, int y, const Bitmap& picture) override;
    int textWidth(const std::string& text) const override;
    void writeText(int x, int y, const std::string& text) override;
    void blank() override;
    void describe(const std::string& words) override;

    // What the strip shows, at its device pixel ratio; for tests.
    QImage content() const;
    // What the strip shows, in words, for screen readers: the words it was
    // told, or those for a blank strip.
    QString shownText() const { return words_.isNull() ? blankWords_ : words_; }
    // The words of a strip with nothing on it; empty unless set. Set up
    // before the strip is shown: the change is not announced.
    void setBlankWords(const QString& words);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor background() const;
    // Makes the kept image match the widget's size and device pixel ratio,
    // carrying over what was drawn.
    void fitContent();
    QImage filledImage() const;

    QImage content_;
    QString words_;  // null while blank
    QString blankWords_;
    StripAnnouncer announcer_{*this};
};

}  // namespace platform
