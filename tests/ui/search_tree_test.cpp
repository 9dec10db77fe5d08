#include "search_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmar::ui {
namespace {

using textbook::Goal;
using textbook::Problem;
using textbook::Strategy;
using textbook::TextbookRun;

std::vector<std::int64_t> NodesDrawn(const TreeShapes& shapes)
{
    std::vector<std::int64_t> nodes;
    for (const TreeMark& mark : shapes.marks) {
        nodes.push_back(mark.node);
    }
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

const TreeMark* MarkOf(const TreeShapes& shapes, std::int64_t node)
{
    const auto found =
        std::find_if(shapes.marks.begin(), shapes.marks.end(), [&](const TreeMark& mark) { return mark.node == node; });
    return found == shapes.marks.end() ? nullptr : &*found;
}

int CentreX(const TreeMark& mark)
{
    return mark.left + mark.size / 2;
}

int CentreY(const TreeMark& mark)
{
    return mark.top + mark.size / 2;
}

std::size_t CountOf(const TreeShapes& shapes, TreeMarkState state)
{
    return static_cast<std::size_t>(std::count_if(shapes.marks.begin(), shapes.marks.end(),
                                                  [&](const TreeMark& mark) { return mark.state == state; }));
}

// The frames a window draws until the view has worked out all it shows.
TreeShapes Settled(const SearchTreeView& view, int* frames = nullptr)
{
    for (int frame = 1; frame <= 1000; ++frame) {
        TreeShapes shapes = view.Shapes();
        if (shapes.complete) {
            if (frames != nullptr) {
                *frames = frame;
            }
            return shapes;
        }
    }
    ADD_FAILURE() << "the view never settles";
    return view.Shapes();
}

// Four by four, one queen per row: 16 placements, 6 leaves, 2 solutions (nodes 8 and 12).
class FourByFour : public ::testing::Test {
protected:
    TextbookRun run{Problem{4, Strategy::Rows, Goal::All}};
    SearchTreeView view{run};
    void SetUp() override { view.SetViewport(300, 200); }
};

TEST_F(FourByFour, TheWholeTreeFitsTheViewAtTheLastStep)
{
    view.SetStep(16);
    const TreeShapes shapes = view.Shapes();
    EXPECT_TRUE(shapes.complete) << "so small a tree is worked out in one frame";
    std::vector<std::int64_t> all(17);
    for (std::int64_t node = 0; node <= 16; ++node) {
        all[static_cast<std::size_t>(node)] = node;
    }
    EXPECT_EQ(NodesDrawn(shapes), all);
    EXPECT_EQ(shapes.edges.size(), 16u);
    for (const TreeMark& mark : shapes.marks) {
        EXPECT_EQ(mark.lastNode, mark.node) << "no node is bundled";
        EXPECT_GE(mark.left, 0);
        EXPECT_GE(mark.top, 0);
        EXPECT_LE(mark.left + mark.size, 300);
        EXPECT_LE(mark.top + mark.size, 200);
    }
    EXPECT_EQ(CountOf(shapes, TreeMarkState::Solution), 2u);
    EXPECT_EQ(MarkOf(shapes, 8)->state, TreeMarkState::Solution);
    EXPECT_EQ(MarkOf(shapes, 8)->fill, kTreeSolution);
    EXPECT_EQ(MarkOf(shapes, 12)->state, TreeMarkState::Solution);
    EXPECT_EQ(CountOf(shapes, TreeMarkState::Pruned), 0u) << "one queen per row cuts nothing off";
    EXPECT_EQ(CountOf(shapes, TreeMarkState::Explored), 6u) << "nodes 5, 6, 7, 9, 10, 11 lead to a solution";
    EXPECT_EQ(CountOf(shapes, TreeMarkState::Path), 3u) << "the root, node 13 and the current node 16";
    EXPECT_EQ(CountOf(shapes, TreeMarkState::DeadEnd), 6u) << "1 to 4, 14 and 15";
    EXPECT_TRUE(MarkOf(shapes, 16)->current);
    EXPECT_EQ(std::count_if(shapes.marks.begin(), shapes.marks.end(), [](const TreeMark& m) { return m.current; }), 1);
}

TEST_F(FourByFour, LeavesGoLeftToRightAndDepthDown)
{
    view.SetStep(16);
    const TreeShapes shapes = view.Shapes();
    for (const std::int64_t leaf : {2, 4, 8, 12, 15}) {
        const std::int64_t next = leaf == 2 ? 4 : leaf == 4 ? 8 : leaf == 8 ? 12 : leaf == 12 ? 15 : 16;
        EXPECT_LT(CentreX(*MarkOf(shapes, leaf)), CentreX(*MarkOf(shapes, next))) << leaf;
    }
    EXPECT_LT(CentreY(*MarkOf(shapes, 0)), CentreY(*MarkOf(shapes, 1)));
    EXPECT_LT(CentreY(*MarkOf(shapes, 1)), CentreY(*MarkOf(shapes, 3)));
    EXPECT_EQ(CentreY(*MarkOf(shapes, 3)), CentreY(*MarkOf(shapes, 16)));
    EXPECT_LT(CentreY(*MarkOf(shapes, 7)), CentreY(*MarkOf(shapes, 8)));
    EXPECT_NEAR(CentreX(*MarkOf(shapes, 13)), (CentreX(*MarkOf(shapes, 15)) + CentreX(*MarkOf(shapes, 16))) / 2, 1)
        << "a node stands over the middle of its leaves";
}

TEST_F(FourByFour, TheTreeGrowsStepByStepWithItsPathLit)
{
    for (std::int64_t step = 0; step <= run.lastStep(); ++step) {
        view.SetStep(step);
        const TreeShapes shapes = view.Shapes();
        std::vector<std::int64_t> upTo;
        for (std::int64_t node = 0; node <= step; ++node) {
            upTo.push_back(node);
        }
        EXPECT_EQ(NodesDrawn(shapes), upTo) << "step " << step;
        EXPECT_EQ(shapes.edges.size(), static_cast<std::size_t>(step));

        const textbook::StepState state = run.StateAt(step);
        std::vector<std::int64_t> path{0};
        path.insert(path.end(), state.nodes.begin(), state.nodes.begin() + state.queens);
        for (const TreeMark& mark : shapes.marks) {
            const bool onPath = std::find(path.begin(), path.end(), mark.node) != path.end();
            if (mark.state != TreeMarkState::Solution) {
                EXPECT_EQ(mark.state == TreeMarkState::Path, onPath) << "step " << step << ", node " << mark.node;
            }
            EXPECT_EQ(mark.current, mark.node == step);
        }
        const auto litEdges = std::count_if(shapes.edges.begin(), shapes.edges.end(),
                                            [](const TreeLine& line) { return line.colour == kTreePathColour; });
        EXPECT_EQ(litEdges, state.queens) << "step " << step;
    }
}

TEST_F(FourByFour, AClickOnADiscGoesToItsStep)
{
    view.SetStep(16);
    const TreeShapes shapes = view.Shapes();
    for (const TreeMark& mark : shapes.marks) {
        EXPECT_EQ(view.NodeAt(CentreX(mark), CentreY(mark)), mark.node);
        EXPECT_EQ(view.NodeAt(CentreX(mark) + 3, CentreY(mark) - 3), mark.node) << "a generous reach";
    }
    EXPECT_EQ(view.NodeAt(299, 199), std::nullopt);
    EXPECT_EQ(view.NodeAt(2, 2), std::nullopt);
    view.SetStep(5);
    const TreeMark later = *MarkOf(shapes, 12);
    EXPECT_EQ(view.NodeAt(CentreX(later), CentreY(later)), std::nullopt) << "a node not reached yet is not drawn";
}

TEST_F(FourByFour, ArrowKeysGoToParentChildAndSiblings)
{
    const struct {
        std::int64_t step;
        std::optional<std::int64_t> parent, firstChild, next, previous;
    } cases[] = {
        {0, std::nullopt, 1, std::nullopt, std::nullopt},
        {1, 0, 2, 5, std::nullopt},
        {2, 1, std::nullopt, 3, std::nullopt},
        {3, 1, 4, std::nullopt, 2},
        {5, 0, 6, 9, 1},
        {8, 7, std::nullopt, std::nullopt, std::nullopt},
        {13, 0, 14, std::nullopt, 9},
        {16, 13, std::nullopt, std::nullopt, 14},
    };
    for (const auto& c : cases) {
        view.SetStep(c.step);
        EXPECT_EQ(view.ParentStep(), c.parent) << c.step;
        EXPECT_EQ(view.FirstChildStep(), c.firstChild) << c.step;
        EXPECT_EQ(view.NextSiblingStep(), c.next) << c.step;
        EXPECT_EQ(view.PreviousSiblingStep(), c.previous) << c.step;
    }
}

TEST_F(FourByFour, TheWordsNameTheNodeItsPathAndASolution)
{
    const Texts german(Language::Deutsch);
    const Texts english(Language::English);
    const struct {
        std::int64_t step;
        const Texts& texts;
        std::string words;
    } cases[] = {
        {0, german, "Knoten 0: leeres Brett"},
        {1, german, "Knoten 1: Zeile 1, Spalte 1; Pfad: Spalte 1"},
        {7, german, "Knoten 7: Zeile 3, Spalte 1; Pfad: Spalten 2, 4, 1"},
        {8, english, "Node 8: row 4, column 3; Path: columns 2, 4, 1, 3; a solution"},
    };
    for (const auto& c : cases) {
        view.SetStep(c.step);
        EXPECT_EQ(view.TreeWords(c.texts), c.words);
    }
}

TEST(SearchTree, ForwardCheckingsCutsAreCrossed)
{
    const TextbookRun run(Problem{4, Strategy::ForwardChecking, Goal::All});
    SearchTreeView view(run);
    view.SetViewport(300, 200);
    view.SetStep(16);
    const TreeShapes shapes = view.Shapes();
    std::vector<std::int64_t> pruned;
    for (const TreeMark& mark : shapes.marks) {
        if (mark.state == TreeMarkState::Pruned) {
            pruned.push_back(mark.node);
            EXPECT_EQ(mark.fill, kTreePruned);
        }
    }
    EXPECT_EQ(pruned, (std::vector<std::int64_t>{2, 4, 15, 16}));
    EXPECT_EQ(shapes.crosses.size(), 2 * pruned.size());
    const TreeMark& cut = *MarkOf(shapes, 4);
    EXPECT_NE(std::find(shapes.crosses.begin(), shapes.crosses.end(),
                        TreeLine{cut.left, cut.top, cut.left + cut.size, cut.top + cut.size, kTreeCross, 1}),
              shapes.crosses.end());
    EXPECT_EQ(view.TreeWords(Texts(Language::English)),
              "Node 16: row 2, column 2; Path: columns 4, 2; cut off: row 3 has no square left");
}

// Each disc where the engine's own node puts it and in the state its node
// has, for every search and goal: the view works the children out itself.
TEST(SearchTree, EveryNodeStandsOverItsLeavesInItsState)
{
    for (const Strategy strategy : {Strategy::Rows, Strategy::ForwardChecking}) {
        for (const Goal goal : {Goal::First, Goal::All}) {
            const TextbookRun run(Problem{6, strategy, goal});
            SearchTreeView view(run);
            view.SetViewport(2000, 300);
            const std::int64_t step = run.lastStep() * 2 / 3;
            view.SetStep(step);
            const textbook::StepState state = run.StateAt(step);
            const TreeShapes shapes = Settled(view);
            ASSERT_EQ(shapes.marks.size(), static_cast<std::size_t>(step + 1));
            const double leafWidth = (2000.0 - 2 * kTreeMargin) / static_cast<double>(run.Node(0).leaves);
            for (const TreeMark& mark : shapes.marks) {
                const textbook::TreeNode node = run.Node(mark.node);
                const bool onPath = node.node == 0 || state.nodes[static_cast<std::size_t>(node.row)] == node.node;
                const TreeMarkState expected = node.solution     ? TreeMarkState::Solution
                                               : node.pruned     ? TreeMarkState::Pruned
                                               : onPath          ? TreeMarkState::Path
                                               : node.onSolution ? TreeMarkState::Explored
                                                                 : TreeMarkState::DeadEnd;
                EXPECT_EQ(mark.state, expected) << "node " << mark.node;
                const double x =
                    kTreeMargin +
                    (static_cast<double>(node.leavesBefore) + static_cast<double>(node.leaves) / 2.0) * leafWidth;
                EXPECT_NEAR(CentreX(mark), x, 1.0) << "node " << mark.node;
            }
        }
    }
}

// Twelve by twelve: 856,188 nodes, of which the view draws only what it shows.
class TwelveByTwelve : public ::testing::Test {
protected:
    TextbookRun run{Problem{12, Strategy::Rows, Goal::All}};
    SearchTreeView view{run};
    void SetUp() override { view.SetViewport(400, 300); }
    std::size_t ShapeCount() const
    {
        const TreeShapes shapes = Settled(view);
        return shapes.edges.size() + shapes.marks.size() + shapes.crosses.size();
    }
};

TEST_F(TwelveByTwelve, TheViewFollowsTheCurrentNodeAtTheDeepestZoom)
{
    EXPECT_EQ(view.zoom(), view.maxZoom());
    EXPECT_GT(view.maxZoom(), 0);
    for (const std::int64_t step : {std::int64_t{1}, std::int64_t{400000}, run.lastStep()}) {
        view.SetStep(step);
        const TreeShapes shapes = Settled(view);
        const TreeMark* current = MarkOf(shapes, step);
        ASSERT_NE(current, nullptr) << step;
        EXPECT_TRUE(current->current);
        EXPECT_GE(CentreX(*current), 0);
        EXPECT_LE(CentreX(*current), 400);
        EXPECT_LT(ShapeCount(), 500u) << step;
        EXPECT_EQ(view.NodeAt(CentreX(*current), CentreY(*current)), step);
    }
}

TEST_F(TwelveByTwelve, ScrollingStopsTheFollowingUntilAskedAgain)
{
    view.SetStep(400000);
    view.ScrollBy(-5000);
    EXPECT_FALSE(view.following());
    view.SetStep(400001);
    EXPECT_EQ(MarkOf(view.Shapes(), 400001), nullptr) << "the view stays where the player scrolled";
    view.Follow();
    EXPECT_NE(MarkOf(view.Shapes(), 400001), nullptr);
}

TEST_F(TwelveByTwelve, ZoomingKeepsWhatStandsInTheMiddle)
{
    view.SetStep(400000);
    view.ZoomOut();
    view.ScrollBy(-300);
    const auto distance = [](const TreeMark& mark) { return std::abs(CentreX(mark) - 200); };
    const TreeShapes before = Settled(view);
    const TreeMark middle =
        *std::min_element(before.marks.begin(), before.marks.end(),
                          [&](const TreeMark& a, const TreeMark& b) { return distance(a) < distance(b); });
    ASSERT_TRUE(view.ZoomIn());
    const TreeShapes zoomed = Settled(view);
    const TreeMark* after = MarkOf(zoomed, middle.node);
    ASSERT_NE(after, nullptr);
    EXPECT_LE(distance(*after), 2 * distance(middle) + 2);
    EXPECT_FALSE(view.ZoomIn()) << "the deepest zoom";
}

TEST_F(TwelveByTwelve, ZoomedOutTheWholeTreeStaysFewShapes)
{
    view.SetStep(run.lastStep());
    while (view.ZoomOut()) {
    }
    EXPECT_EQ(view.zoom(), 0);
    EXPECT_FALSE(view.ZoomOut());
    const TreeShapes shapes = Settled(view);
    EXPECT_LT(ShapeCount(), 5000u);
    EXPECT_TRUE(std::any_of(shapes.marks.begin(), shapes.marks.end(), [](const TreeMark& mark) {
        return mark.lastNode > mark.node;
    })) << "subtrees narrower than a pixel are bundled";
    EXPECT_NE(MarkOf(shapes, run.lastStep()), nullptr) << "the current node is drawn even in a bundle's place";
    for (const TreeMark& mark : shapes.marks) {
        EXPECT_GE(mark.left + mark.size, 0);
        EXPECT_LE(mark.left, 400);
    }
    int zoomedIn = 0;
    while (view.ZoomIn()) {
        ++zoomedIn;
    }
    EXPECT_EQ(zoomedIn, view.maxZoom());
}

TEST_F(TwelveByTwelve, ZoomedOutAFrameWorksOutOnlyPartAndTheRestComesInTheNextFrames)
{
    view.SetStep(run.lastStep() / 2);
    while (view.ZoomOut()) {
    }
    const TreeShapes first = view.Shapes();
    EXPECT_FALSE(first.complete);
    EXPECT_NE(MarkOf(first, run.lastStep() / 2), nullptr) << "the path comes first";
    int frames = 0;
    const TreeShapes settled = Settled(view, &frames);
    EXPECT_GT(frames, 1);
    EXPECT_GT(settled.marks.size(), first.marks.size());
    EXPECT_TRUE(view.Shapes().complete) << "what is worked out stays";
    view.SetStep(run.lastStep() / 2 + 1);
    EXPECT_TRUE(view.Shapes().complete) << "the next step needs little new";
}

TEST(SearchTree, UpToSixTheWholeTreeIsInViewAtTheStart)
{
    const TextbookRun six(Problem{6, Strategy::Rows, Goal::All});
    SearchTreeView view(six);
    view.SetViewport(300, 200);
    view.SetStep(six.lastStep());
    EXPECT_EQ(view.zoom(), 0);
    const TreeShapes shapes = Settled(view);
    for (const TreeMark& mark : shapes.marks) {
        EXPECT_GE(mark.left, 0);
        EXPECT_LE(mark.left + mark.size, 300);
    }
    std::int64_t drawn = 0;
    for (const TreeMark& mark : shapes.marks) {
        drawn += mark.lastNode - mark.node + 1;
    }
    EXPECT_EQ(drawn, six.lastStep() + 1) << "every node is drawn, alone or in a bundle";
}

}  // namespace
}  // namespace velmar::ui
