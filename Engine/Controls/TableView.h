// A scrolling list that asks a data source for the cells in view and reuses those that leave it.
#pragma once

#include <deque>

#include "Engine/Controls/ScrollView.h"

namespace tovin {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    int getIdx() const { return index_; }
    void setIdx(int index) { index_ = index; }

private:
    int index_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCells(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    // A cell from table.dequeueCell(), or a new one, filled for that index.
    virtual Ref<TableViewCell> cellAtIndex(TableView& table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableDidScroll(TableView& /*table*/) {}
    virtual void tableCellHighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellUnhighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellTouched(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellWillRecycle(TableView& /*table*/, TableViewCell& /*cell*/) {}
};

enum class FillOrder { TopDown, BottomUp };

// One row or column of cells, all the size of cell 0; vertical and top down at first. It is empty until reloadData().
// A subclass lays cells out differently by replacing the protected operations.
class TableView : public ScrollView {
public:
    TableView(WeakRef<TableViewDataSource> dataSource, Size viewSize, Ref<Node> container = nullptr);

    void setDelegate(WeakRef<TableViewDelegate> delegate) { delegate_ = std::move(delegate); }
    FillOrder getVerticalFillOrder() const { return fillOrder_; }
    // Reloads when the order changes while cells are in use.
    virtual void setVerticalFillOrder(FillOrder order);

    // Recycles every cell, measures the list anew and fills the view.
    virtual void reloadData();
    // These ignore an index outside the list.
    virtual void updateCellAtIndex(int index);
    // The cells in use from that index on move one up, and the list is measured anew.
    virtual void insertCellAtIndex(int index);
    // The later cells in use move one down; the list is not measured anew.
    virtual void removeCellAtIndex(int index);

    // Null when no cell is free.
    Ref<TableViewCell> dequeueCell();
    // Null when that cell is not in view.
    TableViewCell* getCell(int index) const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    struct IndexRange {
        int first = 0;
        int last = -1;
    };

    // 0 and no size once the data source is gone.
    int cellCount();
    Size cellSize();

    // Sizes the container for the cells and scrolls to the list's start.
    virtual void _updateContentSize();
    // The lower left corner of a cell in the container.
    virtual Point _offsetFromIndex(int index);
    // The cell at a point of the container, or TableViewCell::kNoIndex.
    virtual int _indexFromOffset(Point offset);
    // The cells that must exist at the present offset; asked only while the list has cells.
    virtual IndexRange visibleRange();
    // A touch ended on the cell it began on, and a delegate is about to hear of it.
    virtual void cellTapped(TableViewCell& /*cell*/) {}

    virtual void _moveCellOutOfSight(TableViewCell& cell);
    virtual void _setIndexForCell(int index, TableViewCell& cell);
    virtual void _addCellIfNecessary(TableViewCell& cell);

    void didScroll() override;

private:
    using CellEvent = void (TableViewDelegate::*)(TableView&, TableViewCell&);

    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    bool holdsIndex(int index) { return index >= 0 && index < cellCount(); }
    float slotAt(Point offset);
    void fillView();
    void shiftCells(int from, int by);
    void tell(CellEvent event, TableViewCell& cell);
    void dropTouchedCell();

    WeakRef<TableViewDataSource> dataSource_;
    WeakRef<TableViewDelegate> delegate_;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::vector<Ref<TableViewCell>> usedCells_;
    std::deque<Ref<TableViewCell>> freeCells_;
    Ref<TableViewCell> touchedCell_;
    bool reportingScroll_ = false;
};

}  // namespace tovin
