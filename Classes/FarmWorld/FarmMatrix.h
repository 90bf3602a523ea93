// The farm's grid: 30 by 30 cells of 150 by 100 seen at a slant, one drawn item for each object of the farm's layout,
// the matrix that says what stands where, and the locked lands around the farm. It is the one listener of the farm's
// panels. The map layer makes one grid for each farm it shows, and hands it the touches.
#pragma once

#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmItem.h"
#include "FarmWorld/FarmListeners.h"
#include "FarmWorld/HorseAttack.h"
#include "Network/Farm/Layout/QNMapObject.h"

namespace tovin {

class FarmUI;
class QNAnimationBase;
class DirtItem;

class QNDefender;
class QNFarmItemRecipe;
class BarnItem;
class QNFarmItemProductUsage;
class DefenderBase;
class GameHorseProfile;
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
    // Whether the object may stand anchored on that cell, its own marked cells counting as free.
    bool mayStandAt(int index, const FarmItem& item) const;
    bool isMyCell(Point point, const QNCell& cell) const;

    void loadmap();
    void updateAllItem();
    // The own farm's layout goes back to the server: the trees, stones and ponds where they now stand.
    void sendjson();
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
    // The object drawn on top under the finger, which takes the tap.
    Ref<FarmItem> getTouchInItem(const Touch& touch) const;
    // Whether a picture of the node, as it is drawn now, shows at that point of its parent: of an object, a point of
    // the grid.
    static bool showsAt(Node& node, Point point);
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
    // The cell of the drawn object that the server's item is; null when none is drawn.
    const QNCell* cellOf(const QNFarmItem& item) const;
    // The foal bought into that barn's slot (its key) was granted, with that horse, or refused.
    Point buyHorseSuccess(bool ok, const QNFarmHorse* horse, int slot, std::int64_t barnId);
    // Merges the server's horse and redraws its barn; without one, the request of that kind (7 a meal, 30 a
    // training, else a sleep) was refused and the horse's times go back.
    Point updateHorse(const QNFarmHorse* horse, int kind, std::int64_t horseId);
    Point exportHorse(std::int64_t horseId);
    Point upgrade(const QNFarmItem& item);
    // Every workshop shows again what it has finished.
    void updateAllProduction();
    // Merges the server's item and puts the drawn one where the server has it.
    Point updateItem(const QNFarmItem& item);
    void updateDefen(const GameHorseProfile& horse, bool removed);
    void addShowdow(int anchor, int w, int h);
    // The item's place in the map layer, raised by dy before scaling.
    Point getPosUI(const Node& item, float dy) const;
    // A point of the grid in the map layer's coordinates.
    Point getPosUI(Point inGrid) const;
    void setItemsVisialbe(int top, int bottom, int left, int right);

    // Battle: the attacker's horses and weapons on this farm, and what the fight has cost each side.
    struct LostWeapon {
        int metaId;
        int metaType;
        int count;
    };
    void startAttack();
    void addAttackHorse(Point point);
    void addDefenOnFarm(Point point);
    void onGetTarget(HorseAttack& horse) override;
    Ref<FarmItem> getItemAttack(int cell) const;
    int getPosAttack(int cell, const FarmItem& target) const;
    std::vector<Ref<QNPoint>> getPathAttack(int from, int to) const;
    bool checkAvaibleMove(int x1, int y1, int x2, int y2) const;
    bool checkExistPos(int x, int y, const std::vector<Ref<QNPoint>>& path) const;
    void onEvent(long long id, int kind) override;
    void onEventWeaspon(long long metaId, int metaType, Touch& touch) override;
    void onSelectWea(long long metaId, int metaType, bool selected) override;
    void addCircleAttack(int kind, const std::string& picture);
    void updateDef(float seconds);
    void onUseWeaspon(long long metaId, int metaType, Point point) override;
    void addAWpLost(int metaId, int metaType) { countLost(attackWeaLost_, metaId, metaType); }
    void addDWpLost(int metaId, int metaType) { countLost(defenWeaLost_, metaId, metaType); }
    std::string getAttackLost() const;
    std::string getDefenlost() const;
    std::string getAttackWeaLost() const { return lostText(attackWeaLost_); }
    std::string getDefenWeaLost() const { return lostText(defenWeaLost_); }
    const std::vector<Ref<HorseAttack>>& getAllAttackHorse() const { return attackHorses_; }
    List<QNDefender> getAllDefenHorse() const;
    std::vector<Ref<HorseAttack>> getHorsesAdd() const;
    std::vector<Ref<HorseAttack>> getHorsesDie() const;
    bool isAllHorseDie() const;
    List<QNCell> getItemsDie() const;
    void setBattleWin(bool win);
    // A weapon that the owner has placed, as the server lists it; the point where it lies in the map layer.
    Point addWeaspon(const QNFarmItemProductUsage& usage);
    void addPlacedWeapon(const Ref<QNCell>& cell, bool appearing);
    bool getEndBattle() const { return endBattle_; }
    void setEndBattle(bool ended) { endBattle_ = ended; }
    long long getWeaponSelection() const { return weaponId_; }

private:
    static void countLost(std::vector<LostWeapon>& lost, int metaId, int metaType);
    static std::string lostText(const std::vector<LostWeapon>& lost);
    void throwWeapon(Point point);
    void bomb(const QNFarmItemRecipe& recipe, Point point);
    bool heal(int amount, Point point);
    bool freeze(const QNFarmItemRecipe& recipe, Point point);
    void springTraps();
    std::vector<DefenderBase*> guards() const;
    void clearCircles();
    Ref<FarmItem> findItem(const QNCell& cell) const;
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
    int sow(DirtItem& plot, const QNItemObject& icon, const Touch& touch);
    int reap(DirtItem& plot);
    int clear(const Ref<FarmItem>& target, const QNItemObject& icon, const Touch& touch);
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
    bool drawnOver(const FarmItem& one, const FarmItem& other) const;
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

    std::vector<Ref<HorseAttack>> attackHorses_;
    std::vector<LostWeapon> attackWeaLost_;
    std::vector<LostWeapon> defenWeaLost_;
    bool endBattle_ = false;
    float battleTick_ = 0;
    long long weaponId_ = 0;
    int weaponKind_ = 0;
    Ref<QNAnimationBase> tutoHand_;
};

}  // namespace tovin
