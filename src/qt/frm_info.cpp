#include "frm_info.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include "info_layout.h"
#include "units.h"

namespace velmar::qt {
namespace {

const QColor kLightDialogColour(0xEF, 0xEF, 0xEF);

// "MS Sans Serif" where it exists, the closest sans-serif elsewhere.
QFont DialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), info_layout::kFontPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString InfoText(const ui::Texts& texts)
{
    QStringList lines;
    for (const std::string_view line : info_layout::kInfoLines) {
        lines << FromUtf8(texts(line));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

FrmInfo::FrmInfo(QWidget* owner, const ui::Texts& texts, const InfoDialogHandlers& handlers, const Pictures& pictures)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      image1_(new QLabel(this)),
      label1_(new DoubleClickLabel(this)),
      command1_(new QPushButton(FromUtf8(texts(info_layout::kOkCaption)), this))
{
    setWindowTitle(FromUtf8(texts(info_layout::kCaption)));
    setWindowIcon(pictures.windowIcon);
    const QSize inner(Px(info_layout::kInnerWidth), Px(info_layout::kInnerHeight));
    setFixedSize(inner);
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inner, screen->geometry()));

    image1_->setGeometry(PxRect(info_layout::kImage1));
    image1_->setPixmap(pictures.infoPicture());
    // A disabled QLabel would grey its picture; the picture only has to ignore the mouse.
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_->setGeometry(PxRect(info_layout::kLabel1));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setFont(DialogFont());
    // Blue text on the light grey of a light desktop, whatever the desktop's colours.
    QPalette palette = label1_->palette();
    palette.setColor(QPalette::Window, kLightDialogColour);
    palette.setColor(QPalette::WindowText, ToQColor(info_layout::kTextColour));
    label1_->setPalette(palette);
    label1_->setAutoFillBackground(true);
    label1_->setText(InfoText(texts));
    label1_->onDoubleClick = handlers.label1DblClick;

    command1_->setGeometry(PxRect(info_layout::kCommand1));
    command1_->setFont(DialogFont());
    command1_->setDefault(true);
    command1_->setFocus();
    connect(command1_, &QPushButton::clicked, this, [click = handlers.command1Click] { click(); });
}

void FrmInfo::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject itself on Escape. Other keys go on to it, as it turns Return into a
    // click on the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // the dialog has no cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace velmar::qt
