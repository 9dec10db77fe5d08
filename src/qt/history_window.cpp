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
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QVBoxLayout>

#include "alt_letters.h"
#include "command_table.h"
#include "layout.h"
#include "pane_parts.h"
#include "shape_painter.h"
#include "small_board.h"
#include "units.h"

namespace velmar::qt {
namespace {

constexpr int kRecentLines = 3;
// The counters' numbers have room for this many digits before the table grows.
constexpr int kReservedDigits = 9;
constexpr int kCellPadding = 12;  // around a cell's text
// The reasons beside the counters are read in lines of about this many characters.
constexpr int kWhyColumnCharacters = 44;
const ui::HistoryWords& kWords = ui::kHistoryWords;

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

}  // namespace

QLayout* StepFieldRow(const StepControls& controls, QObject* owner, const std::function<void(int)>& goTo)
{
    controls.label->setBuddy(controls.field);
    QObject::connect(controls.goButton, &QPushButton::clicked, owner,
                     [controls, goTo] { goTo(controls.field->value()); });
    QObject::connect(controls.field, &QSpinBox::editingFinished, owner, [controls] {
        if (controls.field->hasFocus()) {
            controls.goButton->click();
        }
    });
    controls.slider->setRange(0, 0);
    // Dragged, it goes where it is let go; by keys, at once.
    controls.slider->setTracking(false);
    QObject::connect(controls.slider, &QSlider::valueChanged, owner, [controls, goTo](int value) {
        goTo(value > controls.slider->maximum() - 1 ? StepField::kEnd : value);
    });
    controls.position->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout;
    row->addWidget(controls.label);
    row->addWidget(controls.field);
    row->addWidget(controls.goButton);
    row->addWidget(controls.slider, 1);
    row->addWidget(controls.position);
    return row;
}

SmallBoard::SmallBoard(QWidget* parent) : QWidget(parent)
{
    setFixedSize(ui::kSmallBoardSize, ui::kSmallBoardSize);
}

void SmallBoard::Show(const std::array<ui::Cell, kSquares>& cells, const std::string& words)
{
    setAccessibleDescription(Text(words));
    if (cells != cells_) {
        cells_ = cells;
        update();
    }
}

void SmallBoard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintShapes(painter, ui::SmallBoardShapes(cells_));
}

HistoryWindow::HistoryWindow(QWidget* owner, const ui::Texts& texts, ui::HistoryPanel& panel,
                             std::function<void(ui::Input)> deliver, HistoryExports exports,
                             const QList<QAction*>& keys)
    : QWidget(owner, Qt::Window),
      texts_(texts),
      deliver_(std::move(deliver)),
      exports_(std::move(exports)),
      state_(Wrapping(this, 1)),
      notice_(Wrapping(this, 2)),
      stepBack_(new QPushButton(this)),
      subStepBack_(new QPushButton(this)),
      subStepForward_(new QPushButton(this)),
      stepForward_(new QPushButton(this)),
      runEnd_(new QPushButton(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      position_(new QLabel(this)),
      step_(new StepField(this)),
      goButton_(new QPushButton(this)),
      counters_(new QTableWidget(static_cast<int>(kCounterRows), 2, this)),
      stack_(new QListWidget(this)),
      code_(new QListWidget(this)),
      why_(Wrapping(this, 6)),
      tried_(Wrapping(this, 2)),
      board_(new SmallBoard(this)),
      recent_(new QListWidget(this)),
      withSubSteps_(new QCheckBox(this)),
      search_(new SearchChoice(this, deliver_)),
      searchLabel_(new QLabel(this)),
      stepLabel_(new QLabel(this)),
      whyHeading_(new QLabel(this)),
      stackHeading_(new QLabel(this)),
      codeHeading_(new QLabel(this)),
      copy_(new QPushButton(this)),
      save_(new QPushButton(this)),
      picture_(new QPushButton(this)),
      textbook_(new TextbookPane(this, texts, panel, deliver_))
{
    addActions(keys);
    // A step message comes and goes without moving what stands below it.
    QSizePolicy keepsItsRoom = notice_->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    notice_->setSizePolicy(keepsItsRoom);
    notice_->hide();
    BuildCounters();
    BuildLists();

    auto* layout = new QVBoxLayout;
    layout->setSpacing(kPaneSpacing);
    layout->addWidget(state_);
    layout->addLayout(StepRow());
    layout->addLayout(FieldRow());
    layout->addWidget(notice_);
    layout->addLayout(CountersAndWhy());
    layout->addLayout(StackAndBoard());
    layout->addWidget(recent_);
    layout->addLayout(Headed(codeHeading_, code_));
    layout->addLayout(ExportRow());
    velmarPane_ = layout;
    auto* panes = new QVBoxLayout(this);
    panes->addLayout(layout);
    panes->addWidget(textbook_);
    textbook_->hide();
    ChainTabOrder(*this);
    ChainTabOrder(*textbook_);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            child->installEventFilter(this);
        }
    }
    ShowTexts();
}

