// The search tree of the largest textbook run, 12 by 12 with every solution
// (856,188 nodes), in a 400 by 300 view: what one frame costs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "search_tree.h"
#include "textbook_search.h"

namespace {

using velmar::textbook::Goal;
using velmar::textbook::Problem;
using velmar::textbook::Strategy;
using velmar::textbook::TextbookRun;
using velmar::ui::SearchTreeView;

const TextbookRun& Twelve()
{
    static const TextbookRun run(Problem{12, Strategy::Rows, Goal::All});
    return run;
}

// Arg 0: the deepest zoom, 1: the whole tree in view.
void Zoomed(SearchTreeView& view, const benchmark::State& state)
{
    if (state.range(0) == 1) {
        while (view.ZoomOut()) {
        }
    }
}

std::size_t ShapeCount(const velmar::ui::TreeShapes& shapes)
{
    return shapes.edges.size() + shapes.marks.size() + shapes.crosses.size();
}

// The same frame again, as a window repaints it: the view knows its part of the tree.
void SearchTreeFrame(benchmark::State& state)
{
    const TextbookRun& run = Twelve();
    SearchTreeView view(run);
    view.SetViewport(400, 300);
    Zoomed(view, state);
    view.SetStep(state.range(1) == 0 ? run.lastStep() / 2 : run.lastStep());
    std::size_t shapes = 0;
    for (auto _ : state) {
        shapes = ShapeCount(view.Shapes());
    }
    state.counters["shapes"] = static_cast<double>(shapes);
}
BENCHMARK(SearchTreeFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"zoomed_out", "at_end"})
    ->Unit(benchmark::kMicrosecond);

// The search played a step a frame from the middle on, the view following it.
void SearchTreeStepAFrame(benchmark::State& state)
{
    const TextbookRun& run = Twelve();
    SearchTreeView view(run);
    view.SetViewport(400, 300);
    Zoomed(view, state);
    std::int64_t step = run.lastStep() / 2;
    for (auto _ : state) {
        step = step < run.lastStep() ? step + 1 : run.lastStep() / 2;
        view.SetStep(step);
        benchmark::DoNotOptimize(view.Shapes());
    }
}
BENCHMARK(SearchTreeStepAFrame)->Arg(0)->Arg(1)->ArgName("zoomed_out")->Unit(benchmark::kMicrosecond);

// At a step in the middle, at the benchmark's zoom, nothing of the tree worked out yet.
void ShowFresh(SearchTreeView& view, const benchmark::State& state)
{
    view.SetViewport(400, 300);
    Zoomed(view, state);
    view.SetStep(Twelve().lastStep() / 2);
}

// A view made afresh and shown at a step in the middle, nothing of the tree
// worked out yet: its first frame, and all the frames until it has settled.
void SearchTreeFirstFrame(benchmark::State& state)
{
    const TextbookRun& run = Twelve();
    for (auto _ : state) {
        state.PauseTiming();
        SearchTreeView view(run);
        ShowFresh(view, state);
        state.ResumeTiming();
        benchmark::DoNotOptimize(view.Shapes());
    }
}
BENCHMARK(SearchTreeFirstFrame)->Arg(0)->Arg(1)->ArgName("zoomed_out")->Unit(benchmark::kMicrosecond);

void SearchTreeSettling(benchmark::State& state)
{
    const TextbookRun& run = Twelve();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SearchTreeView view(run);
        ShowFresh(view, state);
        state.ResumeTiming();
        frames = 1;
        while (!view.Shapes().complete) {
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(SearchTreeSettling)->Arg(0)->Arg(1)->ArgName("zoomed_out")->Unit(benchmark::kMillisecond);

}  // namespace
