#include "textbook_pane.h"

#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "alt_letters.h"
#include "gif_writer.h"
#include "history_window.h"
#include "pane_parts.h"
#include "shape_painter.h"
#include "textbook_lesson.h"
#include "units.h"

namespace velmar::qt {
namespace {

using ui::LessonAction;

constexpr int kCellPadding = 12;
constexpr int kTreeWidth = 240;
constexpr int kStackWidth = 130;
constexpr int kCounterColumns =
    2;  // of names and their numbers, side by side  // at least; it takes what room the row has
constexpr int kWheelStep = 120;  // a notch of the wheel
constexpr int kPixelsANotch = 40;
constexpr int kWhyLines = 3;
constexpr int kNoticeLines = 2;
constexpr int kFrameMs = 16;
// The GIF's tree: a view of its own, always this size.
constexpr QSize kGifTree(320, 200);
constexpr int kGifGap = 8;
const ui::HistoryWords& kWords = ui::kHistoryWords;
const ui::LessonWords& kLesson = ui::kLessonWords;

QString CodeText(const ui::TextbookCodeLine& line)
{
    return QString(line.indent * 2, QLatin1Char(' ')) + Text(line.text);
}

// The table as big as its cells: every row and column in view, without scroll bars.
void FitTable(QTableWidget* table)
{
    table->resizeColumnsToContents();
    for (int column = 0; column < table->columnCount(); ++column) {
        table->setColumnWidth(column, table->columnWidth(column) + kCellPadding);
    }
    table->resizeRowsToContents();
    const int frame = 2 * table->frameWidth();
    const QHeaderView* columns = table->horizontalHeader();
    const int headings = columns->isHidden() ? 0 : columns->sizeHint().height();
    table->setFixedSize(frame + columns->length(), frame + headings + table->verticalHeader()->length());
}

QTableWidget* Table(QWidget* parent, int columns)
{
    auto* table = new QTableWidget(0, columns, parent);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);  // one stop for Tab; the arrows go from cell to cell
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    return table;
}

// A cell whose text changes only when it differs.
void SetCell(QTableWidget* table, int row, int column, const QString& text, Qt::Alignment alignment)
{
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    if (item->text() != text) {
        item->setText(text);
    }
}

// A long heading over a column of numbers in two lines, broken at the blank nearest its middle.
QString InTwoLines(const QString& heading)
{
    const qsizetype middle = heading.size() / 2;
    const qsizetype before = heading.lastIndexOf(QLatin1Char(' '), middle);
    const qsizetype after = heading.indexOf(QLatin1Char(' '), middle);
    const qsizetype at = before < 0 ? after : (after < 0 || middle - before <= after - middle ? before : after);
    if (at < 0) {
        return heading;
    }
    QString lines = heading;
    lines[at] = QLatin1Char('\n');
    return lines;
}

std::optional<ui::Key> LessonKeyOf(int key)
{
    switch (key) {
    case Qt::Key_E:
        return ui::Key::E;
    case Qt::Key_Period:
        return ui::Key::Period;
    case Qt::Key_Comma:
        return ui::Key::Comma;
    case Qt::Key_Escape:
        return ui::Key::Escape;
    default:
        return std::nullopt;
    }
}

std::optional<LessonAction> LessonActionOf(const QKeyEvent& key)
{
    const std::optional<ui::Key> lessonKey = LessonKeyOf(key.key());
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!lessonKey || others != Qt::NoModifier) {
        return std::nullopt;
    }
    return ui::LessonKeyAction(*lessonKey, (key.modifiers() & Qt::ShiftModifier) != 0);
}

bool IsTextField(const QObject* part)
{
    return qobject_cast<const QAbstractSpinBox*>(part) != nullptr || qobject_cast<const QLineEdit*>(part) != nullptr;
}

ui::TreeShapes WorkedOut(const ui::SearchTreeView& tree)
{
    ui::TreeShapes shapes = tree.Shapes();
    while (!shapes.complete) {
        shapes = tree.Shapes();
    }
    return shapes;
}

