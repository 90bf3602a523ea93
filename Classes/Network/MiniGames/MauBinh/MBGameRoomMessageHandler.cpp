/*
 * Turns a reply into one result model and passes it to postTableReply. processReply picks a parser
 * by subcommand, and the parser reads its fields strictly in wire order, so no two reads may be
 * swapped. The card, compare and early result parsers only build result lists and leave the room
 * manager alone. The KEN and board replies receive the manager as well, and subcommands without a
 * case of their own go to the shared table handling.
 */
#include "Network/MiniGames/MauBinh/MBGameRoomMessageHandler.h"

#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Network/MiniGames/TableReplies.h"

namespace tovin {
namespace {

// Flattens its arguments into one list: head 7 with rows a and b gives [7, a, b], not [7, [a, b]].
// With an empty rest the list holds the head alone, so a reader must check the size before taking
// index 1.
template <class Head, class Element>
Ref<ResultList> listOf(const Head& head, const List<Element>& rest) {
    auto list = ResultList::of(head);
    for (const auto& element : rest) list->add(element);
    return list;
}

// The user id comes before the rows and becomes the first entry of the result.
Ref<QNBaseModel> processAutoPick(Message& message) {
    const int userId = message.readInt();
    QNLog::writeLog("auto pick of user %d\n", userId);
    return listOf(userId, MBCardCombo::parseRows(message));
}

Ref<QNBaseModel> processUpdateCards(Message& message) {
    const int userId = message.readInt();
    QNLog::writeLog("update card of user %d\n", userId);
    return listOf(userId, MBCardCombo::parseRows(message));
}

// Only the user id is read; no rows are expected here, and the result is a list of one entry.
Ref<QNBaseModel> processConfirmCards(Message& message) {
    const int userId = message.readInt();
    QNLog::writeLog("confirm cards of user %d\n", userId);
    return ResultList::of(userId);
}

// The record kind must be the one the player was parsed with, since it decides whether the win
// type appears in the log.
void logShownPlayer(const MBPlayer& player, MBPlayer::Record record) {
    if (record == MBPlayer::Record::WithWinType) {
        QNLog::writeLog(
            "compare player = %d, quit? %d, score %d, lose13? %d, win13? %d win13Type? %d confirmed? %d ken %d\n",
            player.getUserId(), player.getQutited(), player.getScore(), player.getLose13(), player.getWin13(),
            player.getWin13Type(), player.getConfirmed(), player.getKen());
    } else {
        QNLog::writeLog("compare player = %d, quit? %d, score %d, lose13? %d, win13? %d confirmed? %d ken %d\n",
                        player.getUserId(), player.getQutited(), player.getScore(), player.getLose13(),
                        player.getWin13(), player.getConfirmed(), player.getKen());
    }
}

// Each hand is a list: its player, then its rows.
List<ResultList> readShownHands(Message& message, MBPlayer::Record record) {
    // Each hand is read as player record, KEN, then rows. The KEN is not covered by parsePlayer
    // here, so it must be taken before parseRows reads on.
    auto hands = readList(message, [record](Message& from) {
        const auto player = MBPlayer::parsePlayer(from, record);
        player->setKen(from.readInt());
        logShownPlayer(*player, record);
        return listOf(player, MBCardCombo::parseRows(from));
    });
    QNLog::writeLog("board size = %d\n", static_cast<int>(hands.size()));
    return hands;
}

Ref<QNBaseModel> processCompare(Message& message) {
    // The hands have to be read before the comparisons, which follow them in the message. Each
    // group stays in a list of its own, so the result always has two entries.
    const auto hands = makeRef<ResultList>(readShownHands(message, MBPlayer::Record::WithWinType));
    const auto comparisons = makeRef<ResultList>(readList(message, MBCardComboResult::parseResult));
    return ResultList::of(hands, comparisons);
}

Ref<QNBaseModel> processEarlyResult(Message& message) {
    const auto hands = readShownHands(message, MBPlayer::Record::WithoutWinType);
    // Unlike the compare reply, the hands are not nested: three hands give [3, hand, hand, hand],
    // with the count first.
    return listOf(static_cast<int>(hands.size()), hands);
}

Ref<QNBaseModel> processReply(Message& message, MBGameRoomManager& table) {
    using enum MauBinhSubcommand;
    // A number without a matching enumerator is still a valid value of the enum, whose underlying
    // type is int, so it reaches the default case.
    switch (static_cast<MauBinhSubcommand>(message.getSubcommand())) {
        case AUTO_PICK: return processAutoPick(message);
        case UPDATE_CARDS: return processUpdateCards(message);
        case CONFIRM_CARDS: return processConfirmCards(message);
        case COMPARE: return processCompare(message);
        case EARLY_RESULT: return processEarlyResult(message);
        case UPDATE_KEN: return processUpdateKen(message, table, OwnKen::Follows);
        case SET_KEN: return processKen(message, table);
        case SYNC_BOARD: return processSyncBoard(message, table);
        default: return processTableReply(message, table, {.ownSeatFollows = true});
    }
}

}  // namespace

void MBGameRoomMessageHandler::handleMessage(Message& message) {
    postTableReply(message, processReply(message, *MBGameRoomManager::getInstance()));
}

}  // namespace tovin
