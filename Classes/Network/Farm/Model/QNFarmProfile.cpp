/*
 * Rebuilds a player's farm from a message. parseFullMessage starts with the short form, then reads
 * the lists of models and files each model in the profile's caches through store. The last two
 * lists only complete models that are already there: they look up defenders and items by key, so
 * they must be read after the lists that store them.
 */
#include "Network/Farm/Model/QNFarmProfile.h"

#include <cinttypes>

#include "Network/Farm/FarmNumbers.h"
#include "Support/QNLog.h"

namespace tovin {

namespace {

// One entry of the later health list, kept apart from the defender until the two are matched by
// id.
struct DefenderHealth {
    std::int64_t horseId = 0;
    std::int64_t nextBattleTime = 0;
    int hp = 0;
};

void logItem(const char* what, const QNFarmItem& item) {
    QNLog::writeLog("%s %" PRId64 " %d %d", what, item.getItemID(), item.getMetaType(), item.getMetaId());
}

Ref<QNFarmItem> parseItem(Message& message) {
    auto item = QNFarmItem::parseMessage(message);
    logItem("get farm item", *item);
    return item;
}

// A defender is a general horse profile followed by two fields of its own, so parseProfile must
// run first.
Ref<GameHorseProfile> parseDefender(Message& message) {
    auto horse = GameHorseProfile::parseProfile(message);
    horse->setDefPos(message.readInt());
    horse->setLastBattleTime(message.readLong());
    QNLog::writeLog("parse def %" PRId64 " -> %d", horse->horseId, horse->getDefPos());
    return horse;
}

DefenderHealth parseDefenderHealth(Message& message) {
    DefenderHealth health;
    health.horseId = message.readLong();
    health.nextBattleTime = message.readLong();
    health.hp = message.readInt();
    QNLog::writeLog("parse hp %" PRId64 " -> %d", health.horseId, health.hp);
    return health;
}

// `label` names the list in the log.
template <class Parse>
void readInto(QNFarmProfile& profile, const char* label, Message& message, Parse parse) {
    // The whole list is parsed before the first model is stored. The type that `parse` returns
    // then selects the overload of store.
    const auto models = readList(message, parse);
    QNLog::writeLog("%s = %zu", label, models.size());
    for (const auto& model : models) profile.store(model);
}

void readDefenderHealth(QNFarmProfile& profile, Message& message) {
    const auto entries = readList(message, parseDefenderHealth);
    QNLog::writeLog("dSize 2 = %d", static_cast<int>(entries.size()));
    for (const DefenderHealth& health : entries) {
        // The id is shortened the same way as when the defender was stored, or the look-up would
        // miss. Health for a defender that is not in the cache is dropped.
        if (const auto horse = profile.getDefenders().find(low32(health.horseId))) {
            horse->setHP(health.hp);
            // Works from the health set just above and the last battle time that parseDefender
            // read, so both must be in place before this call.
            horse->regainHP(horse->getLastBattleTime());
            horse->setNextBattleTime(health.nextBattleTime);
        }
    }
}

void readItemExtras(QNFarmProfile& profile, Message& message) {
    int blocks = 0;
    readBlocks(message, [&] {
        ++blocks;
        message.readInt();  // the owner, once more
        const auto item = profile.getFarmItems().find(low32(message.readLong()));
        // The item may be null here. The call is still needed, as it reads the rest of the block
        // and brings the message to the next one.
        QNFarmItem::parseExtraMessage(item.get(), message);
        if (item) logItem("get extra farm item", *item);
    });
    QNLog::writeLog("iSize = %d", blocks);
}

}  // namespace

Ref<QNFarmProfile> QNFarmProfile::parseSimpleMessage(Message& message) {
    auto profile = makeRef<QNFarmProfile>();
    profile->userId_ = message.readInt();
    // The value is dropped, but the read must stay, or the experience would be taken from this
    // field.
    message.readInt();  // not used
    profile->farmExp_ = message.readInt();
    profile->farmNextExp_ = message.readInt();
    profile->farmLastExp_ = message.readInt();
    profile->farmJson_ = message.readStringUTF();
    profile->trophy_ = message.readInt();
    profile->farmLevel_ = message.readInt();
    profile->farmLands_ = readInts(message);
    QNLog::writeLog("ls = %d", static_cast<int>(profile->farmLands_.size()));
    for (const int landId : profile->farmLands_) QNLog::writeLog("lid = %d", landId);
    return profile;
}

// The order of the calls is the layout of the message. Items, defenders, dirt, horses and quests
// come first, then the plain fields, then the additions to defenders and items.
Ref<QNFarmProfile> QNFarmProfile::parseFullMessage(Message& message) {
    auto profile = parseSimpleMessage(message);
    readInto(*profile, "iSize", message, parseItem);
    readInto(*profile, "dSize", message, parseDefender);
    readInto(*profile, "dtSize", message, QNFarmDirt::parseMessage);
    readInto(*profile, "hSize", message, QNFarmHorse::parseMessage);
    readInto(*profile, "qSize", message, QNFarmQuest::parseMessage);
    profile->farmLock_ = message.readInt();
    profile->online_ = message.readBool();
    profile->farmWin_ = message.readInt();
    profile->farmLose_ = message.readInt();
    profile->lastAttackedTime_ = message.readLong();
    readDefenderHealth(*profile, message);
    readItemExtras(*profile, message);
    return profile;
}

void QNFarmProfile::store(const Ref<QNFarmItem>& item) {
    // For example, id 4294967301, which is 2^32 + 5, is filed under 5.
    farmItems_.store(low32(item->getItemID()), item);
}

void QNFarmProfile::store(const Ref<GameHorseProfile>& defender) {
    defenders_.store(low32(defender->horseId), defender);
}

void QNFarmProfile::store(const Ref<QNFarmDirt>& dirt) {
    farmDirts_.store(low32(dirt->getDirtId()), dirt);
}

void QNFarmProfile::store(const Ref<QNFarmHorse>& horse) {
    farmHorses_.store(low32(horse->getHorseId()), horse);
}

void QNFarmProfile::store(const Ref<QNFarmQuest>& quest) {
    // The quest's meta id is an int already and needs no shortening.
    farmQuests_.store(quest->getQuestMetaId(), quest);
}

}  // namespace tovin
