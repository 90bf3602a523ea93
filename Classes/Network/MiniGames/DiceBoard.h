// What the boards of the two dice tables share: players with three dice each, which they open in turn.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"
#include "Support/QNLog.h"

namespace tovin {

// Holds one player's three dice, rank and opened flag, and serves as the base of the player types
// at both dice tables. A derived type reads its own leading fields and leaves the common ending to
// readThrow; DiceBoard then keeps the players and marks them as opened.
class DicePlayer : public QNBaseModel {
public:
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getDice1() const { return dice1_; }
    void setDice1(int dice1) { dice1_ = dice1; }
    int getDice2() const { return dice2_; }
    void setDice2(int dice2) { dice2_ = dice2; }
    int getDice3() const { return dice3_; }
    void setDice3(int dice3) { dice3_ = dice3; }
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    bool getDiceOpened() const { return diceOpened_; }
    void setDiceOpened(bool diceOpened) { diceOpened_ = diceOpened; }

    // The fields with which a player's record ends at both tables.
    void readThrow(Message& message) {
        dice1_ = message.readInt();
        dice2_ = message.readInt();
        dice3_ = message.readInt();
        rank_ = message.readInt();
        diceOpened_ = message.readBool();
    }

private:
    int userId_ = 0;
    int dice1_ = 0;
    int dice2_ = 0;
    int dice3_ = 0;
    int rank_ = 0;
    bool diceOpened_ = false;
};

// Board is the derived class itself, so that parseGameBoard can create the right type. PlayerType
// needs a static parsePlayer that takes a Message, plus the members of DicePlayer used below.
template <class Board, class PlayerType>
class DiceBoard : public Model<Board> {
public:
    static Ref<Board> parseGameBoard(Message& message) {
        auto board = makeRef<Board>();
        board->players_ = readList(message, PlayerType::parsePlayer);
        return board;
    }

    const List<PlayerType>& getPlayers() const { return players_; }

    void openDice(int userId) {
        QNLog::writeLog("try open player %d\n", userId);
        for (const auto& player : players_) {
            // An id that is not at the table changes nothing. The loop does not stop at a match,
            // so a repeated id would be opened in each of its entries.
            if (player->getUserId() != userId) continue;
            player->setDiceOpened(true);
            QNLog::writeLog("did open player %d\n", userId);
        }
    }

private:
    OwnedList<PlayerType> players_;
};

}  // namespace tovin
