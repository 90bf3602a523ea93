// The items that players own: at most one of each kind.
#pragma once

#include "LocalServer/Store/Catalogue.h"

namespace tovin::server {

struct Item {
    std::int64_t id = 0;
    int kind = 0;
    bool equipped = false;
};

class Items {
public:
    explicit Items(Database& database) : database_(database) {}

    Item add(int owner, const ItemKind& kind);
    std::vector<Item> ownedBy(int owner);

    // One item is equipped at a time. False when the item is someone else's.
    bool equip(int owner, std::int64_t itemId);
    bool unequip(int owner, std::int64_t itemId);

    // The map id of the equipped board; 0, the packaged map, without one.
    int boardOf(int owner);

private:
    Database& database_;
};

}  // namespace tovin::server
