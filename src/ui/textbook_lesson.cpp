#include "textbook_lesson.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "layout.h"
#include "run_steps.h"
#include "search_history.h"

namespace velmar::ui {
namespace {

using textbook::Goal;
using textbook::Problem;
using textbook::Strategy;

constexpr int kBoardPixels = kSmallCell * kBoardSize;  // Velmar's small board, whatever N
constexpr int kDiscInset = 3;
constexpr int kFrameInset = 2;
// A frame walks at most so many steps: a late frame catches up, a very late one gives up the rest.
constexpr std::int64_t kMostStepsAFrame = 200;

Colour MarkColour(TextbookMark mark, Colour square)
{
    switch (mark) {
    case TextbookMark::Line:
        return kLineTint;
    case TextbookMark::Struck:
        return kStruckColour;
    case TextbookMark::Emptied:
        return kEmptiedColour;
    case TextbookMark::None:
    case TextbookMark::Tested:
    case TextbookMark::Attacker:
        break;
    }
    return square;
}

std::string_view SearchWord(Strategy strategy)
{
    return strategy == Strategy::Rows ? kRowsWord : kForwardCheckingWord;
}

std::string FileStem(const Problem& problem)
{
    std::string stem{SearchWord(problem.strategy)};
    stem.append("-").append(std::to_string(problem.n)).append(problem.goal == Goal::All ? "-alle" : "-erste");
    return stem;
}

std::string Hex(Colour colour)
{
    // Colours are 0x00BBGGRR, as the layout keeps them.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFFU, (colour >> 8U) & 0xFFU, (colour >> 16U) & 0xFFU);
    return text;
}

std::string Text(int value)
{
    return std::to_string(value);
}

std::string Text(double value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// An element of the picture with its attributes, names and values in turn.
void Element(std::string& svg, std::string_view name,
             std::initializer_list<std::pair<std::string_view, std::string>> attributes)
{
    svg.append("<").append(name);
    for (const auto& [attribute, value] : attributes) {
        svg.append(" ").append(attribute).append("=\"").append(value).append("\"");
    }
    svg.append("/>\n");
}

void SvgLine(std::string& svg, const TreeLine& line)
{
    Element(svg, "line",
            {{"x1", Text(line.x1)},
             {"y1", Text(line.y1)},
             {"x2", Text(line.x2)},
             {"y2", Text(line.y2)},
             {"stroke", Hex(line.colour)},
             {"stroke-width", Text(line.width)}});
}

void SvgDisc(std::string& svg, const TreeMark& mark)
{
    const double radius = mark.size / 2.0;
    Element(svg, "circle",
            {{"cx", Text(mark.left + radius)},
             {"cy", Text(mark.top + radius)},
             {"r", Text(radius)},
             {"fill", Hex(mark.fill)},
             {"stroke", Hex(mark.line)},
             {"stroke-width", Text(mark.lineWidth)}});
}

}  // namespace

std::optional<LessonAction> LessonKeyAction(Key key, bool shift)
{
    for (const LessonKey& lessonKey : kLessonKeys) {
        if (lessonKey.shortcut.key == key && lessonKey.shortcut.shift == shift && !lessonKey.shortcut.ctrl) {
            return lessonKey.action;
        }
    }
    return std::nullopt;
}

LessonAction TreeKeyAction(TreeKey key)
{
    switch (key) {
    case TreeKey::Up:
        return LessonAction::TreeParent;
    case TreeKey::Down:
        return LessonAction::TreeFirstChild;
    case TreeKey::Left:
        return LessonAction::TreePreviousSibling;
    case TreeKey::Right:
        return LessonAction::TreeNextSibling;
    case TreeKey::Plus:
        return LessonAction::ZoomIn;
    case TreeKey::Minus:
        return LessonAction::ZoomOut;
    case TreeKey::Home:
        break;
    }
    return LessonAction::Follow;
}

int TextbookBoardSize(int n)
{
    return kBoardPixels / n * n + 1;
}

std::vector<Shape> TextbookBoardShapes(const TextbookPage& page)
{
    const int cell = kBoardPixels / page.n;
    std::vector<Shape> shapes;
    for (int row = 0; row < page.n; ++row) {
        for (int column = 0; column < page.n; ++column) {
            const TextbookCell& square = page.board[static_cast<std::size_t>(row * page.n + column)];
            const int left = column * cell;
            const int top = row * cell;
            const Colour back =
                MarkColour(square.mark, (row + column) % 2 == 0 ? kLightSquareColour : kDarkSquareColour);
            shapes.push_back({ShapeKind::Box, left, top, cell, cell, back, kBlack, 1});
            if (square.queen) {
                const bool attacker = square.mark == TextbookMark::Attacker;
                const int size = cell - 2 * kDiscInset;
                shapes.push_back({ShapeKind::Disc, left + kDiscInset, top + kDiscInset, size, size,
                                  layout::kDameFill.front(), attacker ? kAttackColour : kBlack, attacker ? 3 : 1});
            }
            if (square.mark == TextbookMark::Tested) {
                const int size = cell - 2 * kFrameInset;
                shapes.push_back(
                    {ShapeKind::Frame, left + kFrameInset, top + kFrameInset, size, size, kBlack, kAttackColour, 2});
            }
        }
    }
    return shapes;
}

std::string TreeSvg(const TreeShapes& shapes)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    const std::string width = Text(shapes.width);
    const std::string height = Text(shapes.height);
    svg.append(" width=\"").append(width).append("\" height=\"").append(height).append("\" viewBox=\"0 0 ");
    svg.append(width).append(" ").append(height).append("\">\n");
    Element(svg, "rect", {{"width", width}, {"height", height}, {"fill", Hex(shapes.ground)}});
    for (const TreeLine& edge : shapes.edges) {
        SvgLine(svg, edge);
    }
    for (const TreeMark& mark : shapes.marks) {
        SvgDisc(svg, mark);
    }
    for (const TreeLine& cross : shapes.crosses) {
        SvgLine(svg, cross);
    }
    svg.append("</svg>\n");
    return svg;
}

GifPlan PlanGif(const textbook::TextbookRun& run)
{
    const std::int64_t pictures = run.lastStep() + 2;  // step 0 to the last, and the end
    const std::int64_t every = (pictures + kGifMostPictures - 1) / kGifMostPictures;
    GifPlan plan;
    for (std::int64_t step = 0; step <= run.lastStep(); step += every) {
        plan.steps.push_back(step);
    }
    plan.steps.push_back(run.lastStep() + 1);
    constexpr int kWholeRun = 600;  // centiseconds for a short run, picture by picture
    plan.delayCentiseconds = std::clamp(kWholeRun / static_cast<int>(plan.steps.size()), 2, 50);
    plan.lastDelayCentiseconds = 300;
    return plan;
}

std::string GifFileName(const Texts& texts, const Problem& problem)
{
    return texts("velmar-%1.gif", {FileStem(problem)});
}

std::string TreeFileName(const Texts& texts, const Problem& problem)
{
    return texts("velmar-baum-%1.svg", {FileStem(problem)});
}

std::string TextbookLogFileName(const Texts& texts, const Problem& problem)
{
    return texts("velmar-%1.txt", {FileStem(problem)});
}

void TextbookLesson::Choose(const LessonChoice& choice)
{
    const LessonChoice chosen{choice.search, std::clamp(choice.n, textbook::kMinSize, textbook::kMaxSize), choice.all};
    if (chosen == choice_ && (run_ || !Active())) {
        return;
    }
    choice_ = chosen;
    playing_ = false;
    notice_.clear();
    if (Active()) {
        MakeRun();
    }
}

void TextbookLesson::Open(const TextbookMoment& moment)
{
    const HistorySearch search =
        moment.problem.strategy == Strategy::Rows ? HistorySearch::Rows : HistorySearch::ForwardChecking;
    Choose({search, moment.problem.n, moment.problem.goal == Goal::All});
    std::string why;
    Show(TextbookStep(texts_, *run_, moment, why), 0);
    notice_ = why;
}

void TextbookLesson::MakeRun()
{
    tree_.reset();  // it holds on to the old run
    run_ = std::make_unique<textbook::TextbookRun>(
        Problem{choice_.n, choice_.search == HistorySearch::Rows ? Strategy::Rows : Strategy::ForwardChecking,
                choice_.all ? Goal::All : Goal::First});
    tree_ = std::make_unique<SearchTreeView>(*run_);
    Show(0, 0);
}

void TextbookLesson::Show(std::int64_t step, std::size_t subStep)
{
    step_ = std::clamp<std::int64_t>(step, 0, run_->lastStep() + 1);
    subStep_ = atEnd() ? 0 : subStep;
    tree_->SetStep(std::min(step_, run_->lastStep()));
}

bool TextbookLesson::Refuse(std::string_view why)
{
    notice_ = why;
    return false;
}

const LessonPace& TextbookLesson::Pace() const
{
    return kLessonPaces.at(static_cast<std::size_t>(pacer_.tempo()));
}

// A step forward from the last one is the run's end; a Teilschritt past a
// step's last is the next step, and back likewise.
bool TextbookLesson::Advance(int direction, bool bySubSteps)
{
    if (direction > 0 && atEnd()) {
        return Refuse(StepChoiceText(texts_, StepChoice::PastTheEnd));
    }
    if (direction < 0 && step_ == 0 && subStep_ == 0) {
        return Refuse(StepChoiceText(texts_, StepChoice::NotAStep));
    }
    if (!bySubSteps) {
        Show(direction > 0 || subStep_ == 0 ? step_ + direction : step_, 0);
        return true;
    }
    if (direction > 0) {
        if (subStep_ + 1 < std::max<std::size_t>(run_->SubStepsAfter(step_).size(), 1)) {
            Show(step_, subStep_ + 1);
        } else {
            Show(step_ + 1, 0);
        }
    } else if (subStep_ > 0) {
        Show(step_, subStep_ - 1);
    } else {
        const std::int64_t previous = atEnd() ? run_->lastStep() : step_ - 1;
        Show(previous, std::max<std::size_t>(run_->SubStepsAfter(previous).size(), 1) - 1);
    }
    return true;
}

bool TextbookLesson::TreeTo(std::optional<std::int64_t> step)
{
    if (!step) {
        return false;
    }
    Show(*step, 0);
    return true;
}

bool TextbookLesson::Do(LessonAction action)
{
    if (!Active()) {
        return false;
    }
    notice_.clear();
    const bool moves = action != LessonAction::Stop && action != LessonAction::ZoomIn &&
                       action != LessonAction::ZoomOut && action != LessonAction::Follow;
    if (moves && action != LessonAction::Solve) {
        playing_ = false;  // the learner takes over
    }
    switch (action) {
    case LessonAction::Solve:
        if (playing_ || atEnd()) {
            return Refuse(atEnd() ? StepChoiceText(texts_, StepChoice::PastTheEnd) : "");
        }
        if (Pace().every.count() == 0) {
            Show(run_->lastStep() + 1, 0);
        } else {
            playing_ = true;
            movedAt_ = clock_.Now();
        }
        return true;
    case LessonAction::Stop:
        if (!playing_) {
            return false;
        }
        playing_ = false;
        return true;
    case LessonAction::StepForward:
        return Advance(+1, false);
    case LessonAction::StepBack:
        return Advance(-1, false);
    case LessonAction::SubStepForward:
        return Advance(+1, true);
    case LessonAction::SubStepBack:
        return Advance(-1, true);
    case LessonAction::RunEnd:
        Show(run_->lastStep() + 1, 0);
        return true;
    case LessonAction::TreeParent:
        return TreeTo(tree_->ParentStep());
    case LessonAction::TreeFirstChild:
        return TreeTo(tree_->FirstChildStep());
    case LessonAction::TreePreviousSibling:
        return TreeTo(tree_->PreviousSiblingStep());
    case LessonAction::TreeNextSibling:
        return TreeTo(tree_->NextSiblingStep());
    case LessonAction::ZoomIn:
        return tree_->ZoomIn();
    case LessonAction::ZoomOut:
        return tree_->ZoomOut();
    case LessonAction::Follow:
        tree_->Follow();
        return true;
    }
    return false;
}

void TextbookLesson::GoTo(std::int64_t step)
{
    if (!Active()) {
        return;
    }
    playing_ = false;
    notice_.clear();
    if (step < 0) {
        Refuse(StepChoiceText(texts_, StepChoice::NotAStep));
        return;
    }
    Show(step, 0);
}

bool TextbookLesson::Tick()
{
    if (!playing_) {
        return false;
    }
    const LessonPace& pace = Pace();
    const PaceClock::TimePoint now = clock_.Now();
    if (pace.every.count() == 0) {
        Show(run_->lastStep() + 1, 0);
        playing_ = false;
        return true;
    }
    const std::int64_t due = (now - movedAt_) / pace.every;
    if (due <= 0) {
        return false;
    }
    movedAt_ = due > kMostStepsAFrame ? now : movedAt_ + due * pace.every;
    const std::int64_t steps = std::min(due, kMostStepsAFrame);
    if (pace.subSteps) {
        for (std::int64_t i = 0; i < steps && !atEnd(); ++i) {
            Advance(+1, true);
        }
    } else {
        Show(step_ + steps, 0);
    }
    playing_ = !atEnd();
    return true;
}

LessonView TextbookLesson::View()
{
    LessonView view;
    view.choice = choice_;
    view.notice = notice_;
    if (!Active()) {
        return view;
    }
    view.page = DescribeTextbook(*run_, step_, subStep_, texts_);
    view.board = TextbookBoardShapes(view.page);
    view.boardSize = TextbookBoardSize(choice_.n);
    view.playing = playing_;
    view.canSolve = !playing_ && !atEnd();
    view.solveCaption = texts_(step_ == 0 && subStep_ == 0 ? kLessonWords.solve : kLessonWords.resume);
    view.treeWords = tree_->TreeWords(texts_);
    view.headings = ComparisonColumns(texts_);
    view.comparison = comparison_.Rows(choice_.n, texts_);
    view.link = TextbookQuery(*run_, step_);
    view.commandLine = TextbookCommandLine(*run_, step_);
    view.heard = view.page.heard;
    if (!notice_.empty()) {
        view.heard.append(" ").append(notice_);
    }
    return view;
}

}  // namespace velmar::ui
