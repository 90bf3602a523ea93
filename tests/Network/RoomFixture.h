// Replies of the room command written by hand, and their results as text that a table of cases can hold.
#pragma once

#include <gmock/gmock.h>

#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/Bingo/BingoGameBoard.h"
#include "Network/MiniGames/MauBinh/MBGameBoard.h"
#include "Network/MiniGames/TLMN/TLMNGameBoard.h"
#include "Network/Model/GameModel/GameChatMessage.h"
#include "Network/Model/GameModel/GamePlayerKick.h"
#include "Network/Room/RoomState.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {

// Declared ahead because lists and single results describe each other: the list version calls this
// one for its elements, and this one goes through helpers that describe lists of their own.
inline std::string describe(const QNBaseModel* result);

// Keeps the order of the list. An empty list gives [] and a null element appears as none.
template <class T>
std::string describe(const List<T>& models) {
    std::vector<std::string> texts;
    for (const auto& model : models) texts.push_back(describe(model.get()));
    return fmt::format("[{}]", fmt::join(texts, " "));
}

// Returns an empty text for a type it does not know, which lets describe() simply join the three
// helpers. The flags are quit, lose13 and win13 in that order: 8(rank 1 flags 010) is player 8
// with just lose13 set.
inline std::string describeTienLen(const QNBaseModel* result) {
    if (const auto* card = dynamic_cast<const TLMNCard*>(result))
        return fmt::format("{}:{}", card->getUserId(), card->getCardId());
    if (const auto* combo = dynamic_cast<const TLMNCardCombo*>(result))
        return fmt::format("combo({} type {} {})", combo->getUserId(), combo->getType(),
                           describe(combo->getCardList()));
    // The balances are printed as the fields hold them and not worked out, so a sum that does not
    // add up stays visible. A correct one reads 7: 1000+500=1500, 8: 480-500=-20.
    if (const auto* ken = dynamic_cast<const TLMNKenResult*>(result))
        return fmt::format("ken(type {}, {}: {}+{}={}, {}: {}-{}={})", ken->getType(), ken->getWinnerId(),
                           ken->getWinnerBKen(), ken->getWinnerKen(), ken->getWinnerAKen(), ken->getLoserId(),
                           ken->getLoserBKen(), ken->getLoserKen(), ken->getLoserAKen());
    if (const auto* player = dynamic_cast<const TLMNPlayer*>(result))
        return fmt::format("{}(rank {} flags {:d}{:d}{:d})", player->getUserId(), player->getRank(),
                           player->getQutited(), player->getLose13(), player->getWin13());
    if (const auto* board = dynamic_cast<const TLMNGameBoard*>(result))
        return fmt::format("{} turn {} {} {}", describe(board->getPlayers()), board->getTurn(),
                           describe(board->getPlayedComboList()), describe(board->getMyCardList()));
    return "";
}

// A card is shown with its position, so the same card in another place is another result. The
// flags are quit, lose13, win13 and confirmed: 0001 is a player who has just confirmed.
inline std::string describeMauBinh(const QNBaseModel* result) {
    if (const auto* card = dynamic_cast<const MBCard*>(result))
        return fmt::format("{}:{}@{}", card->getUserId(), card->getCardId(), card->getCardPosition());
    if (const auto* row = dynamic_cast<const MBCardCombo*>(result))
        return fmt::format("row({} type {} {})", row->getUserId(), row->getType(), describe(row->getCardList()));
    if (const auto* duel = dynamic_cast<const MBCardComboResult*>(result))
        return fmt::format("duel({}:{} {}:{} {} {} {} {} {})", duel->getUserId(), duel->getUserKen(),
                           duel->getOpponentId(), duel->getOpponentKen(), duel->getWin13(), duel->getScore1(),
                           duel->getScore2(), duel->getScore3(), duel->getScoreA());
    if (const auto* player = dynamic_cast<const MBPlayer*>(result))
        return fmt::format("{}(flags {:d}{:d}{:d}{:d} type {} score {} ken {})", player->getUserId(),
                           player->getQutited(), player->getLose13(), player->getWin13(), player->getConfirmed(),
                           player->getWin13Type(), player->getScore(), player->getKen());
    if (const auto* board = dynamic_cast<const MBGameBoard*>(result))
        return fmt::format("{} time {} {}", describe(board->getPlayers()), board->getGameTime(),
                           describe(board->getMyCardComboList()));
    return "";
}

