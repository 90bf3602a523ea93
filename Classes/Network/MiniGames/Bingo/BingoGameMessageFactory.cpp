/*
 * Builds the Loto requests from the roster of the current room, which the shared makeRoomRequest
 * takes together with a subcommand and any further values. The room is looked up anew for each
 * request, so nothing is kept here between calls.
 */
#include "Network/MiniGames/Bingo/BingoGameMessageFactory.h"

#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/MiniGames/Bingo/LotoSubcommand.h"
#include "Network/Room/RoomRequest.h"

namespace tovin {
namespace {

const RoomRoster& table() {
    return *BingoGameRoomManager::getInstance();
}

}  // namespace

MessagePtr BingoGameMessageFactory::addCardMessage() {
    return makeRoomRequest(table(), LotoSubcommand::ADD_TICKET);
}

MessagePtr BingoGameMessageFactory::checkNumberMessage(int ticketId, int place) {
    return makeRoomRequest(table(), LotoSubcommand::CHECK_NUMBER, ticketId, place);
}

MessagePtr BingoGameMessageFactory::bingoCardMessage(const std::vector<int>& places, const std::vector<int>& numbers) {
    const auto writeInt = [](Message& to, int value) { to.write(value); };
    // The places go in before the numbers; swapping the two calls would still compile, since both
    // lists hold ints.
    auto claim = withList(makeRoomRequest(table(), LotoSubcommand::BINGO), places, writeInt);
    return withList(std::move(claim), numbers, writeInt);
}

MessagePtr BingoGameMessageFactory::updateKenMessage() {
    return makeRoomRequest(table(), LotoSubcommand::UPDATE_KEN);
}

}  // namespace tovin
