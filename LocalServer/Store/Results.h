// Who won and lost which game when: what the players' rankings are made of.
#pragma once

#include "LocalServer/Store/Database.h"

namespace tovin::server {

// A player's record over some time.
struct Standing {
    int userId = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
};

class Results {
public:
    explicit Results(Database& database) : database_(database) {}

    void record(int gameId, int userId, bool won, std::int64_t time) {
        database_.run("INSERT INTO results VALUES (?, ?, ?, ?)", userId, gameId, won, time);
    }

    // Everyone who finished a game of that kind since then, most wins first, and of those the fewest losses.
    std::vector<Standing> standings(int gameId, std::int64_t since) {
        const auto read = [](Row& row) {
            const int userId = row.nextInt();
            const std::int64_t wins = row.nextLong();
            return Standing{userId, wins, row.nextLong()};
        };
        return database_.all(read,
                             "SELECT user, sum(won), sum(1 - won) FROM results WHERE game = ? AND time >= ? "
                             "GROUP BY user ORDER BY sum(won) DESC, sum(1 - won), user",
                             gameId, since);
    }

private:
    Database& database_;
};

}  // namespace tovin::server
