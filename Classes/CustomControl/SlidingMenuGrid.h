// Menu items laid out on pages as large as the screen, which are swiped through.
#pragma once

#include "Engine/Controls/Menu.h"

namespace tovin {

class SlidingMenuGrid : public Layer {
public:
    using Items = std::vector<Ref<MenuItem>>;

    // `origin` is measured from the top left. A swipe longer than `threshold` turns the page. Null for an empty grid.
    static Ref<SlidingMenuGrid> menuWithArray(const Items& items, int columns, int rows, Point origin, Point spacing,
                                              bool vertical = false, float threshold = 0);
    SlidingMenuGrid(const Items& items, int columns, int rows, Point origin, Point spacing, bool vertical,
                    float threshold);

    // Pages count from 1.
    void gotoPage(int page, bool animated);
    void setPageLabel(int page, Ref<Node> label);
    void moveToCurrentPage(bool animated);
    Point GetPositionOfCurrentPage() const { return GetPositionOfCurrentPageWithOffset(0); }
    Point GetPositionOfCurrentPageWithOffset(float offset) const;
    MenuItem* GetItemWithinTouch(const Touch& touch) const;

    float GetSwipeDeadZone() const { return deadZone_; }
    void SetSwipeDeadZone(float deadZone) { deadZone_ = deadZone; }
    bool IsVerticallyPaged() const { return vertical_; }
    void SetVerticalPaging(bool vertical);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    void buildGrid();
    // From the first page to the one with that index.
    Point pageOffset(int index) const;
    void turnPage();
    void letGoOfItem(bool activate);

    Items items_;
    Ref<MenuItem> selectedItem_;
    int columns_;
    int rows_;
    Point origin_;
    Point spacing_;
    bool vertical_;
    float threshold_;
    int pageCount_ = 0;
    int currentPage_ = 0;
    float moveDelta_ = 0;
    float deadZone_ = 10;
    float animationSpeed_ = 1;
    bool touchActive_ = false;
    bool moving_ = false;
};

}  // namespace tovin