// A picture of the GIF: the board as the pane paints it, with the tree of a view of its own beside it.
QImage GifPicture(const textbook::TextbookRun& run, std::int64_t step, const ui::Texts& texts, bool withTree)
{
    const ui::TextbookPage page = ui::DescribeTextbook(run, step, 0, texts);
    const int board = ui::TextbookBoardSize(page.n);
    const QSize size =
        withTree ? QSize(board + kGifGap + kGifTree.width(), std::max(board, kGifTree.height())) : QSize(board, board);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintShapes(painter, ui::TextbookBoardShapes(page));
    if (withTree) {
        ui::SearchTreeView tree(run);
        tree.SetViewport(kGifTree.width(), kGifTree.height());
        tree.SetStep(std::min(step, run.lastStep()));
        painter.translate(board + kGifGap, 0);
        PaintTree(painter, WorkedOut(tree));
    }
    return picture;
}

}  // namespace

SearchChoice::SearchChoice(QWidget* parent, const std::function<void(ui::Input)>& deliver) : QComboBox(parent)
{
    for (std::size_t i = 0; i < ui::kSearchNames.size(); ++i) {
        addItem(QString());
    }
    connect(this, &QComboBox::activated, this, [deliver](int index) { deliver({ui::InputKind::ChooseSearch, index}); });
}

void SearchChoice::ShowTexts(const ui::Texts& texts)
{
    for (int i = 0; i < count(); ++i) {
        setItemText(i, Text(texts(ui::kSearchNames.at(static_cast<std::size_t>(i)))));
    }
}

LessonBoard::LessonBoard(QWidget* parent) : QWidget(parent)
{
    setFixedSize(ui::kSmallBoardSize, ui::kSmallBoardSize);
}

void LessonBoard::Show(const std::vector<ui::Shape>& shapes, const std::string& words)
{
    setAccessibleDescription(Text(words));
    if (shapes != shapes_) {
        shapes_ = shapes;
        update();
    }
}

void LessonBoard::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintShapes(painter, shapes_);
}

LessonTree::LessonTree(QWidget* parent, ui::HistoryPanel& panel, std::function<void(ui::Input)> deliver)
    : QWidget(parent), panel_(panel), deliver_(std::move(deliver))
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(kTreeWidth);
    setFixedHeight(ui::kSmallBoardSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ui::TreeShapes LessonTree::CompleteShapes() const
{
    return WorkedOut(panel_.lesson().tree());
}

std::optional<ui::TreeKey> LessonTree::TreeKeyOf(const QKeyEvent& key)
{
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (key.key()) {
    case Qt::Key_Up:
        return ui::TreeKey::Up;
    case Qt::Key_Down:
        return ui::TreeKey::Down;
    case Qt::Key_Left:
        return ui::TreeKey::Left;
    case Qt::Key_Right:
        return ui::TreeKey::Right;
    case Qt::Key_Home:
        return ui::TreeKey::Home;
    case Qt::Key_Plus:
        return ui::TreeKey::Plus;
    case Qt::Key_Minus:
        return ui::TreeKey::Minus;
    default:
        return std::nullopt;
    }
}

// Plus and Minus zoom the tree here, rather than change the tempo.
bool LessonTree::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && TreeKeyOf(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void LessonTree::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<ui::TreeKey> key = TreeKeyOf(*event)) {
        deliver_({ui::InputKind::Lesson, static_cast<int>(ui::TreeKeyAction(*key))});
        return;
    }
    QWidget::keyPressEvent(event);
}

void LessonTree::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (panel_.lesson().Active()) {
        panel_.lesson().tree().SetViewport(width(), height());
    }
}

// A frame works out only part of a big tree: the rest comes at the next.
void LessonTree::paintEvent(QPaintEvent* /*event*/)
{
    if (!panel_.lesson().Active()) {
        return;
    }
    ui::SearchTreeView& tree = panel_.lesson().tree();
    tree.SetViewport(width(), height());
    const ui::TreeShapes shapes = tree.Shapes();
    QPainter painter(this);
    PaintTree(painter, shapes);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    if (!shapes.complete) {
        QTimer::singleShot(kFrameMs, this, qOverload<>(&QWidget::update));
    }
}

