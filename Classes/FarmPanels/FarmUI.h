// The farm's heads-up display: the top bar of KEN, level and fame, the buttons around the edge, the option bar and the
// status bubble over a cell, and the doors to every farm panel. It hears no scene events: the farm map hears them and
// calls it, and it drives the grid through the listeners that the loader hands it.
#pragma once

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmPanels/Battle/BattleIcons.h"
#include "FarmPanels/Battle/QNHorseHero.h"
#include "FarmPanels/QNFarmControl.h"
#include "FarmPanels/QNFarmControlStatus.h"
#include "FarmPanels/Tutorial/CloseListener.h"
#include "FarmWorld/FarmListeners.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/QNFarmBattle.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Screen/MainLayer.h"

namespace tovin {

class KVControlProgressBar;
class QNAvatarFriend;
class Popup;
class ActionInvent;
class QNFarmSocial;
class QNAnimationBase;
class QNFarmScareCrow;
class QNFarmTuto;
class QNUseRecips;
class QNAddDefender;
class QNAddAttack;

class FarmUI final : public MainLayer, public CloseListener, public EventListener, public WeasponListener {
public:
    static constexpr int kTag = 100;

    FarmUI(int userId, bool attacker, bool revenge);
    void onEnter() override;
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    // The back key puts away the topmost farm panel; with none open it does what it does on the farm's screen.
    void onBackKey() override;

    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }
    bool getAttacker() const { return attacker_; }
    void setAttacker(bool attacker) { attacker_ = attacker; }
    bool getStartBattle() const { return startBattle_; }
    void setStartBattle(bool started) { startBattle_ = started; }
    bool getEndBattle() const { return endBattle_; }
    void setEndBattle(bool ended) { endBattle_ = ended; }
    void setRevengeBattleId(long long battleId) { revengeBattleId_ = battleId; }
    // A loader covers this display to replace it: its battle clock must not run out underneath.
    void stopClocks();

    // The loader wires the grid in through these.
    void setControlStatusListener(ControlStatusListener* listener);
    QNFarmControlStatus& getStatusBubble() const { return *status_; }
    void setControlOptionListener(ControlOptionListener* listener);
    QNFarmControl& getOptionBar() const { return *optionBar_; }
    QNFarmSocial& getSocial() const { return *social_; }
    void setAttackerListener(EventListener* listener) { attackerListener_ = listener; }
    void setTutoListener(TuToListener* listener) { tutoListener_ = listener; }
    void setRecipsListener(WeasponListener* listener) { recipsListener_ = listener; }

    // Over a cell, at a point of the map layer.
    void showControlStatus(const Ref<QNCell>& cell, float x, float y);
    void hideControlStatus();
    void showControlOption(const QNCell& cell, float x, float y);
    void showLongClick(const QNCell& cell, float x, float y);
    void showControlExpand(float x, float y, int landId, int price);
    void hideControlOption();
    void moveControl(float x, float y);

    // The panels; those of the own farm do nothing on another.
    void showShop();
    void showInvent(const QNCell& cell);
    void showHouse(const QNCell& cell);
    void showBarn(const QNCell& cell);
    void showProductionTask(const QNFarmItem& item);
    void showAddDefender(const QNCell& cell);
    void showAddAttack(int targetId, long long battleId);
    // The attack selection for raiding a visited farm for fame.
    void showAddAttackFriend(int targetId, long long battleId);
    void showConsume();
    void showRank();
    void openMarket();
    void openMinigames();
    void openHorseGame();
    void goLuckyArena();
    void showBattleResult(const QNFarmBattle& battle);
    void showHistoryBattle();
    void hideHistoryBattle();
    void reloadHistoryBattle();
    void reloadShop();
    void reloadDataHouse();
    // The server sent the building anew: its open panel shows it as it now is.
    void buildingChanged(const QNCell& building);
    void reloadRecips();
    void closeRecips();
    void reduceRecips(long long metaId, int type);

    // What changed on the server.
    void updateKEN();
    void updateFamePoint();
    void updateEXP();
    void setKENSearch();

    // Asks first; on yes the item leaves the farm and the map is told.
    void removeItem(int itemId);
    void notConsum(const std::string& text, int type);
    void notVege(const std::string& text, int seedMetaId);

    // Battle.
    void showWarningAddBarn();
    void showWarningFullInvent();
    void startBattle();
    void setBattle();
    void configattack();
    void addAttacker(long long horseId);
    void unSelectHorseAttack();
    bool isAddedAllHorse() const;
    void updateMyHorse_EXP(long long horseId, int metaId, int exp);
    void updateDefenHorse_EXP(long long horseId, int metaId, int exp);
    void addReward(Point point, int type, int metaId, long long id, int amount);
    void setcountdown(int seconds);
    // The battle id and target that a warning keeps for the retry.
    void setWarningBattle(long long battleId, int targetUserId);
    // The attack button, and the search button of the attacker's view; the warnings' "attack anyway".
    void attackTouchUpInsideAction();
    void goAttackTouchUpInsideAction();
    void startattackfriend();
    void endbattletutoTouchUpInsideAction();
    void updatetimer(float seconds);
    int getCountdown() const { return countdown_; }
    int getStarsShown() const { return starsShown_; }
    QNAttackHorses* getAttackBar() const { return attackBar_.get(); }
    const std::vector<Ref<QNFarmRewardItem>>& getRewards() const { return rewards_; }
    const std::vector<Ref<QNBattle_Horse_EXP>>& getMyHorseRows() const { return myHorseRows_; }
    const std::vector<Ref<QNBattle_Horse_EXP>>& getDefenderRows() const { return defenderRows_; }

