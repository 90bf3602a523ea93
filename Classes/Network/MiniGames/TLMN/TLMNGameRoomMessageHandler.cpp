/*
 * Turns a reply into one result model and passes it to postTableReply. processReply chooses the
 * parser by subcommand. Replies with optional parts use readFlag, which puts each flag into the
 * result, so a receiver can tell from the flags which entries follow. The parsers for play build
 * lists without touching the room manager, while KEN, board and remaining subcommands work with
 * it.
 */
#include "Network/MiniGames/TLMN/TLMNGameRoomMessageHandler.h"

#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "Network/MiniGames/TableReplies.h"

namespace tovin {
namespace {

// Reads user id, type, then cards. The type comes before the cards here, so the reader used for
// the board cannot stand in for this one.
Ref<TLMNCardCombo> readCombo(Message& message) {
    auto combo = makeRef<TLMNCardCombo>();
    combo->setUserId(message.readInt());
    combo->setType(message.readInt());
    combo->setCardList(TLMNCard::parseCards(message, combo->getUserId()));
    return combo;
}

// The size is cast to int to match the %d of the log calls.
int sizeOf(const TLMNCardCombo& combo) {
    return static_cast<int>(combo.getCardList().size());
}

// Each flag joins the result, and a false one ends the reply.
bool readFlag(Message& message, ResultList& result) {
    const bool flag = message.readBool();
    result.add(flag);
    return flag;
}

Ref<QNBaseModel> processTurn(Message& message) {
    const int userId = message.readInt();
    const int seconds = message.readInt();
    QNLog::writeLog("turn of %d : %d\n", userId, seconds);
    return ResultList::of(userId, seconds);
}

// The result grows with the reply: [user, false] when refused, [user, true, false] when accepted
// without a combination, and [user, true, true, combination] otherwise.
Ref<QNBaseModel> processAutoPick(Message& message) {
    const int userId = message.readInt();
    auto result = ResultList::of(userId);
    const bool accepted = readFlag(message, *result);
    QNLog::writeLog("auto pick of user %d result %d\n", userId, accepted);
    // The second flag is read only if the first is true, because || stops at a refusal. A refused
    // reply thus ends after one flag.
    if (!accepted || !readFlag(message, *result)) return result;

    const auto pick = readCombo(message);
    QNLog::writeLog("has auto\n");
    QNLog::writeLog("card auto size = %d\n", sizeOf(*pick));
    for (const auto& card : pick->getCardList()) QNLog::writeLog("card auto %d\n", card->getCardId());
    QNLog::writeLog("end auto of user %d, type %d\n", pick->getUserId(), pick->getType());
    result->add(pick);
    return result;
}

// A chain of optional parts, each announced by a flag. The longest result is [user, true, true,
// played, true, transfer, true, lost]; a false flag is always the last entry.
Ref<QNBaseModel> processPlayCards(Message& message) {
    const int userId = message.readInt();
    auto result = ResultList::of(userId);
    const bool accepted = readFlag(message, *result);
    QNLog::writeLog("user %d play card result %d\n", userId, accepted);
    // Returning here keeps the reader from taking a combination that a refused play does not
    // carry.
    if (!accepted) return result;

    const bool hasCombo = readFlag(message, *result);
    QNLog::writeLog("has combo %d\n", hasCombo);
    if (!hasCombo) return result;
    const auto played = readCombo(message);
    for (const auto& card : played->getCardList()) QNLog::writeLog("card %d\n", card->getCardId());
    result->add(played);

    // The KEN transfer can follow only a played combination, so entry 4 is its flag and entry 5
    // the transfer.
    if (!readFlag(message, *result)) return result;
    result->add(TLMNKenResult::parseKenResult(message));

    // The lost cards are announced only after a transfer; without one this flag is not read at
    // all.
    if (!readFlag(message, *result)) return result;
    const auto lost = readCombo(message);
    QNLog::writeLog("card lose size = %d\n", sizeOf(*lost));
    for (const auto& card : lost->getCardList()) QNLog::writeLog("card lose %d\n", card->getCardId());
    result->add(lost);
    return result;
}

Ref<QNBaseModel> processGameResult(Message& message) {
    const int userId = message.readInt();
    // Both card lists are stamped with the same user id, and the hand must be read first. Each
    // list is wrapped, so the result always has four entries, even when a list is empty.
    const auto hand = makeRef<ResultList>(TLMNCard::parseCards(message, userId));
    const auto counted = makeRef<ResultList>(TLMNCard::parseCards(message, userId));
    const auto transfers = makeRef<ResultList>(readList(message, TLMNKenResult::parseKenResult));
    return ResultList::of(userId, hand, counted, transfers);
}

Ref<QNBaseModel> processReply(Message& message, TLMNGameRoomManager& table) {
    using enum TienLenSubcommand;
    // A number without an enumerator here falls through to the default case and the shared table
    // handling.
    switch (static_cast<TienLenSubcommand>(message.getSubcommand())) {
        case TURN: return processTurn(message);
        // These three share one form and differ from the two cases below in the number passed to
        // readIntList.
        case END_TURN:
        case BURNT:
        case INSTANT_WIN: return readIntList(message, 1);
        case PLAYER_RANK:
        case PLAYER_OUT: return readIntList(message, 2);
        case AUTO_PICK: return processAutoPick(message);
        case PLAY_CARDS: return processPlayCards(message);
        case GAME_RESULT: return processGameResult(message);
        case UPDATE_KEN: return processUpdateKen(message, table, OwnKen::Follows);
        case SET_KEN: return processKen(message, table);
        case SYNC_BOARD: return processSyncBoard(message, table);
        default: return processTableReply(message, table, {.ownSeatFollows = true});
    }
}

}  // namespace

void TLMNGameRoomMessageHandler::handleMessage(Message& message) {
    postTableReply(message, processReply(message, *TLMNGameRoomManager::getInstance()));
}

}  // namespace tovin
