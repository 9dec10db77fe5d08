#include "search_tree.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace velmar::ui {
namespace {

using textbook::TreeNode;

constexpr int kLargestDisc = 12;
constexpr int kSmallestDisc = 3;
constexpr int kCurrentGrowth = 4;  // the current node's disc is this much larger
constexpr int kClickReach = 10;    // pixels from a disc's centre that still hit it
constexpr int kPathEdgeWidth = 3;
constexpr std::size_t kMostRemembered = 5000;  // nodes whose children the view keeps

struct Point {
    double x;
    double y;
};

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// The part of a segment between x = low and x = high, if any.
std::optional<TreeLine> Clipped(Point from, Point to, double low, double high, Colour colour, int width)
{
    if ((from.x < low && to.x < low) || (from.x > high && to.x > high)) {
        return std::nullopt;
    }
    const auto cut = [&](Point& end, const Point& other) {
        const double bound = end.x < low ? low : end.x > high ? high : end.x;
        if (bound != end.x) {
            end.y += (other.y - end.y) * (bound - end.x) / (other.x - end.x);
            end.x = bound;
        }
    };
    cut(from, to);
    cut(to, from);
    return TreeLine{Round(from.x), Round(from.y), Round(to.x), Round(to.y), colour, width};
}

Colour FillOf(TreeMarkState state)
{
    switch (state) {
    case TreeMarkState::Path:
        return kTreePathColour;
    case TreeMarkState::Solution:
        return kTreeSolution;
    case TreeMarkState::Pruned:
        return kTreePruned;
    case TreeMarkState::Explored:
        return kTreeExplored;
    case TreeMarkState::DeadEnd:
        break;
    }
    return kTreeDeadEnd;
}

// Siblings too narrow to tell apart, gathered into one mark.
struct Bundle {
    std::optional<TreeNode> only;  // while it holds one subtree
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::int64_t leavesBefore = 0;
    std::int64_t leaves = 0;
    int row = 0;
    bool solution = false;
    bool onSolution = false;
    bool allPruned = true;
    bool empty() const { return first < 0; }
    void Add(const TreeNode& node)
    {
        only = empty() ? std::optional<TreeNode>(node) : std::nullopt;
        if (empty()) {
            first = node.node;
            leavesBefore = node.leavesBefore;
            row = node.row;
        }
        last = node.lastDescendant;
        leaves = node.leavesBefore + node.leaves - leavesBefore;
        solution = solution || node.solution;
        onSolution = onSolution || node.onSolution;
        allPruned = allPruned && node.pruned;
    }
    TreeMarkState State() const
    {
        if (solution) {
            return TreeMarkState::Solution;
        }
        if (onSolution) {
            return TreeMarkState::Explored;
        }
        return allPruned ? TreeMarkState::Pruned : TreeMarkState::DeadEnd;
    }
};

}  // namespace

SearchTreeView::SearchTreeView(const textbook::TextbookRun& run)
    : run_(run),
      root_(run.Node(0)),
      state_(run.StateAt(0)),
      zoom_(run.problem().n <= kTreeFitsUpTo ? 0 : std::numeric_limits<int>::max())
{
    SetViewport(width_, height_);
}

void SearchTreeView::SetViewport(int width, int height)
{
    assert(width > 0 && height > 0);
    width_ = width;
    height_ = height;
    maxZoom_ = 0;
    while (FullWidth(maxZoom_) / static_cast<double>(root_.leaves) < kTreeLeafPixels) {
        ++maxZoom_;
    }
    zoom_ = std::min(zoom_, maxZoom_);
    FollowCurrentNode();
}

void SearchTreeView::SetStep(std::int64_t step)
{
    assert(step >= 0 && step <= run_.lastStep());
    step_ = step;
    state_ = run_.StateAt(step);
    FollowCurrentNode();
}

double SearchTreeView::InnerWidth() const
{
    return std::max(1, width_ - 2 * kTreeMargin);
}

// The tree's width in pixels at a zoom: the view's inner width at zoom 0.
double SearchTreeView::FullWidth(int zoom) const
{
    const double fit = InnerWidth();
    const double widest = static_cast<double>(root_.leaves) * kTreeLeafPixels;
    return std::min(std::ldexp(fit, zoom), std::max(fit, widest));
}

