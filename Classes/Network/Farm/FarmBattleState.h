// What the farm's screens share about battles: the attacking horses, the targets, past battles and the rankings.
#pragma once

#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/FarmCache.h"
#include "Network/Farm/Model/QNFarmBattle.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Model/GameModel/QNRankingProfile.h"

namespace tovin {

class FarmBattleState {
public:
    static constexpr std::size_t kMaxAttackHorses = 4;
    static constexpr std::int64_t kNoBattle = -1;

    // Horses beyond the fourth are ignored.
    void setAttackHorses(const List<GameHorseProfile>& horses);
    void addAttackHorse(const Ref<GameHorseProfile>& horse);
    void removeAttackHorse(std::int64_t horseId) { attackHorses_.erase(low32(horseId)); }
    Ref<GameHorseProfile> getAttackHorse(std::int64_t horseId) const { return attackHorses_.find(low32(horseId)); }
    List<GameHorseProfile> getAttackHorses() const { return attackHorses_.copies(); }
    // One more than the sum of their levels.
    int getAllLevelAttackHorses() const;

    void setTargetList(std::vector<int> userIds) { targets_ = std::move(userIds); }
    // The total level for which the targets were fetched.
    int getAllLevelOfHorses() const { return allLevelOfHorses_; }
    void setAllLevelOfHorses(int level) { allLevelOfHorses_ = level; }
    // Counts the targets taken, from -1.
    int getCounterSearch() const { return counterSearch_; }
    void setCounterSearch(int counter) { counterSearch_ = counter; }
    // The price of looking at the next target.
    int getKENSearch() const { return kenSearch_; }
    void setKENSearch(int price) { kenSearch_ = price; }
    const std::string& getNameTarger() const { return nameTarger_; }
    void setNameTarger(std::string name) { nameTarger_ = std::move(name); }
    int getAvatarTarger() const { return avatarTarger_; }
    void setAvatarTarger(int avatar) { avatarTarger_ = avatar; }

    std::int64_t getBattleID() const { return battleID_; }
    void setBattleID(std::int64_t id) { battleID_ = id; }
    int getTimeWait() const { return timeWait_; }
    void setTimeWait(int seconds) { timeWait_ = seconds; }
    int getTimeBattle() const { return timeBattle_; }
    void setTimeBattle(int seconds) { timeBattle_ = seconds; }

    void addFarmBattle(const Ref<QNFarmBattle>& battle) { battles_.store(low32(battle->getBattleId()), battle); }
    void removeFarmBattle(std::int64_t battleId) { battles_.erase(low32(battleId)); }
    void clearAllFarmBattles() { battles_.clear(); }
    Ref<QNFarmBattle> getFarmBattle(std::int64_t battleId) const { return battles_.find(low32(battleId)); }
    // Whether that player is the attacker of a known battle.
    bool isRevenge(int userId) const;

    // A row's KEN is its score, and the last row is the player's own.
    const List<QNRankingProfile>& getTopTrophyList() const { return topTrophyList_; }
    void setTopTrophyList(List<QNRankingProfile> rows) { topTrophyList_ = std::move(rows); }
    const List<QNRankingProfile>& getTopBattlePointList() const { return topBattlePointList_; }
    void setTopBattlePointList(List<QNRankingProfile> rows) { topBattlePointList_ = std::move(rows); }
    const List<QNRankingProfile>& getTopEventList() const { return topEventList_; }
    void setTopEventList(List<QNRankingProfile> rows) { topEventList_ = std::move(rows); }
    const std::string& getEventNameEn() const { return eventNameEn_; }
    void setEventNameEn(std::string name) { eventNameEn_ = std::move(name); }
    const std::string& getEventNameVi() const { return eventNameVi_; }
    void setEventNameVi(std::string name) { eventNameVi_ = std::move(name); }

protected:
    std::size_t queuedTargets() const { return targets_.size(); }
    // 0 when there is none.
    int takeTarget();
    List<QNFarmBattle> battlesNotStartedBy(int userId) const;

private:
    FarmCache<GameHorseProfile> attackHorses_;
    std::vector<int> targets_;
    int allLevelOfHorses_ = 0;
    int counterSearch_ = -1;
    int kenSearch_ = 10;
    std::string nameTarger_;
    int avatarTarger_ = -1;
    std::int64_t battleID_ = kNoBattle;
    int timeWait_ = 0;
    int timeBattle_ = 0;
    FarmCache<QNFarmBattle> battles_;
    List<QNRankingProfile> topTrophyList_;
    List<QNRankingProfile> topBattlePointList_;
    List<QNRankingProfile> topEventList_;
    std::string eventNameEn_;
    std::string eventNameVi_;
};

}  // namespace tovin
