// The farm's grid: 30 by 30 cells of 150 by 100 seen at a slant, one drawn item for each object of the farm's layout,
// the matrix that says what stands where, and the locked lands around the farm. It is the one listener of the farm's
// panels. The map layer makes one grid for each farm it shows, and hands it the touches.
#pragma once

#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmItem.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/QNMapObject.h"

namespace tovin {

class FarmUI;
class QNAnimationBase;
class DirtItem;
class BarnItem;
struct HttpResponse;

class FarmMatrix final : public Node,
                         public ControlOptionListener,
                         public ControlStatusListener,
                         public AttackListener,
                         public EventListener,
                         public TuToListener,
                         public UseWeasponListener,
                         public WeasponListener {
public:
    static constexpr int kSide = 30;
    static constexpr int kTileWidth = 150;
    static constexpr int kTileHeight = 100;

    FarmMatrix(Size size, int userId);
    static Ref<FarmMatrix> create(Size size, int userId) { return makeRef<FarmMatrix>(size, userId); }

    int getUserId() const { return userId_; }
    QNMapObject& getLayout() const { return *layout_; }
    const std::vector<Ref<FarmItem>>& getItems() const { return items_; }
    void setFarmUI(FarmUI* farmUI) { farmUI_ = farmUI; }
    bool getAttacker() const { return attacker_; }
    void setAttacker(bool attacker) { attacker_ = attacker; }
    bool getHasMoved() const { return hasMoved_; }
    void setHasMoved(bool moved) { hasMoved_ = moved; }

    // Geometry, in the grid's own space.
    static int getPosFormCellXY(int x, int y) { return x + kSide * y; }
    Point getPosMapFormCellXY(int x, int y) const;
    // Where an item anchored on that cell stands; lowered for a tall footprint when a cell is given.
    Point getXYFormPos(int index, const QNCell* cell = nullptr) const;
    int getPosFormXY(Point point) const;
    // -1 for a point beyond the grid.
    int getPosFormXYOver(Point point) const;

    // Placement.
    void addItem(const Ref<FarmItem>& item);
    void removeItem(const Ref<FarmItem>& item);
    // Takes the selected object off the grid and the layout, when one is selected.
    void removeItemFarm();
    void editMatrix(int value, const QNCell& cell);
    bool checkPosAvaible(int index, const QNCell& cell, bool strict) const;
    bool checkPosBlock(int index, const QNCell& cell) const;
    bool isMyCell(Point point, const QNCell& cell) const;

    void loadmap();
    void updateAllItem();
    void releaseFarm();

    void addExtFarm();
    void selectExtFarm(int landId);
    void unselectExtFarm(int landId);
    void expandFarm(int landId);

    // The tutorial's hand over the object of a step, and the points that hints aim at.
    void onTuto(int step) override;
    void onFinishTuto(int step) override;
    Point getPosTuto(int kind) const;
    void notifyAchievement();

    // The touches that the map hands on. Moving answers 1 to 4 when a dragged object reaches the left, right, bottom
    // or top edge of the screen, 5 while it is dragged elsewhere, and 0 when nothing is dragged.
    void FarmTouchBegan(Touch& touch);
    int FarmTouchesMoved(Touch& touch);
    void FarmTouchEnded(Touch& touch);
    void FarmTouchesCancelled(Touch& touch);
    void longTouch();
    Ref<FarmItem> getTouchInItem(const Touch& touch) const;
    void resetSelectItem();
    const Ref<FarmItem>& getSelectedItem() const { return selected_; }
    bool isPlacing() const { return placing_; }

    // The option bar's icons.
    void onStartSelect() override;
    void onStopSelect() override;
    int onTouchItem(const QNItemObject& icon, Touch& touch) override;
    // The shop hands over an object bought under this touch; it follows the finger until the touch ends.
    void onBuyItem(const QNFarmMeta& meta, Touch& touch) override;

    // Answers of the server, through the map layer. Each returns the point of the map layer where the object stands,
    // or (-1, -1) when there is none.
    Point updateDirt(const QNFarmDirt* plot, std::int64_t dirtId);
    Point sowingSuccess(bool ok, const QNFarmDirt* plot, std::int64_t dirtId);
    Point getPosUIItemReward(int kind, std::int64_t id) const;
    // The purchase of the new object standing on that cell was granted, with that item, or refused.
    Point buyItemSuccess(bool ok, const QNFarmItem* item, int pos);
    // The foal bought into that barn's slot (its key) was granted, with that horse, or refused.
    Point buyHorseSuccess(bool ok, const QNFarmHorse* horse, int slot, std::int64_t barnId);
    // Merges the server's horse and redraws its barn; without one, the request of that kind (7 a meal, 30 a
    // training, else a sleep) was refused and the horse's times go back.
    Point updateHorse(const QNFarmHorse* horse, int kind, std::int64_t horseId);
    void exportHorse(std::int64_t horseId);
    Point upgrade(const QNFarmItem& item);
    // Every workshop shows again what it has finished.
    void updateAllProduction();
    // Merges the server's item and puts the drawn one where the server has it.
    Point updateItem(const QNFarmItem& item);
    // The item's place in the map layer, raised by dy before scaling.
    Point getPosUI(const Node& item, float dy) const;
    void setItemsVisialbe(int top, int bottom, int left, int right);

private:
    void readDocument(const std::string& compressed);
    void onDocument(const HttpResponse& response);
    Ref<DirtItem> findPlot(int dirtId) const;
    std::pair<double, double> cellAxes(Point point) const;
    Point toGrid(const Touch& touch) const;
    bool isOwnFarm() const;
    void dragTo(const Touch& touch, float travelled);
    static int edgeCode(Point previous, Point now);
    void dropMovedItem(const Touch& touch);
    Ref<FarmItem> makeBoughtItem(const QNFarmMeta& meta, int pos);
    void dropBoughtItem(const Touch& touch);
    void dropBoughtHorse(const Touch& touch);
    // Takes a new object off the grid and out of the layout.
    void forgetBought(const Ref<FarmItem>& item);
    void openItem(const Touch& touch);
    void selectPart(FarmItem& item, const Touch& touch, bool tapped);
    void offerLand(const Touch& touch);
    int sow(DirtItem& plot, const QNItemObject& icon);
    int reap(DirtItem& plot);
    int clear(const Ref<FarmItem>& target, const QNItemObject& icon);
    int tendHorses(BarnItem& barn, const QNItemObject& icon, const Touch& touch);
    int command(const Ref<FarmItem>& target, const QNItemObject& icon, const Touch& touch);
    int putBack(const Ref<FarmItem>& target, const Touch& touch);
    void takeOff(const Ref<FarmItem>& item);
    void flyIcon(const QNItemObject& icon, const Touch& touch);
    // An item marks its footprint only where it was free; it clears only what it marked.
    void markFootprint(FarmItem& item);
    void clearFootprint(FarmItem& item);
    // Every index of the footprint, or none when it does not fit the grid.
    std::vector<int> footprint(int anchor, const QNCell& cell) const;
    const FarmItem* firstOfType(int type) const;

    int userId_;
    Ref<QNMapObject> layout_;
    std::vector<Ref<FarmItem>> items_;
    Ref<Node> landNode_;
    Ref<Node> circleNode_;
    std::map<int, Ref<Node>> lands_;
    FarmUI* farmUI_ = nullptr;
    bool attacker_ = false;
    bool hasMoved_ = false;
    bool loaded_ = false;

    Ref<FarmItem> selected_;
    bool placing_ = false;
    bool dragged_ = false;
    int landTouched_ = 0;
    int lastDragCell_ = 0;
    bool toolUsed_ = false;
    Point touchStart_;
    Point lastTouch_;
    Ref<QNAnimationBase> tutoHand_;
};

}  // namespace tovin
