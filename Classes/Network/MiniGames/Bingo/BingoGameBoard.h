// A Loto table as the server describes it, with its tickets and players.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One ticket: sixteen numbers, and the places among them (0 to 15) that were sent with it.
class BingoCard : public Model<BingoCard> {
public:
    // Reads the user id and the numbers; the list of places stays empty.
    static Ref<BingoCard> parseTicket(Message& message);
    // Used for the tickets in an accepted purchase or claim, where the places follow the numbers.
    // The tickets of a whole board come without them.
    static Ref<BingoCard> parseTicketWithPlaces(Message& message);

    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    const std::vector<int>& getCardNumbers() const { return cardNumbers_; }
    void setCardNumbers(std::vector<int> cardNumbers) { cardNumbers_ = std::move(cardNumbers); }
    const std::vector<int>& getBingoPosList() const { return bingoPosList_; }
    // Takes the list by value and moves it in, so a caller that passes a temporary or a moved list
    // avoids a copy.
    void setBingoPosList(std::vector<int> bingoPosList) { bingoPosList_ = std::move(bingoPosList); }

private:
    int userId_ = 0;
    std::vector<int> cardNumbers_;
    std::vector<int> bingoPosList_;
};

// A player at the Loto table. Reading a board fills in the user id, the quit flag and the score;
// rank, ken and seat keep their 0 until a setter is called.
class BingoPlayer : public Model<BingoPlayer> {
public:
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    int getKen() const { return ken_; }
    void setKen(int ken) { ken_ = ken; }
    bool getQutited() const { return qutited_; }
    void setQutited(bool qutited) { qutited_ = qutited; }
    int getSeat() const { return seat_; }
    void setSeat(int seat) { seat_ = seat; }

private:
    int userId_ = 0;
    int rank_ = 0;
    int score_ = 0;
    int ken_ = 0;
    bool qutited_ = false;
    int seat_ = 0;
};

// The table's state as of one board message. Parsing fills the players, myCardList_ and callList_,
// while bingoCardList_ stays empty until it is set.
class BingoGameBoard : public Model<BingoGameBoard> {
public:
    // Also makes the board's called numbers those of the room manager.
    static Ref<BingoGameBoard> parseGameBoard(Message& message);

    const List<BingoPlayer>& getPlayers() const { return players_; }
    void setPlayers(List<BingoPlayer> players) { players_ = std::move(players); }
    const List<BingoCard>& getBingoCardList() const { return bingoCardList_; }
    void setBingoCardList(List<BingoCard> bingoCardList) { bingoCardList_ = std::move(bingoCardList); }
    const List<BingoCard>& getMyCardList() const { return myCardList_; }
    void setMyCardList(List<BingoCard> myCardList) { myCardList_ = std::move(myCardList); }
    // The numbers called when the board was sent. Later calls are added to the room manager's list
    // and not to this one, so use the manager for the current state.
    const std::vector<int>& getCallList() const { return callList_; }
    void setCallList(std::vector<int> callList) { callList_ = std::move(callList); }

private:
    OwnedList<BingoPlayer> players_;
    OwnedList<BingoCard> bingoCardList_;
    OwnedList<BingoCard> myCardList_;
    std::vector<int> callList_;
};

}  // namespace tovin
