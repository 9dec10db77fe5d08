#include "textbook_lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace velmar::ui {
namespace {

using namespace std::chrono_literals;

// Time that moves only when a test says so.
class StillClock final : public PaceClock, public PacedWindow {
public:
    TimePoint Now() const override { return now; }
    void WaitForEvents(TimePoint /*deadline*/) override {}
    void ShowBoard() override {}
    void HandleEvents() override {}
    bool SearchInterrupted() const override { return false; }
    TimePoint now{};
};

class LessonTest : public ::testing::Test {
protected:
    void Choose(HistorySearch search, int n, bool all) { lesson.Choose({search, n, all}); }
    // Plays until the run stops, a frame at a time; gives the frames it took.
    int PlayToTheEnd()
    {
        int frames = 0;
        while (lesson.playing() && frames < 100'000) {
            clock.now += kFrame;
            lesson.Tick();
            ++frames;
        }
        return frames;
    }

    Texts texts;
    StillClock clock;
    Pacer pacer{clock, clock};
    TextbookLesson lesson{texts, pacer, clock};
};

TEST_F(LessonTest, ChoosingASearchMakesItsRunAtStepZeroAndVelmarsSearchLeavesIt)
{
    EXPECT_FALSE(lesson.Active());
    Choose(HistorySearch::Rows, 4, true);
    ASSERT_TRUE(lesson.Active());
    EXPECT_EQ(lesson.run().lastStep(), 16);
    const LessonView view = lesson.View();
    EXPECT_EQ(view.page.title, "Eine Dame je Zeile, 4 × 4, alle Lösungen");
    EXPECT_EQ(view.page.step, 0);
    EXPECT_TRUE(view.canSolve);
    EXPECT_EQ(view.solveCaption, "Lösung");
    EXPECT_EQ(view.link, "suche=zeilen&n=4&alle&schritt=0");
    EXPECT_EQ(view.commandLine, "velmar --suche zeilen --n 4 --alle --schritt 0");

    Choose(HistorySearch::ForwardChecking, 99, false);  // N is held to the boards there are
    EXPECT_EQ(lesson.run().problem().n, textbook::kMaxSize);
    Choose(HistorySearch::Velmar, 12, false);
    EXPECT_FALSE(lesson.Active());
}

TEST_F(LessonTest, StepsAndTeilschritteWalkTheRunBothWaysAndStopAtItsEnds)
{
    Choose(HistorySearch::Rows, 4, false);
    EXPECT_FALSE(lesson.Do(LessonAction::StepBack));
    EXPECT_EQ(lesson.View().notice, StepChoiceText(texts, StepChoice::NotAStep));

    // Teilschritt by Teilschritt from step 0 to step 1, and back again.
    const std::size_t subSteps = lesson.run().SubStepsAfter(0).size();
    ASSERT_GT(subSteps, 1U);
    for (std::size_t i = 1; i < subSteps; ++i) {
        ASSERT_TRUE(lesson.Do(LessonAction::SubStepForward));
        EXPECT_EQ(lesson.step(), 0);
        EXPECT_EQ(lesson.subStep(), i);
    }
    lesson.Do(LessonAction::SubStepForward);
    EXPECT_EQ(lesson.step(), 1);
    EXPECT_EQ(lesson.subStep(), 0U);
    lesson.Do(LessonAction::SubStepBack);
    EXPECT_EQ(lesson.step(), 0);
    EXPECT_EQ(lesson.subStep(), subSteps - 1);
    lesson.Do(LessonAction::StepBack);  // from a Teilschritt to its step
    EXPECT_EQ(lesson.step(), 0);
    EXPECT_EQ(lesson.subStep(), 0U);

    lesson.GoTo(lesson.run().lastStep());
    lesson.Do(LessonAction::StepForward);
    EXPECT_TRUE(lesson.atEnd());
    EXPECT_EQ(lesson.View().page.position, "Ende des Laufs");
    EXPECT_FALSE(lesson.View().canSolve);
    EXPECT_FALSE(lesson.Do(LessonAction::StepForward));
    EXPECT_EQ(lesson.View().notice, StepChoiceText(texts, StepChoice::PastTheEnd));
    lesson.Do(LessonAction::SubStepBack);  // the end's Teilschritte are the last step's
    EXPECT_EQ(lesson.step(), lesson.run().lastStep());
    EXPECT_GT(lesson.subStep(), 0U);
}

TEST_F(LessonTest, SolvePlaysAtTheTempoAndStopHoldsTheMoment)
{
    Choose(HistorySearch::Rows, 8, false);
    pacer.SetTempo(Tempo::Mittel);
    ASSERT_TRUE(lesson.Do(LessonAction::Solve));
    EXPECT_TRUE(lesson.View().playing);
    EXPECT_FALSE(lesson.View().canSolve);
    clock.now += 49ms;
    EXPECT_FALSE(lesson.Tick());
    clock.now += 1ms;
    EXPECT_TRUE(lesson.Tick());
    EXPECT_EQ(lesson.step(), 1);
    clock.now += 100ms;
    lesson.Tick();
    EXPECT_EQ(lesson.step(), 3);

    ASSERT_TRUE(lesson.Do(LessonAction::Stop));
    clock.now += 1s;
    EXPECT_FALSE(lesson.Tick());
    EXPECT_EQ(lesson.step(), 3);
    EXPECT_EQ(lesson.View().solveCaption, "Weiter");

    pacer.SetTempo(Tempo::Schnell);
    lesson.Do(LessonAction::Solve);
    PlayToTheEnd();
    EXPECT_TRUE(lesson.atEnd());
    EXPECT_FALSE(lesson.playing());
    EXPECT_EQ(lesson.View().page.counters.front().value, 113);  // placements to the first solution
}

TEST_F(LessonTest, AtSofortSolveGoesToTheEndAtOnceAndAtLangsamItWalksTeilschritte)
{
    Choose(HistorySearch::ForwardChecking, 12, true);
    pacer.SetTempo(Tempo::Sofort);
    lesson.Do(LessonAction::Solve);
    EXPECT_TRUE(lesson.atEnd());
    EXPECT_FALSE(lesson.playing());

    Choose(HistorySearch::Rows, 4, true);
    pacer.SetTempo(Tempo::Langsam);
    lesson.Do(LessonAction::Solve);
    clock.now += 250ms;
    lesson.Tick();
    EXPECT_EQ(lesson.step(), 0);
    EXPECT_EQ(lesson.subStep(), 1U);
    EXPECT_TRUE(lesson.View().page.codeLine.has_value());
}

TEST_F(LessonTest, AStepOrATreeKeyTakesOverFromPlaying)
{
    Choose(HistorySearch::Rows, 6, true);
    lesson.Do(LessonAction::Solve);
    lesson.Do(LessonAction::TreeFirstChild);
    EXPECT_FALSE(lesson.playing());
    EXPECT_EQ(lesson.step(), 1);  // the root's first child is the first placement
    lesson.Do(LessonAction::TreeNextSibling);
    EXPECT_EQ(lesson.run().Node(lesson.step()).column, 1);
    lesson.Do(LessonAction::TreeParent);
    EXPECT_EQ(lesson.step(), 0);
    EXPECT_FALSE(lesson.Do(LessonAction::TreeParent));  // the root has none
}

TEST_F(LessonTest, ALinkOpensItsSearchAtItsStepOrTellsWhyItEndsBefore)
{
    lesson.Open({{8, textbook::Strategy::Rows, textbook::Goal::All}, 40, false});
    EXPECT_EQ(lesson.choice(), (LessonChoice{HistorySearch::Rows, 8, true}));
    EXPECT_EQ(lesson.step(), 40);
    EXPECT_TRUE(lesson.View().notice.empty());

    lesson.Open({{4, textbook::Strategy::ForwardChecking, textbook::Goal::First}, 500, false});
    EXPECT_TRUE(lesson.atEnd());
    EXPECT_FALSE(lesson.View().notice.empty());
}

TEST(LessonKeys, EachKeyOfThePaneHasItsAction)
{
    EXPECT_EQ(LessonKeyAction(Key::E, false), LessonAction::StepForward);
    EXPECT_EQ(LessonKeyAction(Key::E, true), LessonAction::StepBack);
    EXPECT_EQ(LessonKeyAction(Key::Period, false), LessonAction::SubStepForward);
    EXPECT_EQ(LessonKeyAction(Key::Comma, false), LessonAction::SubStepBack);
    EXPECT_EQ(LessonKeyAction(Key::Escape, false), LessonAction::Stop);
    EXPECT_EQ(LessonKeyAction(Key::V, false), std::nullopt);  // the Suchverlauf's own key stays the game's
}

TEST(TextbookBoard, EveryNFitsVelmarsSmallBoardWithAQueenForEachRowPlaced)
{
    for (int n = textbook::kMinSize; n <= textbook::kMaxSize; ++n) {
        const textbook::TextbookRun run({n, textbook::Strategy::Rows, textbook::Goal::First});
        const TextbookPage page = DescribeTextbook(run, run.lastStep(), 0, Texts());
        const std::vector<Shape> shapes = TextbookBoardShapes(page);
        EXPECT_LE(TextbookBoardSize(n), kSmallBoardSize);
        const auto discs = std::count_if(shapes.begin(), shapes.end(),
                                         [](const Shape& shape) { return shape.kind == ShapeKind::Disc; });
        EXPECT_EQ(discs, n) << n;
        for (const Shape& shape : shapes) {
            EXPECT_LE(shape.left + shape.width, TextbookBoardSize(n)) << n;
        }
    }
}

TEST(TextbookGif, AShortRunShowsEveryStepForSecondsAndALongOneIsThinned)
{
    const textbook::TextbookRun short_run({4, textbook::Strategy::Rows, textbook::Goal::All});
    const GifPlan plan = PlanGif(short_run);
    ASSERT_EQ(plan.steps.size(), 18U);  // steps 0 to 16, and the end
    EXPECT_EQ(plan.steps.back(), 17);
    const int seconds = (plan.delayCentiseconds * 17 + plan.lastDelayCentiseconds) / 100;
    EXPECT_GE(seconds, 2);
    EXPECT_LE(seconds, 10);

    const textbook::TextbookRun long_run({10, textbook::Strategy::Rows, textbook::Goal::All});
    const GifPlan thinned = PlanGif(long_run);
    EXPECT_LE(thinned.steps.size(), kGifMostPictures + 1);
    EXPECT_EQ(thinned.steps.front(), 0);
    EXPECT_EQ(thinned.steps.back(), long_run.lastStep() + 1);
    EXPECT_TRUE(std::is_sorted(thinned.steps.begin(), thinned.steps.end()));
}

TEST(TextbookFiles, NamesTellTheSearchNAndGoalInTheLanguageShown)
{
    const textbook::Problem problem{8, textbook::Strategy::ForwardChecking, textbook::Goal::All};
    EXPECT_EQ(GifFileName(Texts(), problem), "velmar-vorausschau-8-alle.gif");
    EXPECT_EQ(TreeFileName(Texts(), problem), "velmar-baum-vorausschau-8-alle.svg");
    EXPECT_EQ(TreeFileName(Texts(Language::English), problem), "velmar-tree-vorausschau-8-alle.svg");
    EXPECT_EQ(TextbookLogFileName(Texts(), {5, textbook::Strategy::Rows, textbook::Goal::First}),
              "velmar-zeilen-5-erste.txt");
}

TEST(TreePicture, TheSvgHoldsEveryEdgeDiscAndCrossOfTheShapes)
{
    const textbook::TextbookRun run({5, textbook::Strategy::ForwardChecking, textbook::Goal::All});
    SearchTreeView view(run);
    view.SetViewport(400, 200);
    view.SetStep(run.lastStep());
    TreeShapes shapes = view.Shapes();
    while (!shapes.complete) {
        shapes = view.Shapes();
    }
    const std::string svg = TreeSvg(shapes);
    const auto count = [&svg](const std::string& tag) {
        std::size_t found = 0;
        for (std::size_t at = svg.find("<" + tag + " "); at != std::string::npos;
             at = svg.find("<" + tag + " ", at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("circle"), shapes.marks.size());
    EXPECT_EQ(count("line"), shapes.edges.size() + shapes.crosses.size());
    ASSERT_FALSE(shapes.crosses.empty());  // forward checking prunes on 5 × 5
    EXPECT_NE(svg.find("width=\"400\" height=\"200\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace velmar::ui
