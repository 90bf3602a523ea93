// What the player may put into an empty slot of the own shop: horses on one tab, fame points, farm goods and weapons
// on the other. The choice goes to the delegate, and the chooser closes.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Network/Market/MarketHorses.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class SelectHorseDelegateProtocol {
public:
    virtual ~SelectHorseDelegateProtocol() = default;
    virtual void onSelecthorse(HorseForSale* /*horse*/) {}
    virtual void onSelectItem(int /*metaId*/, int /*metaType*/) {}
};

class SelectToMarket final : public DialogLayer, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kHorseGrid = 1;
    static constexpr int kItemGrid = 2;
    // Horses below this level, and fewer than a lot of goods, cannot be offered.
    static constexpr int kLeastLevel = 40;
    static constexpr int kLotSize = 10;

    void setDelegate(SelectHorseDelegateProtocol* delegate) { delegate_ = delegate; }

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    void tabHorseTouchUpInsideAction();
    void tabItemTouchUpInsideAction();
    void tabDecoTouchUpInsideAction() {}
    void closeTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& /*table*/, int /*index*/) override { return {180, 180}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // The entries as they are shown.
    const List<HorseForSale>& horses() const { return horses_; }
    std::size_t itemCount() const { return itemMetaIds_.size(); }

private:
    struct Entry {
        int metaId;
        int metaType;
    };

    void readHorses();
    void readItems();
    void selectTab(bool horses);
    void showEmptyNote();

    // The market layer owns the chooser, so it outlives it.
    SelectHorseDelegateProtocol* delegate_ = nullptr;
    int lastHorse_ = 0;
    int lastItem_ = 0;
    List<HorseForSale> horses_;
    std::vector<int> itemMetaIds_;
    std::vector<int> itemMetaTypes_;
    Ref<KVGridView> horseGrid_;
    Ref<KVGridView> itemGrid_;
    Ref<Label> noHorsesNote_;
    Ref<Label> noItemsNote_;
    bool horsesAnswered_ = false;
    Ref<KVControlCheckBox> horseTab_;
    Ref<KVControlCheckBox> itemTab_;
};

}  // namespace tovin
