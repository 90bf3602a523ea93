/*
 * Reads a Mau Binh table, its players, rows of cards and compared hands from a message. Rows may
 * be marked as absent and players' records come in two layouts, so how much is read depends on
 * flags in the message and on the caller's choice. Nothing outside the returned objects is
 * changed, apart from log output.
 */
#include "Network/MiniGames/MauBinh/MBGameBoard.h"

#include "Engine/Base/Log.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// A card's record does not name its owner, so the id comes from the row around it.
Ref<MBCard> readCard(Message& message, int userId) {
    auto card = makeRef<MBCard>();
    card->setUserId(userId);
    card->setCardId(message.readInt());
    card->setCardPosition(message.readInt());
    QNLog::writeLog("- %d, %d -\n", card->getCardId(), card->getCardPosition());
    return card;
}

Ref<MBCardCombo> readRowIfPresent(Message& message) {
    // An absent row consists of this flag alone, so nothing more may be read for it.
    if (!message.readBool()) return nullptr;
    auto row = makeRef<MBCardCombo>();
    row->setUserId(message.readInt());
    row->setType(message.readInt());
    // The lambda looks up the row's user id for each card, which is why the id has to be set
    // before the list is read.
    row->setCardList(readList(message, [&](Message& from) { return readCard(from, row->getUserId()); }));
    return row;
}

}  // namespace

List<MBCardCombo> MBCardCombo::parseRows(Message& message) {
    auto rows = readList(message, readRowIfPresent);
    // The count includes absent rows, which arrive as null and are dropped here: of three rows
    // with the second absent, two remain. An index in the list therefore does not tell which row
    // of the hand it is.
    std::erase_if(rows, [](const auto& row) { return !row; });
    return rows;
}

Ref<MBCardComboResult> MBCardComboResult::parseResult(Message& message) {
    auto result = makeRef<MBCardComboResult>();
    result->userId_ = message.readInt();
    result->userKen_ = message.readInt();
    result->opponentId_ = message.readInt();
    result->opponentKen_ = message.readInt();
    result->win13_ = message.readBool();
    result->score1_ = message.readInt();
    result->score2_ = message.readInt();
    result->score3_ = message.readInt();
    result->scoreA_ = message.readInt();
    // {:d} prints the flag as 0 or 1 instead of false or true.
    Log::write("{}:{} vs {}:{} = {:d}:{}:{}:{}:{}\n", result->userId_, result->userKen_, result->opponentId_,
               result->opponentKen_, result->win13_, result->score1_, result->score2_, result->score3_,
               result->scoreA_);
    return result;
}

Ref<MBPlayer> MBPlayer::parsePlayer(Message& message, Record record) {
    auto player = makeRef<MBPlayer>();
    player->userId_ = message.readInt();
    player->qutited_ = message.readBool();
    player->lose13_ = message.readBool();
    player->win13_ = message.readBool();
    // The caller must know the layout. With the wrong one, the confirmed flag and the score would
    // be read from the wrong place.
    if (record == Record::WithWinType) player->win13Type_ = message.readInt();
    player->confirmed_ = message.readBool();
    player->score_ = message.readInt();
    return player;
}

Ref<MBGameBoard> MBGameBoard::parseGameBoard(Message& message) {
    auto board = makeRef<MBGameBoard>();
    board->players_ =
        readList(message, [](Message& from) { return MBPlayer::parsePlayer(from, MBPlayer::Record::WithWinType); });
    QNLog::writeLog("board size = %d\n", static_cast<int>(board->players_.size()));
    for (const auto& player : board->players_) {
        QNLog::writeLog("board player = %d, quit? %d, score %d, lose13? %d, win13? %d win13Type? %d confirmed? %d\n",
                        player->getUserId(), player->getQutited(), player->getScore(), player->getLose13(),
                        player->getWin13(), player->getWin13Type(), player->getConfirmed());
    }
    board->gameTime_ = message.readInt();
    board->myCardComboList_ = MBCardCombo::parseRows(message);
    return board;
}

}  // namespace tovin