void LessonTree::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (!panel_.lesson().Active()) {
        return;
    }
    const QPoint at = event->position().toPoint();
    if (const std::optional<std::int64_t> node = panel_.lesson().tree().NodeAt(at.x(), at.y())) {
        deliver_({ui::InputKind::LessonStep, static_cast<int>(std::min(*node, ui::kHighestStep))});
    }
}

void LessonTree::wheelEvent(QWheelEvent* event)
{
    const QPoint turned = event->angleDelta();
    const int notches = turned.x() != 0 ? turned.x() : turned.y();
    deliver_({ui::InputKind::LessonScroll, -notches * kPixelsANotch / kWheelStep});
    event->accept();
}

TextbookPane::TextbookPane(QWidget* parent, const ui::Texts& texts, ui::HistoryPanel& panel,
                           std::function<void(ui::Input)> deliver)
    : QWidget(parent),
      texts_(texts),
      panel_(panel),
      deliver_(std::move(deliver)),
      searchLabel_(new QLabel(this)),
      search_(new SearchChoice(this, deliver_)),
      sizeLabel_(new QLabel(this)),
      size_(new QSpinBox(this)),
      all_(new QCheckBox(this)),
      title_(new QLabel(this)),
      state_(Wrapping(this, kNoticeLines)),
      notice_(Wrapping(this, kNoticeLines)),
      solve_(new QPushButton(this)),
      stop_(new QPushButton(this)),
      stepBack_(new QPushButton(this)),
      subStepBack_(new QPushButton(this)),
      subStepForward_(new QPushButton(this)),
      stepForward_(new QPushButton(this)),
      runEnd_(new QPushButton(this)),
      stepLabel_(new QLabel(this)),
      step_(new StepField(this)),
      goButton_(new QPushButton(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      position_(new QLabel(this)),
      board_(new LessonBoard(this)),
      tree_(new LessonTree(this, panel, deliver_)),
      zoomOut_(new QPushButton(QStringLiteral("−"), this)),
      zoomIn_(new QPushButton(QStringLiteral("+"), this)),
      treeLabel_(new QLabel(this)),
      codeLabel_(new QLabel(this)),
      code_(new QListWidget(this)),
      stackLabel_(new QLabel(this)),
      stack_(new QListWidget(this)),
      whyLabel_(new QLabel(this)),
      why_(Wrapping(this, kWhyLines)),
      counters_(Table(this, 2 * kCounterColumns)),
      comparisonLabel_(new QLabel(this)),
      comparison_(Table(this, 1 + static_cast<int>(std::tuple_size_v<decltype(ui::ComparisonRow::first)>))),
      copy_(new QPushButton(this)),
      save_(new QPushButton(this)),
      withSubSteps_(new QCheckBox(this)),
      saveGif_(new QPushButton(this)),
      gifWithTree_(new QCheckBox(this)),
      saveTree_(new QPushButton(this)),
      copyLink_(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPaneSpacing);
    layout->addLayout(ChoiceRow());
    layout->addLayout(StateRow());
    layout->addLayout(ButtonRow());
    layout->addLayout(FieldRow());
    layout->addLayout(BoardAndTree());
    layout->addLayout(CodeAndStack());
    layout->addLayout(WhyAndCounters());
    layout->addLayout(ComparisonAndExports());
    layout->addStretch();
    ticks_.setInterval(kFrameMs);
    connect(&ticks_, &QTimer::timeout, this, [this] {
        if (!panel_.TickLesson()) {
            ticks_.stop();
        }
    });
    ShowTexts();
}

QSpinBox* TextbookPane::step() const
{
    return step_;
}

QLayout* TextbookPane::ChoiceRow()
{
    searchLabel_->setBuddy(search_);
    sizeLabel_->setBuddy(size_);
    size_->setRange(textbook::kMinSize, textbook::kMaxSize);
    size_->setKeyboardTracking(false);  // "12" is not first a 1
    connect(size_, &QSpinBox::valueChanged, this, [this](int n) { deliver_({ui::InputKind::ChooseSize, n}); });
    connect(all_, &QCheckBox::clicked, this, [this](bool checked) {
        deliver_({ui::InputKind::ChooseAllSolutions, checked ? 1 : 0});
    });
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    auto* row = new QHBoxLayout;
    row->addWidget(searchLabel_);
    row->addWidget(search_);
    row->addSpacing(2 * kPaneSpacing);
    row->addWidget(sizeLabel_);
    row->addWidget(size_);
    row->addWidget(all_);
    row->addSpacing(2 * kPaneSpacing);
    row->addWidget(title_, 1);
    return row;
}

// Where the run stands, and beside it, in room kept for it, why a step could not be had.
QLayout* TextbookPane::StateRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(state_, 1);
    row->addSpacing(4 * kPaneSpacing);
    row->addWidget(notice_, 1);
    return row;
}

