/*
 * Reads the hall's rankings into the lists of QNGameHallManager. The template readRanking knows
 * the layout that they share; each ranking gives it one function that reads the score and one that
 * logs a row. In a complete reply the own row ends up last in the list, behind the ranked ones, so
 * code that walks the list has to expect it there.
 */
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Reply/HallReplies.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using Row = QNRankingProfile;

// A ranking is its rows in order, then the own rank and the own row. Every row begins with who it is about;
// `readScore` reads the rest, and `logRow` is told the place and whether the row is the own one.
template <class ReadScore, class LogRow>
List<Row> readRanking(Message& message, ReadScore readScore, LogRow logRow) {
    // Serves the listed rows and the own row alike, since both have the same layout.
    const auto parseRow = [&](Message& from) {
        auto player = makeRef<GamePlayerProfile>();
        player->setUserId(from.readInt());
        player->setUsername(from.readStringUTF());
        player->setAvatar(from.readInt());
        auto row = makeRef<Row>();
        row->setPlayerProfile(player);
        readScore(*row, from);
        return row;
    };

    List<Row> rows = readList(message, parseRow);
    for (int place = 0; const auto& row : rows) logRow(place++, *row, false);

    const int myRank = message.readInt();
    const auto mine = parseRow(message);
    // A reply that ends early keeps its listed rows but gets no own row. Ten listed rows thus give
    // eleven in a complete reply.
    if (message.isCutOff()) return rows;
    // Only the own row is given its rank here; a listed row's place is its position.
    mine->setRank(myRank);
    logRow(myRank, *mine, true);
    rows.push_back(mine);
    return rows;
}

void readKen(Row& row, Message& message) {
    row.getPlayerProfile()->setKen(message.readLong());
}

void readWinnings(Row& row, Message& message) {
    row.getPlayerProfile()->winCount = message.readLong();
}

void readRecord(Row& row, Message& message) {
    const auto player = row.getPlayerProfile();
    // This number is not kept; it is read to reach the level behind it.
    message.readInt();
    player->level = message.readInt();
    player->winCount = message.readLong();
    player->loseCount = message.readLong();
}

// A fame row is a record row with the fame points behind it.
void readFame(Row& row, Message& message) {
    readRecord(row, message);
    const auto player = row.getPlayerProfile();
    player->setFamePoint(message.readInt());
    // The ranking screen shows fame in the place of KEN.
    player->setKen(player->getFamePoint());
}

void readHorse(Row& row, Message& message) {
    row.setHorseProfile(GameHorseProfile::parseProfileWithKick(message));
}

void logRank(const char* ranking, int place, const Row& row, const char* unit, long long score) {
    const auto player = row.getPlayerProfile();
    QNLog::writeLog("%s rank %d : %d : %s : %d : --> %s %lld", ranking, place, player->getUserId(),
                    player->getUsername().c_str(), player->getAvatar(), unit, score);
}

// The own row is logged by rank and user id alone, without the amount.
void logAmount(int place, const Row& row, bool mine, Ken amount) {
    if (mine) {
        QNLog::writeLog("rank = %d", place);
        QNLog::writeLog("uid = %d", row.getPlayerProfile()->getUserId());
    } else {
        logRank("top ken", place, row, "ken", amount);
    }
}

void logKen(int place, const Row& row, bool mine) {
    logAmount(place, row, mine, row.getPlayerProfile()->getKen());
}

void logWinnings(int place, const Row& row, bool mine) {
    // The listed row at place 0 is logged as rank 1, while the own rank is logged as it came.
    logAmount(mine ? place : place + 1, row, mine, row.getPlayerProfile()->winCount);
}

void logRecord(int place, const Row& row, bool /*mine*/) {
    logRank("top player", place, row, "h", row.getPlayerProfile()->winCount);
}

void logFame(int place, const Row& row, bool mine) {
    logRank(mine ? "my player famePoint" : "top famePoint player", place, row, "h",
            row.getPlayerProfile()->getFamePoint());
}

void logHorse(int place, const Row& row, bool mine) {
    // A horse row has no score, so the horse's id is logged in that place.
    logRank(mine ? "my horse" : "top horse", place, row, "h", row.getHorseProfile()->horseId);
}

}  // namespace

Ref<QNBaseModel> processGetTopKenListMessage(Message& message) {
    // The old list is replaced as a whole, even when the own row was cut off.
    QNGameHallManager::getInstance()->getTopKenList() = readRanking(message, readKen, logKen);
    return nullptr;
}

Ref<QNBaseModel> processGetTopPlayerListMessage(Message& message) {
    QNGameHallManager::getInstance()->getTopPlayerList() = readRanking(message, readRecord, logRecord);
    return nullptr;
}

Ref<QNBaseModel> processGetTopFamePointPlayerListMessage(Message& message) {
    QNGameHallManager::getInstance()->getTopFamePointList() = readRanking(message, readFame, logFame);
    return nullptr;
}

Ref<QNBaseModel> processGetTopHorseListMessage(Message& message) {
    QNGameHallManager::getInstance()->getTopHorseList() = readRanking(message, readHorse, logHorse);
    return nullptr;
}

void processGetTopBetListMessage(Message& message) {
    // The list is shared with processGetTopPlayerListMessage, so the reply that came last decides
    // what it holds. Rows from here have a win count, but no level or losses are read for them.
    QNGameHallManager::getInstance()->getTopPlayerList() = readRanking(message, readWinnings, logWinnings);
}

}  // namespace tovin
