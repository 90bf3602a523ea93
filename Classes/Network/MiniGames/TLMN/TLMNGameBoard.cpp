/*
 * Parses a whole table, a list of cards or a KEN transfer from a message and logs what was read.
 * parseGameBoard reads players, turn, played combinations and the user's own hand in that order,
 * using the small readers above it. Each reader continues where the previous one stopped, so a
 * skipped or extra read would shift every field after it.
 */
#include "Network/MiniGames/TLMN/TLMNGameBoard.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

// Five fields per player, in wire order: user id, quit flag, rank, lose13 flag, win13 flag.
Ref<TLMNPlayer> readPlayer(Message& message) {
    auto player = makeRef<TLMNPlayer>();
    player->setUserId(message.readInt());
    player->setQutited(message.readBool());
    player->setRank(message.readInt());
    player->setLose13(message.readBool());
    player->setWin13(message.readBool());
    return player;
}

// On the board a combination's type follows its cards; in a reply it comes before them.
Ref<TLMNCardCombo> readPlayedCombo(Message& message) {
    auto combo = makeRef<TLMNCardCombo>();
    combo->setUserId(message.readInt());
    // The user id must be set before this line, because parseCards stamps it on each card.
    combo->setCardList(TLMNCard::parseCards(message, combo->getUserId()));
    combo->setType(message.readInt());
    return combo;
}

void logPlayers(const List<TLMNPlayer>& players) {
    QNLog::writeLog("board size = %d\n", static_cast<int>(players.size()));
    for (const auto& player : players) {
        QNLog::writeLog("board player = %d, quit? %d, rank %d, lose13? %d, win13? %d\n", player->getUserId(),
                        player->getQutited(), player->getRank(), player->getLose13(), player->getWin13());
    }
}

// Shared by the played combinations and the hand; an empty list logs nothing.
void logCards(const List<TLMNCard>& cards) {
    for (const auto& card : cards) QNLog::writeLog("- %d -", card->getCardId());
}

void logPlayedCombos(const List<TLMNCardCombo>& combos) {
    QNLog::writeLog("board played combo size = %d\n", static_cast<int>(combos.size()));
    QNLog::writeLog("board played combo = [");
    for (const auto& combo : combos) {
        QNLog::writeLog("(%d, %d", combo->getUserId(), static_cast<int>(combo->getCardList().size()));
        logCards(combo->getCardList());
        QNLog::writeLog("%d)", combo->getType());
    }
}

void logHand(int userId, const List<TLMNCard>& cards) {
    QNLog::writeLog("board my userId = %d\n", userId);
    QNLog::writeLog("board card list size = %d\n", static_cast<int>(cards.size()));
    QNLog::writeLog("board card list = [");
    logCards(cards);
    QNLog::writeLog("]\n");
}

}  // namespace

List<TLMNCard> TLMNCard::parseCards(Message& message, int userId) {
    // The message holds ids only, so the owner comes from the caller: for user 7 the numbers 2,
    // 14, 20 give two cards, 14 and 20, both owned by 7. A count of 0 gives an empty list.
    return readList(message, [userId](Message& from) {
        auto card = makeRef<TLMNCard>();
        card->userId_ = userId;
        card->cardId_ = from.readInt();
        return card;
    });
}

Ref<TLMNKenResult> TLMNKenResult::parseKenResult(Message& message) {
    // All nine numbers are taken as sent and none is computed or compared. A winner with 100
    // before, 20 won and 120 after arrives as three separate fields.
    auto result = makeRef<TLMNKenResult>();
    result->type_ = message.readInt();
    result->winnerId_ = message.readInt();
    result->winnerBKen_ = message.readInt();
    result->winnerKen_ = message.readInt();
    result->winnerAKen_ = message.readInt();
    result->loserId_ = message.readInt();
    result->loserBKen_ = message.readInt();
    result->loserKen_ = message.readInt();
    result->loserAKen_ = message.readInt();
    // The log puts each amount ahead of its balances, unlike the wire order above, and leaves out
    // the type.
    QNLog::writeLog("receive ken result %d win %d from %d to %d and %d lose %d from %d to %d\n", result->winnerId_,
                    result->winnerKen_, result->winnerBKen_, result->winnerAKen_, result->loserId_, result->loserKen_,
                    result->loserBKen_, result->loserAKen_);
    return result;
}

Ref<TLMNGameBoard> TLMNGameBoard::parseGameBoard(Message& message) {
    auto board = makeRef<TLMNGameBoard>();
    board->players_ = readList(message, readPlayer);
    logPlayers(board->players_);

    const bool hasTurn = message.readBool();
    QNLog::writeLog("board has current player = %d\n", hasTurn);
    // The user id is in the message only when the flag is true. Reading it regardless would
    // swallow the count of the played combinations that come next; without it the turn stays 0.
    if (hasTurn) {
        board->turn_ = message.readInt();
        QNLog::writeLog("board current player = %d\n", board->turn_);
    }

    board->playedComboList_ = readList(message, readPlayedCombo);
    logPlayedCombos(board->playedComboList_);

    // The id comes before the hand and is not stored on the board itself, only on the cards. With
    // an empty hand it survives only in the log.
    const int myUserId = message.readInt();
    board->myCardList_ = TLMNCard::parseCards(message, myUserId);
    logHand(myUserId, board->myCardList_);
    return board;
}

}  // namespace tovin