// Every caption, heading and name in the language of the texts; the page's own texts come with the page.
void HistoryWindow::ShowTexts()
{
    const auto text = [this](std::string_view german) { return FromUtf8(texts_(german)); };
    setWindowTitle(text(ui::kHistoryTitle));
    stepBack_->setText(text(kWords.stepBack));
    subStepBack_->setText(text(kWords.subStepBack));
    subStepForward_->setText(text(kWords.subStepForward));
    stepForward_->setText(text(kWords.stepForward));
    runEnd_->setText(text(kWords.runEnd));
    stepLabel_->setText(text(kWords.stepFieldLabel) + QLatin1Char(':'));
    step_->setAccessibleName(text(kWords.stepField));
    step_->SetEndText(text(kWords.endValue));
    goButton_->setText(text(kWords.goButtonLabel));
    slider_->setAccessibleName(text(kWords.slider));
    position_->setAccessibleName(text(kWords.position));
    // Room for the longest, so that the slider beside it keeps its length.
    position_->setFixedWidth(position_->fontMetrics().horizontalAdvance(
        FromUtf8(texts_("Schritt %1, Teilschritt %2 von %3", {"99999", "9999", "9999"}))));
    counters_->setHorizontalHeaderLabels({text(kWords.runColumn), text(kWords.sinceNeuColumn)});
    counters_->setAccessibleName(text(kWords.counters));
    stackHeading_->setText(text(kWords.stackLabel));
    stack_->setAccessibleName(text(kWords.stack));
    codeHeading_->setText(text(kWords.codeLabel));
    code_->setAccessibleName(text(kWords.code));
    for (std::size_t i = 0; i < ui::kPseudocode.size(); ++i) {
        code_->item(static_cast<int>(i))->setText(text(ui::kPseudocode[i].text));
    }
    const int frame = 2 * code_->frameWidth();
    code_->setMinimumWidth(code_->sizeHintForColumn(0) + frame);
    whyHeading_->setText(text(kWords.whyLabel));
    why_->setAccessibleName(text(kWords.why));
    board_->setAccessibleName(text(kWords.smallBoard));
    recent_->setAccessibleName(text(kWords.recent));
    copy_->setText(text(kWords.copyLogLabel));
    save_->setText(text(kWords.saveLogLabel) + kAsksMore);
    withSubSteps_->setText(text(kWords.logWithSubSteps));
    picture_->setText(text(kWords.savePictureOfBoth) + kAsksMore);
    // The choice of search joins the pane last: its letter must take none of the others'.
    std::vector<std::string> captions;
    for (const std::string_view caption :
         {kWords.stepBack, kWords.subStepBack, kWords.subStepForward, kWords.stepForward, kWords.runEnd,
          kWords.stepFieldLabel, kWords.goButtonLabel, kWords.whyLabel, kWords.stackLabel, kWords.codeLabel,
          kWords.copyLogLabel, kWords.saveLogLabel, kWords.logWithSubSteps, kWords.savePictureOfBoth,
          ui::kLessonWords.searchLabel}) {
        captions.push_back(texts_(caption));
    }
    searchLabel_->setText(FromUtf8(ui::WithUniqueAltLetters(captions).back()));
    search_->setAccessibleName(text(ui::kLessonWords.searchLabel).remove(QLatin1Char('&')));
    search_->ShowTexts(texts_);
    FitCounters();
    textbook_->ShowTexts();
}

// The step field, should it have the focus, ends its editing as its window
// goes, when the window's own parts are gone: it must not go to a step then.
HistoryWindow::~HistoryWindow()
{
    disconnect(step_, nullptr, this, nullptr);
}

void HistoryWindow::BuildCounters()
{
    counters_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    counters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
}

