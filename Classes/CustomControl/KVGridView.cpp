/*
 * Lays the cells of a table out in lines of several columns. _updateContentSize works out the
 * columns and the container size, and the other methods build on both: one pair turns an index
 * into a position, the other a position into an index. The inner pair counts lines upwards from
 * the bottom, and the outer pair flips the vertical axis when the list fills from the top.
 * visibleRange uses the lookup to find which cells the view covers.
 */
#include "CustomControl/KVGridView.h"

#include <algorithm>

namespace tovin {
namespace {

// How many whole steps fit into a length; 0 for a step of no size.
int stepsIn(float length, float step) {
    return step > 0 ? static_cast<int>(length / step) : 0;
}

}  // namespace

Ref<KVGridView> KVGridView::create(WeakRef<TableViewDataSource> dataSource, Size viewSize, Ref<Node> container) {
    auto grid = makeRef<KVGridView>(std::move(dataSource), viewSize, std::move(container));
    // Needs the finished object, as it asks the grid for its cell count and cell size.
    grid->_updateContentSize();
    return grid;
}

void KVGridView::setColCount(int count) {
    // At least 1, because the line and slot sums divide by it.
    columns_ = std::max(count, 1);
    _updateContentSize();
}

void KVGridView::_updateContentSize() {
    const Size cell = cellSize();
    const Size view = unscaledViewSize();
    if (getDirection() != ScrollDirection::Both) {
        const int fitting =
            isHorizontal() ? stepsIn(getViewSize().height, cell.height) : stepsIn(view.width, cell.width);
        columns_ = std::max(fitting, 1);
    }

    // Rounds up, so a part-filled line gets its full room: 10 cells in 3 columns make (10 + 2) / 3
    // = 4 lines.
    const int lineCount = (cellCount() + columns_ - 1) / columns_;
    const auto lines = static_cast<float>(lineCount);
    const auto across = static_cast<float>(columns_);
    if (isHorizontal()) {
        setContainerSize({lines * cell.width, std::max(across * cell.height, view.height)});
        setContentOffset({0, 0});
    } else {
        setContainerSize({std::max(across * cell.width, view.width), lines * cell.height});
        setContentOffset({0, minContainerOffset().y});
    }
}

Point KVGridView::_offsetFromIndex(int index) {
    Point offset = __offsetFromIndex(index);
    // The cell height comes off as well, because the result is the cell's lower edge: in a
    // container 400 high with cells of 100, the first line lies at 300.
    if (isTopDown()) offset.y = getContainerSize().height - offset.y - cellSize().height;
    return offset;
}

int KVGridView::_indexFromOffset(Point offset) {
    if (isTopDown()) offset.y = getContainerSize().height - offset.y;
    // A position before the first cell counts as the first, one past the last cell as no index.
    const int index = std::max(__indexFromOffset(offset), 0);
    return index < cellCount() ? index : TableViewCell::kNoIndex;
}

// Looks up two opposite corners of the view, from the top left to the bottom right when filling
// from the top. For 10 cells of 100 by 100 in 3 columns, a view of 320 by 200 at the top of the
// list gives cells 0 to 8.
TableView::IndexRange KVGridView::visibleRange() {
    const Size view = unscaledViewSize();
    Point start = -getContentOffset();
    if (isTopDown()) start.y += view.height;
    const Point end = start + Point{view.width, isTopDown() ? -view.height : view.height};

    const auto indexOrLast = [this](Point corner) {
        const int index = _indexFromOffset(corner);
        return index == TableViewCell::kNoIndex ? cellCount() - 1 : index;
    };
    visible_ = {indexOrLast(start), indexOrLast(end)};
    return visible_;
}

void KVGridView::cellTapped(TableViewCell& cell) {
    if (!zoomOnTouch_) return;
    // Stopped first, so that quick taps do not run several dips on one cell at once.
    cell.stopAllActions();
    cell.runAction(act::sequence(act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1)));
}

Point KVGridView::__offsetFromIndex(int index) {
    const Size cell = cellSize();
    const float slot = slotExtent();
    const int line = index / columns_;
    const float slotStart = static_cast<float>(index % columns_) * slot;
    if (isHorizontal()) return {static_cast<float>(line) * cell.width, slotStart + (slot - cell.height) / 2};
    return {slotStart + (slot - cell.width) / 2, static_cast<float>(line) * cell.height};
}

// The reverse of __offsetFromIndex. The cast in stepsIn drops the fraction, so a point in the
// margin before the first cell still gives slot 0.
int KVGridView::__indexFromOffset(Point offset) {
    const Size cell = cellSize();
    const float slot = slotExtent();
    if (isHorizontal()) {
        return stepsIn(offset.y - (slot - cell.height) / 2, slot) + stepsIn(offset.x, cell.width) * columns_;
    }
    return stepsIn(offset.x - (slot - cell.width) / 2, slot) + stepsIn(offset.y, cell.height) * columns_;
}

float KVGridView::slotExtent() const {
    const Size content = getContainerSize();
    return (isHorizontal() ? content.height : content.width) / static_cast<float>(columns_);
}

// The view measured in the container's own units: at scale 2, a view 320 wide covers only 160 of
// them.
Size KVGridView::unscaledViewSize() const {
    return {getViewSize().width / getContainer().getScaleX(), getViewSize().height / getContainer().getScaleY()};
}

}  // namespace tovin
