/*
 * Stores and reads the items of each player in the database. The update statements carry the owner
 * in their conditions, so the database itself turns down a request for another player's item, and
 * the count of changed rows becomes the answer.
 */
#include "LocalServer/Store/Items.h"

namespace tovin::server {

Item Items::add(int owner, const ItemKind& kind) {
    // The new item starts unequipped, in the row by the column's default and in the returned value
    // by the member's.
    return {.id = database_.insert("INSERT INTO items (owner, kind) VALUES (?, ?)", owner, kind.id), .kind = kind.id};
}

std::vector<Item> Items::ownedBy(int owner) {
    const auto read = [](Row& row) {
        // The fields are read in the order of the SELECT list, which braces guarantee; change both
        // together.
        return Item{.id = row.nextLong(), .kind = row.nextInt(), .equipped = row.nextInt() != 0};
    };
    return database_.all(read, "SELECT id, kind, equipped FROM items WHERE owner = ? ORDER BY id", owner);
}

bool Items::equip(int owner, std::int64_t itemId) {
    // One statement sets the chosen row to 1 and the owner's other rows to 0, so no moment has two
    // equipped. For a foreign or unknown id the subquery matches no owner, nothing changes and the
    // old item stays on.
    return database_.run(
               "UPDATE items SET equipped = (id = ?1) WHERE owner = ?2 AND owner = (SELECT owner FROM items WHERE id = "
               "?1)",
               itemId, owner) > 0;
}

bool Items::unequip(int owner, std::int64_t itemId) {
    return database_.run("UPDATE items SET equipped = 0 WHERE id = ? AND owner = ?", itemId, owner) > 0;
}

int Items::boardOf(int owner) {
    for (const Item& item : ownedBy(owner)) {
        const ItemKind* kind = findItemKind(item.kind);
        // A kind that the catalogue does not know is skipped. Since equip() clears items of every
        // type, putting on something other than a board also brings back 0.
        if (item.equipped && kind && kind->type == ItemType::Board) return kind->id;
    }
    return 0;
}

}  // namespace tovin::server
