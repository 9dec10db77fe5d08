#pragma once

#include <QDialog>
#include <QLabel>

namespace velmar::qt {

// A short help in German: how to play, the keys and the context menu. It
// stays open beside the game and is not the info dialog.
class HelpWindow final : public QDialog {
public:
    explicit HelpWindow(QWidget* owner);

    QLabel* text() const { return text_; }

private:
    QLabel* text_;
};

}  // namespace velmar::qt
