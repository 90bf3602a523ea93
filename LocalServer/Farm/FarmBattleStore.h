// What battles leave that outlasts a restart: each farm's history and what of it the owner has not been shown, the
// weapons placed on the farms, the horses that guard their buildings, the teams chosen to ride out and the hit points
// that horses came home with. The battle service holds all of it in memory, reads it here when it starts and writes
// each change here as it makes it.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "LocalServer/Farm/FarmBattleRules.h"
#include "LocalServer/Store/Database.h"

namespace tovin::server::farm::battle {

class BattleStore {
public:
    explicit BattleStore(Database& database) : database_(database) {}

    // Each farm's rows, the newest first.
    std::unordered_map<int, std::vector<Record>> history();
    // The battles in each defender's history that the defender has not been shown.
    std::unordered_map<int, std::set<std::int64_t>> unseen();
    // No stored battle has a greater id.
    std::int64_t lastBattleId();
    // The row goes first in both farms' histories, which keep their `most` newest rows; the defender has not seen it.
    void record(const Record& row, int most);
    void setRevenge(std::int64_t battleId, std::int64_t revenge);
    void markSeen(int owner);

    std::unordered_map<int, std::vector<Trap>> traps();
    void addTrap(int owner, const Trap& trap);
    // The trap of that type on that cell.
    void removeTrap(int owner, int pos, int metaType);

    // Each owner's guards: the building's cell id by horse.
    std::unordered_map<int, std::map<std::int64_t, int>> guards();
    // A building has one guard, and a horse guards one building.
    void setGuard(int owner, std::int64_t horseId, int cellId);
    void removeGuard(int owner, std::int64_t horseId);

    // The horses each owner chose to ride out, in their order.
    std::unordered_map<int, std::vector<std::int64_t>> teams();
    void setTeam(int owner, const std::vector<std::int64_t>& horses);

    // By horse; a horse that is not here has its full hit points.
    std::unordered_map<std::int64_t, HorseHp> hitPoints();
    void setHitPoints(std::int64_t horseId, const HorseHp& hp);

private:
    Database& database_;
};

}  // namespace tovin::server::farm::battle
