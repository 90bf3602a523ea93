// Who is whose friend. Friendship always holds both ways.
#pragma once

#include "LocalServer/Store/Database.h"

namespace tovin::server {

class Friends {
public:
    explicit Friends(Database& database) : database_(database) {}

    std::vector<int> of(int userId) {
        return database_.all(&Row::nextInt, "SELECT friend FROM friends WHERE user = ? ORDER BY friend", userId);
    }

    // Both are false when nothing changed.
    bool add(int one, int other) {
        return database_.run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", one, other) > 0;
    }
    bool remove(int one, int other) {
        return database_.run("DELETE FROM friends WHERE (user, friend) IN (VALUES (?1, ?2), (?2, ?1))", one, other) > 0;
    }

private:
    Database& database_;
};

}  // namespace tovin::server
