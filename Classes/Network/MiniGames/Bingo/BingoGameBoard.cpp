/*
 * Reads a Loto table, its players and its tickets from a message, field by field in wire order. A
 * fully read board also replaces the called numbers in BingoGameRoomManager, which later calls
 * then extend.
 */
#include "Network/MiniGames/Bingo/BingoGameBoard.h"

#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

Ref<BingoPlayer> readPlayer(Message& message) {
    auto player = makeRef<BingoPlayer>();
    player->setUserId(message.readInt());
    player->setQutited(message.readBool());
    player->setScore(message.readInt());
    return player;
}

}  // namespace

Ref<BingoCard> BingoCard::parseTicket(Message& message) {
    auto ticket = makeRef<BingoCard>();
    ticket->userId_ = message.readInt();
    ticket->cardNumbers_ = readInts(message);
    return ticket;
}

// The places directly follow the ticket's own fields, so the plain parser can read the first part.
Ref<BingoCard> BingoCard::parseTicketWithPlaces(Message& message) {
    auto ticket = parseTicket(message);
    ticket->bingoPosList_ = readInts(message);
    return ticket;
}

Ref<BingoGameBoard> BingoGameBoard::parseGameBoard(Message& message) {
    auto board = makeRef<BingoGameBoard>();
    board->players_ = readList(message, readPlayer);
    QNLog::writeLog("board size = %d\n", static_cast<int>(board->players_.size()));
    for (const auto& player : board->players_) {
        QNLog::writeLog("board player = %d, quit? %d, score %d\n", player->getUserId(), player->getQutited(),
                        player->getScore());
    }
    board->callList_ = readInts(message);
    // The value is not used, but it must be consumed to reach the ticket list.
    message.readInt();
    board->myCardList_ = readList(message, BingoCard::parseTicket);

    // A truncated board leaves the manager's called numbers as they were.
    if (message.isCutOff()) return board;

    auto* manager = BingoGameRoomManager::getInstance();
    // addNumList appends, so without this reset the numbers of the previous board would remain in
    // front.
    manager->resetNumList();
    for (const int number : board->callList_) manager->addNumList(number);
    return board;
}

}  // namespace tovin
