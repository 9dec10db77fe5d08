#include "history_window.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QVBoxLayout>

#include "command_table.h"
#include "layout.h"
#include "units.h"

namespace velmar::qt {
namespace {

constexpr int kCell = 20;  // pixels of a square of the small board
constexpr int kSpacing = 4;
constexpr int kLargestStep = 1'000'000;
// The counters' numbers have room for this many digits before the table grows.
constexpr int kReservedDigits = 9;
constexpr int kCellPadding = 12;  // around a cell's text
// The reasons beside the counters are read in lines of about this many characters.
constexpr int kWhyColumnCharacters = 44;
const ui::HistoryWords& kWords = ui::kHistoryWords;
const QString kAsksMore = QStringLiteral(" …");  // a file dialog follows

// The word with its first `letter` underlined, for Alt and the letter.
QString WithMnemonic(std::string_view word, char16_t letter)
{
    QString text = FromUtf8(word);
    const qsizetype at = text.indexOf(QChar(letter));
    Q_ASSERT(at >= 0);
    return text.insert(at, QLatin1Char('&'));
}

// A part with its name above it; Alt and the name's letter take the focus there.
QBoxLayout* Headed(QWidget* parent, std::string_view name, char16_t letter, QWidget* part)
{
    auto* heading = new QLabel(WithMnemonic(name, letter), parent);
    heading->setBuddy(part);
    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    column->addWidget(heading);
    column->addWidget(part);
    return column;
}

std::string_view CommandText(ui::CommandId id)
{
    return ui::kCommands.at(static_cast<std::size_t>(ui::CommandIndex(id))).text;
}

// The widgets that Tab stops at, in the order the layout shows them.
void CollectTabStops(const QLayout& layout, std::vector<QWidget*>& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QWidget* widget = item->widget(); widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(widget);
        } else if (const QLayout* inner = item->layout(); inner != nullptr) {
            CollectTabStops(*inner, stops);
        }
    }
}

QString Text(const std::string& text)
{
    return FromUtf8(text);
}

// Only a change reaches the widget: the window follows a search once a frame.
void SetText(QLabel* label, const QString& text)
{
    if (label->text() != text) {
        label->setText(text);
    }
}

void SetText(QTableWidgetItem* item, const QString& text)
{
    if (item->text() != text) {
        item->setText(text);
    }
}

// Room for `lines` lines, whatever the text: a text that changes at every
// step must not lay the window out anew each time.
QLabel* Wrapping(QWidget* parent, int lines)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setFixedHeight(label->fontMetrics().lineSpacing() * lines + 4);
    return label;
}

}  // namespace

SmallBoard::SmallBoard(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kCell * kBoardSize + 1, kCell * kBoardSize + 1);
    setAccessibleName(QStringLiteral("Kleines Brett"));
}

void SmallBoard::Show(const std::array<ui::Cell, kSquares>& cells)
{
    if (cells != cells_) {
        cells_ = cells;
        setAccessibleDescription(Text(ui::SmallBoardWords(cells)));
        update();
    }
}

void SmallBoard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor attack(0xD0, 0x20, 0x20);
    for (std::int16_t i = 0; i < kSquares; ++i) {
        const ui::Cell& cell = cells_[static_cast<std::size_t>(i)];
        const QRect square(SpalteOf(i) * kCell, ZeileOf(i) * kCell, kCell, kCell);
        QColor back = ToQColor(layout::CheckerboardColour(i));
        if (cell.mark == ui::CellMark::Line) {
            back = QColor(0xFF, 0xC8, 0xC8);
        }
        painter.fillRect(square, back);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        painter.drawRect(square);
        if (cell.mark == ui::CellMark::Next) {
            painter.setBrush(Qt::black);
            painter.drawEllipse(square.center(), 2, 2);
        }
        if (cell.dame != kNone) {
            painter.setBrush(ToQColor(layout::kDameFill.at(static_cast<std::size_t>(cell.dame))));
            painter.setPen(QPen(cell.mark == ui::CellMark::Attacker ? attack : Qt::black,
                                cell.mark == ui::CellMark::Attacker ? 3 : 1));
            painter.drawEllipse(square.adjusted(3, 3, -3, -3));
        }
        if (cell.mark == ui::CellMark::Tried) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(attack, 2));
            painter.drawRect(square.adjusted(2, 2, -2, -2));
        }
    }
}

