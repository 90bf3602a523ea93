/*
 * Stores, replaces and sets aside farm documents as opaque text through the shared database, and
 * keeps the last farm id in a row of its own.
 */
#include "LocalServer/Store/Farms.h"

namespace tovin::server {

std::optional<std::string> Farms::documentOf(int owner) {
    return database_.first(&Row::nextText, "SELECT document FROM farms WHERE owner = ?", owner);
}

void Farms::write(int owner, std::string_view document) {
    database_.run("INSERT OR REPLACE INTO farms (owner, document) VALUES (?, ?)", owner, document);
}

void Farms::setAside(int owner, std::string_view reason, std::int64_t time) {
    database_.atomically([&] {
        // The copy must come before the delete, which destroys its source. For an owner without a
        // farm the SELECT yields no row, and neither statement changes anything.
        database_.run(
            "INSERT INTO farms_set_aside (owner, time, reason, document) SELECT owner, ?, ?, document FROM farms "
            "WHERE owner = ?",
            time, reason, owner);
        database_.run("DELETE FROM farms WHERE owner = ?", owner);
    });
}

std::int64_t Farms::lastId() {
    return database_.first(&Row::nextLong, "SELECT last FROM farm_ids").value_or(0);
}

void Farms::setLastId(std::int64_t id) {
    database_.run("INSERT OR REPLACE INTO farm_ids (one, last) VALUES (1, ?)", id);
}

}  // namespace tovin::server
