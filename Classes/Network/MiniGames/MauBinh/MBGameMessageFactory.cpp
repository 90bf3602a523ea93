/*
 * Builds the outgoing requests for this table by pairing a subcommand with the room held by the
 * room manager. The two card requests also append their cards as pairs of id and position; the
 * other two carry no fields of their own.
 */
#include "Network/MiniGames/MauBinh/MBGameMessageFactory.h"

#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Network/MiniGames/MauBinh/MauBinhSubcommand.h"
#include "Network/Room/RoomRequest.h"

namespace tovin {
namespace {

const RoomRoster& table() {
    return *MBGameRoomManager::getInstance();
}

}  // namespace

MessagePtr MBGameMessageFactory::updateCardMessage(const List<MBCard>& cards) {
    // The position sent is the running index, not the one stored in the card: ids 5, 9, 12 go out
    // as (5, 0), (9, 1), (12, 2). The counter belongs to the lambda, so it starts at 0 again on
    // each call.
    return withList(makeRoomRequest(table(), MauBinhSubcommand::UPDATE_CARDS), cards,
                    [index = 0](Message& to, const auto& card) mutable { to.write(card->getCardId(), index++); });
}

MessagePtr MBGameMessageFactory::confirmCardMessage(const List<MBCard>& cards) {
    return withList(makeRoomRequest(table(), MauBinhSubcommand::CONFIRM_CARDS), cards,
                    [](Message& to, const auto& card) { to.write(card->getCardId(), card->getCardPosition()); });
}

MessagePtr MBGameMessageFactory::autoPickMessage() {
    return makeRoomRequest(table(), MauBinhSubcommand::AUTO_PICK);
}

MessagePtr MBGameMessageFactory::updateKenMessage() {
    return makeRoomRequest(table(), MauBinhSubcommand::UPDATE_KEN);
}

}  // namespace tovin
