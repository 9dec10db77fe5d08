// What one answer of the textbook pane costs: the learner goes to a step of
// all 856,188 of N = 12 (the step field, a click on the tree, the slider),
// and the pane is described anew with its board, counters, comparison and the
// tree's first frame there. A screen's frame is 16 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "textbook_lesson.h"

namespace {

using namespace velmar::ui;

class StillClock final : public PaceClock, public PacedWindow {
public:
    TimePoint Now() const override { return {}; }
    void WaitForEvents(TimePoint /*deadline*/) override {}
    void ShowBoard() override {}
    void HandleEvents() override {}
    bool SearchInterrupted() const override { return false; }
};

// 0: one queen per row, 1: with forward checking.
void LessonGoesToAStepAndDescribesIt(benchmark::State& state)
{
    const Texts texts;
    StillClock clock;
    const Pacer pacer(clock, clock);
    TextbookLesson lesson(texts, pacer, clock);
    lesson.Choose({state.range(0) == 0 ? HistorySearch::Rows : HistorySearch::ForwardChecking, 12, true});
    lesson.tree().SetViewport(420, 240);
    lesson.tree().ZoomIn();
    benchmark::DoNotOptimize(lesson.View());  // the comparison of N = 12 is worked out once
    std::int64_t step = 1;
    for (auto _ : state) {
        step = (step * 7919 + 104729) % lesson.run().lastStep() + 1;
        lesson.GoTo(step);
        benchmark::DoNotOptimize(lesson.View());
        benchmark::DoNotOptimize(lesson.tree().Shapes());
    }
}
BENCHMARK(LessonGoesToAStepAndDescribesIt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
