// What the shop sells: the breeds of horse and the kinds of item. The ids also name their pictures and packages.
#pragma once

#include <algorithm>
#include <span>

#include "LocalServer/Core/Text.h"
#include "LocalServer/Store/Accounts.h"

namespace tovin::server {

struct Breed {
    // A horse's figures grow with the level of its breed.
    int experiencePerKick() const { return 20 + level / 2; }
    // Seconds between strikes in a farm battle, and the reach in the farm's map units.
    int attackSpeed() const { return std::max(1, 3 - level / 30); }
    int moveSpeed() const { return 60 + level / 3; }
    int damage() const { return 10 + 2 * level; }
    int hitPoints() const { return 100 + 15 * level; }
    int range() const { return 100 + level; }
    int skillDamage() const { return 3 * damage(); }
    int skillCoolDown() const { return 20 - level / 15; }
    // What a horse of the breed gives the horse that eats it, and what feeding it costs in fame.
    int consumedExp() const { return 50 * level; }
    std::int64_t consumedTime() const { return std::int64_t{60} * level; }

    int id;
    int level;
    Ken listPrice;
    Ken price;
    Text name;
    Text description;
};

enum class ItemType { Gear = 1, Board = 2 };

struct ItemKind {
    int id;
    ItemType type;
    Ken listPrice;
    Ken price;
    Text name;
    Text description;
};

std::span<const Breed> breeds();
std::span<const ItemKind> itemKinds();

// Null for an unknown id.
const Breed* findBreed(int id);
const ItemKind* findItemKind(int id);

}  // namespace tovin::server
