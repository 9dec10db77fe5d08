#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "catalogue.h"

namespace velmar::qt {

// A short help: how to play, the keys and the context menu. It
// stays open beside the game and is not the info dialog.
class HelpWindow final : public QDialog {
public:
    HelpWindow(QWidget* owner, const ui::Texts& texts);

    void ShowTexts(const ui::Texts& texts);

    QLabel* text() const { return text_; }

private:
    QLabel* text_;
    QPushButton* close_;
};

}  // namespace velmar::qt
