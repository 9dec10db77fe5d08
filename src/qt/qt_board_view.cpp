#include "qt_board_view.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QCoreApplication>

#include "frm_info.h"
#include "frm_velmar.h"
#include "layout.h"
#include "spoken_names.h"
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
{
}

void QtBoardView::SetSquareColour(std::int16_t iField, Colour colour)
{
    squareColours_.at(static_cast<std::size_t>(iField)) = colour;
    controls_.felder.at(static_cast<std::size_t>(iField))->SetColour(ToQColor(colour));
    NameSquare(iField);
}

void QtBoardView::NameSquare(std::int16_t iField)
{
    const auto dame = std::find_if(markers_.begin(), markers_.end(),
                                   [iField](const Marker& marker) { return marker.shownOn == iField; });
    const auto square = static_cast<std::size_t>(iField);
    const QString name = FromUtf8(ui::SquareName(
        iField, dame == markers_.end() ? kNone : static_cast<std::int16_t>(dame - markers_.begin()),
        ui::MarkOf(squareColours_.at(square))));
    FeldLabel* feld = controls_.felder.at(square);
    if (feld->accessibleName() != name) {
        feld->setAccessibleName(name);
    }
}

void QtBoardView::MoveMarker(std::int16_t iDame, std::int16_t top, std::int16_t left)
{
    Marker& marker = markers_.at(static_cast<std::size_t>(iDame));
    marker.position = QPoint(Px(left), Px(top));
    marker.iField = layout::FeldOfDame(top, left);
    marker.moved = true;
    ScheduleMarkers();
}

void QtBoardView::MarkerToFront(std::int16_t iDame)
{
    std::erase(markersToFront_, iDame);
    markersToFront_.push_back(iDame);
    ScheduleMarkers();
}

void QtBoardView::ScheduleMarkers()
{
    if (!markersScheduled_) {
        markersScheduled_ = true;
        QMetaObject::invokeMethod(&window_, [this] { ShowBoard(); }, Qt::QueuedConnection);
    }
}

void QtBoardView::ShowBoard()
{
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        Marker& marker = markers_[i];
        if (!std::exchange(marker.moved, false)) {
            continue;
        }
        const std::int16_t left = std::exchange(marker.shownOn, marker.iField);
        controls_.damen.at(i)->move(marker.position);
        controls_.damen.at(i)->setAccessibleDescription(FromUtf8(ui::DamePlace(marker.shownOn)));
        for (const std::int16_t iField : {left, marker.shownOn}) {
            if (iField != kNone) {
                NameSquare(iField);
            }
        }
    }
    for (const std::int16_t iDame : markersToFront_) {
        controls_.damen.at(static_cast<std::size_t>(iDame))->raise();
    }
    markersToFront_.clear();
    markersScheduled_ = false;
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
