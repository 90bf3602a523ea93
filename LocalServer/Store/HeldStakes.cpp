/*
 * Records each stake as a row beside the bank transfer that moves it to the house, so that the
 * rows tell what the house still owes. Releasing a stake deletes rows and moves no KEN; the payout
 * is the caller's part.
 */
#include "LocalServer/Store/HeldStakes.h"

#include <fmt/format.h>

#include "LocalServer/Core/Timers.h"

namespace tovin::server {

bool HeldStakes::take(int userId, std::string_view game, std::int64_t tag, Ken amount, std::string_view reason,
                      const std::function<void()>& deliver) {
    // Refused before the bank is asked, so a stake of 0 or less leaves no row and never runs
    // `deliver`.
    if (amount <= 0) return false;
    return bank_.transfer(userId, kHouse, amount, reason, [&] {
        database_.run("INSERT INTO held_stakes (user, game, tag, amount, time) VALUES (?, ?, ?, ?, ?)", userId, game,
                      tag, amount, wallTimeIn<std::chrono::seconds>());
        if (deliver) deliver();
    });
}

void HeldStakes::release(std::string_view game, std::int64_t tag) {
    database_.run("DELETE FROM held_stakes WHERE game = ? AND tag = ?", game, tag);
}

void HeldStakes::release(std::string_view game, std::int64_t tag, int userId) {
    database_.run("DELETE FROM held_stakes WHERE game = ? AND tag = ? AND user = ?", game, tag, userId);
}

Ken HeldStakes::heldFor(std::string_view game, std::int64_t tag) {
    return database_
        .first(&Row::nextLong, "SELECT coalesce(sum(amount), 0) FROM held_stakes WHERE game = ? AND tag = ?", game, tag)
        .value_or(0);
}

Ken HeldStakes::refundCutOff() {
    struct Held {
        int userId;
        std::string game;
        Ken amount;
    };
    Ken paid = 0;
    database_.atomically([&] {
        // Stakes are summed per player and game: 300 and 200 on one game come back as a single
        // transfer of 500.
        const auto held = database_.all(
            [](Row& row) {
                Held each{};
                each.userId = row.nextInt();
                each.game = row.nextText();
                each.amount = row.nextLong();
                return each;
            },
            "SELECT user, game, sum(amount) FROM held_stakes GROUP BY user, game ORDER BY user, game");
        for (const Held& each : held) {
            // A player whose account is gone has nobody to pay back; the house keeps that stake.
            if (bank_.transfer(kHouse, each.userId, each.amount, fmt::format("{}: cut off, paid back", each.game))) {
                paid += each.amount;
            }
        }
        // Clears the unpaid rows too, so the next start does not try them again. If anything above
        // throws, the rows and the transfers are both restored.
        database_.run("DELETE FROM held_stakes");
    });
    return paid;
}

}  // namespace tovin::server
