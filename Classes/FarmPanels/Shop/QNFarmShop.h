// The farm shop: a panel that slides in from the left with four lists, horses and defences, buildings and seeds,
// decorations, and tools. A building, horse or decoration is dragged out of its row onto the farm, which then
// carries it under the same finger; seeds and tools are bought in packs through the chooser beside their row.
//
// The panel takes every touch inside it and hands it on to its tabs, button, lists and chooser itself, so that it
// sees the finger leave a row. Hidden, it takes none but those on its own shop button.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "FarmPanels/Shop/QNControlSeed.h"
#include "FarmPanels/Shop/QNFarmShopItem.h"
#include "FarmWorld/FarmListeners.h"

namespace tovin {

class QNFarmShop final : public Control, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr int kTag = 610;
    static constexpr Size kSize{420, 640};
    static constexpr int kTabs = 4;
    enum TabIndex { kHorseTab, kItemTab, kDecoTab, kToolTab };

    QNFarmShop();

    void show();
    void hide();
    bool isShown() const { return shown_; }
    // 0 horses, 1 buildings and seeds, 2 decorations, 3 tools; any other does nothing.
    void setTab(int tab);
    void tabHorseTouchUpInsideAction() { chooseTab(0); }
    void tabItemTouchUpInsideAction() { chooseTab(1); }
    void tabDecoTouchUpInsideAction() { chooseTab(2); }
    void tabHabilimentTouchUpInsideAction() { chooseTab(3); }
    void shopTouchUpInsideAction();

    // Reads the farm level and the lists again.
    void loadData();
    void loadHorseData() { loadList(0); }
    void loadItemData() { loadList(1); }
    void loadDecoData() { loadList(2); }
    void loadHabiliment() { loadList(3); }
    void animShop();
    void showTutoWeapon();
    // The end of a drag out of the panel: the farm is given the thing and the finger.
    void callback();

    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }
    ControlOptionListener* getListener() const { return listener_; }
    void setListener(ControlOptionListener* listener) { listener_ = listener; }
    QNControlSeed* getSeedChooser() const { return seed_.get(); }
    KVGridView& getList(int tab) const { return *lists_.at(tab); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

private:
    void addFrame();
    void addTabs();
    void addLists();
    void chooseTab(int tab);
    void loadList(int tab);
    void readFarmLevel();
    void addHand(Point at);
    void openSeedChooser(TableView& table, QNFarmShopItem& row);
    bool startsDrag(const Touch& touch) const;
    bool isOnScreen() const;
    static int tabOf(const TableView& table);
    static QNFarmShopItem* rowOf(TableViewCell& cell);

    std::array<Ref<KVControlCheckBox>, kTabs> tabs_;
    std::array<Ref<KVGridView>, kTabs> lists_;
    Ref<Button> shopButton_;
    Ref<QNControlSeed> seed_;
    std::int64_t touchStartTime_ = 0;
    Node* claimed_ = nullptr;
    bool shown_ = false;
    int farmLevel_ = 0;
    Ref<QNFarmMeta> selectedMeta_;
    Point touchStart_;
    std::array<List<QNFarmMeta>, kTabs> metas_;
    int userId_ = 0;
    ControlOptionListener* listener_ = nullptr;
    Ref<Touch> dragTouch_;
};

}  // namespace tovin
