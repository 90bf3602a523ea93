// The room manager of a table game; the five games differ in little but their board.
#pragma once

#include "Network/Manager/Manager.h"
#include "Network/Room/RoomState.h"

namespace tovin {

class TableRoomState : public RoomState {
public:
    // Stores the profile itself, in place of whatever was there for that user.
    void setPlayerProfile(const Ref<GamePlayerProfile>& profile) override;
    // A watcher's profile stays.
    void removePlayerProfile(int userId) override;
    void setRoomOwner(int userId) override;
    // The background and the room-ready flag stay.
    void resetRoom() override;
};

template <class Board>
class TableRoomManager : public TableRoomState {
public:
    // Null until the server has sent one.
    Ref<Board> getGameBoard() const { return gameBoard_; }
    void setGameBoard(Ref<Board> board) { gameBoard_ = std::move(board); }

    void resetRoom() override {
        TableRoomState::resetRoom();
        gameBoard_ = nullptr;
    }

private:
    Ref<Board> gameBoard_;
};

template <class Board>
class DiceRoomManager : public TableRoomManager<Board> {
public:
    int getOpenDiceTimeOut() const { return openDiceTimeOut_; }
    void setOpenDiceTimeOut(int openDiceTimeOut) { openDiceTimeOut_ = openDiceTimeOut; }

private:
    int openDiceTimeOut_ = 0;
};

}  // namespace tovin
