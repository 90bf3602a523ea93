#include "Network/Farm/Model/QNFarmQuestMeta.h"

#include "Support/QNLog.h"

namespace tovin {

namespace {

template <class Item>
Ref<Item> parseReward(Message& message) {
    auto reward = makeRef<Item>();
    reward->setMetaType(message.readInt());
    reward->setMetaId(message.readInt());
    reward->setNum(message.readInt());
    return reward;
}

}  // namespace

Ref<QNFarmQuestMeta> QNFarmQuestMeta::parseMessage(Message& message) {
    auto meta = makeRef<QNFarmQuestMeta>();
    meta->setMetaId(message.readInt());
    meta->setMetaType(message.readInt());
    meta->readTexts(message);
    meta->readPicture(message);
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
    QNLog::writeLog("quest meta vSize %d", static_cast<int>(meta->vItems_.size()));
    QNLog::writeLog("quest meta cSize %d", static_cast<int>(meta->cItems_.size()));
    return meta;
}

void QNFarmQuestMeta::parseExtraMessage(Message& message) {
    const auto rewards = readList(message, parseReward<QNFarmItemProduct>);
    QNLog::writeLog("quest meta pSize %d", static_cast<int>(rewards.size()));
    for (const auto& reward : rewards) {
        QNLog::writeLog("quest meta p %d %d %d", reward->getMetaType(), reward->getMetaId(), reward->getNum());
        pItems_.push_back(reward);
    }
}

}  // namespace tovin
