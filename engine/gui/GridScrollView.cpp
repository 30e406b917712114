/*
 * Shows a long list of items as a scrolling grid while filling cells only for the lines that
 * overlap the viewport. Initialize comes first: it checks the settings, fixes the cell size and
 * listens for scrolling and resizing; ResetItems then sets the item count and the content's
 * length. Scrolls, resizes and resets all end in Refresh, which compares the cells shown with
 * VisibleRange, sends those that left to the spare list and brings newcomers in through Acquire,
 * Place and Fill. cells_ owns the holders, while visible_ and spare_ only point at them.
 */
#include "engine/gui/GridScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Reparent.h"

namespace engine::gui {
namespace {

// Eases in and out, so a scroll neither jumps off nor stops dead.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

// Clamps while the value is still a double, because converting one that does not fit an int is
// undefined. std::clamp needs lo <= hi, which holds in VisibleRange as it has at least one line by
// then.
int ClampToInt(double value, int lo, int hi) { return static_cast<int>(std::clamp(value, double(lo), double(hi))); }

}  // namespace

// A negative preferred size counts as unset, and each side falls back on its own: a preferred
// width of 120 and height of -1 over a 100 by 40 rectangle give 120 by 40.
Vec2 GridScrollView::CellSize(const LayoutRect& cellTemplate) {
    Vec2 size = cellTemplate.Size();
    if (const LayoutElement* element = cellTemplate.GetComponent<LayoutElement>()) {
        if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
        if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
    }
    return size;
}

void GridScrollView::Initialize() {
    if (initialized_) return;
    LayoutRect* cellTemplate = settings_.cellTemplate.Get();
    LayoutRect* viewport = settings_.viewport.Get();
    LayoutRect* content = settings_.content.Get();
    if (!cellTemplate || !viewport || !content || !settings_.makeCell)
        throw std::logic_error("A grid scroll view needs a cell template, a viewport, a content and a cell maker");
    if (content->Owner().Parent() != &viewport->Owner())
        throw std::logic_error("A grid scroll view's content must be a child of its viewport");
    if (settings_.cellsPerLine < 1) throw std::logic_error("A grid scroll view needs at least one cell per line");
    cellSize_ = CellSize(*cellTemplate);
    // Written as negated comparisons so that NaN fails too. VisibleRange divides by Step(), so it
    // must be positive: a spacing of -20 with cells of 50 leaves 30 and passes, while -50 leaves 0
    // and throws.
    if (!(Along(cellSize_) > 0) || !(Step() > 0) || !(Across(cellSize_) >= 0))
        throw std::logic_error("The cells of a grid scroll view need a positive size along its axis");

    // The content stretches across the view and is pinned to its start edge along the scroll axis.
    // With the pivot at the top left, its anchored position is then the scroll offset itself,
    // which ScrollOffset and MoveContentTo rely on.
    bool vertical = settings_.scrollAxis == Axis::Vertical;
    content->SetAnchors({0, vertical ? 1.0f : 0.0f}, {vertical ? 1.0f : 0.0f, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});

    ScrollView* scroll = GetComponent<ScrollView>();
    if (!scroll) scroll = Owner().AddComponent<ScrollView>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(!vertical);
    scroll->SetVertical(vertical);
    scroll->ValueChanged().Add(Delegate<void(Vec2)>(this, &GridScrollView::OnScrolled));
    viewport->SizeChanged().Add(Delegate<void()>(this, &GridScrollView::OnViewResized));
    scroll_ = scroll;
    // Set before ResetItems, which throws while the grid is not initialised.
    initialized_ = true;
    ResetItems(0);
}

float GridScrollView::LeadingPadding() const {
    return settings_.scrollAxis == Axis::Vertical ? settings_.padding.top : settings_.padding.left;
}

float GridScrollView::ContentLength() const {
    const GridPadding& p = settings_.padding;
    float trailing = settings_.scrollAxis == Axis::Vertical ? p.bottom : p.right;
    // Rounds up, so 10 items at 4 per line take 3 lines. There is one gap fewer than lines: with
    // cells of 50 and spacing 10 that makes 170 before padding. The max keeps an empty grid from
    // counting -1 gaps.
    int lines = (count_ + settings_.cellsPerLine - 1) / settings_.cellsPerLine;
    float cells = static_cast<float>(lines) * Along(cellSize_) +
                  static_cast<float>(std::max(0, lines - 1)) * Along(settings_.spacing);
    return LeadingPadding() + cells + trailing;
}

float GridScrollView::ViewLength() const {
    const LayoutRect* viewport = settings_.viewport.Get();
    return viewport ? Along(viewport->Size()) : 0.0f;
}

// Offsets grow from 0 towards the end of the list on both axes. Y points up, so a vertical grid
// scrolls on as its content rises; a horizontal one scrolls on as its content moves left, hence
// the minus sign.
float GridScrollView::ScrollOffset() const {
    const LayoutRect* content = settings_.content.Get();
    if (!content) return 0;
    Vec2 position = content->AnchoredPosition();
    return settings_.scrollAxis == Axis::Vertical ? position.y : -position.x;
}

// Content shorter than the view gives 0 rather than a negative limit, which also keeps the clamps
// that use it valid.
float GridScrollView::MaxScrollOffset() const { return std::max(0.0f, ContentLength() - ViewLength()); }

void GridScrollView::MoveContentTo(float offset) {
    LayoutRect* content = settings_.content.Get();
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(settings_.scrollAxis == Axis::Vertical ? Vec2{position.x, offset}
                                                                        : Vec2{-offset, position.y});
}

void GridScrollView::SetScrollOffset(float offset) {
    MoveContentTo(std::clamp(offset, 0.0f, MaxScrollOffset()));
    Refresh(false);
}

void GridScrollView::ResetItems(int count) {
    if (!initialized_) throw std::logic_error("A grid scroll view must be initialised before it gets items");
    if (count < 0) throw std::invalid_argument("A grid cannot show " + std::to_string(count) + " items");
    // Comes before the rest because ContentLength, MaxScrollOffset and VisibleRange all derive
    // from it. Going from 100 items to 5 thus pulls the offset back into the shorter range before
    // the cells are chosen.
    count_ = count;
    if (LayoutRect* content = settings_.content.Get()) content->SetSizeWithCurrentAnchors(settings_.scrollAxis, ContentLength());
    if (ScrollView* scroll = scroll_.Get()) scroll->StopMovement();
    MoveContentTo(std::clamp(ScrollOffset(), 0.0f, MaxScrollOffset()));
    Refresh(true);
}

std::pair<int, int> GridScrollView::VisibleRange() const {
    if (count_ == 0) return {0, 0};
    int lines = (count_ + settings_.cellsPerLine - 1) / settings_.cellsPerLine;
    double offset = ScrollOffset() - LeadingPadding();
    double step = Step();
    // A line shows when it overlaps the view: it ends after the view's start and starts before its end.
    int first = ClampToInt(std::floor((offset - Along(cellSize_)) / step) + 1, 0, lines);
    int last = ClampToInt(std::ceil((offset + ViewLength()) / step) - 1, -1, lines - 1);
    // Happens when the view covers only padding or a gap between lines; the lower bound of -1 for
    // last lets the leading padding end here too.
    if (last < first) return {0, 0};
    // The min trims an incomplete last line: 10 items at 4 per line end at 10, not 12.
    return {first * settings_.cellsPerLine, std::min(count_, (last + 1) * settings_.cellsPerLine)};
}

void GridScrollView::Refresh(bool refillAll) {
    if (!initialized_) return;
    auto [first, end] = VisibleRange();
    std::vector<GridCell*> next(static_cast<std::size_t>(end - first), nullptr);
    // Leaving cells are released before any are acquired, so this same pass can reuse them. A cell
    // whose object is gone is dropped, and its empty place in next gets another cell below.
    for (std::size_t i = 0; i < visible_.size(); ++i) {
        GridCell* cell = visible_[i];
        int index = firstVisible_ + static_cast<int>(i);
        if (!cell->Root()) {
            Discard(cell);
        } else if (index >= first && index < end) {
            next[static_cast<std::size_t>(index - first)] = cell;
        } else {
            Release(*cell);
        }
    }
    visible_.clear();
    firstVisible_ = first;
    for (std::size_t i = 0; i < next.size(); ++i) {
        int index = first + static_cast<int>(i);
        if (next[i]) {
            // Kept cells stay in place; a reset may have given their item other contents.
            if (refillAll) Fill(*next[i]);
            continue;
        }
        GridCell* cell = Acquire();
        // Placing stores the item index that FillCell reads, so it must come before Fill.
        Place(*cell, index);
        cell->Root()->Owner().SetActive(true);
        next[i] = cell;
        Fill(*cell);
    }
    visible_ = std::move(next);
}

// Takes the most recently released cell whose object still exists, dropping dead ones on the way,
// and makes a new cell only when no spare is left.
GridCell* GridScrollView::Acquire() {
    while (!spare_.empty()) {
        GridCell* cell = spare_.back();
        spare_.pop_back();
        if (cell->Root()) return cell;
        Discard(cell);
    }
    LayoutRect* content = settings_.content.Get();
    SceneObject* made = settings_.makeCell(*settings_.cellTemplate, content->Owner());
    LayoutRect* root = made ? made->GetComponent<LayoutRect>() : nullptr;
    if (!root) throw std::logic_error("A grid cell needs a layout rectangle");
    if (made->Parent() != &content->Owner()) Reparent(*made, &content->Owner(), false);
    std::unique_ptr<GridCell> holder = MakeHolder();
    // Set before CollectViews, so that the holder can search for its views from Root().
    holder->root_ = root;
    holder->CollectViews();
    // The vector holds pointers to the holders, so its growth does not move them and the raw
    // pointers in visible_ and spare_ stay valid.
    cells_.push_back(std::move(holder));
    return cells_.back().get();
}

// The cell must still have its object, as Root() is dereferenced unchecked; Refresh tests that
// first.
void GridScrollView::Release(GridCell& cell) {
    cell.itemIndex_ = -1;
    cell.Root()->Owner().SetActive(false);
    spare_.push_back(&cell);
}

// Destroys the holder, so the caller must not use its pointer again: Acquire has already popped it
// from spare_, and Refresh clears visible_ after its loop.
void GridScrollView::Discard(GridCell* cell) {
    std::erase_if(cells_, [cell](const std::unique_ptr<GridCell>& held) { return held.get() == cell; });
}

void GridScrollView::Place(GridCell& cell, int itemIndex) {
    cell.itemIndex_ = itemIndex;
    LayoutRect& root = *cell.Root();
    int line = itemIndex / settings_.cellsPerLine;
    int slot = itemIndex % settings_.cellsPerLine;
    const GridPadding& p = settings_.padding;
    float along = LineStart(line);
    bool vertical = settings_.scrollAxis == Axis::Vertical;
    float across = (vertical ? p.left : p.top) + static_cast<float>(slot) * (Across(cellSize_) + Across(settings_.spacing));
    Vec2 topLeft = vertical ? Vec2{across, -along} : Vec2{along, -across};
    Vec2 pivot = root.Pivot();
    // With both anchors on one point the size delta is the cell's full size, whatever the
    // content's size.
    root.SetAnchors({0, 1}, {0, 1});
    root.SetSizeDelta(cellSize_);
    root.SetAnchoredPosition({topLeft.x + pivot.x * cellSize_.x, topLeft.y - (1 - pivot.y) * cellSize_.y});
}

void GridScrollView::Fill(GridCell& cell) {
    if (cell.Root()) FillCell(cell);
}

bool GridScrollView::SmoothScrollTo(int itemIndex, float duration, float viewportFraction, bool overrideCurrent) {
    if (itemIndex < 0 || itemIndex >= count_)
        throw std::out_of_range("No item " + std::to_string(itemIndex) + " in a grid of " + std::to_string(count_));
    if (smooth_.active && !overrideCurrent) return false;
    // A line starting at 600 with a fraction of 0.5 in a view of 200 gives 500, which leaves the
    // line's edge in the middle of the view.
    float target = LineStart(itemIndex / settings_.cellsPerLine) - viewportFraction * ViewLength();
    target = std::clamp(target, 0.0f, MaxScrollOffset());
    if (ScrollView* scroll = scroll_.Get()) scroll->StopMovement();
    smooth_ = {};
    // Jumps at once, which also keeps OnUpdate from dividing by a zero duration.
    if (duration <= 0) {
        SetScrollOffset(target);
        return true;
    }
    smooth_ = {true, ScrollOffset(), target, 0, duration};
    return true;
}

void GridScrollView::OnUpdate() {
    if (!smooth_.active) return;
    ScrollView* scroll = scroll_.Get();
    if (scroll && scroll->IsDragging()) {
        smooth_.active = false;
        return;
    }
    smooth_.elapsed += Time::UnscaledDeltaTime();
    // Capped at 1, where SmoothStep gives exactly 1 and the scroll lands on its target. A quarter
    // of the way through, it has covered only about 0.16 of the distance.
    float t = std::min(1.0f, smooth_.elapsed / smooth_.duration);
    // Repeated on each update so that the scroll view's own movement does not compete with the
    // animation.
    if (scroll) scroll->StopMovement();
    SetScrollOffset(smooth_.from + (smooth_.to - smooth_.from) * SmoothStep(t));
    if (t >= 1) smooth_.active = false;
}

}  // namespace engine::gui