QLayout* TextbookPane::ButtonRow()
{
    const std::pair<QPushButton*, LessonAction> actions[] = {
        {solve_, LessonAction::Solve},
        {stop_, LessonAction::Stop},
        {stepBack_, LessonAction::StepBack},
        {subStepBack_, LessonAction::SubStepBack},
        {subStepForward_, LessonAction::SubStepForward},
        {stepForward_, LessonAction::StepForward},
        {runEnd_, LessonAction::RunEnd},
    };
    auto* row = new QHBoxLayout;
    for (const auto& [button, action] : actions) {
        connect(button, &QPushButton::clicked, this, [this, action] { Lesson(action); });
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

QLayout* TextbookPane::FieldRow()
{
    return StepFieldRow({stepLabel_, step_, goButton_, slider_, position_}, this, [this](int value) { GoTo(value); });
}

QLayout* TextbookPane::BoardAndTree()
{
    connect(zoomOut_, &QPushButton::clicked, this, [this] { Lesson(LessonAction::ZoomOut); });
    connect(zoomIn_, &QPushButton::clicked, this, [this] { Lesson(LessonAction::ZoomIn); });
    for (QPushButton* zoom : {zoomOut_, zoomIn_}) {
        zoom->setFixedWidth(zoom->sizeHint().height());
    }
    auto* zooms = new QVBoxLayout;
    zooms->setSpacing(kPaneSpacing);
    zooms->addWidget(treeLabel_);
    zooms->addWidget(zoomOut_);
    zooms->addWidget(zoomIn_);
    zooms->addStretch();
    treeLabel_->setBuddy(tree_);
    auto* row = new QHBoxLayout;
    row->addWidget(board_, 0, Qt::AlignTop);
    row->addWidget(tree_, 1);
    row->addLayout(zooms);
    return row;
}

QLayout* TextbookPane::CodeAndStack()
{
    QFont monospace(QStringLiteral("monospace"));
    monospace.setStyleHint(QFont::Monospace);
    monospace.setPointSize(code_->font().pointSize() - 1);
    code_->setFont(monospace);
    // Every line whole and on one line of its own, so that its indentation shows its depth.
    code_->setWordWrap(false);
    code_->setTextElideMode(Qt::ElideNone);
    code_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    code_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->setWordWrap(true);
    stack_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // What room the code leaves it, however long its lines: they wrap.
    stack_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    stack_->setMinimumWidth(kStackWidth);
    auto* row = new QHBoxLayout;
    row->addLayout(Headed(codeLabel_, code_));
    row->addLayout(Headed(stackLabel_, stack_), 1);
    return row;
}

QLayout* TextbookPane::WhyAndCounters()
{
    counters_->horizontalHeader()->hide();
    auto* row = new QHBoxLayout;
    QBoxLayout* reasons = Headed(whyLabel_, why_);
    reasons->addStretch();
    row->addLayout(reasons, 1);
    row->addWidget(counters_, 0, Qt::AlignTop);
    return row;
}

// The comparison, and beside it what goes into the clipboard and into files.
QLayout* TextbookPane::ComparisonAndExports()
{
    comparison_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(copy_, &QPushButton::clicked, this, [this] { CopyLog(); });
    connect(save_, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForFile(
                kWords.saveLog, ui::TextbookLogFileName(texts_, panel_.lesson().run().problem()), "Text (*.txt)");
            !path.isEmpty()) {
            SaveLog(path);
        }
    });
    connect(saveGif_, &QPushButton::clicked, this, [this] {
        if (const QString path =
                AskForFile(kLesson.saveGif, ui::GifFileName(texts_, panel_.lesson().run().problem()), "GIF (*.gif)");
            !path.isEmpty()) {
            SaveGif(path);
        }
    });
    connect(saveTree_, &QPushButton::clicked, this, [this] {
        if (const QString path =
                AskForFile(kLesson.saveTree, ui::TreeFileName(texts_, panel_.lesson().run().problem()), "SVG (*.svg)");
            !path.isEmpty()) {
            SaveTree(path);
        }
    });
    connect(copyLink_, &QPushButton::clicked, this, [this] { CopyLink(); });
    auto* exports = new QVBoxLayout;
    exports->setSpacing(kPaneSpacing);
    for (QWidget* part :
         std::initializer_list<QWidget*>{copy_, save_, withSubSteps_, copyLink_, saveGif_, gifWithTree_, saveTree_}) {
        exports->addWidget(part, 0, Qt::AlignLeft);
    }
    exports->addStretch();
    auto* row = new QHBoxLayout;
    QBoxLayout* comparison = Headed(comparisonLabel_, comparison_);
    comparison->addStretch();
    row->addLayout(comparison);
    row->addSpacing(2 * kPaneSpacing);
    row->addLayout(exports, 1);
    return row;
}

