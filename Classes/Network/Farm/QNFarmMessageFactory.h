// Builds the farm's requests.
#pragma once

#include "Network/Farm/FarmMessageCode.h"
#include "Network/MessageCommand.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Has static methods only and no state of its own, so no object is needed to build a request. The
// public methods turn typed arguments into a MessagePtr through the private request template. The
// two battle starts against a user pass through attack, which also writes to QNFarmManager. Attack
// and defence are defined in QNFarmMessageFactoryBattle.cpp, the rest in QNFarmMessageFactory.cpp.
class QNFarmMessageFactory {
public:
    // Clock, rates and catalogue.
    static MessagePtr syncTime();
    static MessagePtr syncTimeKenRate();
    static MessagePtr syncTimeHPRate();
    static MessagePtr getFarmQuestMetas();
    static MessagePtr getFarmItemMetas();
    static MessagePtr getFarmConsumableItemMetas();
    static MessagePtr getFarmSeedMetas();
    static MessagePtr getFarmHarvestMetas();
    static MessagePtr getFarmHorseMetas();
    static MessagePtr getFarmRecipeListMessage();

    // The farm as a whole.
    static MessagePtr getFarmProfile(int userId);
    static MessagePtr expandFarmSize(int landId);
    static MessagePtr updateFarmJson(const std::string& layout);
    static MessagePtr upgradeFarmHQ();
    static MessagePtr quickUpgradeFarmHQ();
    static MessagePtr upgradeFarmStorage();
    static MessagePtr quickUpgradeFarmStorage();
    static MessagePtr updateFarmLock(int lock);
    static MessagePtr sendSocialShareEvent();
    static MessagePtr sendQuitEvent();
    static MessagePtr getTopTrophyListMessage(int first, int count);
    static MessagePtr getTopBattlePointListMessage(int first, int count);
    static MessagePtr getTopEventListMessage(int first, int count);

    // Placed items. posX is the index of a cell, or -1 for off the farm.
    static MessagePtr getFarmItemList(int userId);
    static MessagePtr buyFarmItem(int metaId, int metaType, int posX, int posY, int posZ);
    static MessagePtr updateFarmItemPosition(std::int64_t itemId, int posX, int posY, int posZ);
    static MessagePtr upgradeFarmItem(std::int64_t itemId);
    static MessagePtr quickUpgradeFarmItem(std::int64_t itemId);

    // Inventory.
    static MessagePtr getFarmVegeItemList(int userId);
    static MessagePtr getFarmConsumableItemList(int userId);
    static MessagePtr buyFarmSeed(int metaId, int metaType, int count);
    static MessagePtr buyFarmConsumableItem(int metaId, int metaType, int count);
    static MessagePtr consumeFarmConsumableItem(int metaId, int metaType, int count);

    // Field plots.
    static MessagePtr getFarmLands(int userId);
    static MessagePtr getFarmLandHelpers(int userId);
    static MessagePtr clearFarmLandHelpers(std::int64_t dirtId);
    static MessagePtr plantSeedOnDirt(int metaId, int metaType, std::int64_t dirtId);
    static MessagePtr harvestSeedOnDirt(std::int64_t dirtId);
    static MessagePtr harvestSeedOnFriendDirt(int userId, std::int64_t dirtId);
    static MessagePtr quickGrowDirt(std::int64_t dirtId);

