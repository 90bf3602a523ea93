// The horses that players own, and the four of each player that race.
#pragma once

#include "LocalServer/Store/Catalogue.h"

namespace tovin::server {

constexpr int kTeamSize = 4;
constexpr int kNoSlot = -1;
constexpr std::size_t kMostHorses = 200;

// A horse as it stood when it was read.
struct Horse {
    int level() const { return levelOf(experience); }

    std::int64_t id = 0;
    int owner = 0;
    int breed = 0;
    std::string name;
    // 1 to 4 while equipped.
    int slot = kNoSlot;
    std::int64_t experience = 0;
    int kicks = 0;
    int kicked = 0;
};

class Horses {
public:
    explicit Horses(Database& database) : database_(database) {}

    Horse add(int owner, const Breed& breed);
    std::optional<Horse> find(std::int64_t horseId);
    std::vector<Horse> ownedBy(int owner);
    // A stable holds at most kMostHorses, so that the list of them fits into one frame.
    bool isFull(int owner) { return ownedBy(owner).size() >= kMostHorses; }
    // Every horse that has kicked, the most kicks first.
    std::vector<Horse> mostKicks();
    // The horses that race, with the slots 1 to 4 in order. The oldest spare horses fill in for empty slots.
    std::vector<Horse> team(int owner);

    // False when the horse is someone else's, or for equip when all slots are taken by others.
    bool equip(int owner, std::int64_t horseId);
    bool unequip(int owner, std::int64_t horseId);
    bool rename(int owner, std::int64_t horseId, std::string_view name);

    void addExperience(std::int64_t horseId, std::int64_t points);
    // False when the horse is someone else's.
    bool remove(int owner, std::int64_t horseId);
    void countKick(std::int64_t kickerId, std::int64_t victimId);

private:
    Database& database_;
};

}  // namespace tovin::server
