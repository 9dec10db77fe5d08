#include "history_json.h"

#include <cstddef>

#include "command_table.h"
#include "css_colour.h"
#include "dom.h"
#include "json.h"
#include "layout.h"

namespace velmar::web {
namespace {

using json::Field;
using json::List;
using json::Quoted;

std::string_view MarkName(ui::CellMark mark)
{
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

// Every notice the step field may bring, so that the page keeps room for the longest.
std::string StepNotices()
{
    return List(ui::EveryStepNotice(), [](const std::string& notice) { return Quoted(notice); });
}

}  // namespace

std::string HistoryDescription()
{
    const ui::HistoryWords& words = ui::kHistoryWords;
    const int stepBack = ui::CommandIndex(ui::CommandId::StepBack);
    return "{" + Field("title", Quoted(ui::kHistoryTitle)) + Field("counters", Quoted(words.counters)) +
           Field("runColumn", Quoted(words.runColumn)) + Field("sinceNeuColumn", Quoted(words.sinceNeuColumn)) +
           Field("stack", Quoted(words.stack)) + Field("code", Quoted(words.code)) + Field("why", Quoted(words.why)) +
           Field("smallBoard", Quoted(words.smallBoard)) + Field("stepField", Quoted(words.stepField)) +
           Field("goToStep", Quoted(words.goToStep)) + Field("copyLog", Quoted(words.copyLog)) +
           Field("saveLog", Quoted(words.saveLog)) + Field("savePicture", Quoted(words.savePicture)) +
           Field("logFile", Quoted(words.logFile)) + Field("pictureFile", Quoted(words.pictureFile)) +
           Field("pseudocode",
                 List(ui::kPseudocode, [](const ui::PseudocodeLine& line) { return Quoted(line.text); })) +
           Field("lightSquare", Quoted(CssColour(layout::CheckerboardColour(0)))) +
           Field("darkSquare", Quoted(CssColour(layout::CheckerboardColour(1)))) +
           Field("stepBackCommand", std::to_string(stepBack)) +
           Field("stepBackText", Quoted(ui::kCommands.at(static_cast<std::size_t>(stepBack)).text)) +
           Field("notices", StepNotices()) +
           Field("toggleCommand", std::to_string(ui::CommandIndex(ui::CommandId::History))) +
           Field("largestStep", std::to_string(dom::kLargestInputValue), true) + "}";
}

std::string HistoryPageJson(const ui::HistoryPage& page)
{
    return "{" + Field("state", Quoted(page.state)) + Field("notice", Quoted(page.notice)) +
           Field("counters", List(page.counters,
                                  [](const ui::CounterRow& row) {
                                      return "[" + Quoted(row.name) + "," + std::to_string(row.run) + "," +
                                             std::to_string(row.sinceNeu) + "]";
                                  })) +
           Field("stack", List(page.stack, [](const std::string& line) { return Quoted(line); })) +
           Field("codeLine", std::to_string(page.codeLine)) + Field("why", Quoted(page.why)) +
           Field("tried", Quoted(page.tried)) +
           Field("board", List(page.board,
                               [](const ui::Cell& cell) {
                                   return "[" + std::to_string(cell.dame) + "," + Quoted(MarkName(cell.mark)) + "]";
                               })) +
           Field("boardWords", Quoted(ui::SmallBoardWords(page.board))) +
           Field("step", std::to_string(page.step), true) + "}";
}

}  // namespace velmar::web
