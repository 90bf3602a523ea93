/*
 * Builds the outgoing requests for this table from the room manager's roster and a dice table
 * subcommand. The bet and open requests add one number each, the KEN request none.
 */
#include "Network/MiniGames/NgauCai/QNNCGameMessageFactory.h"

#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/Room/RoomRequest.h"

namespace tovin {
namespace {

// Looked up afresh for each request, so a request reflects the room as it is at that moment.
const RoomRoster& table() {
    return *QNNCGameRoomManager::getInstance();
}

}  // namespace

MessagePtr QNNCGameMessageFactory::setBetMessage(int bet) {
    return makeRoomRequest(table(), DiceTableSubcommand::SET_BET, bet);
}

MessagePtr QNNCGameMessageFactory::openDiceMessage(int userId) {
    return makeRoomRequest(table(), DiceTableSubcommand::OPEN_DICE, userId);
}

MessagePtr QNNCGameMessageFactory::updateKenMessage() {
    return makeRoomRequest(table(), DiceTableSubcommand::UPDATE_KEN);
}

}  // namespace tovin
