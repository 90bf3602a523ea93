// The lines of advice under the card tab of the top-up dialog. They are only read.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Screen/Ui.h"

namespace tovin {

class QNInfoNapKEN final : public Control, public TableViewDataSource {
public:
    static Ref<QNInfoNapKEN> create(std::vector<std::string> items);
    explicit QNInfoNapKEN(std::vector<std::string> items);

    // Shows or hides the list only.
    void setVisible(bool visible);
    void closeTouchUpInsideAction() { removeFromParent(); }

    int numberOfCells(TableView& /*table*/) override { return static_cast<int>(items_.size()); }
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {350, 30}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

private:
    std::vector<std::string> items_;
    Ref<KVGridView> list_;
};

}  // namespace tovin