HistoryWindow::HistoryWindow(QWidget* owner, std::function<void(ui::Input)> deliver, HistoryExports exports,
                             const QList<QAction*>& keys)
    : QWidget(owner, Qt::Window),
      deliver_(std::move(deliver)),
      exports_(std::move(exports)),
      state_(Wrapping(this, 1)),
      notice_(Wrapping(this, 2)),
      stepBack_(new QPushButton(WithMnemonic(CommandText(ui::CommandId::StepBack), u'z'), this)),
      step_(new QSpinBox(this)),
      goToStep_(new QPushButton(WithMnemonic(kWords.goToStep, u'G'), this)),
      counters_(new QTableWidget(static_cast<int>(kCounterRows), 2, this)),
      stack_(new QListWidget(this)),
      code_(new QListWidget(this)),
      why_(Wrapping(this, 6)),
      tried_(Wrapping(this, 2)),
      board_(new SmallBoard(this))
{
    setWindowTitle(FromUtf8(ui::kHistoryTitle));
    addActions(keys);
    // A step message comes and goes without moving what stands below it.
    QSizePolicy keepsItsRoom = notice_->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    notice_->setSizePolicy(keepsItsRoom);
    notice_->hide();
    BuildCounters();
    BuildLists();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->addWidget(state_);
    layout->addLayout(StepRow());
    layout->addWidget(notice_);
    layout->addLayout(CountersAndWhy());
    layout->addLayout(StackAndBoard());
    layout->addLayout(Headed(this, kWords.code, u'c', code_));
    layout->addLayout(ExportRow());
    ChainTabOrder();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            child->installEventFilter(this);
        }
    }
}

// The step field, should it have the focus, ends its editing as its window
// goes, when the window's own parts are gone: it must not go to a step then.
HistoryWindow::~HistoryWindow()
{
    disconnect(step_, nullptr, this, nullptr);
}

void HistoryWindow::BuildCounters()
{
    counters_->setHorizontalHeaderLabels({FromUtf8(kWords.runColumn), FromUtf8(kWords.sinceNeuColumn)});
    counters_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    counters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    counters_->setAccessibleName(FromUtf8(kWords.counters));
    // One stop for Tab; the arrows go from cell to cell.
    counters_->setTabKeyNavigation(false);
    counters_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    counters_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    corner_ = counters_->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    corner_->installEventFilter(this);
    for (int row = 0; row < counters_->rowCount(); ++row) {
        counters_->setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < counters_->columnCount(); ++column) {
            auto* number = new QTableWidgetItem;
            number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            counters_->setItem(row, column, number);
        }
    }
    numberDigits_ = kReservedDigits;
    FitCounters();
}

void HistoryWindow::BuildLists()
{
    stack_->setWordWrap(true);
    stack_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->setAccessibleName(FromUtf8(kWords.stack));
    // As tall as the small board beside it; the lines wrap and scroll in it.
    stack_->setFixedHeight(board_->height());
    code_->setAccessibleName(FromUtf8(kWords.code));
    for (const ui::PseudocodeLine& line : ui::kPseudocode) {
        code_->addItem(FromUtf8(line.text));
    }
    QFont monospace(QStringLiteral("monospace"));
    monospace.setStyleHint(QFont::Monospace);
    code_->setFont(monospace);
    // Every line whole and on one line of its own, so that its indentation shows its depth.
    code_->setWordWrap(false);
    code_->setTextElideMode(Qt::ElideNone);
    code_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    code_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    code_->ensurePolished();
    const int frame = 2 * code_->frameWidth();
    code_->setFixedHeight(code_->sizeHintForRow(0) * code_->count() + frame);
    code_->setMinimumWidth(code_->sizeHintForColumn(0) + frame);
}

