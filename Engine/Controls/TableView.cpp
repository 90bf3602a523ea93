#include "Engine/Controls/TableView.h"

#include <algorithm>

namespace tovin {
namespace {

// A data source need not reuse cells, and then they must not pile up.
constexpr std::size_t kMaxFreeCells = 64;

}  // namespace

TableView::TableView(WeakRef<TableViewDataSource> dataSource, Size viewSize, Ref<Node> container)
    : ScrollView(viewSize, std::move(container)), dataSource_(std::move(dataSource)) {
    ScrollView::setDirection(ScrollDirection::Vertical);
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(fillOrder_, order) != order && !usedCells_.empty()) reloadData();
}

void TableView::reloadData() {
    for (const auto& cell : std::vector(usedCells_)) _moveCellOutOfSight(*cell);
    _updateContentSize();
    fillView();
}

void TableView::updateCellAtIndex(int index) {
    if (!holdsIndex(index)) return;
    if (const Ref<TableViewCell> old = getCell(index)) _moveCellOutOfSight(*old);
    if (const Ref<TableViewCell> cell = dataSource_->cellAtIndex(*this, index)) {
        _setIndexForCell(index, *cell);
        _addCellIfNecessary(*cell);
    }
}

void TableView::insertCellAtIndex(int index) {
    if (!holdsIndex(index)) return;
    shiftCells(index, 1);
    updateCellAtIndex(index);
    _updateContentSize();
    // The container has grown, and a top-down list is laid out from its top.
    shiftCells(0, 0);
}

void TableView::removeCellAtIndex(int index) {
    const Ref<TableViewCell> cell = holdsIndex(index) ? getCell(index) : nullptr;
    if (!cell) return;
    _moveCellOutOfSight(*cell);
    shiftCells(index, -1);
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    Ref<TableViewCell> cell = std::move(freeCells_.front());
    freeCells_.pop_front();
    return cell;
}

TableViewCell* TableView::getCell(int index) const {
    const auto found = std::ranges::find(usedCells_, index, &TableViewCell::getIdx);
    return found == usedCells_.end() ? nullptr : found->get();
}

bool TableView::onTouchBegan(Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    dropTouchedCell();
    if (getTouchCount() == 1 && cellCount() > 0) {
        touchedCell_ = getCell(_indexFromOffset(getContainer().convertToNodeSpace(touch.getLocation())));
        if (touchedCell_) tell(&TableViewDelegate::tableCellHighlight, *touchedCell_);
    }
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) dropTouchedCell();
}

void TableView::onTouchEnded(Touch& touch) {
    const Ref<TableViewCell> cell = touchedCell_;
    const bool tapped = cell && delegate_ && isShown() && containsWorldPoint(touch.getLocation());
    if (tapped) cellTapped(*cell);
    dropTouchedCell();
    if (tapped) tell(&TableViewDelegate::tableCellTouched, *cell);
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    dropTouchedCell();
}

int TableView::cellCount() {
    return dataSource_ ? std::max(0, dataSource_->numberOfCells(*this)) : 0;
}

Size TableView::cellSize() {
    return cellCount() > 0 ? dataSource_->cellSize(*this, 0) : Size{};
}

void TableView::_updateContentSize() {
    const Size all = cellSize() * static_cast<float>(cellCount());
    const Size view = getViewSize();
    setContainerSize(isHorizontal() ? Size{all.width, view.height} : Size{view.width, all.height});
    setContentOffset({0, isHorizontal() ? 0 : minContainerOffset().y});
}

Point TableView::_offsetFromIndex(int index) {
    const Size cell = cellSize();
    const Size before = cell * static_cast<float>(index);
    if (isHorizontal()) return {before.width, 0};
    return {0,
            fillOrder_ == FillOrder::TopDown ? getContainerSize().height - before.height - cell.height : before.height};
}

int TableView::_indexFromOffset(Point offset) {
    const float slot = slotAt(offset);
    return slot >= 0 && slot < static_cast<float>(cellCount()) ? static_cast<int>(slot) : TableViewCell::kNoIndex;
}

TableView::IndexRange TableView::visibleRange() {
    const Rect window = getContainer().toParent().inverted().bounds(Rect::of({}, getViewSize()));
    const auto [low, high] = std::minmax({slotAt(window.origin()), slotAt({window.right(), window.top()})});
    const auto last = static_cast<float>(cellCount() - 1);
    return {static_cast<int>(std::clamp(low, 0.0f, last)), static_cast<int>(std::clamp(high, 0.0f, last))};
}

void TableView::_moveCellOutOfSight(TableViewCell& cell) {
    const Ref<TableViewCell> leaving = &cell;
    if (touchedCell_ == leaving) dropTouchedCell();
    if (std::erase(usedCells_, leaving) == 0) return;
    tell(&TableViewDelegate::tableCellWillRecycle, cell);
    cell.setIdx(TableViewCell::kNoIndex);
    cell.removeFromParent();
    freeCells_.push_back(leaving);
    if (freeCells_.size() > kMaxFreeCells) freeCells_.pop_front();
}

void TableView::_setIndexForCell(int index, TableViewCell& cell) {
    cell.setAnchorPoint({});
    cell.setPosition(_offsetFromIndex(index));
    cell.setIdx(index);
}

void TableView::_addCellIfNecessary(TableViewCell& cell) {
    const Ref<TableViewCell> coming = &cell;
    if (cell.getParent() != &getContainer()) getContainer().addChild(coming);
    std::erase(freeCells_, coming);
    std::erase(usedCells_, coming);
    usedCells_.push_back(coming);
}

void TableView::didScroll() {
    // A delegate that answers by reloading scrolls the list again.
    if (cellCount() > 0 && delegate_ && !std::exchange(reportingScroll_, true)) {
        delegate_->tableDidScroll(*this);
        reportingScroll_ = false;
    }
    fillView();
}

// How many cells from the list's start a point of the container lies.
float TableView::slotAt(Point offset) {
    const Size cell = cellSize();
    if (isHorizontal()) return offset.x / std::max(cell.width, 1.0f);
    return (fillOrder_ == FillOrder::TopDown ? getContainerSize().height - offset.y : offset.y) /
           std::max(cell.height, 1.0f);
}

void TableView::fillView() {
    const IndexRange range = cellCount() > 0 ? visibleRange() : IndexRange{};
    for (const auto& cell : std::vector(usedCells_)) {
        if (cell->getIdx() < range.first || cell->getIdx() > range.last) _moveCellOutOfSight(*cell);
    }
    for (int index = range.first; index <= range.last; ++index) {
        if (!getCell(index)) updateCellAtIndex(index);
    }
}

void TableView::shiftCells(int from, int by) {
    for (const auto& cell : usedCells_) {
        if (cell->getIdx() >= from) _setIndexForCell(cell->getIdx() + by, *cell);
    }
}

void TableView::tell(CellEvent event, TableViewCell& cell) {
    if (TableViewDelegate* delegate = delegate_.get()) (delegate->*event)(*this, cell);
}

void TableView::dropTouchedCell() {
    if (const auto cell = std::exchange(touchedCell_, nullptr)) tell(&TableViewDelegate::tableCellUnhighlight, *cell);
}

}  // namespace tovin
