#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board_view.h"
#include "catalogue.h"
#include "textbook_search.h"

// The search tree of a textbook run as shapes, which every front end draws in
// their order with its own toolkit: its ground, the edges from each node to
// its parent, a disc for each node up to the current step, and a cross over
// each node that forward checking cut off. Leaves go left to right in the
// order the run reached them, depth goes down: the tree grows as the run goes.
namespace velmar::ui {

enum class TreeMarkState : std::uint8_t {
    Path,      // on the way from the root to the current node, which is lit
    Solution,  // it completes a board
    Pruned,    // forward checking emptied a later row: taken back at once
    DeadEnd,   // explored, and no solution lies under it
    Explored,  // explored, and a solution lies under it
};

struct TreeLine {
    int x1;
    int y1;
    int x2;
    int y2;
    Colour colour;
    int width;
    friend bool operator==(const TreeLine&, const TreeLine&) = default;
};

// A node's disc; subtrees too narrow to tell apart share one small disc, from
// `node` to `lastNode`.
struct TreeMark {
    std::int64_t node;
    std::int64_t lastNode;
    TreeMarkState state;
    bool current;
    int left;  // of the disc's box
    int top;
    int size;
    Colour fill;
    Colour line;
    int lineWidth;
    friend bool operator==(const TreeMark&, const TreeMark&) = default;
};

// In drawing order: the ground, the edges, the discs, the crosses.
struct TreeShapes {
    int width;
    int height;
    Colour ground;
    std::vector<TreeLine> edges;
    std::vector<TreeMark> marks;
    std::vector<TreeLine> crosses;
    // False while parts in view are still to be worked out: a frame works out
    // only so many, so that it stays short; draw again at the next frame.
    bool complete;
};

// Its own light ground, as the small board has its own squares: the colours
// read the same on a dark desktop.
inline constexpr Colour kTreeGround = 0x00FFFFFF;
inline constexpr Colour kTreeEdge = 0x00A0A0A0;        // grey
inline constexpr Colour kTreePathColour = 0x0000A0FF;  // orange
inline constexpr Colour kTreeSolution = 0x0000B000;    // green
inline constexpr Colour kTreeExplored = 0x00A0E0A0;    // pale green: a solution below
inline constexpr Colour kTreeDeadEnd = 0x00C8C8C8;     // light grey
inline constexpr Colour kTreePruned = 0x00E8E8E8;      // lighter grey, crossed in red
inline constexpr Colour kTreeCross = 0x002020D0;       // red
inline constexpr Colour kTreeCurrentRing = 0x00000000;

inline constexpr int kTreeMargin = 8;       // pixels round the tree
inline constexpr int kTreeLeafPixels = 16;  // a leaf's width at the deepest zoom
inline constexpr int kTreeFitsUpTo = 6;     // N up to this: the whole tree in view at the start
inline constexpr int kTreeLookupsAFrame = 12;

// One front end's view of one run's tree: its size in pixels, the zoom, the
// scroll, and the step shown. It remembers the parts of the tree it has laid
// out, so it must not outlive the run.
class SearchTreeView {
public:
    explicit SearchTreeView(const textbook::TextbookRun& run);

    void SetViewport(int width, int height);
    void SetStep(std::int64_t step);  // the run's step shown, whose node is the current one
    std::int64_t step() const { return step_; }

    // Zoom 0 shows the whole tree; each step in doubles a leaf's width, up to
    // kTreeLeafPixels. False when already at its end.
    bool ZoomIn();
    bool ZoomOut();
    int zoom() const { return zoom_; }
    int maxZoom() const { return maxZoom_; }

    // The depth always fits the height, so scrolling goes sideways; it stops
    // the view following the current node until Follow().
    void ScrollBy(int pixels);
    void Follow();
    bool following() const { return following_; }

    // What to draw now. A frame works out the children of at most
    // kTreeLookupsAFrame nodes off the path that no frame before has needed.
    TreeShapes Shapes() const;

    // The step a click there goes to: the nearest disc within a generous reach.
    std::optional<std::int64_t> NodeAt(int x, int y) const;

    // The step an arrow key goes to from the current node, if there is one.
    std::optional<std::int64_t> ParentStep() const;
    std::optional<std::int64_t> FirstChildStep() const;
    std::optional<std::int64_t> NextSiblingStep() const;
    std::optional<std::int64_t> PreviousSiblingStep() const;

    // The current node and its path in words, for a screen reader.
    std::string TreeWords(const Texts& texts) const;

private:
    std::optional<std::int64_t> SiblingStep(int by) const;
    struct Layout {
        double leafWidth;
        double rowHeight;
        double scroll;  // the tree's pixels left of the view
        int disc;       // a node's size
    };
    class Painter;

    Layout CurrentLayout() const;
    double InnerWidth() const;  // inside the margins
    double FullWidth(int zoom) const;
    bool ZoomTo(int zoom);
    void FollowCurrentNode();
    void ClampScroll();
    const std::vector<textbook::TreeNode>& ChildrenOf(const textbook::TreeNode& node) const;
    textbook::TreeNode NodeOf(std::int64_t node) const;
    bool Known(const textbook::TreeNode& node) const;  // its children worked out
    bool OnPath(const textbook::TreeNode& node) const;
    TreeMarkState StateOf(const textbook::TreeNode& node) const;
    void Draw(const textbook::TreeNode& node, Painter& painter) const;

    const textbook::TextbookRun& run_;
    textbook::TreeNode root_;
    textbook::StepState state_;
    int width_ = 300;
    int height_ = 200;
    std::int64_t step_ = 0;
    int zoom_ = 0;
    int maxZoom_ = 0;
    double scroll_ = 0;
    bool following_ = true;
    // The children of the nodes laid out so far; the run never changes, so
    // they stay true, and the cache starts afresh when it grows too big.
    mutable std::unordered_map<std::int64_t, std::vector<textbook::TreeNode>> children_;
};

}  // namespace velmar::ui
