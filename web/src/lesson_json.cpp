#include "lesson_json.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "command_table.h"
#include "css_colour.h"
#include "history_json.h"
#include "json.h"
#include "search_history.h"

namespace velmar::web {
namespace {

using json::Bool;
using json::Field;
using json::List;
using json::Quoted;

// The tree of a GIF's picture, beside its board.
constexpr int kGifTreeWidth = 320;
constexpr int kGifTreeHeight = 200;

std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

std::string ActionNumber(ui::LessonAction action)
{
    return Number(static_cast<int>(action));
}

std::string Actions()
{
    constexpr std::array<std::pair<ui::LessonAction, std::string_view>, 7> kButtons = {{
        {ui::LessonAction::Solve, "solve"},
        {ui::LessonAction::Stop, "stop"},
        {ui::LessonAction::StepBack, "stepBack"},
        {ui::LessonAction::SubStepBack, "subStepBack"},
        {ui::LessonAction::SubStepForward, "subStepForward"},
        {ui::LessonAction::StepForward, "stepForward"},
        {ui::LessonAction::RunEnd, "runEnd"},
    }};
    std::string json = "{";
    for (const auto& [action, name] : kButtons) {
        json += Field(name, ActionNumber(action));
    }
    return json + Field("zoomIn", ActionNumber(ui::LessonAction::ZoomIn)) +
           Field("zoomOut", ActionNumber(ui::LessonAction::ZoomOut), true) + "}";
}

// The pane's keys as a browser names them: [key, shift, action].
std::string PaneKeys()
{
    std::vector<std::string> keys;
    for (int key = 0; key <= static_cast<int>(ui::Key::F1); ++key) {
        for (const bool shift : {false, true}) {
            if (const std::optional<ui::LessonAction> action = ui::LessonKeyAction(static_cast<ui::Key>(key), shift)) {
                keys.push_back("[" + Quoted(ui::BrowserKeyName(static_cast<ui::Key>(key))) + "," + Bool(shift) + "," +
                               ActionNumber(*action) + "]");
            }
        }
    }
    return List(keys, [](const std::string& key) { return key; });
}

// The tree's keys: the browser's name of each, lower case, and its action.
std::string TreeKeys()
{
    constexpr std::array<std::pair<ui::TreeKey, std::string_view>, 7> kKeys = {{
        {ui::TreeKey::Up, "arrowup"},
        {ui::TreeKey::Down, "arrowdown"},
        {ui::TreeKey::Left, "arrowleft"},
        {ui::TreeKey::Right, "arrowright"},
        {ui::TreeKey::Home, "home"},
        {ui::TreeKey::Plus, "+"},
        {ui::TreeKey::Minus, "-"},
    }};
    std::string json = "{";
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        json += Field(kKeys[i].second, ActionNumber(ui::TreeKeyAction(kKeys[i].first)), i + 1 == kKeys.size());
    }
    return json + "}";
}

std::string Line(const ui::TreeLine& line)
{
    return "[" + Number(line.x1) + "," + Number(line.y1) + "," + Number(line.x2) + "," + Number(line.y2) + "," +
           Quoted(CssColour(line.colour)) + "," + Number(line.width) + "]";
}

std::string Mark(const ui::TreeMark& mark)
{
    return "[" + Number(mark.node) + "," + Number(mark.lastNode) + "," + Number(static_cast<int>(mark.state)) + "," +
           Bool(mark.current) + "," + Number(mark.left) + "," + Number(mark.top) + "," + Number(mark.size) + "," +
           Quoted(CssColour(mark.fill)) + "," + Quoted(CssColour(mark.line)) + "," + Number(mark.lineWidth) + "]";
}

std::string Figures(const std::array<std::string, 4>& figures)
{
    return List(figures, [](const std::string& figure) { return Quoted(figure); });
}

std::string Headings(const ui::ComparisonHeadings& headings)
{
    return "{" + Field("search", Quoted(headings.search)) + Field("first", Quoted(headings.first)) +
           Field("all", Quoted(headings.all)) + Field("figures", Figures(headings.figures), true) + "}";
}

std::string Page(const ui::TextbookPage& page)
{
    return Field("title", Quoted(page.title)) + Field("state", Quoted(page.state)) +
           Field("position", Quoted(page.position)) + Field("n", Number(page.n)) +
           Field("stack", List(page.stack, [](const std::string& line) { return Quoted(line); })) +
           Field("code", List(page.code,
                              [](const ui::TextbookCodeLine& line) {
                                  return "[" + Number(line.indent) + "," + Quoted(line.text) + "]";
                              })) +
           Field("codeLine", page.codeLine ? Number(static_cast<std::int64_t>(*page.codeLine)) : "null") +
           Field("why", Quoted(page.why)) +
           Field("counters", List(page.counters,
                                  [](const ui::TextbookCounter& counter) {
                                      return "[" + Quoted(counter.name) + "," + Quoted(ui::Number(counter.value)) + "]";
                                  })) +
           Field("step", Number(page.step)) + Field("lastStep", Number(page.lastStep)) +
           Field("subStep", Number(static_cast<std::int64_t>(page.subStep))) +
           Field("subSteps", Number(static_cast<std::int64_t>(page.subSteps))) + Field("atEnd", Bool(page.atEnd));
}

}  // namespace

