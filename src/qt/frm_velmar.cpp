#include "frm_velmar.h"

#include <utility>

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include "clock_random.h"
#include "layout.h"
#include "screen_fit.h"
#include "spoken_names.h"
#include "units.h"

namespace velmar::qt {
namespace {

QWidget* CreateControl(const layout::ControlLayout& control, QWidget* parent)
{
    switch (control.kind) {
    case layout::Kind::CommandButton:
        return new QPushButton(FromUtf8(control.caption), parent);
    case layout::Kind::CheckBox:
        return new QCheckBox(FromUtf8(control.caption), parent);
    case layout::Kind::StatusLabel:
        // The status label is built after the switch, so that every path returns a widget.
        break;
    }
    auto* label = new QLabel(FromUtf8(control.caption), parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    // Its own background, so its own text and border colour too: readable on any desktop.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(kLightSquareColour));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

FrmVelmar::FrmVelmar(const ui::Settings& start, std::function<void(const ui::Settings&)> keep, ui::PaceClock* clock)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      keep_(std::move(keep)),
      qtGermanLoaded_(qtGerman_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
{
    setWindowTitle(FromUtf8(layout::kCaption));
    setWindowIcon(pictures_.windowIcon);
    setFixedSize(Px(layout::kInnerWidth), Px(layout::kInnerHeight));
    PlaceOnScreen();
    BuildBoard();
    BuildControls();
    SetFocusOrder();
    view_.emplace(
        *this, controls_, [this](ui::Input input) { input_->Deliver(input); }, [this] { ShowLanguage(); }, pictures_,
        clock != nullptr ? *clock : eventLoopClock_);
    view_->FixRandomSeed(ui::SeedFromEnvironment());
    input_.emplace(*view_, static_cast<ui::FrontEnd&>(*this));
    ConnectHandlers();
    extras_.emplace(*this, controls_, *input_, view_->texts());
    Form_Load(game());
    input_->Start(start);
}

void FrmVelmar::KeepSettings(const ui::Settings& settings)
{
    // The constructor without settings passes an empty function, and calling that would throw.
    if (keep_) {
        keep_(settings);
    }
}

void FrmVelmar::ShowLanguage()
{
    if (qtGermanLoaded_) {
        if (view_->texts().language() == ui::Language::Deutsch) {
            QCoreApplication::installTranslator(&qtGerman_);
        } else {
            QCoreApplication::removeTranslator(&qtGerman_);
        }
    }
    extras_->ShowLanguage();
}

void FrmVelmar::Deliver(ui::InputKind kind, int value)
{
    input_->Deliver({kind, value});
}

void FrmVelmar::ShowTempo(ui::Tempo tempo)
{
    extras_->ShowTempo(tempo);
}

void FrmVelmar::ShowHelp()
{
    extras_->ShowHelp();
}

void FrmVelmar::ShowCursor(std::int16_t iField)
{
    controls_.board->Show(iField);
}

// The described place, or the nearest one that keeps the window on a small screen.
void FrmVelmar::PlaceOnScreen()
{
    const QRect available = screen()->availableGeometry();
    const layout::Rect fit =
        ui::FitOnScreen({Px(layout::kScreenLeft), Px(layout::kScreenTop), width(), height()},
                        {available.left(), available.top(), available.width(), available.height()});
    setGeometry(fit.left, fit.top, fit.width, fit.height);
}

void FrmVelmar::closeEvent(QCloseEvent* event)
{
    Form_Unload(game());
    event->accept();
}

void FrmVelmar::contextMenuEvent(QContextMenuEvent* event)
{
    // Child widgets that ignore a right click pass it up to the window, so this one handler serves
    // them too. Disabled buttons are covered by the filter in ExtrasMenu.
    extras_->ShowMenu(event->globalPos());
}

// Made in the order they are stacked: squares, the keyboard's frame, and the
// markers, which start above both, parked.
void FrmVelmar::BuildBoard()
{
    for (std::int16_t i = 0; i < kSquares; ++i) {
        auto* feld = new FeldLabel(this);
        feld->setGeometry(PxRect(layout::FeldRect(i)));
        controls_.felder.at(static_cast<std::size_t>(i)) = feld;
    }
    controls_.board = new BoardCursor(this, controls_.felder);
    controls_.board->setGeometry(PxRect(layout::kBoard));
    for (std::int16_t i = 0; i < kQueens; ++i) {
        auto* dame = new DameShape(this, ToQColor(layout::kDameFill.at(static_cast<std::size_t>(i))));
        dame->move(Px(layout::DameLeft(kParkingColumn)), Px(layout::DameTop(i)));
        dame->setAccessibleName(FromUtf8(ui::DameName(ui::Texts{}, i)));
        controls_.damen.at(static_cast<std::size_t>(i)) = dame;
    }
}

void FrmVelmar::BuildControls()
{
    for (const layout::ControlLayout& control : layout::kControls) {
        QWidget* widget = CreateControl(control, this);
        widget->setGeometry(PxRect(control.rect));
        widget->setEnabled(control.enabled);
        // A child hidden explicitly stays hidden when the window is shown; the others appear
        // together with it.
        widget->setHidden(!control.visible);
        if (control.kind == layout::Kind::CheckBox) {
            // Measuring a text is the first use of the fonts, which reads their configuration: 4 ms that
            // need not hold back the window. Queued, it runs once the window is mapped, before its first paint.
            QMetaObject::invokeMethod(
                widget, [widget] { ShrinkToFit(widget); }, Qt::QueuedConnection);
        }
        if (control.control == Control::lblStatus) {
            // The casts here rely on CreateControl having made the type that belongs to the
            // control's kind.
            controls_.lblStatus = static_cast<QLabel*>(widget);
        } else {
            controls_.buttons.at(static_cast<std::size_t>(control.control)) = static_cast<QAbstractButton*>(widget);
        }
    }
}

// The board, for the keyboard, comes after the window's own focus order.
void FrmVelmar::SetFocusOrder()
{
    // Links neighbours in pairs, from front to back: an order A, B, C gives A to B, then B to C,
    // and the board follows C.
    for (std::size_t i = 1; i < layout::kFocusOrder.size(); ++i) {
        setTabOrder(controls_.button(layout::kFocusOrder[i - 1]), controls_.button(layout::kFocusOrder[i]));
    }
    setTabOrder(controls_.button(layout::kFocusOrder.back()), controls_.board);
    controls_.button(layout::kFocusOrder.front())->setFocus();
}

void FrmVelmar::ConnectHandlers()
{
    for (const layout::ControlLayout& control : layout::kControls) {
        if (control.kind == layout::Kind::StatusLabel) {
            continue;
        }
        QAbstractButton* button = controls_.button(control.control);
        connect(button, &QAbstractButton::clicked, this,
                [this, clicked = control.control] { Deliver(ui::InputKind::Click, static_cast<int>(clicked)); });
        // The check box gets no filter, so Return does not toggle it. ExtrasMenu installs its own
        // filter on these buttons later and is therefore asked first, but it lets key presses
        // through to this one.
        if (control.kind == layout::Kind::CommandButton) {
            button->installEventFilter(this);
        }
    }
    for (std::int16_t i = 0; i < kSquares; ++i) {
        FeldLabel* feld = controls_.felder.at(static_cast<std::size_t>(i));
        // The square's number is captured by value and travels as the input's value.
        feld->onClick = [this, i] { Deliver(ui::InputKind::FeldClick, i); };
        feld->onMouseMove = [this, i] { Deliver(ui::InputKind::FeldMove, i); };
    }
    controls_.board->onInput = [this](ui::Input input) { input_->Deliver(input); };
}

// Return on a focused command button clicks it, as Space does; Qt leaves it to dialogs.
bool FrmVelmar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() emits clicked, so the key takes the same way to Deliver as the mouse.
            // Returning true keeps the key from being handled a second time.
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
    }
    return false;
}

}  // namespace velmar::qt