QString TextbookPane::AskForFile(std::string_view title, const std::string& name, std::string_view filter)
{
    return QFileDialog::getSaveFileName(this, Text(texts_(title)).remove(QLatin1Char('&')), Text(name),
                                        Text(texts_(filter)));
}

// Every caption, heading and name in the language of the texts; each Alt letter once in the pane.
void TextbookPane::ShowTexts()
{
    const auto text = [this](std::string_view german) { return Text(texts_(german)); };
    const std::vector<std::pair<QWidget*, std::string_view>> captions = {
        {searchLabel_, kLesson.searchLabel},
        {sizeLabel_, kLesson.sizeLabel},
        {all_, kLesson.all},
        {stepBack_, kWords.stepBack},
        {subStepBack_, kWords.subStepBack},
        {subStepForward_, kWords.subStepForward},
        {stepForward_, kWords.stepForward},
        {runEnd_, kWords.runEnd},
        {stepLabel_, kWords.stepFieldLabel},
        {goButton_, kWords.goButtonLabel},
        {treeLabel_, kLesson.treeLabel},
        {codeLabel_, kWords.codeLabel},
        {stackLabel_, kLesson.stackLabel},
        {whyLabel_, kWords.whyLabel},
        {comparisonLabel_, kLesson.comparisonLabel},
        {copy_, kWords.copyLogLabel},
        {save_, kWords.saveLogLabel},
        {withSubSteps_, kWords.logWithSubSteps},
        {copyLink_, kWords.copyLink},
        {saveGif_, kLesson.saveGif},
        {gifWithTree_, kLesson.gifWithTree},
        {saveTree_, kLesson.saveTree},
    };
    std::vector<std::string> shown;
    for (const auto& [part, german] : captions) {
        shown.push_back(texts_(german));
    }
    shown = ui::WithUniqueAltLetters(shown);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QString caption = Text(shown[i]);
        QWidget* part = captions[i].first;
        if (part == save_ || part == saveGif_ || part == saveTree_) {
            caption += kAsksMore;
        }
        if (auto* label = qobject_cast<QLabel*>(part)) {
            label->setText(caption);
        } else {
            static_cast<QAbstractButton*>(part)->setText(caption);
        }
    }
    search_->ShowTexts(texts_);
    search_->setAccessibleName(Text(shown.front()).remove(QLatin1Char('&')));
    size_->setAccessibleName(Text(shown[1]).remove(QLatin1Char('&')));
    stop_->setText(text(kLesson.stop));
    step_->setAccessibleName(text(kWords.stepField));
    step_->SetEndText(text(kWords.endValue));
    slider_->setAccessibleName(text(kWords.slider));
    // Its text is its name for a screen reader; what it is, its description.
    position_->setAccessibleDescription(text(kWords.position));
    position_->setMinimumWidth(position_->fontMetrics().horizontalAdvance(
        Text(texts_("Schritt %1, Teilschritt %2 von %3", {"999999", "99", "99"}))));
    board_->setAccessibleName(text(kLesson.board));
    tree_->setAccessibleName(text(kLesson.tree));
    zoomOut_->setAccessibleName(text(kLesson.zoomOut));
    zoomOut_->setToolTip(text(kLesson.zoomOut));
    zoomIn_->setAccessibleName(text(kLesson.zoomIn));
    zoomIn_->setToolTip(text(kLesson.zoomIn));
    code_->setAccessibleName(text(kWords.code));
    stack_->setAccessibleName(text(kLesson.stack));
    why_->setAccessibleDescription(text(kWords.why));
    counters_->setAccessibleName(text(kWords.counters));
    comparison_->setAccessibleName(text(kLesson.comparison));
    FitCode();
    if (panel_.lesson().Active()) {
        // The caption of "Lösung" and the page's own texts come with the view.
        Show(panel_.lesson().View(), false);
    }
}

