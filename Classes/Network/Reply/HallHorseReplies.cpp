/*
 * Reads the hall's replies about horses into QNHorseManager, which holds both the shop's horse
 * metas and the own horses. The list replies bring full entries first and then blocks that add to
 * an entry by its id, so the entries have to be stored before the blocks are read. These replies
 * give the scene no result. The replies to an action, such as buying or equipping, return a flag
 * instead.
 */
#include "Network/Manager/QNHorseManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Reply/HallReplies.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

QNHorseManager& horses() {
    return *QNHorseManager::getInstance();
}

// Null when the horse is not ours, or its entry was cut off.
Ref<GameHorseProfile> amendedHorse(std::int64_t horseId, const Message& message) {
    return message.isCutOff() ? nullptr : horses().getUserHorse(horseId);
}

// The whole entry is read before the horse is looked up, so an entry for an unknown horse is still
// passed over in full and the next begins in the right place. The two readers below do the same.
void readHidden(Message& message) {
    const long long horseId = message.readLong();
    const bool hidden = message.readBool();
    if (const auto horse = amendedHorse(horseId, message)) {
        QNLog::writeLog("setUserHorse hidden %lldd --> %d", horseId, hidden);
        horse->setHidden(hidden);
    }
}

void readBattleState(Message& message) {
    const long long horseId = message.readLong();
    const int defPos = message.readInt();
    const long long lastBattleTime = message.readLong();
    if (const auto horse = amendedHorse(horseId, message)) {
        QNLog::writeLog("setUserHorse battle %lld --> %d %lld", horseId, defPos, lastBattleTime);
        horse->setDefPos(defPos);
        horse->setLastBattleTime(lastBattleTime);
    }
}

void readConsumption(Message& message) {
    const long long horseId = message.readLong();
    const int consumeExp = message.readInt();
    const long long consumeTime = message.readLong();
    if (const auto horse = amendedHorse(horseId, message)) {
        QNLog::writeLog("setUserHorse combine %lld --> %d %lld", horseId, consumeExp, consumeTime);
        horse->setConsumeExp(consumeExp);
        horse->setConsumeTime(static_cast<int>(consumeTime));
    }
}

// The id is read even after a refusal. Equipping takes the index from -1 to 1 and from 1 to 2;
// unequipping sets -1 whatever it was. The result is the reply's flag, also when the horse is not
// ours and nothing changes.
Ref<QNBaseModel> processEquipping(Message& message, bool equip) {
    const bool ok = message.readBool();
    const auto horse = horses().getUserHorse(message.readLong());
    if (ok && horse) horse->equipIndex = equip ? nextEquipIndex(horse->equipIndex) : -1;
    return makeRef<QNBool>(ok);
}

}  // namespace

Ref<QNBaseModel> processGetHorseInShopListMessage(Message& message) {
    readEach(message, GameHorseMeta::parseMeta, [](const Ref<GameHorseMeta>& meta) {
        QNLog::writeLog("meta horse %d, %s, %s, %s, %lld", meta->metaId, meta->nameEn.c_str(), meta->nameVi.c_str(),
                        meta->spareText.c_str(), static_cast<long long>(meta->price));
        horses().setHorseMeta(meta);
    });
    // The parts come in this order in the message, and each entry opens with the id of a meta. The
    // id is read inside the call, before parsePart reads the rest.
    for (const auto parsePart : {GameHorseMeta::parseMeta2, GameHorseMeta::parseMeta3, GameHorseMeta::parseMeta4,
                                 GameHorseMeta::parseMeta5, GameHorseMeta::parseMeta6, GameHorseMeta::parseMeta7}) {
        readBlocks(message, [&] { parsePart(horses().getHorseMeta(message.readInt()), message); });
    }
    return nullptr;
}

Ref<QNBaseModel> processBuyHorseInShopListMessage(Message& message) {
    const auto horse = readOptional(message, GameHorseProfile::parseProfile);
    horses().setUserHorse(horse);
    // There is no flag of its own for the purchase: a horse that was sent means yes.
    return makeRef<QNBool>(horse != nullptr);
}

Ref<QNBaseModel> processGetMyHorseListMessage(Message& message) {
    // Clearing first drops the horses that the new list no longer has.
    horses().getUserHorses().clear();
    readEach(message, GameHorseProfile::parseProfile, [](const Ref<GameHorseProfile>& horse) {
        QNLog::writeLog("setUserHorse %d", horse->metaId);
        horses().setUserHorse(horse);
    });
    readBlocks(message, [&] { readHidden(message); });
    readBlocks(message, [&] { readBattleState(message); });
    readBlocks(message, [&] { readConsumption(message); });
    return nullptr;
}

Ref<QNBaseModel> processEquipHorseMessage(Message& message) {
    return processEquipping(message, true);
}

Ref<QNBaseModel> processUnequipHorseMessage(Message& message) {
    return processEquipping(message, false);
}

Ref<QNBaseModel> processCombineHorseMessage(Message& message) {
    const bool ok = message.readBool();
    const auto mainHorse = horses().getUserHorse(message.readLong());
    if (ok && mainHorse) {
        const auto grown = GameHorseProfile::parseProfile(message);
        // The main horse is updated in place rather than exchanged, so whoever holds it sees the
        // growth. A cut-off profile is not copied over it.
        if (!message.isCutOff()) mainHorse->copyData(grown);
        for (const long long consumed : readLongs(message)) {
            QNLog::writeLog("remove %lld", consumed);
            horses().removeUserHorse(consumed);
        }
    }
    return makeRef<QNBool>(ok);
}

// The flag is the new state and not a sign of success: false means that the horse is now shown.
Ref<QNBaseModel> processToggleHiddenHorseMessage(Message& message) {
    const bool hidden = message.readBool();
    if (const auto horse = horses().getUserHorse(message.readLong())) horse->setHidden(hidden);
    return makeRef<QNBool>(hidden);
}

// No own horse changes here. The id is read and dropped, and only the flag goes to the scene.
Ref<QNBaseModel> processUpdateHorseMessage(Message& message) {
    const bool ok = message.readBool();
    message.readLong();
    return makeRef<QNBool>(ok);
}

}  // namespace tovin
