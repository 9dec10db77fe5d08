/*
 * Polls for a modal dialog with a timer, which still fires while the code that opened the dialog
 * is blocked.
 */
#include "while_modal.h"

#include <QApplication>

namespace velmar::qt {

WhileModal::WhileModal(std::function<void(QDialog&)> inDialog) : inDialog_(std::move(inDialog))
{
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(10);
}

void WhileModal::Poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        return;
    }
    // Stopped first, because clicks inside the callback may process events and would otherwise let
    // it run again.
    poll_.stop();
    ran_ = true;
    inDialog_(*dialog);
    if (dialog->isVisible()) {
        dialog->reject();
    }
}

}  // namespace velmar::qt