// Room for the longer of the two searches' code, so that choosing the other moves nothing.
void TextbookPane::FitCode()
{
    code_->ensurePolished();
    int lines = 0;
    int width = 0;
    int row = 0;
    const QFontMetrics metrics = code_->fontMetrics();
    for (const textbook::Strategy strategy : {textbook::Strategy::Rows, textbook::Strategy::ForwardChecking}) {
        const std::vector<ui::TextbookCodeLine> code = ui::TextbookCode(strategy, texts_);
        lines = std::max(lines, static_cast<int>(code.size()));
        for (const ui::TextbookCodeLine& line : code) {
            width = std::max(width, metrics.horizontalAdvance(CodeText(line)));
            // A letter from another font, as an umlaut may be, can make a line taller.
            code_->addItem(CodeText(line));
            row = std::max(row, code_->sizeHintForRow(code_->count() - 1));
            delete code_->takeItem(code_->count() - 1);
        }
    }
    // A small font's descenders reach below its row: the last line keeps room for them.
    const int frame = 2 * code_->frameWidth();
    code_->setFixedSize(width + frame + kCellPadding, row * lines + frame + row / 4);
    stack_->setFixedHeight(code_->height());
}

void TextbookPane::Show(const ui::LessonView& view, bool announce)
{
    shown_ = view;
    ShowChoice(view.choice);
    SetText(title_, Text(view.page.title));
    SetText(state_, Text(view.page.state));
    SetText(notice_, Text(view.notice));
    solve_->setText(Text(view.solveCaption));
    solve_->setEnabled(view.canSolve);
    stop_->setEnabled(view.playing);
    ShowSteps(view);
    board_->Show(view.board, ui::TextbookBoardWords(texts_, view.page));
    tree_->setAccessibleDescription(Text(view.treeWords));
    tree_->update();
    ShowCode(view.page);
    std::vector<QString> stack;
    for (const std::string& line : view.page.stack) {
        stack.push_back(Text(line));
    }
    ShowLines(stack_, stack);
    SetText(why_, Text(view.page.why));
    ShowCounters(view.page.counters);
    ShowComparison(view);
    if (announce) {
        // Only now does a screen reader hear it: at a fast tempo a new reason would drown everything.
        setAccessibleDescription(Text(view.heard));
        QAccessibleEvent heard(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&heard);
    }
    if (view.playing && !ticks_.isActive()) {
        ticks_.start();
    }
}

void TextbookPane::ShowChoice(const ui::LessonChoice& choice)
{
    const QSignalBlocker quietSearch(search_);
    const QSignalBlocker quietSize(size_);
    search_->setCurrentIndex(static_cast<int>(choice.search));
    if (!size_->hasFocus()) {
        size_->setValue(choice.n);
    }
    all_->setChecked(choice.all);
}

