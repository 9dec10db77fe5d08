#include "history_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "command_table.h"
#include "layout.h"
#include "units.h"

namespace velmar::qt {
namespace {

constexpr int kCell = 20;  // pixels of a square of the small board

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

HistoryWindow::HistoryWindow(QWidget* owner, std::function<void(ui::Input)> deliver, HistoryExports exports)
    : QWidget(owner, Qt::Window),
      deliver_(std::move(deliver)),
      exports_(std::move(exports)),
      state_(Wrapping(this, 1)),
      notice_(Wrapping(this, 2)),
      stepBack_(new QPushButton(QStringLiteral("Schritt &zurück"), this)),
      step_(new QSpinBox(this)),
      goToStep_(new QPushButton(QStringLiteral("&Gehe zu"), this)),
      counters_(new QTableWidget(static_cast<int>(std::tuple_size_v<decltype(ui::HistoryPage::counters)>), 2, this)),
      stack_(new QListWidget(this)),
      code_(new QListWidget(this)),
      why_(Wrapping(this, 3)),
      tried_(Wrapping(this, 2)),
      board_(new SmallBoard(this))
{
    setWindowTitle(FromUtf8(ui::kHistoryTitle));
    step_->setRange(1, 1'000'000);
    step_->setAccessibleName(QStringLiteral("Schritt"));
    auto* stepLabel = new QLabel(QStringLiteral("&Schritt:"), this);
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

    counters_->setHorizontalHeaderLabels({QStringLiteral("Lauf"), QStringLiteral("seit Neu")});
    counters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    counters_->setAccessibleName(QStringLiteral("Zähler"));
    for (int row = 0; row < counters_->rowCount(); ++row) {
        counters_->setVerticalHeaderItem(row, new QTableWidgetItem);
        for (int column = 0; column < counters_->columnCount(); ++column) {
            counters_->setItem(row, column, new QTableWidgetItem);
        }
    }
    for (QListWidget* list : {stack_, code_}) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    stack_->setAccessibleName(QStringLiteral("Damen der Suche"));
    code_->setAccessibleName(QStringLiteral("Die Suche in Pseudocode"));
    for (const ui::PseudocodeLine& line : ui::kPseudocode) {
        code_->addItem(FromUtf8(line.text));
    }
    QFont monospace(QStringLiteral("monospace"));
    monospace.setStyleHint(QFont::Monospace);
    code_->setFont(monospace);
    why_->setAccessibleName(QStringLiteral("Warum"));

    auto* copy = new QPushButton(QStringLiteral("Protokoll &kopieren"), this);
    auto* save = new QPushButton(QStringLiteral("Protokoll s&peichern …"), this);
    auto* picture = new QPushButton(QStringLiteral("&Bild des Spiels speichern …"), this);
    connect(copy, &QPushButton::clicked, this, [this] { CopyLog(); });
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll speichern"), QStringLiteral("suchverlauf.txt"),
                                         QStringLiteral("Text (*.txt)"));
        if (!path.isEmpty()) {
            SaveLog(path);
        }
    });
    connect(picture, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Bild speichern"),
                                                          QStringLiteral("velmar.png"), QStringLiteral("PNG (*.png)"));
        if (!path.isEmpty()) {
            SavePicture(path);
        }
    });

    auto* steps = new QHBoxLayout;
    steps->addWidget(stepBack_);
    steps->addWidget(stepLabel);
    steps->addWidget(step_);
    steps->addWidget(goToStep_);
    steps->addStretch();
    auto* exportsRow = new QHBoxLayout;
    exportsRow->addWidget(copy);
    exportsRow->addWidget(save);
    exportsRow->addWidget(picture);
    exportsRow->addStretch();
    auto* middle = new QGridLayout;
    middle->addWidget(counters_, 0, 0);
    middle->addWidget(board_, 0, 1, Qt::AlignTop);
    middle->addWidget(stack_, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(state_);
    layout->addWidget(notice_);
    layout->addLayout(steps);
    layout->addLayout(middle);
    layout->addWidget(code_);
    layout->addWidget(why_);
    layout->addWidget(tried_);
    layout->addLayout(exportsRow);
    resize(620, 780);
}

void HistoryWindow::Show(const ui::HistoryPage& page, bool announce)
{
    SetText(state_, Text(page.state));
    SetText(notice_, Text(page.notice));
    notice_->setVisible(!page.notice.empty());
    if (!step_->hasFocus()) {
        step_->setValue(static_cast<int>(std::max<std::int64_t>(page.step, 1)));
    }
    for (int row = 0; row < counters_->rowCount(); ++row) {
        const ui::CounterRow& counter = page.counters.at(static_cast<std::size_t>(row));
        SetText(counters_->verticalHeaderItem(row), FromUtf8(counter.name));
        SetText(counters_->item(row, 0), QString::number(counter.run));
        SetText(counters_->item(row, 1), QString::number(counter.sinceNeu));
    }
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

// Its close box and Escape close it as its key does, so that it is remembered closed.
void HistoryWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Toggle();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Toggle();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HistoryWindow::Toggle()
{
    deliver_({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::History)});
}

}  // namespace velmar::qt
