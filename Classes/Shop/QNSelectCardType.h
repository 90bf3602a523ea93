// The drop-down lists of the top-up dialog: each reports the row that the player chose to a delegate.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Screen/Ui.h"

namespace tovin {

class SelectIndexDelegateProtocol {
public:
    virtual ~SelectIndexDelegateProtocol() = default;
    // The tag is the chooser's own.
    virtual void onSelectIndex(int /*index*/, int /*tag*/) {}
};

// The rows of a chooser: one white text each.
class ChooserList : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    void setSelectIndexDelegateProtocol(WeakRef<SelectIndexDelegateProtocol> delegate) {
        delegate_ = std::move(delegate);
    }
    void closeTouchUpInsideAction() { removeFromParent(); }

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(items_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return rowSize_; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

protected:
    ChooserList(std::vector<std::string> items, Size size, Size listSize, Size rowSize);
    // Whether the chooser stays open after a choice.
    virtual bool staysOpen() const = 0;
    // A background behind each row, or none.
    virtual std::string rowPicture() const { return ""; }

    Ref<KVGridView> list_;

private:
    std::vector<std::string> items_;
    Size rowSize_;
    WeakRef<SelectIndexDelegateProtocol> delegate_;
};

// Closes on a choice, and on any touch that begins outside it, which still reaches what lies beneath.
class QNSelectCardType final : public ChooserList {
public:
    static Ref<QNSelectCardType> create(std::vector<std::string> items, int width = 200, int height = 230);
    QNSelectCardType(std::vector<std::string> items, Size size);

    bool onTouchBegan(Touch& touch) override;
    void boxTouchUpOutsideAction() {}

protected:
    bool staysOpen() const override { return false; }
};

// A fixed list that stays open after a choice.
class QNSelectSMSType final : public ChooserList {
public:
    static Ref<QNSelectSMSType> create(std::vector<std::string> items);
    explicit QNSelectSMSType(std::vector<std::string> items);

    void setVisibleAll(bool visible);

protected:
    bool staysOpen() const override { return true; }
    std::string rowPicture() const override { return "UI/chatbox.png"; }
};

}  // namespace tovin