SearchTreeView::Layout SearchTreeView::CurrentLayout() const
{
    const double leafWidth = FullWidth(zoom_) / static_cast<double>(root_.leaves);
    const double rowHeight = std::max(1, height_ - 2 * kTreeMargin) / static_cast<double>(run_.problem().n);
    const int disc = std::clamp(static_cast<int>(std::min(leafWidth, rowHeight) * 0.7), kSmallestDisc, kLargestDisc);
    return {leafWidth, rowHeight, scroll_, disc};
}

bool SearchTreeView::ZoomIn()
{
    return ZoomTo(zoom_ + 1);
}

bool SearchTreeView::ZoomOut()
{
    return ZoomTo(zoom_ - 1);
}

// Keeps what stands in the middle of the view there.
bool SearchTreeView::ZoomTo(int zoom)
{
    if (zoom < 0 || zoom > maxZoom_) {
        return false;
    }
    const double middle = (scroll_ + InnerWidth() / 2.0) / FullWidth(zoom_);
    zoom_ = zoom;
    scroll_ = middle * FullWidth(zoom_) - InnerWidth() / 2.0;
    ClampScroll();
    FollowCurrentNode();
    return true;
}

void SearchTreeView::ScrollBy(int pixels)
{
    following_ = false;
    scroll_ += pixels;
    ClampScroll();
}

void SearchTreeView::Follow()
{
    following_ = true;
    FollowCurrentNode();
}

void SearchTreeView::ClampScroll()
{
    const double most = std::max(0.0, FullWidth(zoom_) - InnerWidth());
    scroll_ = std::clamp(scroll_, 0.0, most);
}

// The current node in the middle of the view, as far as the tree reaches.
void SearchTreeView::FollowCurrentNode()
{
    if (!following_) {
        return;
    }
    const TreeNode current = NodeOf(step_);
    const double leafWidth = FullWidth(zoom_) / static_cast<double>(root_.leaves);
    const double centre =
        (static_cast<double>(current.leavesBefore) + static_cast<double>(current.leaves) / 2.0) * leafWidth;
    scroll_ = centre - InnerWidth() / 2.0;
    ClampScroll();
}

TreeNode SearchTreeView::NodeOf(std::int64_t node) const
{
    return node == 0 ? root_ : run_.Node(node);
}

// The children's spans and fates follow from where each one starts and from
// the run at those steps: one look at the record each, not a node's many.
const std::vector<TreeNode>& SearchTreeView::ChildrenOf(const TreeNode& node) const
{
    auto found = children_.find(node.node);
    if (found != children_.end()) {
        return found->second;
    }
    std::vector<TreeNode> children;
    if (!node.leaf()) {
        const std::vector<std::int64_t> starts = run_.Children(node.node);
        std::vector<textbook::StepState> states;
        states.reserve(starts.size() + 1);
        for (const std::int64_t start : starts) {
            states.push_back(run_.StateAt(start));
        }
        states.push_back(node.lastDescendant == run_.lastStep() ? run_.end() : run_.StateAt(node.lastDescendant + 1));
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const textbook::StepState& at = states[i];
            const bool last = i + 1 == starts.size();
            TreeNode child;
            child.node = starts[i];
            child.row = static_cast<std::int8_t>(at.queens - 1);
            child.column = at.columns[static_cast<std::size_t>(child.row)];
            child.parent = node.node;
            child.lastDescendant = last ? node.lastDescendant : starts[i + 1] - 1;
            child.leavesBefore = at.leavesBefore;
            child.leaves = (last ? node.leavesBefore + node.leaves : states[i + 1].leavesBefore) - at.leavesBefore;
            child.pruned = at.emptiedRow != textbook::kNoRow;
            child.solution = child.row == run_.problem().n - 1;
            child.onSolution = states[i + 1].counts.solutions > at.counts.solutions;
            children.push_back(child);
        }
    }
    return children_.emplace(node.node, std::move(children)).first->second;
}

bool SearchTreeView::Known(const TreeNode& node) const
{
    return children_.find(node.node) != children_.end();
}

