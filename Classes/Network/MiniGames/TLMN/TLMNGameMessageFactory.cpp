/*
 * Builds the outgoing requests for this table by pairing a subcommand with the room held by the
 * room manager. Only the play request carries data, a list of card ids; the others are complete
 * without fields of their own.
 */
#include "Network/MiniGames/TLMN/TLMNGameMessageFactory.h"

#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "Network/MiniGames/TLMN/TienLenSubcommand.h"
#include "Network/Room/RoomRequest.h"

namespace tovin {
namespace {

// Looked up afresh for each request, so the current room is used.
const RoomRoster& table() {
    return *TLMNGameRoomManager::getInstance();
}

}  // namespace

MessagePtr TLMNGameMessageFactory::playcardMessage(const List<TLMNCard>& cards) {
    // Only the id goes out; a card's user id is left behind.
    return withList(makeRoomRequest(table(), TienLenSubcommand::PLAY_CARDS), cards,
                    [](Message& to, const auto& card) { to.write(card->getCardId()); });
}

MessagePtr TLMNGameMessageFactory::autoPickMessage() {
    return makeRoomRequest(table(), TienLenSubcommand::AUTO_PICK);
}

MessagePtr TLMNGameMessageFactory::endTurnMessage() {
    return makeRoomRequest(table(), TienLenSubcommand::END_TURN);
}

MessagePtr TLMNGameMessageFactory::updateKenMessage() {
    return makeRoomRequest(table(), TienLenSubcommand::UPDATE_KEN);
}

}  // namespace tovin
