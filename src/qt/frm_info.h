#pragma once

#include <functional>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "catalogue.h"
#include "widgets.h"

namespace velmar::qt {

// What the info dialog's controls run.
struct InfoDialogHandlers {
    std::function<void()> command1Click;
    std::function<void()> label1DblClick;
};

// The info dialog: picture, text and "OK". Enter closes it, Escape does not.
class FrmInfo final : public QDialog {
public:
    FrmInfo(QWidget* owner, const ui::Texts& texts, const InfoDialogHandlers& handlers, const Pictures& pictures);

    QLabel* image1() const { return image1_; }
    DoubleClickLabel* label1() const { return label1_; }
    QPushButton* command1() const { return command1_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* image1_;
    DoubleClickLabel* label1_;
    QPushButton* command1_;
};

}  // namespace velmar::qt
