#include "qt_board_view.h"

#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QScreen>

#include "frm_info.h"
#include "frm_velmar.h"
#include "screen_fit.h"
#include "spoken_names.h"
#include "units.h"

namespace velmar::qt {

QtBoardView::QtBoardView(QWidget& window, const MainWindowControls& controls, std::function<void(ui::Input)> deliver,
                         std::function<void()> showLanguage, const Pictures& pictures, ui::PaceClock& clock)
    : ScreenBoardView(clock, *this),
      window_(window),
      controls_(controls),
      deliver_(std::move(deliver)),
      showLanguage_(std::move(showLanguage)),
      pictures_(pictures)
{}

void QtBoardView::PaintSquare(std::int16_t iField, Colour colour)
{
    controls_.felder.at(static_cast<std::size_t>(iField))->SetColour(ToQColor(colour));
}

// The widgets follow the markers when the pacer shows the board, or when the running handler returns.
void QtBoardView::ScheduleShowBoard()
{
    // Queued, so the call returns at once and the board is shown when Qt next processes events.
    // With the window as context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        &window_, [this] { ShowScheduledBoard(); }, Qt::QueuedConnection);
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
    // Must follow setText, as the fit is measured on the new text. Each fit starts again from the
    // default font, so a long text doesn't leave later ones small.
    ShrinkToFit(controls_.lblStatus);
    QAccessibleEvent announcement(controls_.lblStatus, QAccessible::NameChanged);  // for screen readers
    QAccessible::updateAccessibility(&announcement);
}

void QtBoardView::ShowButtonEnabled(Control button, bool enabled)
{
    controls_.button(button)->setEnabled(enabled);
}

void QtBoardView::ShowStartCaption(std::string_view caption)
{
    controls_.button(Control::cmdStart)->setText(FromUtf8(caption));
}

// cmdStart's caption and the status line are shown already.
void QtBoardView::ShowLanguage()
{
    window_.setWindowTitle(FromUtf8(texts()(layout::kCaption)));
    for (const layout::ControlLayout& control : layout::kControls) {
        if (control.control != Control::cmdStart && control.control != Control::lblStatus) {
            controls_.button(control.control)->setText(FromUtf8(texts()(control.caption)));
        }
    }
    ShrinkToFit(controls_.chkColor());
    for (std::int16_t i = 0; i < kQueens; ++i) {
        controls_.damen.at(static_cast<std::size_t>(i))->setAccessibleName(FromUtf8(ui::DameName(texts(), i)));
    }
    controls_.board->ShowTexts(texts());
    if (history_) {
        history_->ShowTexts();
    }
    showLanguage_();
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
    // Reached for the unchecked state.
    return CheckBoxValue::Unchecked;
}

void QtBoardView::HandleEvents()
{
    // Runs the handlers of waiting input inside this call, so a caller in the middle of a search
    // may find the game's state changed on return.
    QCoreApplication::processEvents();
}

void QtBoardView::RunInfoDialog()
{
    FrmInfo dialog(&window_, texts(),
                   InfoDialogHandlers{[this] { deliver_({ui::InputKind::InfoOk}); },
                                      [this] { deliver_({ui::InputKind::InfoDoubleClick}); }},
                   pictures_);
    openDialog_ = &dialog;
    dialog.exec();
    openDialog_ = nullptr;
}

// Right of the main window, never over it, as far as the screen allows, at
// the size its parts ask for. Its frame is taken to be the main window's: the
// window manager frames it only once it shows.
void QtBoardView::PlaceBeside(QWidget& window, const QWidget& mainWindow)
{
    const QRect main = mainWindow.frameGeometry();
    const QRect available = mainWindow.screen()->availableGeometry();
    const QSize frame = main.size() - mainWindow.size();
    window.resize(window.sizeHint().boundedTo(available.size() - frame));
    const QSize framed = window.size() + frame;
    const layout::Rect fit =
        ui::BesideWindow({main.left(), main.top(), main.width(), main.height()}, framed.width(), framed.height(),
                         {available.left(), available.top(), available.width(), available.height()});
    window.move(fit.left, fit.top);
}

void QtBoardView::ShowHistoryWindow(bool open)
{
    if (!history_) {
        if (!open) {
            return;
        }
        // The main window's keys work in it as well: its actions are made by now, with the main window.
        history_.emplace(&window_, texts(), ScreenBoardView::history(), deliver_,
                         HistoryExports{[this](bool subSteps) {
                                            return ui::StepLog(game(), texts(), {pacer().tempo(), subSteps});
                                        },
                                        [this] { return window_.grab(); }},
                         window_.actions());
        // The keys stay with the game; the window manager's switch takes them over.
        history_->setAttribute(Qt::WA_ShowWithoutActivating);
        history_->SetFit([this] { PlaceBeside(*history_, window_); });
    }
    // Once the main window stands, when it opens with the game.
    QMetaObject::invokeMethod(
        &*history_,
        [this, open] {
            if (open && !history_->isVisible()) {
                PlaceBeside(*history_, window_);
            }
            const bool hadTheKeys = history_->isActiveWindow();
            history_->setVisible(open);
            if (!open && hadTheKeys) {
                window_.activateWindow();  // the keys go back to the game, not to nowhere
            }
        },
        Qt::QueuedConnection);
}

void QtBoardView::ShowHistoryPage(const ui::HistoryPage& page, bool announce)
{
    // Needs the window that ShowHistoryWindow(true) creates.
    history_->Show(page, announce);
}

void QtBoardView::ShowLessonView(const ui::LessonView& view, bool announce)
{
    history_->ShowLesson(view, announce);
}

void QtBoardView::CloseWindow(Window window)
{
    if (window == Window::frmVelmar) {
        window_.close();
    } else if (openDialog_ != nullptr) {
        // Ends exec() in RunInfoDialog; with no dialog open the request does nothing.
        openDialog_->accept();
    }
}

}  // namespace velmar::qt
