// A kind of foal in the farm's shop.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmHorseMeta : public Model<QNFarmHorseMeta, QNFarmMeta> {
public:
    QNFarmHorseMeta() { setMetaType(FarmMetaType::Horse); }
    static Ref<QNFarmHorseMeta> parseMessage(Message& message);

    // The experience of a full-grown horse.
    std::int64_t getFullExp() const { return fullExp_; }
    void setFullExp(std::int64_t value) { fullExp_ = value; }
    std::int64_t getExpAtBuy() const { return expAtBuy_; }
    void setExpAtBuy(std::int64_t value) { expAtBuy_ = value; }
    // The skill is not part of the record; it follows the list of all kinds.
    int getSkillDmg() const { return skillDmg_; }
    void setSkillDmg(int value) { skillDmg_ = value; }
    int getSkillCoolDown() const { return skillCoolDown_; }
    void setSkillCoolDown(int value) { skillCoolDown_ = value; }

private:
    std::int64_t fullExp_ = 0;
    std::int64_t expAtBuy_ = 0;
    int skillDmg_ = 0;
    int skillCoolDown_ = 0;
};

}  // namespace tovin
