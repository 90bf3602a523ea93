// The KEN that the house holds for a game under way (Loto tickets, auction bids, side bets) until it pays out. The
// server starts by paying back whatever a shutdown or a crash left here, since those games cannot go on.
#pragma once

#include "LocalServer/Store/Bank.h"

namespace tovin::server {

class HeldStakes {
public:
    HeldStakes(Database& database, Bank& bank) : database_(database), bank_(bank) {}

    // Takes the stake from the player into the house's keeping, all or nothing: false when the player has too little.
    // `deliver` stores what the stake buys in the same transaction. `game` and `tag` name the game it waits for.
    bool take(int userId, std::string_view game, std::int64_t tag, Ken amount, std::string_view reason,
              const std::function<void()>& deliver = {});
    // The game has ended and paid out, or paid back, in the transaction that is open: the house keeps nothing for it.
    void release(std::string_view game, std::int64_t tag);
    // The same for one player's stakes only.
    void release(std::string_view game, std::int64_t tag, int userId);
    // What the house holds for the game.
    Ken heldFor(std::string_view game, std::int64_t tag);

    // Pays every stake still held back to its player, in one transaction with the ledger rows. Returns the KEN paid.
    Ken refundCutOff();

private:
    Database& database_;
    Bank& bank_;
};

}  // namespace tovin::server
