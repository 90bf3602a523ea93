/*
 * Reads and updates the rows of horses, with one shared query turning rows into Horse copies.
 * Changing a copy leaves the database as it was. Racing slots are stored as 1 to 4 or NULL, which
 * reads as kNoSlot; team() fills gaps in its copies, while equip() stores a slot for good.
 */
#include "LocalServer/Store/Horses.h"

#include <algorithm>

namespace tovin::server {
namespace {

std::vector<Horse> selectHorses(Database& database, std::string_view condition, std::int64_t value) {
    const auto read = [](Row& row) {
        return Horse{.id = row.nextLong(),
                     .owner = row.nextInt(),
                     .breed = row.nextInt(),
                     .name = row.nextText(),
                     .slot = row.nextInt(),
                     .experience = row.nextLong(),
                     .kicks = row.nextInt(),
                     .kicked = row.nextInt()};
    };
    // The first mark stands in the column list, so kNoSlot is bound before the condition's value.
    // A condition must hold exactly one mark, and the columns must keep the order in which the
    // reader takes them.
    std::string sql = "SELECT id, owner, breed, name, ifnull(slot, ?), experience, kicks, kicked FROM horses WHERE ";
    return database.all(read, sql.append(condition), kNoSlot, value);
}

}  // namespace

Horse Horses::add(int owner, const Breed& breed) {
    const auto horseId = database_.insert("INSERT INTO horses (owner, breed, name, experience) VALUES (?, ?, ?, ?)",
                                          owner, breed.id, breed.name.english, experienceAtLevel(breed.level));
    return find(horseId).value();
}

std::optional<Horse> Horses::find(std::int64_t horseId) {
    auto found = selectHorses(database_, "id = ?", horseId);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<Horse> Horses::ownedBy(int owner) {
    return selectHorses(database_, "owner = ? ORDER BY id", owner);
}

std::vector<Horse> Horses::mostKicks() {
    // Ties go to the horse kicked less often, then to the lower id.
    return selectHorses(database_, "kicks >= ? ORDER BY kicks DESC, kicked, id", 1);
}

std::vector<Horse> Horses::team(int owner) {
    auto owned = ownedBy(owner);
    std::vector<Horse> team;
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        auto horse = std::ranges::find(owned, slot, &Horse::slot);
        // With horse 5 in slot 2 and horses 7 and 9 spare, slot 1 takes 7, slot 2 takes 5, slot 3
        // takes 9 and slot 4 is left out.
        if (horse == owned.end()) horse = std::ranges::find(owned, kNoSlot, &Horse::slot);
        if (horse == owned.end()) continue;
        // Marks the copy as placed, so that a spare is not picked again for the next slot.
        horse->slot = slot;
        team.push_back(*horse);
    }
    return team;
}

bool Horses::equip(int owner, std::int64_t horseId) {
    const auto owned = ownedBy(owner);
    const auto horse = std::ranges::find(owned, horseId, &Horse::id);
    if (horse == owned.end()) return false;
    if (horse->slot != kNoSlot) return true;
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        if (std::ranges::find(owned, slot, &Horse::slot) != owned.end()) continue;
        // Needs no owner in its condition, since the horse was found among the owner's own.
        return database_.run("UPDATE horses SET slot = ? WHERE id = ?", slot, horseId) > 0;
    }
    return false;
}

bool Horses::unequip(int owner, std::int64_t horseId) {
    return database_.run("UPDATE horses SET slot = NULL WHERE id = ? AND owner = ?", horseId, owner) > 0;
}

bool Horses::rename(int owner, std::int64_t horseId, std::string_view name) {
    return database_.run("UPDATE horses SET name = ? WHERE id = ? AND owner = ?", name, horseId, owner) > 0;
}

void Horses::addExperience(std::int64_t horseId, std::int64_t points) {
    database_.run("UPDATE horses SET experience = experience + ? WHERE id = ?", points, horseId);
}

bool Horses::remove(int owner, std::int64_t horseId) {
    return database_.run("DELETE FROM horses WHERE id = ? AND owner = ?", horseId, owner) > 0;
}

void Horses::countKick(std::int64_t kickerId, std::int64_t victimId) {
    // A comparison counts as 1 or 0 in SQLite, so one statement raises the kicker's kicks and the
    // victim's kicked.
    database_.run("UPDATE horses SET kicks = kicks + (id = ?1), kicked = kicked + (id = ?2) WHERE id IN (?1, ?2)",
                  kickerId, victimId);
}

}  // namespace tovin::server
