// A Tien Len table as the server describes it, with its cards, players and KEN transfers.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One card and the user it belongs to. Both are plain numbers, and the class checks the range of
// neither.
class TLMNCard : public Model<TLMNCard> {
public:
    // A count, then the ids of that user's cards.
    static List<TLMNCard> parseCards(Message& message, int userId);

    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getCardId() const { return cardId_; }
    void setCardId(int cardId) { cardId_ = cardId; }

private:
    // Not part of a card's own data on the wire; parseCards fills it from its argument.
    int userId_ = 0;
    int cardId_ = 0;
};

// Cards played together by one user, with a type number that comes from the message. The type is
// not worked out from the cards, so replacing the cards leaves it as it was.
class TLMNCardCombo : public Model<TLMNCardCombo> {
public:
    int getUserId() const { return userId_; }
    // Does not reach the cards already in the list, each of which keeps its own user id. Set this
    // first and parse the cards with it, so that both agree.
    void setUserId(int userId) { userId_ = userId; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    // Refers to the member itself, so a later setCardList changes what the caller sees.
    const List<TLMNCard>& getCardList() const { return cardList_; }
    // Replaces the whole list. It is taken by value and moved in, so a temporary list is not
    // copied.
    void setCardList(List<TLMNCard> cardList) { cardList_ = std::move(cardList); }

private:
    int userId_ = 0;
    int type_ = 0;
    OwnedList<TLMNCard> cardList_;
};

// One player's standing on the board: rank, the two 13 flags and whether the player has quit. A
// new player has id 0, rank 0 and all flags false until the setters run.
class TLMNPlayer : public Model<TLMNPlayer> {
public:
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    bool getLose13() const { return lose13_; }
    void setLose13(bool lose13) { lose13_ = lose13; }
    bool getWin13() const { return win13_; }
    void setWin13(bool win13) { win13_ = win13; }
    // The second field of a player on the wire, right after the user id, although it is declared
    // last here.
    bool getQutited() const { return qutited_; }
    void setQutited(bool qutited) { qutited_ = qutited; }

private:
    int userId_ = 0;
    int rank_ = 0;
    bool lose13_ = false;
    bool win13_ = false;
    bool qutited_ = false;
};

// KEN goes from a loser to a winner: each one's balance before (B), the amount, and the balance after (A).
class TLMNKenResult : public Model<TLMNKenResult> {
public:
    // Consumes exactly nine ints: the type, then id, balance before, amount and balance after for
    // the winner, and the same four for the loser.
    static Ref<TLMNKenResult> parseKenResult(Message& message);

    int getWinnerId() const { return winnerId_; }
    void setWinnerId(int winnerId) { winnerId_ = winnerId; }
    int getWinnerBKen() const { return winnerBKen_; }
    void setWinnerBKen(int winnerBKen) { winnerBKen_ = winnerBKen; }
    int getWinnerKen() const { return winnerKen_; }
    // Changes the amount alone. With 100 before and 120 after, setting it to 30 still leaves 120
    // after.
    void setWinnerKen(int winnerKen) { winnerKen_ = winnerKen; }
    int getWinnerAKen() const { return winnerAKen_; }
    void setWinnerAKen(int winnerAKen) { winnerAKen_ = winnerAKen; }
    int getLoserId() const { return loserId_; }
    void setLoserId(int loserId) { loserId_ = loserId; }
    int getLoserBKen() const { return loserBKen_; }
    void setLoserBKen(int loserBKen) { loserBKen_ = loserBKen; }
    // Read separately from the winner's amount, and nothing here makes the two equal.
    int getLoserKen() const { return loserKen_; }
    void setLoserKen(int loserKen) { loserKen_ = loserKen; }
    int getLoserAKen() const { return loserAKen_; }
    void setLoserAKen(int loserAKen) { loserAKen_ = loserAKen; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    int winnerId_ = 0;
    int winnerBKen_ = 0;
    int winnerKen_ = 0;
    int winnerAKen_ = 0;
    int loserId_ = 0;
    int loserBKen_ = 0;
    int loserKen_ = 0;
    int loserAKen_ = 0;
    // Comes first in the message although it is declared last.
    int type_ = 0;
};

// A snapshot of the table: its players, the combinations played, whose turn it is and one user's
// hand. The parts are independent, so setting one does not adjust the others.
class TLMNGameBoard : public Model<TLMNGameBoard> {
public:
    // Returns a new board and changes no existing one, so the caller decides whether it replaces
    // the current board.
    static Ref<TLMNGameBoard> parseGameBoard(Message& message);

    const List<TLMNPlayer>& getPlayers() const { return players_; }
    // Replaces all players at once. The turn is not checked against the new list and may name a
    // user who is not in it.
    void setPlayers(List<TLMNPlayer> players) { players_ = std::move(players); }
    const List<TLMNCardCombo>& getPlayedComboList() const { return playedComboList_; }
    void setPlayedComboList(List<TLMNCardCombo> playedComboList) { playedComboList_ = std::move(playedComboList); }
    // The user id of the player to move; 0 for nobody.
    int getTurn() const { return turn_; }
    void setTurn(int turn) { turn_ = turn; }
    const List<TLMNCard>& getMyCardList() const { return myCardList_; }
    // The cards should carry the id of the hand's owner, since the board has no field for it.
    void setMyCardList(List<TLMNCard> myCardList) { myCardList_ = std::move(myCardList); }

private:
    // Kept in the order in which the message lists them, as are the combinations and the hand.
    OwnedList<TLMNPlayer> players_;
    OwnedList<TLMNCardCombo> playedComboList_;
    int turn_ = 0;
    OwnedList<TLMNCard> myCardList_;
};

}  // namespace tovin
