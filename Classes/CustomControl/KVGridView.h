// The list widget of nearly every screen: a table view that fits as many cells side by side as its size allows.
#pragma once

#include "Engine/Controls/TableView.h"

namespace tovin {

class KVGridView : public TableView {
public:
    using TableView::TableView;

    static Ref<KVGridView> create(WeakRef<TableViewDataSource> dataSource, Size viewSize,
                                  Ref<Node> container = nullptr);

    // It lasts only when scrolling both ways; otherwise the count follows from the sizes.
    void setColCount(int count);
    // Whether a touched cell dips.
    bool getIsZoonOnTouch() const { return zoomOnTouch_; }
    void setIsZoonOnTouch(bool zoom) { zoomOnTouch_ = zoom; }
    // The range of cells last filled.
    int getStartIdx() const { return visible_.first; }
    void setStartIdx(int index) { visible_.first = index; }
    int getEndIdx() const { return visible_.last; }
    void setEndIdx(int index) { visible_.last = index; }

protected:
    void _updateContentSize() override;
    Point _offsetFromIndex(int index) override;
    int _indexFromOffset(Point offset) override;
    IndexRange visibleRange() override;
    void cellTapped(TableViewCell& cell) override;

private:
    // As if the first row were at the bottom.
    Point __offsetFromIndex(int index);
    int __indexFromOffset(Point offset);

    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    bool isTopDown() const { return getVerticalFillOrder() == FillOrder::TopDown; }
    // The room that each cell has across the direction of scrolling.
    float slotExtent() const;
    Size unscaledViewSize() const;

    int columns_ = 1;
    bool zoomOnTouch_ = true;
    IndexRange visible_{0, 0};
};

}  // namespace tovin
