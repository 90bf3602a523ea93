/*
 * Turns a room reply into a result while Loto is played, and posts that result as a scene event.
 * processReply picks a reader by subcommand; what Loto does not treat itself goes on to the reader
 * shared by the tables. Called numbers and the two VALUES numbers are stored in
 * BingoGameRoomManager, where the scene can look them up.
 */
#include "Network/MiniGames/Bingo/BingoGameRoomMessageHandler.h"

#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/MiniGames/TableReplies.h"

namespace tovin {
namespace {

// The answer to a purchase of a ticket, or to a claim of the win.
Ref<QNBaseModel> processTickets(Message& message, LotoSubcommand asked) {
    const int userId = message.readInt();
    const bool accepted = message.readBool();
    if (asked == LotoSubcommand::BINGO) {
        QNLog::writeLog("bingo card of user %d result %d\n", userId, accepted);
    } else {
        QNLog::writeLog("add card of user %d result\n", userId);
    }
    auto result = ResultList::of(userId, accepted);
    // Tickets are read just after an acceptance. They form a nested list, the third entry after
    // the user id and the flag; after a refusal there are two entries.
    if (accepted) result->add(makeRef<ResultList>(readList(message, BingoCard::parseTicketWithPlaces)));
    return result;
}

Ref<QNBaseModel> processCallNumber(Message& message, BingoGameRoomManager& table) {
    const int number = message.readInt();
    // Keeps a truncated reply from adding a number that was never called.
    if (message.isCutOff()) return nullptr;
    table.addNumList(number);
    return makeRef<QNInteger>(number);
}

Ref<QNBaseModel> processValues(Message& message, BingoGameRoomManager& table) {
    table.setFirstValue(message.readInt());
    table.setSecondValue(message.readInt());
    // Both numbers are stored, but the event carries the second alone.
    return makeRef<QNInteger>(table.getSecondValue());
}

Ref<QNBaseModel> processReply(Message& message, BingoGameRoomManager& table) {
    using enum LotoSubcommand;
    switch (static_cast<LotoSubcommand>(message.getSubcommand())) {
        case ADD_TICKET: return processTickets(message, ADD_TICKET);
        case BINGO: return processTickets(message, BINGO);
        case CALL_NUMBER: return processCallNumber(message, table);
        // The user, the ticket, the place, and a number that nothing shows.
        case CHECK_NUMBER: return readIntList(message, 4);
        case VALUES: return processValues(message, table);
        // Loto asks for OwnKen::Follows here, whereas the dice tables pass OwnKen::Stays.
        case UPDATE_KEN: return processUpdateKen(message, table, OwnKen::Follows);
        case SET_KEN: return processKen(message, table);
        case SYNC_BOARD: return processSyncBoard(message, table);
        default: return processTableReply(message, table);
    }
}

}  // namespace

void BingoGameRoomMessageHandler::handleMessage(Message& message) {
    postTableReply(message, processReply(message, *BingoGameRoomManager::getInstance()));
}

}  // namespace tovin