    // Farm horses.
    static MessagePtr getFarmHorseList(int userId);
    static MessagePtr updateFarmHorseList(int value);
    static MessagePtr getFarmHorseHelperList(int userId);
    static MessagePtr clearFarmHorseHelperList(std::int64_t horseId);
    static MessagePtr buyFarmHorse(int metaId, int metaType, std::int64_t barnId, int slot);
    static MessagePtr exportFarmHorse(std::int64_t horseId);
    // The parameters are not in message order here, nor in the other three feeding and training
    // requests: the horse's id goes out last.
    static MessagePtr feedFarmHorse(std::int64_t horseId, int metaId, int metaType);
    static MessagePtr feedFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType);
    static MessagePtr trainFarmHorse(std::int64_t horseId, int metaId, int metaType);
    static MessagePtr trainFriendFarmHorse(int userId, std::int64_t horseId, int metaId, int metaType);
    static MessagePtr sleepFarmHorse(std::int64_t horseId);
    static MessagePtr quickFeedFarmHorse(std::int64_t horseId);
    static MessagePtr quickTrainFarmHorse(std::int64_t horseId);
    static MessagePtr quickSleepFarmHorse(std::int64_t horseId);

    // Battles and defence.
    static MessagePtr getFarmBattleTargetList(int totalLevel);
    // The factory does not advance counter; the caller keeps it.
    static MessagePtr getFarmBattleTarget(int targetUserId, int counter);
    // The battle comes before the user. An exchanged pair would still compile, as the 64-bit id
    // converts to int and may lose its upper half.
    static MessagePtr getFarmBattleRevengeTarget(std::int64_t battleId, int userId);
    // Building this request already clears the battle id held by QNFarmManager, so build it only
    // when the battle is about to start.
    static MessagePtr startFarmBattle(const List<GameHorseProfile>& horses, int targetUserId);
    // Has the same fields and the same effect on the manager as startFarmBattle, under another
    // code.
    static MessagePtr startFarmBattleWithFame(const List<GameHorseProfile>& horses, int targetUserId);
    // Names a battle instead of a user, and leaves the manager's battle id as it is.
    static MessagePtr startFarmRevengeBattle(const List<GameHorseProfile>& horses, std::int64_t battleId);
    // kind and metaId are neighbouring ints, and lost accepts an int by conversion, so the
    // compiler will not notice a wrong order.
    static MessagePtr updateFarmBattleMiddleResult(std::int64_t battleId, int targetUserId, int kind, int metaId,
                                                   std::int64_t objectId, bool lost);
    // Five strings stand side by side, so their order has to be checked at each call. They go out
    // unparsed, and an empty one still takes its place among the fields.
    static MessagePtr updateFarmBattleResult(std::int64_t battleId, int myUserId, int targetUserId,
                                             const std::string& attackerLost, const std::string& defenderLost,
                                             const std::string& text, const std::string& attackerWeaponLost,
                                             const std::string& defenderWeaponLost);
    // The parameters match updateFarmBattleResult exactly, so calling the wrong one of the two
    // compiles.
    static MessagePtr updateFarmBattleRevengeResult(std::int64_t battleId, int myUserId, int targetUserId,
                                                    const std::string& attackerLost, const std::string& defenderLost,
                                                    const std::string& text, const std::string& attackerWeaponLost,
                                                    const std::string& defenderWeaponLost);
    static MessagePtr getFarmBattleHistory(int userId);
    static MessagePtr getFarmBattleHistoryNew(int userId);
    static MessagePtr setDefendHorse(std::int64_t horseId, int defenderCellId);
    static MessagePtr unsetDefendHorse(std::int64_t horseId);
    static MessagePtr getDefendHorseList();
    static MessagePtr getAttackHorseList();
    static MessagePtr getAllHorseList();
    // The message holds the list as given, and nothing about what it was before.
    static MessagePtr setAttackHorseList(const List<GameHorseProfile>& horses);

    // Quests.
    static MessagePtr getFarmQuestList(int userId);
    static MessagePtr claimFarmQuestReward(int userId, int questMetaId);

    // Production.
    static MessagePtr getFarmItemProductListMessage();
    static MessagePtr getFarmItemProductionTaskListMessage(int userId);
    static MessagePtr addFarmItemProductionMessage(std::int64_t workshopId, int recipeId);
    static MessagePtr claimFarmItemProductListMessage(std::int64_t workshopId);
    static MessagePtr expandFarmItemProductionMessage(std::int64_t workshopId);
    static MessagePtr quickProduceItem(std::int64_t taskId);
    static MessagePtr cancelProduceItem(std::int64_t taskId);
    // The type stands before the id here and in putFarmItemProductUsageMessage, the reverse of the
    // buy requests.
    static MessagePtr useFarmItemProductMessage(int metaType, int metaId, std::int64_t itemId);
    static MessagePtr updateFarmItemProductMessage(int first, int second);
    static MessagePtr getFarmItemProductUsageListMessage(int userId);
    static MessagePtr putFarmItemProductUsageMessage(int pos, int metaType, int metaId);
    static MessagePtr removeFarmItemProductUsageMessage(int userId, int pos, int metaType);

private:
    // Every message of the factory starts here. Fields is deduced from the arguments, so an int, a
    // std::int64_t, a bool or a string reaches makeMessage with its own type; changing a
    // parameter's type in a public method therefore changes the call made here. An empty pack
    // gives a message with the code alone. The body stands in the header because both source files
    // instantiate it.
    template <class... Fields>
    static MessagePtr request(FarmMessageCode code, const Fields&... fields) {
        // The command is the same for all farm requests, and the code tells them apart:
        // getFarmProfile(5) becomes GameHall, GET_FARM_PROFILE, 5.
        return makeMessage(MessageCommand::GameHall, code, fields...);
    }
    // Shared by the two battle starts that name a user. The revenge start stays outside, since it
    // carries a battle id.
    static MessagePtr attack(FarmMessageCode code, const List<GameHorseProfile>& horses, int targetUserId);
};

}  // namespace tovin
