// Speed of the search: the whole random-start enumeration on the silent
// view, and the worst search through the real Qt window.
#include <benchmark/benchmark.h>

#include <thread>

#include <QApplication>

#include "commands.h"
#include "frm_velmar.h"
#include "placement.h"
#include "replay.h"
#include "run_steps.h"
#include "search_history.h"
#include "silent_view.h"
#include "solver.h"

namespace {

void RandomStartEnumeration(benchmark::State& state)
{
    const unsigned threads = std::thread::hardware_concurrency();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmar::replay::ReplayRandomStarts(threads));
    }
    state.counters["threads"] = threads;
}
BENCHMARK(RandomStartEnumeration)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Queens by hand on (5,2) and (1,3): 69,046 event processings, the most of any
// start; with the Suchverlauf closed (0) and open (1).
void WorstSearchInTheWindow(benchmark::State& state)
{
    velmar::qt::FrmVelmar window(velmar::ui::Tempo::Sofort);
    window.show();
    if (state.range(0) == 1) {
        window.input().Start({velmar::ui::Tempo::Sofort, true});
    }
    QApplication::processEvents();
    velmar::Game& game = window.game();
    for (auto _ : state) {
        velmar::cmdClear_Click(game);
        velmar::cmdSetzen_Click(game);
        velmar::Feld_Click(game, 42);
        velmar::Feld_Click(game, 11);
        const velmar::SearchRun run = velmar::cmdStart_Click(game);
        if (run.end != velmar::SearchEnd::Solved || run.backtrackingSteps != 67356) {
            state.SkipWithError("the worst search did not run as it should");
        }
    }
}
BENCHMARK(WorstSearchInTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The longest run's record in memory, and its log made as text for a lesson.
void LogOfTheLongestRun(benchmark::State& state)
{
    velmar::SilentView view({(42 + 0.5) / velmar::kDrawableSquares, (11 + 0.5) / velmar::kDrawableSquares});
    velmar::Game game(view);
    velmar::Form_Load(game);
    velmar::cmdStart_Click(game);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = velmar::ui::StepLog(game, velmar::ui::Texts{}).size();
        benchmark::DoNotOptimize(bytes);
    }
    const velmar::SearchRecord& record = game.record;
    state.counters["steps"] = static_cast<double>(record.steps.size());
    state.counters["record_bytes"] = static_cast<double>(record.steps.capacity() * sizeof(velmar::StepEntry) +
                                                         record.parts.size() * sizeof(velmar::RunPart));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(LogOfTheLongestRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest run from a queen by hand, on (0,0): 25,935 steps. A jump to a
// step spread over the run and back to step 1 (0), or the Suchverlauf's page
// at a Teilschritt in the middle of a step far into the run (1).
void JumpsInTheLongestRun(benchmark::State& state)
{
    velmar::SilentView view;
    velmar::Game game(view);
    velmar::Form_Load(game);
    velmar::cmdSetzen_Click(game);
    velmar::Feld_Click(game, 0);
    velmar::cmdStart_Click(game);
    if (velmar::CurrentStep(game) != 25935) {
        state.SkipWithError("the longest run from one queen did not run as it should");
        return;
    }
    std::int64_t step = 1;
    velmar::GoToStep(game, 20000);
    const std::size_t middle = velmar::ui::DescribeHistory(game, velmar::ui::Texts{}).subSteps / 2;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            step = step * 7919 % 25935 + 1;
            benchmark::DoNotOptimize(velmar::GoToStep(game, step));
            benchmark::DoNotOptimize(velmar::GoToStep(game, 1));
        } else {
            benchmark::DoNotOptimize(velmar::ui::DescribeHistory(game, velmar::ui::Texts{}, "", middle));
        }
    }
}
BENCHMARK(JumpsInTheLongestRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