bool SearchTreeView::OnPath(const TreeNode& node) const
{
    return node.node == 0 ||
           (node.row < state_.queens && state_.nodes[static_cast<std::size_t>(node.row)] == node.node);
}

// Everything before the current step that is not on its path has been
// explored to its end, so whether it led anywhere is already known.
TreeMarkState SearchTreeView::StateOf(const TreeNode& node) const
{
    if (node.solution) {
        return TreeMarkState::Solution;
    }
    if (node.pruned) {
        return TreeMarkState::Pruned;
    }
    if (OnPath(node)) {
        return TreeMarkState::Path;
    }
    return node.onSolution ? TreeMarkState::Explored : TreeMarkState::DeadEnd;
}

// Puts shapes into their lists, in the layout's pixels.
class SearchTreeView::Painter {
public:
    Painter(const Layout& layout, std::int64_t current, TreeShapes& shapes)
        : layout_(layout), current_(current), reach_(layout.disc + kCurrentGrowth), shapes_(shapes)
    {}

    double X(std::int64_t leaves) const
    {
        return kTreeMargin + static_cast<double>(leaves) * layout_.leafWidth - layout_.scroll;
    }
    // Over the middle of its leaves, at its depth.
    Point Centre(std::int64_t leavesBefore, std::int64_t leaves, int row) const
    {
        return {X(leavesBefore) + static_cast<double>(leaves) * layout_.leafWidth / 2.0,
                kTreeMargin + (row + 1) * layout_.rowHeight};
    }
    bool OutOfView(double left, double right) const { return right < -reach_ || left > shapes_.width + reach_; }
    // Whether this frame may still work out a node's children.
    bool MayLookUp()
    {
        if (lookupsLeft_ == 0) {
            shapes_.complete = false;
            return false;
        }
        --lookupsLeft_;
        return true;
    }

    void Mark(std::int64_t first, std::int64_t last, TreeMarkState state, Point at)
    {
        if (OutOfView(at.x, at.x)) {
            return;
        }
        const bool current = first == current_;
        const int size = current ? layout_.disc + kCurrentGrowth : layout_.disc;
        const int left = Round(at.x - size / 2.0);
        const int top = Round(at.y - size / 2.0);
        shapes_.marks.push_back({first, last, state, current, left, top, size, FillOf(state),
                                 current ? kTreeCurrentRing : kTreeEdge, current ? 2 : 1});
        if (state == TreeMarkState::Pruned) {
            shapes_.crosses.push_back({left, top, left + size, top + size, kTreeCross, 1});
            shapes_.crosses.push_back({left, top + size, left + size, top, kTreeCross, 1});
        }
    }
    void Edge(Point from, Point to, bool path)
    {
        const auto line = Clipped(from, to, -reach_, shapes_.width + reach_, path ? kTreePathColour : kTreeEdge,
                                  path ? kPathEdgeWidth : 1);
        if (line) {
            shapes_.edges.push_back(*line);
        }
    }

private:
    const Layout& layout_;
    std::int64_t current_;
    double reach_;
    TreeShapes& shapes_;
    int lookupsLeft_ = kTreeLookupsAFrame;
};

TreeShapes SearchTreeView::Shapes() const
{
    if (children_.size() > kMostRemembered) {
        children_.clear();
    }
    TreeShapes shapes{width_, height_, kTreeGround, {}, {}, {}, true};
    const Layout layout = CurrentLayout();
    Painter painter(layout, step_, shapes);
    Draw(root_, painter);
    return shapes;
}

