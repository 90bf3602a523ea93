// Small pieces that the shop's and the buildings' lists share: a row control in each cell, and controls stood by a
// point other than their lower left corner.
#pragma once

#include "Engine/Controls/TableView.h"

namespace tovin::panel_rows {

// Every cell holds one row control with this tag.
inline constexpr int kRowTag = 1;

// A cell that the list frees, or a new one with a new row.
template <class Row>
Ref<TableViewCell> reuseCell(TableView& table) {
    auto cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->addChild(makeRef<Row>(), 0, kRowTag);
    }
    return cell;
}

template <class Row>
Row* rowOf(TableViewCell& cell) {
    return dynamic_cast<Row*>(cell.getChildByTag(kRowTag));
}

// Controls stand by their lower left corner; this puts a control's `anchor` at `at` instead.
inline void standBy(Node& control, Point at, Point anchor) {
    const Size size = control.getContentSize();
    control.setPosition({at.x - size.width * anchor.x, at.y - size.height * anchor.y});
}

}  // namespace tovin::panel_rows
