#include "help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "help_text.h"
#include "units.h"

namespace velmar::qt {

HelpWindow::HelpWindow(QWidget* owner, const ui::Texts& texts) : QDialog(owner), text_(new QLabel(this))
{
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(420);
    auto* buttons = new QDialogButtonBox(this);
    close_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    ShowTexts(texts);
}

void HelpWindow::ShowTexts(const ui::Texts& texts)
{
    setWindowTitle(FromUtf8(texts(ui::kHelpTitle)));
    text_->setText(FromUtf8(ui::HelpAsHtml(texts)));
    close_->setText(FromUtf8(texts("Schließen")));
}

}  // namespace velmar::qt
