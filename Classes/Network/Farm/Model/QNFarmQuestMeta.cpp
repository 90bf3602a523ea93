/*
 * Turns catalogue messages into achievements, in two passes. The first builds the entry with its
 * crop and consumable rewards; parseExtraMessage later adds produced items to that same object.
 * Both passes share one reward reader and one log routine.
 */
#include "Network/Farm/Model/QNFarmQuestMeta.h"

#include "Support/QNLog.h"

namespace tovin {

namespace {

// A reward has only type, id and count on the wire. The parseMessage of the item classes expects a
// user id as well and would read one int too many here, so the reward's user id stays 0.
template <class Item>
Ref<Item> parseReward(Message& message) {
    auto reward = makeRef<Item>();
    reward->setMetaType(message.readInt());
    reward->setMetaId(message.readInt());
    reward->setNum(message.readInt());
    return reward;
}

// `kind` is the letter of that list in the log.
template <class Item>
void logRewards(char kind, const List<Item>& rewards) {
    QNLog::writeLog("quest meta %cSize %d", kind, static_cast<int>(rewards.size()));
    for (const auto& reward : rewards) {
        QNLog::writeLog("quest meta %c %d %d %d", kind, reward->getMetaType(), reward->getMetaId(), reward->getNum());
    }
}

}  // namespace

Ref<QNFarmQuestMeta> QNFarmQuestMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmQuestMeta>();
    meta->setMetaId(message.readInt());
    meta->setMetaType(message.readInt());
    meta->readTexts(message);
    meta->readPicture(message);
    // Wire order, not member order: the previous quest comes before the next one.
    meta->rMetaType_ = message.readInt();
    meta->rMetaId_ = message.readInt();
    meta->requirement_ = message.readInt();
    meta->previousQuestId_ = message.readInt();
    meta->nextQuestId_ = message.readInt();
    meta->ken_ = message.readInt();
    meta->exp_ = message.readInt();
    meta->vItems_ = readList(message, parseReward<QNFarmVegeItem>);
    meta->cItems_ = readList(message, parseReward<QNFarmConsumableItem>);
    QNLog::writeLog("quest meta %d %d %d %d %d %d %d", meta->getMetaId(), meta->getMetaType(), meta->rMetaType_,
                    meta->rMetaId_, meta->requirement_, meta->previousQuestId_, meta->nextQuestId_);
    QNLog::writeLog("quest meta reward %d %d", meta->ken_, meta->exp_);
    logRewards('v', meta->vItems_);
    logRewards('c', meta->cItems_);
    return meta;
}

// Appends to pItems_ and keeps what is there, so parsing the same rewards twice would list them
// twice.
void QNFarmQuestMeta::parseExtraMessage(Message& message) {
    const auto rewards = readList(message, parseReward<QNFarmItemProduct>);
    logRewards('p', rewards);
    pItems_.insert(pItems_.end(), rewards.begin(), rewards.end());
}

}  // namespace tovin
