// Replies about the clock, a farm as a whole, its quests, and the rankings.
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// A message that is cut off gives null and leaves the clock as it was last set.
Result serverTime(Message& message) {
    const std::int64_t time = message.readLong();
    if (message.isCutOff()) return nullptr;
    QNSettingFarm::getInstance()->setSynTime(time);
    return makeRef<QNInteger64>(time);
}

// The two numbers form one rate, KEN for seconds. Both are read before either is stored, so a
// cut-off message cannot mix a new amount with an old time. With 1 and 60 the log shows "k/t =
// 1/60" and the result is 1, 60.
Result kenRate(Message& message) {
    const int ken = message.readInt();
    const int seconds = message.readInt();
    if (message.isCutOff()) return nullptr;
    QNSettingFarm::getInstance()->setKenExchangeRate(ken);
    QNSettingFarm::getInstance()->setTimeExchangeRate(seconds);
    QNLog::writeLog("k/t = %d/%d", ken, seconds);
    return ResultList::of(ken, seconds);
}

// Works like kenRate, with its own pair of settings; the KEN rate is not touched.
Result hpRate(Message& message) {
    const int hp = message.readInt();
    const int seconds = message.readInt();
    if (message.isCutOff()) return nullptr;
    QNSettingFarm::getInstance()->setHpExchangeRate(hp);
    QNSettingFarm::getInstance()->setHpTimeExchangeRate(seconds);
    QNLog::writeLog("h/t = %d/%d", hp, seconds);
    return ResultList::of(hp, seconds);
}

// The manager keeps a copy and the screens get the parsed profile, so later changes to the cached
// farm do not show up in the object returned here.
Result wholeFarm(Message& message) {
    QNLog::writeLog("GET_FARM_PROFILE");
    const auto profile = QNFarmProfile::parseFullMessage(message);
    if (message.isCutOff()) return nullptr;
    farm().addFarmProfile(copyOf(profile));
    return profile;
}

Result landUnlocked(Message& message) {
    const auto result = readFields<int, bool>(message);
    const auto lands = readInts(message);
    if (message.isCutOff()) return nullptr;
    // An empty list keeps the lands as they are, so a reply without lands cannot wipe the farm.
    // The lands are not part of the result; screens take them from the profile.
    if (const auto mine = farm().getMyFarmProfile(); mine && !lands.empty()) mine->setFarmLands(lands);
    return result;
}

Result landPrice(Message& message) {
    message.readInt();  // not used
    const int price = message.readInt();
    if (message.isCutOff()) return nullptr;
    // The player's own farm may not be loaded yet. The price is then not stored, but it is still
    // returned. layoutStored and lockChanged treat a missing profile the same way.
    if (const auto mine = farm().getMyFarmProfile()) mine->setLandPrice(price);
    QNLog::writeLog("expand farm cost = %d", price);
    return makeRef<QNInteger>(price);
}

// The layout is stored and returned as plain text; nothing here parses it.
Result layoutStored(Message& message) {
    message.readInt();  // not used
    const std::string layout = message.readStringUTF();
    if (message.isCutOff()) return nullptr;
    if (const auto mine = farm().getMyFarmProfile()) mine->setFarmJson(layout);
    return makeRef<QNString>(layout);
}

Result lockChanged(Message& message) {
    message.readInt();  // not used
    const int lock = message.readInt();
    if (message.isCutOff()) return nullptr;
    if (const auto mine = farm().getMyFarmProfile()) mine->setFarmLock(lock);
    return makeRef<QNInteger>(lock);
}

// Works for any user, not just the player. If that farm is not cached the numbers are still
// returned, in the order in which they were read.
Result expChanged(Message& message) {
    const int userId = message.readInt();
    const int level = message.readInt();
    const int exp = message.readInt();
    const int nextExp = message.readInt();
    const int lastExp = message.readInt();
    if (message.isCutOff()) return nullptr;
    if (const auto profile = farm().getFarmProfile(userId)) {
        profile->setFarmLevel(level);
        profile->setFarmExp(exp);
        profile->setFarmNextExp(nextExp);
        profile->setFarmLastExp(lastExp);
    }
    QNLog::writeLog("update farm exp %d %d %d %d", level, exp, nextExp, lastExp);
    return ResultList::of(userId, level, exp, nextExp, lastExp);
}

Result notice(Message& message) {
    const auto result = readFields<int, int, int, std::string, int>(message);
    // The indexes used below follow the field types above: 0, 1, 2 and 4 are numbers and 3 is the
    // text. A change to the field list has to be made in the log call too.
    const auto number = [&](std::size_t index) { return result->valueAt<QNInteger>(index); };
    QNLog::writeLog("notify %d %d %d %s %d", number(0), number(1), number(2), result->valueAt<QNString>(3).c_str(),
                    number(4));
    return result;
}