// Step controls go into this row.
QLayout* HistoryWindow::StepRow()
{
    step_->setRange(1, kLargestStep);
    step_->setAccessibleName(FromUtf8(kWords.stepField));
    auto* stepLabel = new QLabel(WithMnemonic(kWords.stepField, u'S') + QLatin1Char(':'), this);
    stepLabel->setBuddy(step_);
    connect(stepBack_, &QPushButton::clicked, this, [this] {
        deliver_({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::StepBack)});
    });
    connect(goToStep_, &QPushButton::clicked, this, [this] { deliver_({ui::InputKind::GoToStep, step_->value()}); });
    connect(step_, &QSpinBox::editingFinished, this, [this] {
        if (step_->hasFocus()) {
            goToStep_->click();
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(stepBack_);
    row->addWidget(stepLabel);
    row->addWidget(step_);
    row->addWidget(goToStep_);
    row->addStretch();
    return row;
}

// The counters, and beside them why the search did what it did.
QLayout* HistoryWindow::CountersAndWhy()
{
    why_->setAccessibleName(FromUtf8(kWords.why));
    why_->setMinimumWidth(why_->fontMetrics().averageCharWidth() * kWhyColumnCharacters);
    QBoxLayout* reasons = Headed(this, kWords.why, u'W', why_);
    reasons->addWidget(tried_);
    reasons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(counters_, 0, Qt::AlignTop);
    row->addLayout(reasons, 1);
    return row;
}

QLayout* HistoryWindow::StackAndBoard()
{
    auto* row = new QHBoxLayout;
    row->addLayout(Headed(this, kWords.stack, u'D', stack_), 1);
    row->addWidget(board_, 0, Qt::AlignBottom);
    return row;
}

QLayout* HistoryWindow::ExportRow()
{
    auto* copy = new QPushButton(WithMnemonic(kWords.copyLog, u'k'), this);
    auto* save = new QPushButton(WithMnemonic(kWords.saveLog, u'p') + kAsksMore, this);
    auto* picture = new QPushButton(WithMnemonic(kWords.savePicture, u'B') + kAsksMore, this);
    connect(copy, &QPushButton::clicked, this, [this] { CopyLog(); });
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, FromUtf8(kWords.saveLog), FromUtf8(kWords.logFile),
                                                          QStringLiteral("Text (*.txt)"));
        if (!path.isEmpty()) {
            SaveLog(path);
        }
    });
    connect(picture, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, FromUtf8(kWords.savePicture),
                                                          FromUtf8(kWords.pictureFile), QStringLiteral("PNG (*.png)"));
        if (!path.isEmpty()) {
            SavePicture(path);
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(copy);
    row->addWidget(save);
    row->addWidget(picture);
    row->addStretch();
    return row;
}

// Tab goes through the controls once each, row by row as they stand.
void HistoryWindow::ChainTabOrder()
{
    std::vector<QWidget*> order;
    CollectTabStops(*layout(), order);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Every row and column in view without scroll bars: the table takes the size of its cells.
void HistoryWindow::FitCounters()
{
    counters_->resizeColumnsToContents();
    const int numberWidth =
        counters_->fontMetrics().horizontalAdvance(QString(numberDigits_, QLatin1Char('0'))) + kCellPadding;
    for (int column = 0; column < counters_->columnCount(); ++column) {
        counters_->setColumnWidth(column, std::max(counters_->columnWidth(column), numberWidth));
    }
    counters_->resizeRowsToContents();
    const QHeaderView* names = counters_->verticalHeader();
    const QHeaderView* columns = counters_->horizontalHeader();
    const int frame = 2 * counters_->frameWidth();
    counters_->setFixedSize(frame + std::max(names->sizeHint().width(), CornerWidth()) + columns->length(),
                            frame + columns->sizeHint().height() + names->length());
}

// The column heading of the counters' names: the table's name, in the corner above them.
int HistoryWindow::CornerWidth() const
{
    return counters_->fontMetrics().horizontalAdvance(FromUtf8(kWords.counters)) + kCellPadding;
}

void HistoryWindow::PaintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text = FromUtf8(kWords.counters);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_Header, option);
}

