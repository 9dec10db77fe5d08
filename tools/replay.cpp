/*
 * Plays one complete game for each pair of start squares and records how the search ended, its
 * counts and the final table. ReplayAll first collects the pairs the square test accepts, on the
 * calling thread, and then shares them out among the workers. Every check and every run has its
 * own Game and SilentView, so the workers share only the list of pairs and the list of reports.
 */
#include "replay.h"

#include <algorithm>
#include <thread>

#include "board_state.h"
#include "board_view.h"
#include "number_drawing.h"
#include "placement.h"
#include "rules.h"
#include "silent_view.h"

namespace velmar::replay {
namespace {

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

// The two kinds of start differ only before cmdStart_Click: a random one gives the view the
// numbers that draw the two squares, a hand one turns placing on and clicks them.
RunReport Run(Start start, std::int16_t first, std::int16_t second)
{
    SilentView view(start == Start::Random
                        ? std::vector<double>{testing::NumberDrawing(first), testing::NumberDrawing(second)}
                        : std::vector<double>{});
    Game game(view);
    Form_Load(game);
    if (start == Start::ByHand) {
        cmdSetzen_Click(game);
        Feld_Click(game, first);
        Feld_Click(game, second);
    }
    // The search runs inside this initialiser. The event processings and the table are filled in
    // afterwards, because they are final only once it has returned.
    RunReport report{first, second, cmdStart_Click(game), 0, {}};
    report.eventProcessings = game.record.run.eventProcessings;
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
    // Sized in full before any worker starts, so each can write its own elements without the
    // vector growing. The reports keep the order of the pairs, whatever the number of threads.
    std::vector<RunReport> reports(starts.size());
    const auto work = [&](unsigned worker) {
        // Worker w takes pairs w, w + threads and so on: with 4 threads, worker 1 takes 1, 5, 9. A
        // step of 0 would never end, so threads must be at least 1.
        for (std::size_t i = worker; i < starts.size(); i += threads) {
            reports[i] = Run(start, starts[i].first, starts[i].second);
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned worker = 1; worker < threads; ++worker) {
        workers.emplace_back(work, worker);
    }
    // The calling thread is worker 0, so the loop above starts one thread fewer than asked for,
    // and none for a single one.
    work(0);
    return reports;
}

}  // namespace

std::vector<RunReport> ReplayRandomStarts(unsigned threads)
{
    // hardware_concurrency may return 0 when the number is not known; that becomes one worker.
    return ReplayAll(Start::Random, kDrawableSquares, std::max(threads, 1u));
}

std::vector<RunReport> ReplayHandPairs(unsigned threads)
{
    return ReplayAll(Start::ByHand, kSquares, std::max(threads, 1u));
}

RunReport ReplayHandPair(std::int16_t first, std::int16_t second)
{
    // The pair does not go through Accepted here, so it is up to the caller to pass squares that
    // can both be placed.
    return Run(Start::ByHand, first, second);
}

std::string FormatLine(const RunReport& report)
{
    // Any end other than Solved is written as "limit".
    std::string line = std::to_string(report.first) + '\t' + std::to_string(report.second) + '\t' +
                       (report.run.end == SearchEnd::Solved ? "solution" : "limit") + '\t' +
                       std::to_string(report.run.backtrackingSteps) + '\t' + std::to_string(report.eventProcessings) +
                       '\t' + std::to_string(report.run.squaresTried);
    for (const auto& [zeile, spalte] : report.table) {
        line += '\t' + std::to_string(zeile) + ',' + std::to_string(spalte);
    }
    return line;
}

}  // namespace velmar::replay
