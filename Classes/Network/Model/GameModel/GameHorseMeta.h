// One kind of horse in the catalogue.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Describes a kind and not an owned horse: a GameHorseProfile points here by its metaId. The
// static parsers fill one object part by part, so a getter gives 0 or an empty string until the
// part with its field has been read.
class GameHorseMeta : public Model<GameHorseMeta> {
public:
    // Creates the entry that the later parsers take as their meta, so it has to come first.
    static Ref<GameHorseMeta> parseMeta(Message& message);
    // The later parts of an entry: kick rewards, hidden form, battle statistics, pictures, skill and consumption.
    // Each reads its fields even without a meta, so that the message stays in step.
    static void parseMeta2(const Ref<GameHorseMeta>& meta, Message& message);
    // Stores the hidden form's id, a string, and its time.
    static void parseMeta3(const Ref<GameHorseMeta>& meta, Message& message);
    // Stores five battle values at once, among them the full HP.
    static void parseMeta4(const Ref<GameHorseMeta>& meta, Message& message);
    // The only way to set the image and the atlas, which have no setters.
    static void parseMeta5(const Ref<GameHorseMeta>& meta, Message& message);
    // Stores the skill's damage and its cool-down.
    static void parseMeta6(const Ref<GameHorseMeta>& meta, Message& message);
    // Stores the experience and the time consumed; the time is narrowed from a long.
    static void parseMeta7(const Ref<GameHorseMeta>& meta, Message& message);

    // The level and the meta id of the evolved form arrive with the first part, as do their
    // counterparts for devolving.
    int getEvoLevel() const { return evoLevel_; }
    void setEvoLevel(int evoLevel) { evoLevel_ = evoLevel; }
    int getEvoMetaId() const { return evoMetaId_; }
    void setEvoMetaId(int evoMetaId) { evoMetaId_ = evoMetaId; }
    int getDevoLevel() const { return devoLevel_; }
    void setDevoLevel(int devoLevel) { devoLevel_ = devoLevel; }
    int getDevoMetaId() const { return devoMetaId_; }
    void setDevoMetaId(int devoMetaId) { devoMetaId_ = devoMetaId; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }

    // The three kick values come together from parseMeta2 and are all 0 before it.
    int getKenPerKick() const { return kenPerKick_; }
    void setKenPerKick(int kenPerKick) { kenPerKick_ = kenPerKick; }
    int getKenPerLowerKick() const { return kenPerLowerKick_; }
    void setKenPerLowerKick(int kenPerLowerKick) { kenPerLowerKick_ = kenPerLowerKick; }
    int getExpPerKick() const { return expPerKick_; }
    void setExpPerKick(int expPerKick) { expPerKick_ = expPerKick; }

    // A string, so it can't be compared directly with the int metaId of another entry.
    const std::string& getHiddenMetaId() const { return hiddenMetaId_; }
    void setHiddenMetaId(std::string hiddenMetaId) { hiddenMetaId_ = std::move(hiddenMetaId); }
    int getHiddenMetaTime() const { return hiddenMetaTime_; }
    void setHiddenMetaTime(int hiddenMetaTime) { hiddenMetaTime_ = hiddenMetaTime; }

    int getAttackSpeed() const { return attackSpeed_; }
    void setAttackSpeed(int attackSpeed) { attackSpeed_ = attackSpeed; }
    int getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(int moveSpeed) { moveSpeed_ = moveSpeed; }
    int getDamage() const { return damage_; }
    void setDamage(int damage) { damage_ = damage; }
    // GameHorseProfile::regainHP copies this as the horse's full HP, so while it is 0 a battle
    // horse of this kind ends up with no more than 0 HP.
    int getDefHP() const { return defHp_; }
    void setDefHP(int defHp) { defHp_ = defHp; }
    int getRange() const { return range_; }
    void setRange(int range) { range_ = range; }

    int getImageType() const { return imageType_; }
    void setImageType(int imageType) { imageType_ = imageType; }
    // Returned by reference, so the text lives only as long as this meta and changes if parseMeta5
    // runs on it again.
    const std::string& getImage() const { return image_; }
    const std::string& getAtlas() const { return atlas_; }

    int getSkillDmg() const { return skillDmg_; }
    void setSkillDmg(int skillDmg) { skillDmg_ = skillDmg; }
    int getSkillCoolDown() const { return skillCoolDown_; }
    void setSkillCoolDown(int skillCoolDown) { skillCoolDown_ = skillCoolDown; }
    int getConsumedExp() const { return consumedExp_; }
    void setConsumedExp(int consumedExp) { consumedExp_ = consumedExp; }
    // An int here although the message carries a long.
    int getConsumedTime() const { return consumedTime_; }
    void setConsumedTime(int consumedTime) { consumedTime_ = consumedTime; }

    // The key by which an owned horse finds its kind, and the number that the log lines of the
    // later parts print.
    int metaId = 0;
    int spareValue1 = 0;
    int spareValue2 = 0;
    // Ken, like the price below, and read from the wire as a long.
    Ken price = 0;
    // The price asked now, which a discount puts below the list price.
    Ken dPrice = 0;
    // Both languages are kept side by side, so the choice between them is left to whoever shows
    // the text.
    std::string nameEn;
    std::string descEn;
    std::string nameVi;
    std::string descVi;
    std::string spareText;

private:
    // These five come from parseMeta, although they are private like the fields of the later
    // parts.
    int evoLevel_ = 0;
    int evoMetaId_ = 0;
    int devoLevel_ = 0;
    int devoMetaId_ = 0;
    int level_ = 0;
    int kenPerKick_ = 0;
    int kenPerLowerKick_ = 0;
    int expPerKick_ = 0;
    // Empty until parseMeta3 has stored a value.
    std::string hiddenMetaId_;
    int hiddenMetaTime_ = 0;
    int attackSpeed_ = 0;
    int moveSpeed_ = 0;
    int damage_ = 0;
    // The upper limit for the HP of a horse of this kind, not its current HP, which each
    // GameHorseProfile keeps for itself.
    int defHp_ = 0;
    int range_ = 0;
    int imageType_ = 0;
    int skillDmg_ = 0;
    int skillCoolDown_ = 0;
    int consumedExp_ = 0;
    int consumedTime_ = 0;
    std::string image_;
    std::string atlas_;
};

}  // namespace tovin
