/*
 * Tells the whole room one player's balance, and refuses a client short of KEN with the shared
 * refusal text.
 */
#include "LocalServer/Tables/TableRoom.h"

#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Tables/TableProtocol.h"

namespace tovin::server {

void TableRoom::announceKen(int userId) const {
    broadcast(TienLenCode::Ken, userId, hub_.bank.balance(userId));
}

void TableRoom::warnNotEnoughKen(Client& client) const {
    client.refuse(refusal::kNotEnoughKen);
}

}  // namespace tovin::server
