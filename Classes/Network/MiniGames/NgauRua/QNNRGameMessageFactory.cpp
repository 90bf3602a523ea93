/*
 * Builds the two outgoing requests for this table from the room manager's roster and a dice table
 * subcommand.
 */
#include "Network/MiniGames/NgauRua/QNNRGameMessageFactory.h"

#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/Room/RoomRequest.h"

namespace tovin {
namespace {

const RoomRoster& table() {
    return *QNNRGameRoomManager::getInstance();
}

}  // namespace

// The user id is the one field added to the request.
MessagePtr QNNRGameMessageFactory::openDiceMessage(int userId) {
    return makeRoomRequest(table(), DiceTableSubcommand::OPEN_DICE, userId);
}

MessagePtr QNNRGameMessageFactory::updateKenMessage() {
    return makeRoomRequest(table(), DiceTableSubcommand::UPDATE_KEN);
}

}  // namespace tovin