void HistoryWindow::BuildLists()
{
    recent_->setWordWrap(false);
    recent_->setTextElideMode(Qt::ElideRight);
    recent_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    recent_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    recent_->addItem(QString());
    recent_->setFixedHeight(recent_->sizeHintForRow(0) * kRecentLines + 2 * recent_->frameWidth());
    recent_->clear();
    stack_->setWordWrap(true);
    stack_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as the small board beside it; the lines wrap and scroll in it.
    stack_->setFixedHeight(board_->height());
    for (const ui::PseudocodeLine& line : ui::kPseudocode) {
        code_->addItem(FromUtf8(line.text));  // the German, to be measured for its height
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
}

// The steps of the run, and within a step its Teilschritte, forward and back.
QLayout* HistoryWindow::StepRow()
{
    connect(stepBack_, &QPushButton::clicked, this, [this] { DeliverCommand(ui::CommandId::StepBack); });
    connect(subStepBack_, &QPushButton::clicked, this, [this] { DeliverCommand(ui::CommandId::SubStepBack); });
    connect(subStepForward_, &QPushButton::clicked, this, [this] { DeliverCommand(ui::CommandId::SubStepForward); });
    connect(stepForward_, &QPushButton::clicked, this, [this] { deliver_({ui::InputKind::StepForward}); });
    connect(runEnd_, &QPushButton::clicked, this, [this] { deliver_({ui::InputKind::GoToRunEnd}); });
    searchLabel_->setBuddy(search_);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : {stepBack_, subStepBack_, subStepForward_, stepForward_, runEnd_}) {
        row->addWidget(button);
    }
    row->addStretch();
    row->addWidget(searchLabel_);
    row->addWidget(search_);
    return row;
}

// Any step by its number, or by the slider over the whole run, and where the Suchverlauf stands.
QLayout* HistoryWindow::FieldRow()
{
    return StepFieldRow({stepLabel_, step_, goButton_, slider_, position_}, this, [this](int value) { GoTo(value); });
}

void HistoryWindow::DeliverCommand(ui::CommandId id)
{
    deliver_({ui::InputKind::Command, ui::CommandIndex(id)});
}

void HistoryWindow::GoTo(int value)
{
    deliver_(value == StepField::kEnd ? ui::Input{ui::InputKind::GoToRunEnd}
                                      : ui::Input{ui::InputKind::ChooseStep, value});
}

// The counters, and beside them why the search did what it did.
QLayout* HistoryWindow::CountersAndWhy()
{
    why_->setMinimumWidth(why_->fontMetrics().averageCharWidth() * kWhyColumnCharacters);
    QBoxLayout* reasons = Headed(whyHeading_, why_);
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
    row->addLayout(Headed(stackHeading_, stack_), 1);
    row->addWidget(board_, 0, Qt::AlignBottom);
    return row;
}

QLayout* HistoryWindow::ExportRow()
{
    connect(copy_, &QPushButton::clicked, this, [this] { CopyLog(); });
    connect(save_, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, FromUtf8(texts_(kWords.saveLog)), FromUtf8(texts_(kWords.logFile)), FromUtf8(texts_("Text (*.txt)")));
        if (!path.isEmpty()) {
            SaveLog(path);
        }
    });
    connect(picture_, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, FromUtf8(texts_(kWords.savePicture)),
                                                          FromUtf8(pictureName_), FromUtf8(texts_("PNG (*.png)")));
        if (!path.isEmpty()) {
            SavePicture(path);
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(copy_);
    row->addWidget(save_);
    row->addWidget(withSubSteps_);
    row->addWidget(picture_);
    row->addStretch();
    return row;
}

void ChainTabOrder(QWidget& widget)
{
    std::vector<QWidget*> order;
    CollectTabStops(*widget.layout(), order);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

// The rows of Velmar's pane hide and show together; each of their parts shows
// what its page has it show once the page comes.
bool HistoryWindow::ShowPane(bool textbook)
{
    if (textbook_->isHidden() != textbook) {
        return false;
    }
    std::vector<QWidget*> parts;
    const std::function<void(const QLayout&)> collect = [&](const QLayout& layout) {
        for (int i = 0; i < layout.count(); ++i) {
            if (QWidget* part = layout.itemAt(i)->widget()) {
                parts.push_back(part);
            } else if (const QLayout* inner = layout.itemAt(i)->layout()) {
                collect(*inner);
            }
        }
    };
    collect(*velmarPane_);
    // The step message's room is Velmar's pane's, not the window's.
    QSizePolicy room = notice_->sizePolicy();
    room.setRetainSizeWhenHidden(!textbook);
    notice_->setSizePolicy(room);
    textbook_->setVisible(textbook);
    for (QWidget* part : parts) {
        part->setVisible(!textbook);
    }
    return true;
}

void HistoryWindow::ShowLesson(const ui::LessonView& view, bool announce)
{
    paneSwitched_ |= ShowPane(true);
    textbook_->Show(view, announce);
}

// Once the layout has taken in what the pane shows, the window takes the size
// it asks for: another pane, or in the textbook pane another N. Velmar's pane
// keeps its size meanwhile, as it always has.
bool HistoryWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest && (paneSwitched_ || textbook_->isVisible()) && sizeHint() != fitted_ &&
        isVisible() && fit_) {
        fitted_ = sizeHint();
        paneSwitched_ = false;
        fit_();
    }
    return handled;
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
    return counters_->fontMetrics().horizontalAdvance(FromUtf8(texts_(kWords.counters))) + kCellPadding;
}

