// The textbook searches on 12 by 12, every solution: the run without a
// record, the run with its record ("Sofort"), and what a front end asks of
// the record while a player goes through it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "textbook_search.h"

namespace {

using velmar::textbook::Goal;
using velmar::textbook::Problem;
using velmar::textbook::Strategy;
using velmar::textbook::TextbookRun;

Problem Twelve(const benchmark::State& state)
{
    return {12, state.range(0) == 0 ? Strategy::Rows : Strategy::ForwardChecking, Goal::All};
}

// Steps spread over the run, the same each time.
std::int64_t NextStep(std::int64_t step, std::int64_t last)
{
    return (step * 7919 + 104729) % last + 1;
}

// 0: one queen per row, 1: with forward checking.
void TextbookWithoutRecord(benchmark::State& state)
{
    const Problem problem = Twelve(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmar::textbook::Solve(problem));
    }
    state.counters["placements"] = static_cast<double>(velmar::textbook::Solve(problem).placements);
}
BENCHMARK(TextbookWithoutRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void TextbookWithRecord(benchmark::State& state)
{
    const Problem problem = Twelve(state);
    std::int64_t placements = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const TextbookRun run(problem);
        placements = run.lastStep();
        bytes = run.recordBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["placements"] = static_cast<double>(placements);
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_placement"] = static_cast<double>(bytes) / static_cast<double>(placements);
}
BENCHMARK(TextbookWithRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Going to a step (0), its Teilschritte (1), a node of the tree with its
// children (2), and the root's children, the widest search of the record (3).
void TextbookGoingThroughTheRecord(benchmark::State& state)
{
    const TextbookRun run(Twelve(state));
    std::int64_t step = 1;
    for (auto _ : state) {
        step = NextStep(step, run.lastStep());
        switch (state.range(1)) {
        case 0:
            benchmark::DoNotOptimize(run.StateAt(step));
            break;
        case 1:
            benchmark::DoNotOptimize(run.SubStepsAfter(step));
            break;
        case 2:
            benchmark::DoNotOptimize(run.Node(step));
            benchmark::DoNotOptimize(run.Children(step));
            break;
        default:
            benchmark::DoNotOptimize(run.Children(0));
        }
    }
}
BENCHMARK(TextbookGoingThroughTheRecord)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"forward", "query"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
