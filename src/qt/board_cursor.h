#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QWidget>

#include "board.h"
#include "catalogue.h"
#include "input_path.h"

namespace velmar::qt {

class FeldLabel;

// The board as one focus stop for the keyboard. While it has the focus, a
// frame marks one square; the cursor rules' keys move it and Space or Enter
// click that square. It lies over the squares, under the markers, and lets the mouse through.
class BoardCursor final : public QWidget {
public:
    BoardCursor(QWidget* parent, const std::array<FeldLabel*, kSquares>& felder);

    std::int16_t square() const { return square_; }
    // The square the frame is on, as the screen reader's focus.
    FeldLabel* feld() const { return felder_.at(static_cast<std::size_t>(square_)); }
    // The frame has moved onto the square.
    void Show(std::int16_t iField);
    // Its name and description for the ear.
    void ShowTexts(const ui::Texts& texts);

    std::function<void(ui::Input)> onInput;  // a key for the frame

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect FrameRect() const;
    void AnnounceFocus(bool gained) const;

    const std::array<FeldLabel*, kSquares>& felder_;
    std::int16_t square_ = 0;  // as the input path last moved it
};

}  // namespace velmar::qt
