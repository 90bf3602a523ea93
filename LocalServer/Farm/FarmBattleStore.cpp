/*
 * Keeps the state of farm battles in the database: battle histories, traps, guards, chosen teams
 * and horses' hit points. The loaders each read a whole table and group its rows into a map, by
 * owner or, for hit points, by horse. The writers change only the rows of one battle, owner or
 * horse, and those that need several statements wrap them in one atomic step, so a failure halfway
 * leaves no partial change. Rows are read column by column, so each reader depends on the column
 * order of its SELECT.
 */
#include "LocalServer/Farm/FarmBattleStore.h"

namespace tovin::server::farm::battle {
namespace {

// One side's copy of a battle. The same battle is stored once for the attacker and once for the
// defender, and the owner tells whose history the copy belongs to.
struct OwnedRecord {
    int owner = 0;
    Record record;
    bool unseen = false;
};

// Each call takes the next column, so these lines must stay in the order of the SELECT in
// history(); swapping two of the same type would compile and mix up the fields.
OwnedRecord readRecord(Row& row) {
    OwnedRecord owned;
    owned.owner = row.nextInt();
    auto& record = owned.record;
    record.id = row.nextLong();
    record.attacker = row.nextInt();
    record.defender = row.nextInt();
    record.time = row.nextLong();
    record.attackerLost = row.nextText();
    record.defenderLost = row.nextText();
    record.reward = row.nextText();
    record.stars = row.nextInt();
    record.revenge = row.nextLong();
    record.attackerWeaponLost = row.nextText();
    record.defenderWeaponLost = row.nextText();
    owned.unseen = row.nextInt() != 0;
    return owned;
}

std::pair<int, Trap> readTrap(Row& row) {
    const int owner = row.nextInt();
    Trap trap;
    trap.metaId = row.nextInt();
    trap.metaType = row.nextInt();
    trap.pos = row.nextInt();
    trap.time = row.nextLong();
    return {owner, trap};
}

}  // namespace

std::unordered_map<int, std::vector<Record>> BattleStore::history() {
    std::unordered_map<int, std::vector<Record>> history;
    // Descending seq puts the row inserted last at the front of each owner's list. The unseen flag
    // is dropped here, as unseen() loads it separately.
    for (auto& [owner, record, unseen] : database_.all(
             readRecord,
             "SELECT owner, id, attacker, defender, time, attacker_lost, defender_lost, reward, stars, revenge, "
             "attacker_weapons, defender_weapons, unseen FROM farm_battles ORDER BY seq DESC")) {
        history[owner].push_back(std::move(record));
    }
    return history;
}

std::unordered_map<int, std::set<std::int64_t>> BattleStore::unseen() {
    std::unordered_map<int, std::set<std::int64_t>> unseen;
    const auto read = [](Row& row) {
        // The owner is read in a statement of its own because C++ does not fix the order in which
        // function arguments are evaluated.
        const int owner = row.nextInt();
        return std::pair(owner, row.nextLong());
    };
    for (const auto& [owner, battleId] : database_.all(read, "SELECT owner, id FROM farm_battles WHERE unseen = 1")) {
        unseen[owner].insert(battleId);
    }
    return unseen;
}

std::int64_t BattleStore::lastBattleId() {
    // On an empty table max(id) is null, which coalesce turns into 0.
    return database_.first(&Row::nextLong, "SELECT coalesce(max(id), 0) FROM farm_battles").value_or(0);
}

// Writes both sides' copies or neither. Only the defender's copy starts as unseen.
void BattleStore::record(const Record& row, int most) {
    database_.atomically([&] {
        for (const int side : {row.attacker, row.defender}) {
            database_.run(
                "INSERT INTO farm_battles (owner, id, attacker, defender, time, attacker_lost, defender_lost, reward, "
                "stars, revenge, attacker_weapons, defender_weapons, unseen) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                side, row.id, row.attacker, row.defender, row.time, row.attackerLost, row.defenderLost, row.reward,
                row.stars, row.revenge, row.attackerWeaponLost, row.defenderWeaponLost, side == row.defender ? 1 : 0);
            // Trims this side's history to its newest rows, counting the one just inserted: with
            // most at 50 and 50 rows already there, the 51st pushes out the one with the lowest
            // seq.
            database_.run(
                "DELETE FROM farm_battles WHERE owner = ?1 AND seq NOT IN "
                "(SELECT seq FROM farm_battles WHERE owner = ?1 ORDER BY seq DESC LIMIT ?2)",
                side, most);
        }
    });
}

// Matches on the battle id alone, so the copies in both farms' histories change together.
void BattleStore::setRevenge(std::int64_t battleId, std::int64_t revenge) {
    database_.run("UPDATE farm_battles SET revenge = ? WHERE id = ?", revenge, battleId);
}

void BattleStore::markSeen(int owner) {
    database_.run("UPDATE farm_battles SET unseen = 0 WHERE owner = ? AND unseen = 1", owner);
}

std::unordered_map<int, std::vector<Trap>> BattleStore::traps() {
    std::unordered_map<int, std::vector<Trap>> traps;
    for (const auto& [owner, trap] :
         database_.all(readTrap, "SELECT owner, meta_id, meta_type, cell, time FROM farm_traps ORDER BY rowid")) {
        traps[owner].push_back(trap);
    }
    return traps;
}

void BattleStore::addTrap(int owner, const Trap& trap) {
    database_.run("INSERT INTO farm_traps (owner, meta_id, meta_type, cell, time) VALUES (?, ?, ?, ?, ?)", owner,
                  trap.metaId, trap.metaType, trap.pos, trap.time);
}

// A trap of another type on the same cell stays, and nothing happens when no row matches.
void BattleStore::removeTrap(int owner, int pos, int metaType) {
    database_.run("DELETE FROM farm_traps WHERE owner = ? AND cell = ? AND meta_type = ?", owner, pos, metaType);
}

std::unordered_map<int, std::map<std::int64_t, int>> BattleStore::guards() {
    std::unordered_map<int, std::map<std::int64_t, int>> guards;
    const auto read = [](Row& row) {
        const int owner = row.nextInt();
        const std::int64_t horseId = row.nextLong();
        return std::tuple(owner, horseId, row.nextInt());
    };
    for (const auto& [owner, horseId, cellId] : database_.all(read, "SELECT owner, horse, cell FROM farm_guards")) {
        guards[owner][horseId] = cellId;
    }
    return guards;
}

// The cell's former guard is removed before the new one goes in: if horse 7 guards cell 3 and
// horse 9 is sent there, the row of horse 7 goes first.
void BattleStore::setGuard(int owner, std::int64_t horseId, int cellId) {
    database_.atomically([&] {
        database_.run("DELETE FROM farm_guards WHERE owner = ? AND cell = ?", owner, cellId);
        database_.run("INSERT OR REPLACE INTO farm_guards (horse, owner, cell) VALUES (?, ?, ?)", horseId, owner,
                      cellId);
    });
}

void BattleStore::removeGuard(int owner, std::int64_t horseId) {
    database_.run("DELETE FROM farm_guards WHERE owner = ? AND horse = ?", owner, horseId);
}

std::unordered_map<int, std::vector<std::int64_t>> BattleStore::teams() {
    std::unordered_map<int, std::vector<std::int64_t>> teams;
    const auto read = [](Row& row) {
        const int owner = row.nextInt();
        return std::pair(owner, row.nextLong());
    };
    // Sorting by place gives each team back in the order it was saved.
    for (const auto& [owner, horseId] :
         database_.all(read, "SELECT owner, horse FROM farm_teams ORDER BY owner, place")) {
        teams[owner].push_back(horseId);
    }
    return teams;
}

// Replaces the whole team, numbering places from 0: horses 12 and 5 get places 0 and 1. An empty
// list leaves no rows, so teams() then has no entry for that owner.
void BattleStore::setTeam(int owner, const std::vector<std::int64_t>& horses) {
    database_.atomically([&] {
        database_.run("DELETE FROM farm_teams WHERE owner = ?", owner);
        for (std::size_t place = 0; place < horses.size(); ++place) {
            database_.run("INSERT INTO farm_teams (owner, place, horse) VALUES (?, ?, ?)", owner,
                          static_cast<std::int64_t>(place), horses[place]);
        }
    });
}

std::unordered_map<std::int64_t, HorseHp> BattleStore::hitPoints() {
    std::unordered_map<std::int64_t, HorseHp> hitPoints;
    const auto read = [](Row& row) {
        const std::int64_t horseId = row.nextLong();
        HorseHp hp;
        hp.hp = row.nextInt();
        hp.countedAt = row.nextLong();
        return std::pair(horseId, hp);
    };
    for (const auto& [horseId, hp] : database_.all(read, "SELECT horse, hp, counted_at FROM farm_horse_hp")) {
        hitPoints[horseId] = hp;
    }
    return hitPoints;
}

// The hit points and the time they were counted at are written together, since the number is
// meaningful only with its time.
void BattleStore::setHitPoints(std::int64_t horseId, const HorseHp& hp) {
    database_.run("INSERT OR REPLACE INTO farm_horse_hp (horse, hp, counted_at) VALUES (?, ?, ?)", horseId, hp.hp,
                  hp.countedAt);
}

}  // namespace tovin::server::farm::battle
