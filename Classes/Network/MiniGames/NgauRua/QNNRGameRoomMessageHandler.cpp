/*
 * Needs no parsing of its own: the shared dice table handling works on this game's room manager,
 * and its result is posted.
 */
#include "Network/MiniGames/NgauRua/QNNRGameRoomMessageHandler.h"

#include "Network/MiniGames/DiceReplies.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"

namespace tovin {

void QNNRGameRoomMessageHandler::handleMessage(Message& message) {
    postTableReply(message, processDiceTableReply(message, *QNNRGameRoomManager::getInstance()));
}

}  // namespace tovin
