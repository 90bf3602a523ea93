/*
 * Reads a player of this table: the user id, then the throw, with no bet between them.
 */
#include "Network/MiniGames/NgauRua/QNNRGameBoard.h"

namespace tovin {

Ref<QNNRPlayer> QNNRPlayer::parsePlayer(Message& message) {
    auto player = makeRef<QNNRPlayer>();
    player->setUserId(message.readInt());
    // The throw follows the user id directly; the log line needs its values, so it comes after
    // this.
    player->readThrow(message);
    QNLog::writeLog("player %d - dice %d %d %d - rank %d - open %d\n", player->getUserId(), player->getDice1(),
                    player->getDice2(), player->getDice3(), player->getRank(), player->getDiceOpened());
    return player;
}

}  // namespace tovin
