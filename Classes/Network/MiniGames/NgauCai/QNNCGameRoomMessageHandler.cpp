/*
 * Applies bet changes to the board itself and leaves the other subcommands to the shared dice
 * table handling. Either way the resulting model, which may be null, goes to postTableReply.
 */
#include "Network/MiniGames/NgauCai/QNNCGameRoomMessageHandler.h"

#include "Network/MiniGames/DiceReplies.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"

namespace tovin {
namespace {

Ref<QNBaseModel> processSetBet(Message& message, QNNCGameRoomManager& table) {
    const int userId = message.readInt();
    const int bet = message.readInt();
    // Tested after both reads and before the board is touched, so a message that ends early
    // changes no bet and gives a null result.
    if (message.isCutOff()) return nullptr;
    // Without a board there is no bet to change, but the user id is still returned.
    if (const auto board = table.getGameBoard()) board->setBet(userId, bet);
    return makeRef<QNInteger>(userId);
}

Ref<QNBaseModel> processReply(Message& message, QNNCGameRoomManager& table) {
    if (message.getSubcommand() == Code(DiceTableSubcommand::SET_BET).value) return processSetBet(message, table);
    return processDiceTableReply(message, table, {.logsDeletes = false, .playerInfoIsInvitation = true});
}

}  // namespace

void QNNCGameRoomMessageHandler::handleMessage(Message& message) {
    postTableReply(message, processReply(message, *QNNCGameRoomManager::getInstance()));
}

}  // namespace tovin
