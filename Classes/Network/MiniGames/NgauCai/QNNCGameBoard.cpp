/*
 * Reads a player of this table from a message and changes a player's bet on the board, looked up
 * by user id.
 */
#include "Network/MiniGames/NgauCai/QNNCGameBoard.h"

namespace tovin {

Ref<QNNCPlayer> QNNCPlayer::parsePlayer(Message& message) {
    auto player = makeRef<QNNCPlayer>();
    player->setUserId(message.readInt());
    // The bet sits between the user id and the throw, so it must be read before readThrow.
    player->setBet(message.readInt());
    player->readThrow(message);
    QNLog::writeLog("player %d bet %d - dice %d %d %d - rank %d - open %d\n", player->getUserId(), player->getBet(),
                    player->getDice1(), player->getDice2(), player->getDice3(), player->getRank(),
                    player->getDiceOpened());
    return player;
}

void QNNCGameBoard::setBet(int userId, int bet) {
    QNLog::writeLog("try set bet player %d to %d\n", userId, bet);
    // The loop goes on after a match, so each entry with this id gets the bet. An unknown id
    // changes nothing and leaves only the first log line.
    for (const auto& player : getPlayers()) {
        if (player->getUserId() != userId) continue;
        player->setBet(bet);
        QNLog::writeLog("did set bet player %d to %d\n", userId, bet);
    }
}

}  // namespace tovin
