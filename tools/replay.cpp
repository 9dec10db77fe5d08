#include "replay.h"

#include <algorithm>
#include <thread>

#include "board_state.h"
#include "board_view.h"
#include "number_drawing.h"
#include "placement.h"
#include "rules.h"

namespace velmar::replay {
namespace {

// Draws nothing; counts event processings and hands out the queued draws.
class SilentView final : public BoardView {
public:
    void SetSquareColour(std::int16_t, Colour) override {}
    void MoveMarker(std::int16_t, std::int16_t, std::int16_t) override {}
    void MarkerToFront(std::int16_t) override {}
    void SetStatusText(std::string_view) override {}
    void SetButtonEnabled(Control, bool) override {}
    void SetStartCaption(std::string_view) override {}
    bool IsCheckButtonVisible() const override { return false; }
    void SetCheckButtonVisible(bool) override {}
    CheckBoxValue ReadCheckBox() const override { return CheckBoxValue::Unchecked; }
    void ProcessPendingEvents() override { ++eventProcessings; }
    void ShowInfoDialog() override {}
    void CloseWindow(Window) override {}
    void SeedRandom() override {}
    double NextRandom() override { return draws[nextDraw++ % draws.size()]; }

    long eventProcessings = 0;
    std::array<double, 2> draws{};
    std::size_t nextDraw = 0;
};

enum class Start { Random, ByHand };

// Queen 1 may stand on `second` once queen 0 stands on `first`.
bool Accepted(std::int16_t first, std::int16_t second)
{
    SilentView view;
    Game game(view);
    Form_Load(game);
    cmdSetzen_Click(game);
    Feld_Click(game, first);
    return CheckFeld(game, second);
}

RunReport Run(Start start, std::int16_t first, std::int16_t second)
{
    SilentView view;
    Game game(view);
    Form_Load(game);
    if (start == Start::Random) {
        view.draws = {testing::NumberDrawing(first), testing::NumberDrawing(second)};
    } else {
        cmdSetzen_Click(game);
        Feld_Click(game, first);
        Feld_Click(game, second);
    }
    RunReport report{first, second, cmdStart_Click(game), view.eventProcessings, {}};
    for (std::size_t i = 0; i < report.table.size(); ++i) {
        report.table[i] = {game.DameZeile[i], game.DameSpalte[i]};
    }
    return report;
}

std::vector<RunReport> ReplayAll(Start start, std::int16_t firstSquares, unsigned threads)
{
    std::vector<std::pair<std::int16_t, std::int16_t>> starts;
    for (std::int16_t first = 0; first < firstSquares; ++first) {
        for (std::int16_t second = 0; second < firstSquares; ++second) {
            if (Accepted(first, second)) {
                starts.emplace_back(first, second);
            }
        }
    }
    std::vector<RunReport> reports(starts.size());
    const auto work = [&](unsigned worker) {
        for (std::size_t i = worker; i < starts.size(); i += threads) {
            reports[i] = Run(start, starts[i].first, starts[i].second);
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned worker = 1; worker < threads; ++worker) {
        workers.emplace_back(work, worker);
    }
    work(0);
    return reports;
}

}  // namespace

std::vector<RunReport> ReplayRandomStarts(unsigned threads)
{
    return ReplayAll(Start::Random, kDrawableSquares, std::max(threads, 1u));
}

std::vector<RunReport> ReplayHandPairs(unsigned threads)
{
    return ReplayAll(Start::ByHand, kSquares, std::max(threads, 1u));
}

RunReport ReplayHandPair(std::int16_t first, std::int16_t second)
{
    return Run(Start::ByHand, first, second);
}

std::string FormatLine(const RunReport& report)
{
    std::string line = std::to_string(report.first) + '\t' + std::to_string(report.second) + '\t' +
                       (report.run.end == SearchEnd::Solved ? "solution" : "limit") + '\t' +
                       std::to_string(report.run.backtrackingSteps) + '\t' + std::to_string(report.eventProcessings) +
                       '\t' + std::to_string(report.run.attackTests);
    for (const auto& [zeile, spalte] : report.table) {
        line += '\t' + std::to_string(zeile) + ',' + std::to_string(spalte);
    }
    return line;
}

}  // namespace velmar::replay