void TextbookPane::ShowSteps(const ui::LessonView& view)
{
    const ui::TextbookPage& page = view.page;
    if (!step_->hasFocus()) {
        step_->setValue(page.atEnd ? StepField::kEnd : static_cast<int>(std::min(page.step, ui::kHighestStep)));
    }
    SetText(position_, Text(page.position));
    const QSignalBlocker quiet(slider_);
    const int last = static_cast<int>(std::min(page.lastStep, ui::kHighestStep));
    slider_->setRange(0, last + 1);
    slider_->setValue(page.atEnd ? slider_->maximum() : static_cast<int>(std::min<std::int64_t>(page.step, last)));
    slider_->setPageStep(std::max(1, (last + 1) / 20));
}

void TextbookPane::ShowCode(const ui::TextbookPage& page)
{
    std::vector<QString> lines;
    for (const ui::TextbookCodeLine& line : page.code) {
        lines.push_back(CodeText(line));
    }
    ShowLines(code_, lines);
    const int lit = page.codeLine ? static_cast<int>(*page.codeLine) : -1;
    if (code_->currentRow() != lit) {
        code_->setCurrentRow(lit);
    }
    if (lit >= 0) {
        code_->scrollToItem(code_->item(lit));
    }
}

// The names and their numbers in columns side by side, filled row by row; the
// table grows only when a name changes or a number outgrows its room.
void TextbookPane::ShowCounters(const std::vector<ui::TextbookCounter>& counters)
{
    const int rows = (static_cast<int>(counters.size()) + kCounterColumns - 1) / kCounterColumns;
    bool grown = counters_->rowCount() != rows;
    counters_->setRowCount(rows);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const int row = static_cast<int>(i) / kCounterColumns;
        const int column = 2 * (static_cast<int>(i) % kCounterColumns);
        const QString name = Text(counters[i].name);
        const QString number = QString::number(counters[i].value);
        const QTableWidgetItem* shownName = counters_->item(row, column);
        const QTableWidgetItem* shownNumber = counters_->item(row, column + 1);
        grown |= shownName == nullptr || shownName->text() != name || shownNumber == nullptr ||
                 shownNumber->text().size() < number.size();
        SetCell(counters_, row, column, name, Qt::AlignLeft);
        SetCell(counters_, row, column + 1, number, Qt::AlignRight);
    }
    // The other search counts other things: no name of its stays.
    for (std::size_t i = counters.size(); i < static_cast<std::size_t>(rows * kCounterColumns); ++i) {
        const int row = static_cast<int>(i) / kCounterColumns;
        const int column = 2 * (static_cast<int>(i) % kCounterColumns);
        for (const int part : {column, column + 1}) {
            if (QTableWidgetItem* stale = counters_->takeItem(row, part)) {
                delete stale;
                grown = true;
            }
        }
    }
    if (grown) {
        FitTable(counters_);
    }
}

// The figures to the first solution under their group's heading, a row for
// each search, then those to all solutions likewise, of the searches that
// look for them: Velmar's stops at its first.
void TextbookPane::ShowComparison(const ui::LessonView& view)
{
    const ui::ComparisonHeadings& headings = view.headings;
    QStringList labels{Text(headings.search)};
    for (const std::string& figure : headings.figures) {
        labels << InTwoLines(Text(figure));
    }
    std::vector<const ui::ComparisonRow*> toAll;
    for (const ui::ComparisonRow& search : view.comparison) {
        if (search.counts.all) {
            toAll.push_back(&search);
        }
    }
    const int rows = 2 + static_cast<int>(view.comparison.size() + toAll.size());
    bool changed = comparison_->rowCount() != rows;
    for (int column = 0; column < comparison_->columnCount() && !changed; ++column) {
        changed = comparison_->horizontalHeaderItem(column) == nullptr ||
                  comparison_->horizontalHeaderItem(column)->text() != labels.at(column);
    }
    if (changed) {
        comparison_->clearSpans();
        comparison_->clearContents();
        comparison_->setRowCount(rows);
        comparison_->setHorizontalHeaderLabels(labels);
    }
    int row = 0;
    const auto group = [&](const std::string& heading) {
        SetCell(comparison_, row, 0, Text(heading), Qt::AlignLeft);
        comparison_->setSpan(row, 0, 1, comparison_->columnCount());
        ++row;
    };
    const auto figures = [&](const ui::ComparisonRow& search, const std::array<std::string, 4>& shown) {
        changed |= comparison_->item(row, 0) == nullptr || comparison_->item(row, 0)->text() != Text(search.search);
        SetCell(comparison_, row, 0, Text(search.search), Qt::AlignLeft);
        for (std::size_t figure = 0; figure < shown.size(); ++figure) {
            SetCell(comparison_, row, 1 + static_cast<int>(figure), Text(shown.at(figure)), Qt::AlignRight);
        }
        ++row;
    };
    group(headings.first);
    for (const ui::ComparisonRow& search : view.comparison) {
        figures(search, search.first);
    }
    group(headings.all);
    for (const ui::ComparisonRow* search : toAll) {
        figures(*search, search->all);
    }
    if (changed) {
        FitComparison();
    }
}

