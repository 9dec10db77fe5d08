#include "history_json.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "command_table.h"
#include "css_colour.h"
#include "dom.h"
#include "json.h"
#include "layout.h"
#include "small_board.h"

namespace velmar::web {
namespace {

using json::Field;
using json::List;
using json::Quoted;

std::string_view MarkName(ui::CellMark mark)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points out a
    // new mark without a name. None leaves the switch and gets the empty name.
    switch (mark) {
    case ui::CellMark::Tried:
        return "tried";
    case ui::CellMark::Attacker:
        return "attacker";
    case ui::CellMark::Line:
        return "line";
    case ui::CellMark::Next:
        return "next";
    case ui::CellMark::None:
        break;
    }
    return "";
}

std::string_view ShapeName(ui::ShapeKind kind)
{
    switch (kind) {
    case ui::ShapeKind::Box:
        return "box";
    case ui::ShapeKind::Frame:
        return "frame";
    case ui::ShapeKind::Disc:
        break;
    }
    return "disc";
}

std::string CommandNumber(ui::CommandId id)
{
    return std::to_string(ui::CommandIndex(id));
}

std::string Lines(const std::vector<std::string>& lines)
{
    return List(lines, [](const std::string& line) { return Quoted(line); });
}

// Every notice the step field may bring, so that the page keeps room for the longest.
std::string StepNotices(const ui::Texts& texts)
{
    return List(ui::EveryStepNotice(texts), [](const std::string& notice) { return Quoted(notice); });
}

}  // namespace

std::string ShapesJson(const std::vector<ui::Shape>& shapes)
{
    return List(shapes, [](const ui::Shape& shape) {
        return "[" + Quoted(ShapeName(shape.kind)) + "," + std::to_string(shape.left) + "," +
               std::to_string(shape.top) + "," + std::to_string(shape.width) + "," + std::to_string(shape.height) +
               "," + Quoted(CssColour(shape.fill)) + "," + Quoted(CssColour(shape.line)) + "," +
               std::to_string(shape.lineWidth) + "]";
    });
}

std::string Caption(std::string_view words)
{
    std::string caption;
    for (const char c : words) {
        if (c != '&') {
            caption += c;
        }
    }
    return Quoted(caption);
}

std::string HistoryDescription(const ui::Texts& texts)
{
    const ui::HistoryWords& words = ui::kHistoryWords;
    return "{" + Field("title", Quoted(texts(ui::kHistoryTitle))) + Field("counters", Quoted(texts(words.counters))) +
           Field("runColumn", Quoted(texts(words.runColumn))) +
           Field("sinceNeuColumn", Quoted(texts(words.sinceNeuColumn))) + Field("stack", Quoted(texts(words.stack))) +
           Field("code", Quoted(texts(words.code))) + Field("why", Quoted(texts(words.why))) +
           Field("smallBoard", Quoted(texts(words.smallBoard))) + Field("stepField", Quoted(texts(words.stepField))) +
           Field("goButton", Quoted(texts(words.goButton))) + Field("copyLog", Quoted(texts(words.copyLog))) +
           Field("saveLog", Quoted(texts(words.saveLog))) + Field("logFile", Quoted(texts(words.logFile))) +
           Field("stepForward", Caption(texts(words.stepForward))) + Field("stepBack", Caption(texts(words.stepBack))) +
           Field("subStepForward", Caption(texts(words.subStepForward))) +
           Field("subStepBack", Caption(texts(words.subStepBack))) + Field("runEnd", Caption(texts(words.runEnd))) +
           Field("endValue", Quoted(texts(words.endValue))) + Field("slider", Quoted(texts(words.slider))) +
           Field("position", Quoted(texts(words.position))) + Field("recent", Quoted(texts(words.recent))) +
           Field("logWithSubSteps", Caption(texts(words.logWithSubSteps))) +
           Field("logCopied", Quoted(texts(words.logCopied))) +
           Field("savePictureOfBoth", Caption(texts(words.savePictureOfBoth))) +
           Field("copyLink", Caption(texts(words.copyLink))) + Field("linkCopied", Quoted(texts(words.linkCopied))) +
           Field("pseudocode",
                 List(ui::kPseudocode, [&texts](const ui::PseudocodeLine& line) { return Quoted(texts(line.text)); })) +
           Field("smallBoardSize", std::to_string(ui::kSmallBoardSize)) +
           Field("stepBackCommand", CommandNumber(ui::CommandId::StepBack)) +
           Field("subStepForwardCommand", CommandNumber(ui::CommandId::SubStepForward)) +
           Field("subStepBackCommand", CommandNumber(ui::CommandId::SubStepBack)) +
           Field("notices", StepNotices(texts)) + Field("toggleCommand", CommandNumber(ui::CommandId::History)) +
           Field("highestStep", std::to_string(ui::kHighestStep)) +
           Field("largestStep", std::to_string(dom::kLargestInputValue), true) + "}";
}

std::string HistoryPageJson(const ui::Texts& texts, const ui::HistoryPage& page, std::string_view link)
{
    return "{" + Field("state", Quoted(page.state)) + Field("notice", Quoted(page.notice)) +
           Field("counters", List(page.counters,
                                  [](const ui::CounterRow& row) {
                                      return "[" + Quoted(row.name) + "," + std::to_string(row.run) + "," +
                                             std::to_string(row.sinceNeu) + "]";
                                  })) +
           Field("stack", Lines(page.stack)) + Field("codeLine", std::to_string(page.codeLine)) +
           Field("why", Quoted(page.why)) + Field("heard", Quoted(page.heard)) + Field("tried", Quoted(page.tried)) +
           Field("board", List(page.board,
                               [](const ui::Cell& cell) {
                                   return "[" + std::to_string(cell.dame) + "," + Quoted(MarkName(cell.mark)) + "]";
                               })) +
           Field("shapes", ShapesJson(ui::SmallBoardShapes(page.board))) +
           Field("boardWords", Quoted(ui::SmallBoardWords(texts, page.board))) +
           Field("step", std::to_string(page.step)) + Field("position", Quoted(page.position)) +
           Field("subStep", std::to_string(page.subStep)) + Field("subSteps", std::to_string(page.subSteps)) +
           Field("lastStep", page.lastStep ? std::to_string(*page.lastStep) : std::string("null")) +
           Field("atEnd", json::Bool(page.atEnd)) + Field("recent", Lines(page.recent)) +
           Field("pictureFile", Quoted(ui::PictureFileName(texts, page))) + Field("link", Quoted(link), true) + "}";
}

}  // namespace velmar::web