std::string LessonDescription(const ui::Texts& texts)
{
    const ui::LessonWords& words = ui::kLessonWords;
    return "{" + Field("searchLabel", Caption(texts(words.searchLabel))) +
           Field("sizeLabel", Caption(texts(words.sizeLabel))) + Field("all", Caption(texts(words.all))) +
           Field("stop", Caption(texts(words.stop))) + Field("board", Quoted(texts(words.board))) +
           Field("tree", Quoted(texts(words.tree))) + Field("treeLabel", Caption(texts(words.treeLabel))) +
           Field("zoomIn", Quoted(texts(words.zoomIn))) + Field("zoomOut", Quoted(texts(words.zoomOut))) +
           Field("stack", Quoted(texts(words.stack))) + Field("stackLabel", Caption(texts(words.stackLabel))) +
           Field("comparison", Quoted(texts(words.comparison))) +
           Field("comparisonLabel", Caption(texts(words.comparisonLabel))) +
           Field("saveGif", Caption(texts(words.saveGif))) + Field("gifWithTree", Caption(texts(words.gifWithTree))) +
           Field("saveTree", Caption(texts(words.saveTree))) +
           Field("searchNames",
                 List(ui::kSearchNames, [&texts](std::string_view name) { return Quoted(texts(name)); })) +
           Field("smallestSize", Number(textbook::kMinSize)) + Field("largestSize", Number(textbook::kMaxSize)) +
           Field("startSize", Number(ui::kStartSize)) + Field("actions", Actions()) + Field("keys", PaneKeys()) +
           Field("treeKeys", TreeKeys()) + Field("runEnd", Number(ui::kHighestStep + 1), true) + "}";
}

std::string LessonViewJson(const ui::Texts& texts, const ui::LessonView& view, const textbook::Problem& problem)
{
    return "{" + Field("search", Number(static_cast<int>(view.choice.search))) + Field("size", Number(view.choice.n)) +
           Field("all", Bool(view.choice.all)) + Page(view.page) + Field("notice", Quoted(view.notice)) +
           Field("board", ShapesJson(view.board)) + Field("boardSize", Number(view.boardSize)) +
           Field("boardWords", Quoted(ui::TextbookBoardWords(texts, view.page))) +
           Field("playing", Bool(view.playing)) + Field("canSolve", Bool(view.canSolve)) +
           Field("solveCaption", Quoted(view.solveCaption)) + Field("treeWords", Quoted(view.treeWords)) +
           Field("headings", Headings(view.headings)) +
           Field("comparison", List(view.comparison,
                                    [](const ui::ComparisonRow& row) {
                                        return "[" + Quoted(row.search) + "," + Figures(row.first) + "," +
                                               Figures(row.all) + "]";
                                    })) +
           Field("link", Quoted(view.link)) + Field("heard", Quoted(view.heard)) +
           Field("gifFile", Quoted(ui::GifFileName(texts, problem))) +
           Field("treeFile", Quoted(ui::TreeFileName(texts, problem))) +
           Field("logFile", Quoted(ui::TextbookLogFileName(texts, problem)), true) + "}";
}

std::string TreeShapesJson(const ui::TreeShapes& shapes)
{
    return "{" + Field("width", Number(shapes.width)) + Field("height", Number(shapes.height)) +
           Field("ground", Quoted(CssColour(shapes.ground))) + Field("edges", List(shapes.edges, Line)) +
           Field("marks", List(shapes.marks, Mark)) + Field("crosses", List(shapes.crosses, Line)) +
           Field("complete", Bool(shapes.complete), true) + "}";
}

ui::TreeShapes CompleteShapes(const ui::SearchTreeView& tree)
{
    ui::TreeShapes shapes = tree.Shapes();
    while (!shapes.complete) {
        shapes = tree.Shapes();
    }
    return shapes;
}

std::string GifFramesJson(const ui::Texts& texts, const textbook::TextbookRun& run, bool withTree)
{
    const ui::GifPlan plan = ui::PlanGif(run);
    ui::SearchTreeView tree(run);
    tree.SetViewport(kGifTreeWidth, kGifTreeHeight);
    const auto frame = [&](std::int64_t step) {
        const ui::TextbookPage page = ui::DescribeTextbook(run, step, 0, texts);
        std::string json = "{" + Field("board", ShapesJson(ui::TextbookBoardShapes(page)), !withTree);
        if (withTree) {
            tree.SetStep(std::min(step, run.lastStep()));
            json += Field("tree", TreeShapesJson(CompleteShapes(tree)), true);
        }
        return json + "}";
    };
    return "{" + Field("delay", Number(plan.delayCentiseconds)) +
           Field("lastDelay", Number(plan.lastDelayCentiseconds)) +
           Field("boardSize", Number(ui::TextbookBoardSize(run.problem().n))) +
           Field("frames", List(plan.steps, frame), true) + "}";
}

}  // namespace velmar::web
