#pragma once

#include <functional>

#include <QDialog>
#include <QTimer>

namespace velmar::qt {

// Runs `inDialog` on the next modal dialog once it is up, then closes that
// dialog whatever happened inside: a failed assertion returns early from
// `inDialog`, and the dialog's exec() must return all the same.
class WhileModal {
public:
    explicit WhileModal(std::function<void(QDialog&)> inDialog);

    bool ran() const { return ran_; }

private:
    void Poll();

    std::function<void(QDialog&)> inDialog_;
    QTimer poll_;
    bool ran_ = false;
};

}  // namespace velmar::qt
