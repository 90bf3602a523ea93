/*
 * A common base shows texts in a scrolling list and turns a touched row into a call to a weakly
 * held delegate, with the row's index and the chooser's own tag. The two concrete lists differ in
 * size, background and in whether a choice closes them. The delegate is told first, and only then
 * does the chooser remove itself.
 */
#include "Shop/QNSelectCardType.h"

namespace tovin {
namespace {

constexpr int kListTag = 1;
constexpr float kRowHeight = 50;

}  // namespace

ChooserList::ChooserList(std::vector<std::string> items, Size size, Size listSize, Size rowSize)
    : items_(std::move(items)), rowSize_(rowSize) {
    setContentSize(size);
    list_ = KVGridView::create(this, listSize);
    list_->setDirection(ScrollDirection::Vertical);
    list_->setVerticalFillOrder(FillOrder::TopDown);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    add(ui::place(list_).at(0, 3).tag(kListTag));
}

Ref<TableViewCell> ChooserList::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) cell = makeRef<TableViewCell>();
    // Reused cells are emptied first, or the new text and background would pile up on the old
    // ones.
    cell->removeAllChildren();
    const Point middle{rowSize_.width / 2, rowSize_.height / 2};
    if (const std::string picture = rowPicture(); !picture.empty()) {
        cell->add(ui::ninePatch(picture).size(rowSize_).anchor(0, 0));
    }
    cell->add(ui::label(items_[index], 25).centeredIn(rowSize_.width, rowSize_.height).at(middle));
    return cell;
}

void ChooserList::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (index < 0 || index >= std::ssize(items_)) return;
    // The delegate may close the chooser's parent, so this lives to the end of the call.
    const Ref<ChooserList> self(this);
    // The delegate is not kept alive from here. If it is gone, the choice is dropped, but the
    // closing rule below still applies.
    if (auto* delegate = delegate_.get()) delegate->onSelectIndex(index, getTag());
    if (!staysOpen()) removeFromParent();
}

Ref<QNSelectCardType> QNSelectCardType::create(std::vector<std::string> items, int width, int height) {
    return makeRef<QNSelectCardType>(std::move(items), Size{static_cast<float>(width), static_cast<float>(height)});
}

// The default 200 by 230 gives a list of 180 by 225 with rows 50 high, so four and a half rows are
// in view.
QNSelectCardType::QNSelectCardType(std::vector<std::string> items, Size size)
    : ChooserList(std::move(items), size, {size.width - 20, size.height - 5}, {size.width - 20, kRowHeight}) {
    add(ui::ninePatch("UI/chatbox.png").size(size).anchor(0, 0).z(-1));
    setTouchEnabled(true);
}

bool QNSelectCardType::onTouchBegan(Touch& touch) {
    // A chooser that is disabled or not shown is removed by a touch inside it as well.
    if (!isTouchInside(touch) || !isEnabled() || !isShown()) removeFromParent();
    // The touch is not claimed, which is what lets it travel on to the nodes beneath.
    return false;
}

Ref<QNSelectSMSType> QNSelectSMSType::create(std::vector<std::string> items) {
    return makeRef<QNSelectSMSType>(std::move(items));
}

QNSelectSMSType::QNSelectSMSType(std::vector<std::string> items)
    : ChooserList(std::move(items), {400, 250}, {400, 225}, {400, kRowHeight}) {}

void QNSelectSMSType::setVisibleAll(bool visible) {
    setVisible(visible);
    list_->setVisible(visible);
}

}  // namespace tovin