    // Pictures flying from a point of the map.
    void animAddKEN(long long amount, float x, float y);
    void animAddEXP(long long amount, float x, float y);
    void showAnimItemToInvent(float x, float y, int count, const std::string& picture, int type);
    void showAnimItemToInventTovin(float x, float y, int count, const std::string& picture, int type);
    void showAnimItemToShop(float x, float y, float count, const std::string& picture, int type);

    // Tutorial.
    void finishTuto(int step);
    void checkAndShowTuto();
    void onClose(int id) override;
    void showtutoTouchUpInsideAction();
    // Where the guide's bubble stands on the screen once it has slid in, in world space; empty while it is away.
    Rect guideBubble() const;

    // From the attack bar and the weapon tray.
    void onEvent(long long id, int kind) override;
    void onEventWeaspon(long long metaId, int metaType, Touch& touch) override;
    void onSelectWea(long long metaId, int metaType, bool selected) override;

    void removeItemTouchUpInsideAction();
    void notConsumTouchUpInsideAction();
    void notVegeTouchUpInsideAction();
    void noTouchUpInsideAction();
    bool isWarningShown() const { return warningShown_; }

    void exitTouchUpInsideAction();
    void homeTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void historybattletutoTouchUpInsideAction();
    void tackphotoTouchUpInsideAction();

private:
    bool isOwnFarm() const;
    // The popup of a question, in place of the one open before.
    Ref<Popup> openQuestion(const std::string& text, const std::string& picture = "");
    void addTopBar();
    void addEdgeButtons();
    void addAttackButton();
    // The own farm's shop, open on one of its tabs.
    void showShopTab(int tab);
    void addFame();
    void addOwnerAvatar();
    void releaseWhatWentBefore();
    void playMusic() const;
    void showWeaponWorkshopHint();
    void startTutorial();
    bool isTutorialFarm() const;
    void showTutorialPanel(int step);
    void showAttackHint();
    QNFarmScareCrow& scareCrow(std::function<void()> action = {});
    void showTopBarValues();
    static void squash(Node* counter);
    void flyItem(float x, float y, float count, const std::string& picture, int type);
    void flyLabel(const std::string& text, Point from, Node* target);
    void goAttack();
    void addSearchButton();
    void addAttackBar();
    void updateExpRow(std::vector<Ref<QNBattle_Horse_EXP>>& rows, long long horseId, int metaId, int exp, bool mine);
    void addLoot(Point point, int type, int metaId, int count);
    Ref<QNAddAttack> openAddAttack(int targetId, long long battleId);

    int userId_;
    bool attacker_;
    bool revenge_;
    bool startBattle_ = false;
    bool endBattle_ = false;
    // The farm to attack in revenge, or to which a warning's "attack anyway" leads; the battle revenged.
    int revengeTargetId_ = 0;
    long long revengeBattleId_ = 0;
    long long removeItemId_ = -1;
    bool warningShown_ = false;
    int lastLevel_ = 0;

    ControlStatusListener* statusListener_ = nullptr;
    ControlOptionListener* optionListener_ = nullptr;
    EventListener* attackerListener_ = nullptr;
    TuToListener* tutoListener_ = nullptr;
    WeasponListener* recipsListener_ = nullptr;

    Ref<Button> kenButton_;
    Ref<BitmapLabel> kenLabel_;
    Ref<Sprite> levelBadge_;
    Ref<Label> levelLabel_;
    Ref<KVControlProgressBar> expBar_;
    Ref<BitmapLabel> expLabel_;
    Ref<Sprite> star_;
    Ref<BitmapLabel> fameLabel_;
    Ref<QNAvatarFriend> ownerAvatar_;
    Ref<QNFarmSocial> social_;
    Ref<QNFarmControl> optionBar_;
    Ref<QNFarmControlStatus> status_;
    Ref<ActionInvent> inventBadge_;
    Ref<ActionInvent> horseBadge_;
    Ref<QNAnimationBase> hand_;
    Ref<QNFarmScareCrow> scareCrow_;
    Ref<QNFarmTuto> tuto_;
    Ref<QNUseRecips> recips_;
    // The last of each dialog opened; it removes itself from the display when done.
    WeakRef<QNAddDefender> addDefender_;
    WeakRef<QNAddAttack> addAttack_;

    // Battle mode.
    int countdown_ = 0;
    int starsShown_ = 0;
    Ref<QNAttackHorses> attackBar_;
    std::vector<Ref<QNBattle_Horse_EXP>> myHorseRows_;
    std::vector<Ref<QNBattle_Horse_EXP>> defenderRows_;
    std::vector<Ref<QNFarmRewardItem>> rewards_;
    Ref<BitmapLabel> countdownLabel_;
    Ref<BitmapLabel> searchPriceLabel_;
};

}  // namespace tovin
