#include "qt_board_view.h"

#include <utility>

#include <QAccessible>
#include <QCoreApplication>

#include "frm_info.h"
#include "frm_velmar.h"
#include "layout.h"
#include "units.h"

namespace velmar::qt {

QtBoardView::QtBoardView(QWidget& window, const MainWindowControls& controls, InfoDialogHandlers infoHandlers,
                         const Pictures& pictures, ui::PaceClock& clock, std::function<bool()> searchInterrupted)
    : window_(window),
      controls_(controls),
      infoHandlers_(std::move(infoHandlers)),
      pictures_(pictures),
      searchInterrupted_(std::move(searchInterrupted)),
      pacer_(clock, *this)
{}

void QtBoardView::SetSquareColour(std::int16_t iField, Colour colour)
{
    controls_.felder.at(static_cast<std::size_t>(iField))->SetColour(ToQColor(colour));
    board_.SetSquareColour(iField, colour);
}

void QtBoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    board_.MoveMarker(iDame, top, left);
    ScheduleMarkers();
}

void QtBoardView::MarkerToFront(std::int16_t iDame)
{
    board_.MarkerToFront(iDame);
    ScheduleMarkers();
}

void QtBoardView::ScheduleMarkers()
{
    if (!markersScheduled_) {
        markersScheduled_ = true;
        QMetaObject::invokeMethod(
            &window_, [this] { ShowBoard(); }, Qt::QueuedConnection);
    }
}

void QtBoardView::ShowBoard()
{
    board_.Show();
    markersScheduled_ = false;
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

void QtBoardView::SetStatusText(std::string_view text)
{
    const QString caption = FromUtf8(text);
    if (controls_.lblStatus->text() != caption) {  // the hover hint repeats itself at every mouse move
        controls_.lblStatus->setText(caption);
        ShrinkToFit(controls_.lblStatus);
        QAccessibleEvent announcement(controls_.lblStatus, QAccessible::NameChanged);  // for screen readers
        QAccessible::updateAccessibility(&announcement);
    }
}

void QtBoardView::SetButtonEnabled(Control button, bool enabled)
{
    controls_.button(button)->setEnabled(enabled);
}

void QtBoardView::SetStartCaption(std::string_view caption)
{
    controls_.button(Control::cmdStart)->setText(FromUtf8(caption));
}

bool QtBoardView::IsCheckButtonVisible() const
{
    return !controls_.button(Control::cmdCheck)->isHidden();
}

void QtBoardView::SetCheckButtonVisible(bool visible)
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

void QtBoardView::ProcessPendingEvents()
{
    pacer_.Step();
}

void QtBoardView::HandleEvents()
{
    QCoreApplication::processEvents();
}

bool QtBoardView::SearchInterrupted() const
{
    return searchInterrupted_();
}

void QtBoardView::ShowInfoDialog()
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

void QtBoardView::SeedRandom()
{
    random_.Seed();
}

double QtBoardView::NextRandom()
{
    return random_.Next();
}

}  // namespace velmar::qt