void HistoryWindow::PaintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.text = FromUtf8(texts_(kWords.counters));
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(corner_);
    painter.drawControl(QStyle::CE_Header, option);
}

void HistoryWindow::Show(const ui::HistoryPage& page, bool announce)
{
    paneSwitched_ |= ShowPane(false);
    search_->setCurrentIndex(static_cast<int>(ui::HistorySearch::Velmar));
    SetText(state_, Text(page.state));
    SetText(notice_, Text(page.notice));
    notice_->setVisible(!page.notice.empty());
    ShowSteps(page);
    ShowCounters(page.counters);
    ShowLines(stack_, page.stack);
    ShowLines(recent_, page.recent);
    if (code_->currentRow() != static_cast<int>(page.codeLine)) {
        code_->setCurrentRow(static_cast<int>(page.codeLine));
    }
    SetText(why_, Text(page.why));
    SetText(tried_, Text(page.tried));
    board_->Show(page.board, ui::SmallBoardWords(texts_, page.board));
    if (announce) {
        // Only now does the screen reader hear it: at a fast tempo a new reason would drown everything.
        why_->setAccessibleName(Text(page.heard));
    }
}

void HistoryWindow::ShowSteps(const ui::HistoryPage& page)
{
    if (!step_->hasFocus()) {
        step_->setValue(page.atEnd ? StepField::kEnd : static_cast<int>(std::min(page.step, ui::kHighestStep)));
    }
    SetText(position_, Text(page.position));
    slider_->setVisible(page.lastStep.has_value());
    if (page.lastStep) {
        const QSignalBlocker quiet(slider_);
        slider_->setRange(0, static_cast<int>(*page.lastStep) + 1);
        slider_->setValue(page.atEnd ? slider_->maximum() : static_cast<int>(page.step));
    }
    pictureName_ = ui::PictureFileName(texts_, page);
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
    QGuiApplication::clipboard()->setText(Text(exports_.log(withSubSteps_->isChecked())));
    // Until the next input shows the Suchverlauf anew.
    notice_->setText(FromUtf8(texts_(kWords.logCopied)));
    notice_->show();
}

bool HistoryWindow::SaveLog(const QString& path) const
{
    return WriteFile(path, exports_.log(withSubSteps_->isChecked()));
}

// The main window and the Suchverlauf side by side, their tops in line.
bool HistoryWindow::SavePicture(const QString& path)
{
    const QPixmap game = exports_.picture();
    const QPixmap history = grab();
    QPixmap both(QSize(game.width() + history.width(), std::max(game.height(), history.height())));
    both.fill(palette().color(QPalette::Window));
    QPainter painter(&both);
    painter.drawPixmap(0, 0, game);
    painter.drawPixmap(game.width(), 0, history);
    painter.end();
    return both.save(path, "PNG");
}

StepField::StepField(QWidget* parent) : QSpinBox(parent)
{
    setRange(0, kEnd);
}

void StepField::SetEndText(const QString& end)
{
    end_ = end;
    lineEdit()->setText(textFromValue(value()));
}

QString StepField::textFromValue(int value) const
{
    return value == kEnd ? end_ : QSpinBox::textFromValue(value);
}

int StepField::valueFromText(const QString& text) const
{
    return text.compare(end_, Qt::CaseInsensitive) == 0 ? kEnd : QSpinBox::valueFromText(text);
}

QValidator::State StepField::validate(QString& text, int& pos) const
{
    const QString& end = end_;
    if (end.startsWith(text, Qt::CaseInsensitive) && !text.isEmpty() && !text.front().isDigit()) {
        return text.size() == end.size() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    return QSpinBox::validate(text, pos);
}

// Its close box closes it as its key does, so that it is remembered closed. Escape is Stop here too.
void HistoryWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open for now; the command decides whether it is shown.
    event->ignore();
    Toggle();
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A control here would take some of the main window's keys for itself, E
    // in the step field as text: they stay the game's, as in the main window.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && textbook_->isVisible()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == textbook_->tree() && LessonTree::TreeKeyOf(key)) {
            return false;  // the tree's own keys
        }
        if (const std::optional<ui::LessonAction> action = textbook_->KeyAction(watched, key)) {
            if (event->type() == QEvent::KeyPress) {
                deliver_({ui::InputKind::Lesson, static_cast<int>(*action)});
            }
            event->accept();  // the lesson's, not the game's
            return true;
        }
        if (textbook_->IsTyped(watched, key)) {
            // A letter of the field's, as "Ende" in the step field: no shortcut takes it.
            event->accept();
            return event->type() == QEvent::ShortcutOverride;
        }
    }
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
    // The same command as the menu item's, so every way of closing takes one path.
    deliver_({ui::InputKind::Command, ui::CommandIndex(ui::CommandId::History)});
}

}  // namespace velmar::qt