Result quests(Message& message) {
    const auto list = readList(message, QNFarmQuest::parseMessage);
    QNLog::writeLog("user quest count %d", static_cast<int>(list.size()));
    // Only a list with quests in it replaces the player's old ones; an empty reply leaves them in
    // place.
    if (!list.empty()) farm().clearAllFarmQuests(me());
    return keepAll(list, &QNFarmManager::addFarmQuest);
}

Result questChanged(Message& message) {
    return readAndKeep<QNFarmQuest>(message, &QNFarmManager::addFarmQuest);
}

Result questClaimed(Message& message) {
    const int userId = message.readInt();
    const int questMetaId = message.readInt();
    const bool success = message.readBool();
    // Read before the flag is tested, because the message carries a quest after a refusal too. It
    // is then returned but not stored.
    const auto quest = QNFarmQuest::parseMessage(message);
    if (success && !message.isCutOff()) {
        // The claimed quest is removed before the next is added. If both had the same meta id, the
        // opposite order would delete the new one.
        farm().removeFarmQuest(userId, questMetaId);
        farm().addFarmQuest(copyOf(quest));
    }
    return ResultList::of(userId, questMetaId, success, quest);
}

// Reads the player only and leaves the rank unset: for the best players the place in the list is
// the rank, and readRanking sets it on the own row.
Ref<QNRankingProfile> parseRankingRow(Message& message) {
    const auto player = makeRef<GamePlayerProfile>();
    player->setUserId(message.readInt());
    player->setUsername(message.readStringUTF());
    player->setAvatar(message.readInt());
    player->setKen(message.readInt());
    auto row = makeRef<QNRankingProfile>();
    row->setPlayerProfile(player);
    return row;
}

// low32 brings the KEN amount down to the int that %d expects; passing the wider type would break
// the format call. The value in the row stays unchanged.
void logRankingRow(const char* score, int place, const QNRankingProfile& row) {
    const auto player = row.getPlayerProfile();
    QNLog::writeLog("top %s rank %d : %d : %s : %d : --> %s %d\n", score, place, player->getUserId(),
                    player->getUsername().c_str(), player->getAvatar(), score, low32(player->getKen()));
}

// The best players, then the own row. `score` names the ranking in the log.
List<QNRankingProfile> readRanking(Message& message, const char* score) {
    auto rows = readList(message, parseRankingRow);
    // Counts before it logs, so the first row is place 1.
    for (int place = 0; const auto& row : rows) logRankingRow(score, ++place, *row);

    const int myRank = message.readInt();
    const auto mine = parseRankingRow(message);
    // When the own row is cut off, the best players are still returned, without it. Callers cannot
    // assume that the last row is the player's.
    if (message.isCutOff()) return rows;
    mine->setRank(myRank);
    QNLog::writeLog("rank = %d", myRank);
    QNLog::writeLog("uid = %d", mine->getPlayerProfile()->getUserId());
    logRankingRow(score, myRank, *mine);
    // The own row goes behind the best ones even if the player is already among them. Ten best
    // players thus give eleven rows, with the own row at index 10.
    rows.push_back(mine);
    return rows;
}

// The ranking replaces the one in the manager, and the null result leaves nothing for the screens
// to read but that list. The other two rankings do the same.
Result topTrophies(Message& message) {
    farm().setTopTrophyList(readRanking(message, "trophy"));
    return nullptr;
}

Result topBattlePoints(Message& message) {
    farm().setTopBattlePointList(readRanking(message, "battlePoint"));
    return nullptr;
}

Result topEventPoints(Message& message) {
    // The two names come before the ranking and are read in separate statements, which fixes their
    // order; swapping the lines would swap the names.
    farm().setEventNameEn(message.readStringUTF());
    farm().setEventNameVi(message.readStringUTF());
    farm().setTopEventList(readRanking(message, "event"));
    return nullptr;
}

using enum FarmMessageCode;

// A quest notice and a quest update carry the same single quest, so both go to questChanged.
constexpr Reply kReplies[] = {
    {SYNC_TIME, serverTime},
    {SYNC_TIME_KEN_RATE, kenRate},
    {SYNC_TIME_HP_RATE, hpRate},
    {GET_FARM_PROFILE, wholeFarm},
    {EXPAND_FARM_SIZE, landUnlocked},
    {UPDATE_FARM_LAND_PRICE, landPrice},
    {UPDATE_FARM_JSON, layoutStored},
    {UPDATE_FARM_LOCK, lockChanged},
    {UPDATE_FARM_EXP, expChanged},
    {NOTIFY_FARM, notice},
    {GET_FARM_QUEST_LIST, quests},
    {NOTIFY_FARM_QUEST, questChanged},
    {UPDATE_FARM_QUEST, questChanged},
    {CLAIM_FARM_QUEST_REWARD, questClaimed},
    {GET_TOP_TROPHY_LIST, topTrophies},
    {GET_TOP_BATTLE_POINT_LIST, topBattlePoints},
    {GET_TOP_EVENT_LIST, topEventPoints},
};

}  // namespace

Table profileReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
