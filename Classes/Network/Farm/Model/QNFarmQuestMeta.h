// An achievement: what it asks for and what it pays.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"

namespace tovin {

class QNFarmQuestMeta : public Model<QNFarmQuestMeta, QNFarmCatalogueEntry> {
public:
    static Ref<QNFarmQuestMeta> parseMessage(Message& message);
    // Adds the produced items among the rewards, which follow the list of all quests.
    void parseExtraMessage(Message& message);

    int getNextQuestId() const { return nextQuestId_; }
    void setNextQuestId(int value) { nextQuestId_ = value; }
    int getPreviousQuestId() const { return previousQuestId_; }
    void setPreviousQuestId(int value) { previousQuestId_ = value; }
    // The quest asks for `requirement` things of this type and meta id.
    int getRMetaType() const { return rMetaType_; }
    void setRMetaType(int value) { rMetaType_ = value; }
    int getRMetaId() const { return rMetaId_; }
    void setRMetaId(int value) { rMetaId_ = value; }
    int getRequirement() const { return requirement_; }
    void setRequirement(int value) { requirement_ = value; }
    // The rewards: KEN, experience, crops and seeds, consumables and produced items.
    int getKen() const { return ken_; }
    void setKen(int value) { ken_ = value; }
    int getExp() const { return exp_; }
    void setExp(int value) { exp_ = value; }
    const List<QNFarmVegeItem>& getVItems() const { return vItems_; }
    void setVItems(List<QNFarmVegeItem> list) { vItems_ = std::move(list); }
    const List<QNFarmConsumableItem>& getCItems() const { return cItems_; }
    void setCItems(List<QNFarmConsumableItem> list) { cItems_ = std::move(list); }
    const List<QNFarmItemProduct>& getPItems() const { return pItems_; }
    void setPItems(List<QNFarmItemProduct> list) { pItems_ = std::move(list); }

private:
    int nextQuestId_ = 0;
    int previousQuestId_ = 0;
    int rMetaType_ = 0;
    int rMetaId_ = 0;
    int requirement_ = 0;
    int ken_ = 0;
    int exp_ = 0;
    OwnedList<QNFarmVegeItem> vItems_;
    OwnedList<QNFarmConsumableItem> cItems_;
    OwnedList<QNFarmItemProduct> pItems_;
};

}  // namespace tovin