void HistoryWindow::Show(const ui::HistoryPage& page, bool announce)
{
    SetText(state_, Text(page.state));
    SetText(notice_, Text(page.notice));
    notice_->setVisible(!page.notice.empty());
    if (!step_->hasFocus()) {
        step_->setValue(static_cast<int>(std::clamp<std::int64_t>(page.step, 1, kLargestStep)));
    }
    ShowCounters(page.counters);
    while (stack_->count() > static_cast<int>(page.stack.size())) {
        delete stack_->takeItem(stack_->count() - 1);
    }
    for (std::size_t row = 0; row < page.stack.size(); ++row) {
        const QString line = Text(page.stack[row]);
        if (static_cast<int>(row) == stack_->count()) {
            stack_->addItem(line);
        } else if (stack_->item(static_cast<int>(row))->text() != line) {
            stack_->item(static_cast<int>(row))->setText(line);
        }
    }
    if (code_->currentRow() != static_cast<int>(page.codeLine)) {
        code_->setCurrentRow(static_cast<int>(page.codeLine));
    }
    SetText(why_, Text(page.why));
    SetText(tried_, Text(page.tried));
    board_->Show(page.board);
    if (announce) {
        // Only now does the screen reader hear it: at a fast tempo a new reason would drown everything.
        why_->setAccessibleName(Text(page.why + (page.notice.empty() ? "" : " " + page.notice)));
    }
}

// The table grows only when a name changes or a number outgrows its room: at a step, it stays as it is.
void HistoryWindow::ShowCounters(const std::array<ui::CounterRow, kCounterRows>& counters)
{
    bool grown = false;
    for (int row = 0; row < counters_->rowCount(); ++row) {
        const ui::CounterRow& counter = counters.at(static_cast<std::size_t>(row));
        const QString name = FromUtf8(counter.name);
        grown |= counters_->verticalHeaderItem(row)->text() != name;
        SetText(counters_->verticalHeaderItem(row), name);
        const std::array<std::int64_t, 2> numbers{counter.run, counter.sinceNeu};
        for (std::size_t column = 0; column < numbers.size(); ++column) {
            const QString number = QString::number(numbers.at(column));
            if (number.size() > numberDigits_) {
                numberDigits_ = static_cast<int>(number.size());
                grown = true;
            }
            SetText(counters_->item(row, static_cast<int>(column)), number);
        }
    }
    if (grown) {
        FitCounters();
    }
}

void HistoryWindow::CopyLog() const
{
    QGuiApplication::clipboard()->setText(Text(exports_.log()));
}

bool HistoryWindow::SaveLog(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const std::string log = exports_.log();
    return file.write(log.data(), static_cast<qint64>(log.size())) == static_cast<qint64>(log.size());
}

bool HistoryWindow::SavePicture(const QString& path) const
{
    return exports_.picture().save(path, "PNG");
}

// Its close box closes it as its key does, so that it is remembered closed. Escape is Stop here too.
void HistoryWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Toggle();
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A control here would take some of the main window's keys for itself, E
    // in the step field as text: they stay the game's, as in the main window.
    if (event->type() == QEvent::ShortcutOverride && IsGameKey(*static_cast<QKeyEvent*>(event))) {
        return true;  // not accepted: the key goes to its action
    }
    if (event->type() == QEvent::Paint && watched == corner_) {
        PaintCorner();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Shift counts only for a key whose action asks for it: "+" is Shift and "=" on many keyboards.
bool HistoryWindow::IsGameKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    const QKeySequence unshifted(
        QKeyCombination(key.modifiers() & ~Qt::ShiftModifier, static_cast<Qt::Key>(key.key())));
    const QList<QAction*> keys = actions();
    return std::ranges::any_of(keys, [&](const QAction* action) {
        return action->shortcuts().contains(pressed) || action->shortcuts().contains(unshifted);
    });
}

void HistoryWindow::Toggle()
{
    deliver_({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::History)});
}

}  // namespace velmar::qt
