// Battles between farms: the horses that ride out, the targets and their price, a battle from its start to its
// result, each farm's history and its revenge, weapons used up, and the computer players' raids now and then.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "LocalServer/Farm/FarmBattleRules.h"
#include "LocalServer/Farm/FarmBattleStore.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Market/MarketShops.h"

namespace tovin::server {

class FarmBattleService final : public Service {
public:
    FarmBattleService(Hub& hub, FarmService& farms);
    // The hit points a horse came home with, counted from now.
    void setHp(std::int64_t horseId, int hp);
    // The battle's row, newest first, in both farms' histories.
    void record(const farm::battle::Record& row);
    // The owner's horse guards the watchtower with that item id, in place of the one before, as though the owner had
    // asked; false when either is not the owner's.
    bool stationGuard(int owner, std::int64_t horseId, int cellId);

private:
    // What the attacker reports at the end, as sent.
    struct Losses {
        std::string attacker;
        std::string defender;
        std::string attackerWeapons;
        std::string defenderWeapons;
    };

    void sendHorses(Client& client);
    void station(Client& client, std::int64_t horseId, int cellId);
    void unstation(Client& client, std::int64_t horseId);
    void sendGuards(Client& client);
    // The farm's guards as its record carries them: a horse sold or given away since guards no more.
    std::vector<farm::Guard> guardsOf(int owner);
    int guardedCell(int owner, std::int64_t horseId);
    void chooseHorses(Client& client, std::vector<std::int64_t> horses);
    void sendTargets(Client& client, int totalLevel);
    void seekTarget(Client& client, int targetId, int counter);
    void seekRevenge(Client& client, std::int64_t battleId, int attackerId);
    void start(Client& client, int targetId, std::vector<std::int64_t> horses);
    void startRevenge(Client& client, std::int64_t battleId, std::vector<std::int64_t> horses);
    void startOnFriend(Client& client, int targetId, std::vector<std::int64_t> horses);
    void report(Client& client, std::int64_t battleId, int targetId, int kind, int metaId, std::int64_t id, bool lost);
    void endBattle(Client& client, std::int64_t battleId, int userId, int targetId, std::string attackerLost,
                   std::string defenderLost, std::string text, std::string attackerWeaponLost,
                   std::string defenderWeaponLost);
    void endRevenge(Client& client, std::int64_t battleId, int userId, int targetId, std::string attackerLost,
                    std::string defenderLost, std::string text, std::string attackerWeaponLost,
                    std::string defenderWeaponLost);
    void end(Client& client, Code subcommand, std::int64_t battleId, int targetId, const Losses& losses);
    void sendHistory(Client& client, int userId);
    void sendNewBattles(Client& client, int userId);
    void useWeapon(Client& client, int metaType, int metaId, std::int64_t itemId);
    void removeTrap(Client& client, int userId, int pos, int metaType);
    void placeTrap(Client& client, int pos, int metaType, int metaId);
    void sendTraps(Client& client, int userId);
    void writeTraps(Message& message, int userId);

    // The horse ids that follow a request's count, kept to the sender's own horses.
    std::vector<std::int64_t> readOwnHorses(Client& client, Message& request);
    void writeBattleHorse(Message& message, const Horse& horse);
    void writeTargetFarm(Message& message, int targetId);
    // The target's traps and workshops, which must be known before the farm that the reply builds.
    void pushTargetExtras(Client& client, int targetId);
    void writeRecord(Message& message, const farm::battle::Record& record, int viewer);
    void writeHistory(Message& message, const std::vector<const farm::battle::Record*>& rows, int viewer);
    void answerStart(Client& client, Code subcommand, const farm::battle::Battle* battle);

    farm::battle::Battle& open(int attacker, int defender, std::vector<std::int64_t> horses);
    // The battle's row, once its horses have come home and its loot has been stored.
    farm::battle::Record finish(farm::battle::Battle& battle, const Losses& losses, int& battleExp);
    void dropLapsed();
    farm::battle::Battle* runningOf(int attacker);
    farm::battle::Record* findRecord(int userId, std::int64_t battleId);
    void scheduleRaids();
    // Each player on their farm who has not been raided for a while is raided by a computer player.
    void raidNow();
    void pushFame(int userId);

    int fullHpOf(int breedId) const;
    int hpOf(const Horse& horse);
    std::int64_t now() const;

    FarmService& farms_;
    // Fame points and weapons are held where the market keeps them.
    market::MarketShops stock_;
    // Histories, traps and guards are written there as they change.
    farm::battle::BattleStore store_;
    Random random_;
    Timer raids_;
    std::int64_t lastBattleId_ = 0;
    std::map<std::int64_t, farm::battle::Battle> running_;
    std::unordered_map<int, std::vector<farm::battle::Record>> history_;
    // The rows of a player's history that the player has not been shown yet.
    std::unordered_map<int, std::set<std::int64_t>> unseen_;
    std::unordered_map<int, std::vector<std::int64_t>> chosen_;
    // The horses that guard a defender building, by owner: the building's cell id by horse.
    std::unordered_map<int, std::map<std::int64_t, int>> guards_;
    // The target that a player has paid to look at, which a start may then attack.
    std::unordered_map<int, int> sought_;
    std::unordered_map<int, std::int64_t> soughtRevenge_;
    std::unordered_map<std::int64_t, farm::battle::HorseHp> horseStates_;
    // The weapons that owners have placed on their farms: traps and clouds.
    std::unordered_map<int, std::vector<farm::battle::Trap>> traps_;
    // Who has been on their farm since the server started, and when they were last raided.
    std::map<int, std::int64_t> farmers_;
};

}  // namespace tovin::server
