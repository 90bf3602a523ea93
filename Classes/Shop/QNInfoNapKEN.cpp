/*
 * Keeps a list of strings and acts as data source for a vertical grid that takes no touches. The
 * strings are stored before the grid is created, so it can ask for rows at once.
 */
#include "Shop/QNInfoNapKEN.h"

#include "Support/QNLanguageManager.h"

namespace tovin {

Ref<QNInfoNapKEN> QNInfoNapKEN::create(std::vector<std::string> items) {
    return makeRef<QNInfoNapKEN>(std::move(items));
}

QNInfoNapKEN::QNInfoNapKEN(std::vector<std::string> items) : items_(std::move(items)) {
    const Size size{350, 220};
    setContentSize(size);
    list_ = KVGridView::create(this, size);
    list_->setDirection(ScrollDirection::Vertical);
    list_->setVerticalFillOrder(FillOrder::TopDown);
    list_->setTouchMode(TouchMode::None);
    add(ui::place(list_).tag(1));
}

void QNInfoNapKEN::setVisible(bool visible) {
    list_->setVisible(visible);
}

Ref<TableViewCell> QNInfoNapKEN::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) cell = makeRef<TableViewCell>();
    // A reused cell still carries its old label, and a second one would be drawn over it.
    cell->removeAllChildren();
    cell->add(ui::label(configuredText(items_[index]), 20).color(ui::kTitleBrown).anchor(0, 0).at(0, 4));
    return cell;
}

}  // namespace tovin