// Draws the node and descends only into the children reached by the current
// step whose span meets the view; the path's nodes are never bundled.
void SearchTreeView::Draw(const TreeNode& node, Painter& painter) const
{
    const Point here = painter.Centre(node.leavesBefore, node.leaves, node.row);
    painter.Mark(node.node, node.node, StateOf(node), here);
    if (node.leaf() || node.node >= step_ || (!Known(node) && !OnPath(node) && !painter.MayLookUp())) {
        return;
    }
    Bundle bundle;
    const auto flush = [&] {
        if (!bundle.empty()) {
            const Point at = painter.Centre(bundle.leavesBefore, bundle.leaves, bundle.row);
            painter.Edge(here, at, false);
            painter.Mark(bundle.first, bundle.last, bundle.only ? StateOf(*bundle.only) : bundle.State(), at);
            bundle = {};
        }
    };
    for (const TreeNode& child : ChildrenOf(node)) {
        if (child.node > step_) {
            break;
        }
        const double left = painter.X(child.leavesBefore);
        const double right = painter.X(child.leavesBefore + child.leaves);
        const bool path = OnPath(child);
        if (!path && !painter.OutOfView(left, right) && right - left < 1.0) {
            bundle.Add(child);
            if (painter.X(bundle.leavesBefore + bundle.leaves) - painter.X(bundle.leavesBefore) >= 1.0) {
                flush();
            }
            continue;
        }
        flush();
        painter.Edge(here, painter.Centre(child.leavesBefore, child.leaves, child.row), path);
        if (!painter.OutOfView(left, right)) {
            Draw(child, painter);
        }
    }
    flush();
}

std::optional<std::int64_t> SearchTreeView::NodeAt(int x, int y) const
{
    std::optional<std::int64_t> nearest;
    double best = 0;
    for (const TreeMark& mark : Shapes().marks) {
        const double dx = mark.left + mark.size / 2.0 - x;
        const double dy = mark.top + mark.size / 2.0 - y;
        const double distance = std::hypot(dx, dy);
        if (distance <= std::max(kClickReach, mark.size) && (!nearest || distance < best)) {
            nearest = mark.node;
            best = distance;
        }
    }
    return nearest;
}

std::optional<std::int64_t> SearchTreeView::ParentStep() const
{
    if (step_ == 0) {
        return std::nullopt;
    }
    return state_.queens > 1 ? state_.nodes[static_cast<std::size_t>(state_.queens - 2)] : 0;
}

std::optional<std::int64_t> SearchTreeView::FirstChildStep() const
{
    if (NodeOf(step_).leaf()) {
        return std::nullopt;
    }
    return step_ + 1;
}

// The sibling `by` places right (+1) or left (-1) of the current node, if it has one.
std::optional<std::int64_t> SearchTreeView::SiblingStep(int by) const
{
    const std::optional<std::int64_t> parent = ParentStep();
    if (!parent) {
        return std::nullopt;
    }
    const std::vector<TreeNode>& siblings = ChildrenOf(NodeOf(*parent));
    const auto here =
        std::find_if(siblings.begin(), siblings.end(), [&](const TreeNode& n) { return n.node == step_; });
    assert(here != siblings.end());
    const auto place = static_cast<std::ptrdiff_t>(here - siblings.begin()) + by;
    if (place < 0 || place >= static_cast<std::ptrdiff_t>(siblings.size())) {
        return std::nullopt;
    }
    return siblings[static_cast<std::size_t>(place)].node;
}

std::optional<std::int64_t> SearchTreeView::NextSiblingStep() const
{
    return SiblingStep(1);
}

std::optional<std::int64_t> SearchTreeView::PreviousSiblingStep() const
{
    return SiblingStep(-1);
}

std::string SearchTreeView::TreeWords(const Texts& texts) const
{
    if (step_ == 0) {
        return texts("Knoten %1: leeres Brett", {Number(0)});
    }
    const int row = state_.queens - 1;
    const auto at = static_cast<std::size_t>(row);
    std::string words =
        texts("Knoten %1: Zeile %2, Spalte %3", {Number(step_), Number(row + 1), Number(state_.columns[at] + 1)});
    std::string columns;
    for (int queen = 0; queen <= row; ++queen) {
        if (queen > 0) {
            columns += ", ";
        }
        columns += Number(state_.columns[static_cast<std::size_t>(queen)] + 1);
    }
    words += "; ";
    words += row == 0 ? texts("Pfad: Spalte %1", {columns}) : texts("Pfad: Spalten %1", {columns});
    if (row == run_.problem().n - 1) {
        words += "; ";
        words += texts("eine Lösung");
    }
    if (state_.emptiedRow != textbook::kNoRow) {
        words += "; ";
        words += texts("abgeschnitten: Zeile %1 bleibt ohne Feld", {Number(state_.emptiedRow + 1)});
    }
    return words;
}

}  // namespace velmar::ui
