/*
 * Shows the help text as rich text in a dialog with a single button that closes it.
 */
#include "help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "help_text.h"
#include "units.h"

namespace velmar::qt {

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), text_(new QLabel(FromUtf8(ui::HelpAsHtml()), this))
{
    setWindowTitle(FromUtf8(ui::kHelpTitle));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    // A wrapped label could otherwise be laid out very narrow and tall.
    text_->setMinimumWidth(420);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    // RejectRole makes the box emit rejected, so the button ends the dialog just as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

}  // namespace velmar::qt
