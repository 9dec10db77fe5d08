#include "qt_board_view.h"

#include <utility>

#include <QAccessible>
#include <QCoreApplication>

#include "frm_info.h"
#include "frm_velmar.h"
#include "units.h"

namespace velmar::qt {

QtBoardView::QtBoardView(QWidget& window, const MainWindowControls& controls, InfoDialogHandlers infoHandlers,
                         const Pictures& pictures, ui::PaceClock& clock)
    : ScreenBoardView(clock, *this),
      window_(window),
      controls_(controls),
      infoHandlers_(std::move(infoHandlers)),
      pictures_(pictures)
{}

void QtBoardView::PaintSquare(std::int16_t iField, Colour colour)
{
    controls_.felder.at(static_cast<std::size_t>(iField))->SetColour(ToQColor(colour));
}

// The widgets follow the markers when the pacer shows the board, or when the running handler returns.
void QtBoardView::ScheduleShowBoard()
{
    QMetaObject::invokeMethod(
        &window_, [this] { ShowBoard(); }, Qt::QueuedConnection);
}

void QtBoardView::PlaceMarker(std::int16_t iDame, int top, int left, const std::string& place)
{
    DameShape* dame = controls_.damen.at(static_cast<std::size_t>(iDame));
    dame->move(Px(left), Px(top));
    dame->setAccessibleDescription(FromUtf8(place));
}

void QtBoardView::RaiseMarker(std::int16_t iDame)
{
    controls_.damen.at(static_cast<std::size_t>(iDame))->raise();
}

void QtBoardView::NameSquare(std::int16_t iField, const std::string& name)
{
    controls_.felder.at(static_cast<std::size_t>(iField))->setAccessibleName(FromUtf8(name));
}

void QtBoardView::ShowStatusText(std::string_view text)
{
    controls_.lblStatus->setText(FromUtf8(text));
    ShrinkToFit(controls_.lblStatus);
    QAccessibleEvent announcement(controls_.lblStatus, QAccessible::NameChanged);  // for screen readers
    QAccessible::updateAccessibility(&announcement);
}

void QtBoardView::ShowButtonEnabled(Control button, bool enabled)
{
    controls_.button(button)->setEnabled(enabled);
}

void QtBoardView::SetStartCaption(std::string_view caption)
{
    controls_.button(Control::cmdStart)->setText(FromUtf8(caption));
}

void QtBoardView::ShowCheckButton(bool visible)
{
    controls_.button(Control::cmdCheck)->setVisible(visible);
}

CheckBoxValue QtBoardView::ReadCheckBox() const
{
    switch (controls_.chkColor()->checkState()) {
    case Qt::Checked:
        return CheckBoxValue::Checked;
    case Qt::PartiallyChecked:
        return CheckBoxValue::Grayed;
    case Qt::Unchecked:
        break;
    }
    return CheckBoxValue::Unchecked;
}

void QtBoardView::HandleEvents()
{
    QCoreApplication::processEvents();
}

void QtBoardView::RunInfoDialog()
{
    FrmInfo dialog(&window_, infoHandlers_, pictures_);
    openDialog_ = &dialog;
    dialog.exec();
    openDialog_ = nullptr;
}

void QtBoardView::CloseWindow(Window window)
{
    if (window == Window::frmVelmar) {
        window_.close();
    } else if (openDialog_ != nullptr) {
        openDialog_->accept();
    }
}

}  // namespace velmar::qt
