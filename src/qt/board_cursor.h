#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "board.h"

namespace velmar::qt {

class FeldLabel;

// The board as one focus stop for the keyboard. While it has the focus, a
// frame marks one square, moved by the cursor rules' keys; Space or Enter
// click that square. It lies over the squares, under the markers, and lets the mouse through.
class BoardCursor final : public QWidget {
public:
    BoardCursor(QWidget* parent, const std::array<FeldLabel*, kSquares>& felder);

    std::int16_t square() const { return square_; }
    // The square the frame is on, as the screen reader's focus.
    FeldLabel* feld() const { return felder_.at(static_cast<std::size_t>(square_)); }

    std::function<void(std::int16_t)> onMove;   // the mouse moving onto the square
    std::function<void(std::int16_t)> onClick;  // a click on the square

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveTo(std::int16_t target);
    QRect FrameRect() const;
    void AnnounceFocus(bool gained) const;

    const std::array<FeldLabel*, kSquares>& felder_;
    std::int16_t square_ = 0;
};

}  // namespace velmar::qt
