// A Mau Binh table as the server describes it, with its cards, rows, players and comparisons.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One card of a hand, with its owner and its place. Cards are grouped into MBCardCombo rows, and
// MBGameBoard holds the rows beside the players; MBCardComboResult stands apart and describes how
// two hands compared. The classes are plain holders whose static parsers fill them from a message,
// and their setters check nothing.
class MBCard : public Model<MBCard> {
public:
    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getCardId() const { return cardId_; }
    void setCardId(int cardId) { cardId_ = cardId; }
    // 0 to 2 in the first row, 3 to 7 in the middle row, 8 to 12 in the last.
    int getCardPosition() const { return cardPosition_; }
    // The value is stored unchecked, so keeping it within 0 to 12 is up to the caller.
    void setCardPosition(int cardPosition) { cardPosition_ = cardPosition; }

private:
    int userId_ = 0;
    int cardId_ = 0;
    int cardPosition_ = 0;
};

// One row of a hand.
class MBCardCombo : public Model<MBCardCombo> {
public:
    // A count, then that many rows, each of which may be marked as absent.
    static List<MBCardCombo> parseRows(Message& message);

    int getUserId() const { return userId_; }
    // Does not touch the cards, which carry an owner id of their own.
    void setUserId(int userId) { userId_ = userId; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    const List<MBCard>& getCardList() const { return cardList_; }
    void setCardList(List<MBCard> cardList) { cardList_ = std::move(cardList); }

private:
    int userId_ = 0;
    int type_ = 0;
    OwnedList<MBCard> cardList_;
};

// Two hands compared, with the points of each row.
class MBCardComboResult : public Model<MBCardComboResult> {
public:
    // The message gives each id followed by its ken, user first and then opponent, then the win13
    // flag and four scores. The order of the fields below differs, so do not take it for the wire
    // order.
    static Ref<MBCardComboResult> parseResult(Message& message);

    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getOpponentId() const { return opponentId_; }
    void setOpponentId(int opponentId) { opponentId_ = opponentId; }
    int getUserKen() const { return userKen_; }
    void setUserKen(int userKen) { userKen_ = userKen; }
    int getOpponentKen() const { return opponentKen_; }
    void setOpponentKen(int opponentKen) { opponentKen_ = opponentKen; }
    bool getWin13() const { return win13_; }
    void setWin13(bool win13) { win13_ = win13; }
    int getScore1() const { return score1_; }
    void setScore1(int score1) { score1_ = score1; }
    int getScore2() const { return score2_; }
    void setScore2(int score2) { score2_ = score2; }
    int getScore3() const { return score3_; }
    void setScore3(int score3) { score3_ = score3; }
    int getScoreA() const { return scoreA_; }
    void setScoreA(int scoreA) { scoreA_ = scoreA; }

private:
    int userId_ = 0;
    int opponentId_ = 0;
    int userKen_ = 0;
    int opponentKen_ = 0;
    bool win13_ = false;
    int score1_ = 0;
    int score2_ = 0;
    int score3_ = 0;
    int scoreA_ = 0;
};

// A player at the Mau Binh table. The parser leaves rank, ken and seat at 0; whoever needs them
// has to set them afterwards.
class MBPlayer : public Model<MBPlayer> {
public:
    // Tells the parser whether a win type follows the win13 flag. A whole board uses WithWinType.
    enum class Record { WithWinType, WithoutWinType };

    // The fields up to the score, with which every record of a player begins.
    static Ref<MBPlayer> parsePlayer(Message& message, Record record);

    int getUserId() const { return userId_; }
    void setUserId(int userId) { userId_ = userId; }
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    int getScore() const { return score_; }
    void setScore(int score) { score_ = score; }
    int getKen() const { return ken_; }
    void setKen(int ken) { ken_ = ken; }
    bool getLose13() const { return lose13_; }
    void setLose13(bool lose13) { lose13_ = lose13; }
    bool getWin13() const { return win13_; }
    void setWin13(bool win13) { win13_ = win13; }
    // Stays 0 when the record was read as WithoutWinType, so a 0 does not tell whether the server
    // sent a type.
    int getWin13Type() const { return win13Type_; }
    void setWin13Type(int win13Type) { win13Type_ = win13Type; }
    bool getQutited() const { return qutited_; }
    void setQutited(bool qutited) { qutited_ = qutited; }
    bool getConfirmed() const { return confirmed_; }
    void setConfirmed(bool confirmed) { confirmed_ = confirmed; }
    int getSeat() const { return seat_; }
    void setSeat(int seat) { seat_ = seat; }

private:
    int userId_ = 0;
    int rank_ = 0;
    int score_ = 0;
    int ken_ = 0;
    bool lose13_ = false;
    bool win13_ = false;
    int win13Type_ = 0;
    bool qutited_ = false;
    bool confirmed_ = false;
    int seat_ = 0;
};

// The table as of one board message: the players, the game time and the rows, read in that order.
class MBGameBoard : public Model<MBGameBoard> {
public:
    static Ref<MBGameBoard> parseGameBoard(Message& message);

    const List<MBPlayer>& getPlayers() const { return players_; }
    void setPlayers(List<MBPlayer> players) { players_ = std::move(players); }
    // The time allowed for arranging the cards.
    int getGameTime() const { return gameTime_; }
    void setGameTime(int gameTime) { gameTime_ = gameTime; }
    // Not filled by parseGameBoard, which puts the cards it reads into the rows of
    // myCardComboList_. The list is empty until setMyCardList is called.
    const List<MBCard>& getMyCardList() const { return myCardList_; }
    void setMyCardList(List<MBCard> myCardList) { myCardList_ = std::move(myCardList); }
    // Holds just the rows that were present, so there may be fewer than the message counted, or
    // none.
    const List<MBCardCombo>& getMyCardComboList() const { return myCardComboList_; }
    // Replaces the rows alone; myCardList_ is a separate list and is not brought into line.
    void setMyCardComboList(List<MBCardCombo> myCardComboList) { myCardComboList_ = std::move(myCardComboList); }

private:
    OwnedList<MBPlayer> players_;
    int gameTime_ = 0;
    OwnedList<MBCard> myCardList_;
    OwnedList<MBCardCombo> myCardComboList_;
};

}  // namespace tovin
