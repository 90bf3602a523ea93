/*
 * Spreads menu items over screen-sized pages and shows a page by moving the whole layer.
 * buildGrid() fixes the items' places, after which a page change only alters currentPage_ and
 * slides the layer the opposite way. A touch that begins on an item holds that item, while one
 * that begins on empty space drags the page. selectedItem_, touchActive_ and moving_ carry this
 * from one touch event to the next.
 */
#include "CustomControl/SlidingMenuGrid.h"

#include <algorithm>

#include "Screen/Ui.h"

namespace tovin {

Ref<SlidingMenuGrid> SlidingMenuGrid::menuWithArray(const Items& items, int columns, int rows, Point origin,
                                                    Point spacing, bool vertical, float threshold) {
    // buildGrid() divides by both numbers, so neither may be zero. An empty item list still gives
    // a grid, with no pages.
    if (columns < 1 || rows < 1) return nullptr;
    return makeRef<SlidingMenuGrid>(items, columns, rows, origin, spacing, vertical, threshold);
}

SlidingMenuGrid::SlidingMenuGrid(const Items& items, int columns, int rows, Point origin, Point spacing, bool vertical,
                                 float threshold)
    : items_(items),
      columns_(columns),
      rows_(rows),
      origin_(origin),
      spacing_(spacing),
      vertical_(vertical),
      threshold_(threshold) {
    setTouchMode(TouchMode::Single);
    const auto menu = addChild(makeRef<Menu>(), 0);
    // The grid must tell a swipe from a tap, so it works the items itself.
    menu->setTouchMode(TouchMode::None);
    for (const Ref<MenuItem>& item : items_) menu->addChild(item, 1);
    buildGrid();
}

void SlidingMenuGrid::gotoPage(int page, bool animated) {
    // Turns a page counted from 1 into a clamped index: of 3 pages, 0 gives index 0 and 9 gives
    // index 2. The outer max keeps the index at 0 when there are no pages.
    currentPage_ = std::max(std::min(page, pageCount_), 1) - 1;
    moveToCurrentPage(animated);
}

void SlidingMenuGrid::setPageLabel(int page, Ref<Node> label) {
    const Size size = label->getContentSize();
    const Point belowRows{origin_.x + size.width / 2,
                          ui::kHeight - origin_.y - static_cast<float>(rows_) * spacing_.y - size.height / 2};
    label->setPosition(belowRows + pageOffset(std::max(std::min(page, pageCount_), 1) - 1));
    addChild(std::move(label), 10);
}

void SlidingMenuGrid::moveToCurrentPage(bool animated) {
    if (animated) {
        runAction(act::easeBounceOut(act::moveTo(animationSpeed_ * 0.3F, GetPositionOfCurrentPage())));
    } else {
        setPosition(GetPositionOfCurrentPage());
    }
}

Point SlidingMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) const {
    // The layer moves against the pages: for index 2 in a horizontal grid it rests two screen
    // widths to the left, and the offset adds the finger's drag.
    return (vertical_ ? Point{0, offset} : Point{offset, 0}) - pageOffset(currentPage_);
}

MenuItem* SlidingMenuGrid::GetItemWithinTouch(const Touch& touch) const {
    const auto item = std::ranges::find_if(
        items_, [&](const Ref<MenuItem>& candidate) { return candidate->containsWorldPoint(touch.getLocation()); });
    return item == items_.end() ? nullptr : item->get();
}

void SlidingMenuGrid::SetVerticalPaging(bool vertical) {
    vertical_ = vertical;
    buildGrid();
}

bool SlidingMenuGrid::onTouchBegan(Touch& touch) {
    // A second touch during an active one, or during a drag, must not replace the held item.
    if (std::exchange(touchActive_, true) || moving_) return true;
    selectedItem_ = GetItemWithinTouch(touch);
    if (selectedItem_ && selectedItem_->isEnabled()) selectedItem_->selected();
    return true;
}

void SlidingMenuGrid::onTouchMoved(Touch& touch) {
    if (selectedItem_) {
        // Once the finger is off the items, the held one is released without being activated, and
        // further moves drag the page.
        if (!GetItemWithinTouch(touch)) onTouchCancelled(touch);
        return;
    }
    const Point moved = touch.getLocation() - touch.getStartLocation();
    moveDelta_ = vertical_ ? moved.y : moved.x;
    setPosition(GetPositionOfCurrentPageWithOffset(moveDelta_));
    moving_ = true;
}

void SlidingMenuGrid::onTouchEnded(Touch& /*touch*/) {
    const bool dragged = std::exchange(moving_, false);
    // The fraction is dropped first, so with a dead zone of 10 a move of 10.9 is no swipe and one
    // of 11 is.
    const bool swiped = dragged && pageCount_ > 1 && deadZone_ < std::abs(std::trunc(moveDelta_));
    if (swiped) turnPage();
    // This follows turnPage(), which may have changed the target page. A drag that turned no page
    // springs back here.
    if (dragged) moveToCurrentPage(true);
    letGoOfItem(!swiped);
}

void SlidingMenuGrid::onTouchCancelled(Touch& /*touch*/) {
    letGoOfItem(false);
}

void SlidingMenuGrid::buildGrid() {
    const int perPage = columns_ * rows_;
    const Point first = getPosition() + Point{origin_.x, ui::kHeight - origin_.y};
    int index = 0;
    for (const Ref<MenuItem>& item : items_) {
        // With 3 columns and 2 rows, index 7 gets column 1, row 0 and page 1: the second place in
        // the top row of the second page.
        const int column = index % columns_;
        const int row = index % perPage / columns_;
        const Point onPage{static_cast<float>(column) * spacing_.x, static_cast<float>(-row) * spacing_.y};
        item->setPosition(first + onPage + pageOffset(index / perPage));
        ++index;
    }
    // Rounds up, so 7 items at 6 to a page need 2 pages, and no items give 0.
    pageCount_ = (index + perPage - 1) / perPage;
}

Point SlidingMenuGrid::pageOffset(int index) const {
    return (vertical_ ? Point{0, -ui::kHeight} : Point{ui::kWidth, 0}) * static_cast<float>(index);
}

void SlidingMenuGrid::turnPage() {
    if (std::abs(std::trunc(moveDelta_)) <= threshold_) return;
    // Forward is a drag to the left in a horizontal grid, and an upward one in a vertical grid,
    // whose later pages lie below.
    const bool forward = (moveDelta_ > 0) == vertical_;
    currentPage_ = std::clamp(currentPage_ + (forward ? 1 : -1), 0, pageCount_ - 1);
}

void SlidingMenuGrid::letGoOfItem(bool activate) {
    touchActive_ = false;
    // The local reference keeps the item alive through activate(), and the touch state is already
    // reset when its handler runs.
    const Ref<MenuItem> item = std::exchange(selectedItem_, nullptr);
    if (!item) return;
    item->unselected();
    if (activate) item->activate();
}

}  // namespace tovin
