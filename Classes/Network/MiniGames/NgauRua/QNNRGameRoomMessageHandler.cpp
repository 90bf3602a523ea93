#include "Network/MiniGames/NgauRua/QNNRGameRoomMessageHandler.h"

#include "Network/MiniGames/DiceReplies.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/QNSceneCallback.h"

namespace tovin {

void QNNRGameRoomMessageHandler::handleMessage(Message& message) {
    postSceneEvent(message.getCommand(), message.getSubcommand(),
                   processDiceTableReply(message, *QNNRGameRoomManager::getInstance()));
}

}  // namespace tovin
