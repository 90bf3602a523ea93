// Keeps the players' farms between starts. A farm is read on first sight and written again whenever it differs from
// what is stored. A stored document is read as outside input: one that cannot be read is set aside, and its owner
// begins a new farm.
#pragma once

#include <stdexcept>
#include <unordered_map>

#include "LocalServer/Farm/FarmRules.h"
#include "LocalServer/Store/Farms.h"

namespace tovin::server::farm {

// Says what is wrong with a stored document.
struct DamagedFarm : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The farm as a JSON document, and back. The owner's id is not in it.
std::string writeDocument(const Farm& farm);
Farm readDocument(std::string_view document, int userId);

class FarmStore {
public:
    explicit FarmStore(Database& database) : database_(database), rows_(database) {}

    // The stored farm; none for a newcomer, nor when the stored document cannot be read (it is set aside, with a log
    // line). Either way the player's farm is kept from now on.
    std::optional<Farm> load(int userId, std::int64_t now);
    // Writes each of these farms that is kept and differs from its stored document, and with them the last id, all
    // together.
    void save(const std::vector<const Farm*>& farms, std::int64_t lastId);
    // Its document is no longer known to be the stored one, since the transaction that wrote it was rolled back.
    void forget(int userId) {
        if (const auto known = stored_.find(userId); known != stored_.end()) known->second.clear();
    }
    // No stored farm holds a greater id.
    std::int64_t lastId() { return rows_.lastId(); }

private:
    Database& database_;
    Farms rows_;
    // Each kept farm's document as stored; empty until it is first written.
    std::unordered_map<int, std::string> stored_;
};

}  // namespace tovin::server::farm