inline std::string describeLoto(const QNBaseModel* result) {
    if (const auto* ticket = dynamic_cast<const BingoCard*>(result))
        return fmt::format("ticket({}: {} at {})", ticket->getUserId(), fmt::join(ticket->getCardNumbers(), ","),
                           fmt::join(ticket->getBingoPosList(), ","));
    if (const auto* player = dynamic_cast<const BingoPlayer*>(result))
        return fmt::format("{}(quit {} score {})", player->getUserId(), player->getQutited(), player->getScore());
    if (const auto* board = dynamic_cast<const BingoGameBoard*>(result))
        return fmt::format("{} called {} {}", describe(board->getPlayers()), fmt::join(board->getCallList(), ","),
                           describe(board->getMyCardList()));
    return "";
}

// The first matching type wins. The L keeps a 64-bit result apart from a 32-bit one of the same
// value. A type that nothing here knows gives an empty text, which cannot be mistaken for the none
// of a null result.
inline std::string describe(const QNBaseModel* result) {
    if (!result) return "none";
    if (const auto* box = dynamic_cast<const QNBool*>(result)) return fmt::format("{}", box->getValue());
    if (const auto* box = dynamic_cast<const QNInteger*>(result)) return fmt::format("{}", box->getValue());
    if (const auto* box = dynamic_cast<const QNInteger64*>(result)) return fmt::format("{}L", box->getValue());
    if (const auto* list = dynamic_cast<const ResultList*>(result)) return describe(list->items);
    if (const auto* player = dynamic_cast<const GamePlayerProfile*>(result))
        return fmt::format("{}#{}", player->getUsername(), player->getUserId());
    if (const auto* line = dynamic_cast<const GameChatMessage*>(result))
        return fmt::format("{}#{}: {}", line->userName, line->getUserID(), line->content);
    if (const auto* kick = dynamic_cast<const GamePlayerKick*>(result))
        return fmt::format("kick {}: {}/{}", kick->getUserID(), kick->getReason(), kick->getReasonVi());
    return describeTienLen(result) + describeMauBinh(result) + describeLoto(result);
}

// Supplies players and records to the room tests. A reply can be checked in two ways: roomReply()
// returns the event for a closer look, and expectResults() compares the event's object as text. No
// game is chosen here, so a test that needs a certain one calls play() before its first reply.
class RoomFixture : public ProtocolTest {
protected:
    static constexpr int kMe = 7;
    static constexpr int kRival = 8;
    static constexpr int kWatcher = 9;
    static constexpr int kStranger = 66;

    struct ReplyCase {
        int subcommand;
        Record body;
        std::string result;
    };

    // Replies that name id 7 have to be taken as being about the own player, so the id is set
    // before the first of them. No login is played for it.
    RoomFixture() { me()->setUserId(kMe); }

    // Tests set values through this and then expect replies to change or keep them, so it has to
    // be the manager's own profile and not a copy.
    static Ref<GamePlayerProfile> me() { return QNProfileManager::getInstance()->getMyProfile(); }
    static void play(int gameId) { QNSystemManager::getInstance()->setGameId(gameId); }

    // Room 1/0/33: four seats and a stake of 500.
    static Record roomRecord() { return Record(1, 0, 33, 4, 2, 0, 0, 500, false, "Meadow", ""); }
    // An accepted join as the owner, up to the own KEN of 1000.
    static Record joinRecord(int seat, bool playing = false) {
        // Seat and KEN end the part that the joins have in common. A race expects more behind it,
        // horses and room settings, which the caller has to add.
        return Record(true, roomRecord(), false, true, playing, seat, Long{1000});
    }
    // A level 5 player who is ready and not the owner.
    static Record playerRecord(int userId, int seat, Long ken = 2000) {
        // 3 is the avatar, 11 and 12 are wins and losses. The record has no count of its own:
        // 11003 takes a list and needs one in front, 11004 takes a single record.
        return Record(userId, "Lan", 3, 0, 5, Long{11}, Long{12}, true, false, false, seat, ken);
    }

    template <class... Fields>
    SceneEvent roomReply(int subcommand, const Fields&... fields) {
        return reply(10001, subcommand, fields...);
    }

    void expectResults(const std::vector<ReplyCase>& cases) {
        // The replies go into one room in the order of the table, so later cases meet what earlier
        // ones left. A mismatch is reported with its subcommand, and the rest still runs.
        for (const auto& [subcommand, body, result] : cases) {
            EXPECT_EQ(describe(roomReply(subcommand, body).getObject()), result) << "subcommand " << subcommand;
        }
    }

    // The fields are those that follow the ids of roomRecord().
    static void expectRequest(const MessagePtr& request, int subcommand, const Record& fields = Record()) {
        // The whole body is compared, so without further fields the message must end right after
        // 1, 0, 33.
        EXPECT_EQ(bodyOf(request), Record(10001, subcommand, 1, 0, 33, fields));
    }
};

}  // namespace tovin::test
