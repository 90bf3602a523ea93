// The client's copy of all farm state, and the way to every farm request.
//
// The state lies in the four bases, one for each subject. A single lookup gives the cached model itself, or null; a
// list holds copies, in the order in which their models were stored.
#pragma once

#include "Network/Farm/FarmBattleState.h"
#include "Network/Farm/FarmCatalogue.h"
#include "Network/Farm/FarmInventory.h"
#include "Network/Farm/FarmProfiles.h"
#include "Network/Manager/Manager.h"

namespace tovin {

class QNFarmManager : public Manager<QNFarmManager>,
                      public FarmCatalogue,
                      public FarmProfiles,
                      public FarmInventory,
                      public FarmBattleState {
public:
    static constexpr int kMayBuild = -1;

    static int myUserId();
    static bool isLoggedIn() { return myUserId() > 0; }

    Ref<QNFarmProfile> getMyFarmProfile() const;
    // The kind of that farm's storage building.
    Ref<QNFarmItemMeta> getFarmInvent(int userId) const;
    // False while no storage is known.
    bool isFullInvent() const;
    bool hasCapacityOfBarn() const;
    int getCountWeaponHouse() const;
    // kMayBuild, or the farm level that one more workshop needs. 0 for any other type.
    int isUnlockWWeapon(int metaType, int level) const;
    // When the plot's crop falls ill; -1 for an unknown plot.
    std::int64_t getSeedIllTime(int userId, std::int64_t dirtId) const;
    // The attacks that the player suffered.
    List<QNFarmBattle> getFarmBattles() const { return battlesNotStartedBy(myUserId()); }
    // Takes the next farm to attack off the queue, or gives 0. Asks for more before the queue runs dry.
    int getTargetId();

    // Requests: clock, rates and catalogue.
    // Asks for the rates of KEN and of hit points.
    void syncTimeKenRate();
    // Asks for the whole catalogue.
    void pullFarmMeta();
    void syncTime();
    void pullFarmQuestMetas();
    void pullFarmItemMetas();
    void pullFarmConsumableItemMetas();
    void pullFarmSeedMetas();
    void pullFarmHarvestMetas();
    void pullFarmHorseMetas();
    void pullFarmRecipeMetas();

    // Requests: the farm as a whole.
    // Also asks for the helpers, the productions and the weapons of that farm.
    void pullFarmProfile(int userId);
    void pullMyFarmProfile();
    void pullMyFarmData();
    void expandFarmSize(int landId);
    void updateFarmJson(const std::string& layout);
    void upgradeFarmHQ();
    void quickUpgradeFarmHQ();
    void upgradeFarmStorage();
    void quickUpgradeFarmStorage();
    void updateFarmLock(int lock);
    void sendFarmSocialShareEvent();
    void sendFarmQuitEvent();

    // Requests: placed items. posX is the index of a cell, or -1 for off the farm.
    void pullFarmItemList(int userId);
    void buyFarmItem(int metaId, int metaType, int posX, int posY, int posZ);
    void updateFarmItemPosition(std::int64_t itemId, int posX, int posY, int posZ);
    void upgradeFarmItem(std::int64_t itemId);
    void quickUpgradeFarmItem(std::int64_t itemId);

    // Requests: inventory.
    void pullMyFarmVegeItemList();
    void pullMyFarmConsumableItemList();
    void pullFarmVegeItemList(int userId);
    void pullFarmConsumableItemList(int userId);
    void buyFarmSeed(int metaId, int metaType, int count);
    void buyFarmConsumableItem(int metaId, int metaType, int count);
    void consumeFarmConsumableItem(int metaId, int metaType, int count);

    // Requests: field plots.
    void pullFarmLands(int userId);
    void pullFarmLandHelpers(int userId);
    void clearFarmLandHelpers(std::int64_t dirtId);
    void plantSeedOnDirt(int metaId, int metaType, std::int64_t dirtId);
    void harvestSeedOnDirt(std::int64_t dirtId);
    void harvestSeedOnFriendDirt(int userId, std::int64_t dirtId);
    void quickGrowDirt(std::int64_t dirtId);

    // Requests: farm horses.
    void pullFarmHorseList(int userId);
    void updateFarmHorseList(int value);
    void pullFarmHorseHelperList(int userId);
    void clearFarmHorseHelperList(std::int64_t horseId);
    void buyFarmHorse(int metaId, int metaType, std::int64_t barnId, int slot);
    void exportFarmHorse(std::int64_t horseId);
    void feedFarmHorse(std::int64_t horseId, int metaId, int metaType);
    void feedFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType);
    void trainFarmHorse(std::int64_t horseId, int metaId, int metaType);
    void trainFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType);
    void sleepFarmHorse(std::int64_t horseId);
    void quickFeedFarmHorse(std::int64_t horseId);
    void quickTrainFarmHorse(std::int64_t horseId);
    void quickSleepFarmHorse(std::int64_t horseId);

    // Requests: battles and defence.
    void pullFarmBattleNextTargetList();
    void pullFarmBattleTarget(int targetUserId, int counter);
    void pullFarmBattleRevengeTarget(std::int64_t battleId, int userId);
    void pullFarmBattleTargetList(int totalLevel);
    void startFarmBattle(const List<GameHorseProfile>& horses, int targetUserId);
    void startFarmBattleWithFame(const List<GameHorseProfile>& horses, int targetUserId);
    void startFarmRevengeBattle(const List<GameHorseProfile>& horses, std::int64_t battleId);
    void updateFarmBattleMiddleResult(std::int64_t battleId, int targetUserId, int kind, int metaId,
                                      std::int64_t objectId, bool lost);
    void updateFarmBattleResult(std::int64_t battleId, int myUserId, int targetUserId, const std::string& attackerLost,
                                const std::string& defenderLost, const std::string& text,
                                const std::string& attackerWeaponLost, const std::string& defenderWeaponLost);
    void updateFarmBattleRevengeResult(std::int64_t battleId, int myUserId, int targetUserId,
                                       const std::string& attackerLost, const std::string& defenderLost,
                                       const std::string& text, const std::string& attackerWeaponLost,
                                       const std::string& defenderWeaponLost);
    void pullFarmBattleHistory(int userId);
    void pullFarmBattleHistoryNew(int userId);
    void setDefendHorse(std::int64_t horseId, int defenderCellId);
    void unsetDefendHorse(std::int64_t horseId);
    void pullDefendHorseList();
    void pullAttackHorseList();
    void pullAllHorseList();
    void setAttackHorseList(const List<GameHorseProfile>& horses);

    // Requests: quests.
    void pullMyFarmQuestList();
    void pullFarmQuestList(int userId);
    void claimFarmQuestReward(int userId, int questMetaId);

    // Requests: production.
    void pullFarmProductList();
    void pullFarmProductionTaskList(int userId);
    void addFarmProduction(std::int64_t workshopId, int recipeId);
    void claimFarmProductList(std::int64_t workshopId);
    void expandFarmProduction(std::int64_t workshopId);
    void quickProduceFarmItem(std::int64_t taskId);
    void cancelProduceFarmItem(std::int64_t taskId);
    void useFarmProduct(int metaType, int metaId, std::int64_t itemId);
    void pullFarmProductUsageList(int userId);
    void putFarmProductUsageList(int pos, int metaType, int metaId);
    void removeFarmProductUsageList(int userId, int pos, int metaType);
};

}  // namespace tovin