// As narrow as the figures allow: a long name of a search wraps in its column.
void TextbookPane::FitComparison()
{
    FitTable(comparison_);
    int names = 0;
    for (const std::string_view name : ui::kSearchNames) {
        names = std::max(names, comparison_->fontMetrics().horizontalAdvance(Text(texts_(name))));
    }
    comparison_->setColumnWidth(0, std::min(comparison_->columnWidth(0), names + 2 * kCellPadding));
    comparison_->resizeRowsToContents();
    const int frame = 2 * comparison_->frameWidth();
    comparison_->setFixedSize(frame + comparison_->horizontalHeader()->length(),
                              frame + comparison_->horizontalHeader()->sizeHint().height() +
                                  comparison_->verticalHeader()->length());
}

void TextbookPane::Lesson(LessonAction action)
{
    deliver_({ui::InputKind::Lesson, static_cast<int>(action)});
}

void TextbookPane::GoTo(int value)
{
    deliver_({ui::InputKind::LessonStep, value});
}

std::optional<LessonAction> TextbookPane::KeyAction(const QObject* watched, const QKeyEvent& key) const
{
    if (IsTyped(watched, key)) {
        return std::nullopt;
    }
    return LessonActionOf(key);
}

// In a field the letters are typed; Esc stops there too.
bool TextbookPane::IsTyped(const QObject* watched, const QKeyEvent& key) const
{
    const std::optional<LessonAction> action = LessonActionOf(key);
    return action && *action != LessonAction::Stop && IsTextField(watched);
}

void TextbookPane::Said(const QString& text)
{
    SetText(notice_, text);  // until the next input shows the pane anew
}

void TextbookPane::CopyLog()
{
    QGuiApplication::clipboard()->setText(Text(panel_.lesson().Log(withSubSteps_->isChecked())));
    Said(Text(texts_(kWords.logCopied)));
}

void TextbookPane::CopyLink()
{
    QGuiApplication::clipboard()->setText(Text(shown_.commandLine));
    Said(Text(texts_(kWords.linkCopied)));
}

bool TextbookPane::SaveLog(const QString& path) const
{
    return WriteFile(path, panel_.lesson().Log(withSubSteps_->isChecked()));
}

bool TextbookPane::SaveTree(const QString& path) const
{
    return WriteFile(path, ui::TreeSvg(tree_->CompleteShapes()));
}

bool TextbookPane::SaveGif(const QString& path) const
{
    const textbook::TextbookRun& run = panel_.lesson().run();
    const ui::GifPlan plan = ui::PlanGif(run);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // hundreds of pictures take a moment
    GifWriter gif(path);
    for (std::size_t i = 0; i < plan.steps.size() && gif.ok(); ++i) {
        const bool last = i + 1 == plan.steps.size();
        gif.Add(GifPicture(run, plan.steps[i], texts_, gifWithTree_->isChecked()),
                last ? plan.lastDelayCentiseconds : plan.delayCentiseconds);
    }
    const bool written = gif.Close();
    QGuiApplication::restoreOverrideCursor();
    return written;
}

}  // namespace velmar::qt
