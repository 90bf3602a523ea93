// The record of one attack on a farm.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Holds the two players, the outcome and the losses of a battle as plain values. parseMessage
// creates the record, and parseMessage2 adds the lost weapons to it afterwards. Nothing here
// checks or interprets a value, and every field can also be set by hand.
class QNFarmBattle : public Model<QNFarmBattle> {
public:
    // Returns a new record; the weapon losses and the battle experience still have their defaults.
    static Ref<QNFarmBattle> parseMessage(Message& message);
    // The weapons that both sides lost.
    void parseMessage2(Message& message);

    int getAttackerId() const { return attackerId_; }
    void setAttackerId(int value) { attackerId_ = value; }
    int getDefenderId() const { return defenderId_; }
    void setDefenderId(int value) { defenderId_ = value; }
    std::int64_t getBattleId() const { return battleId_; }
    void setBattleId(std::int64_t value) { battleId_ = value; }
    std::int64_t getBattleTime() const { return battleTime_; }
    void setBattleTime(std::int64_t value) { battleTime_ = value; }
    // The replay, the losses and the reward are kept as the text that arrived, and a caller has to
    // parse them itself.
    const std::string& getReplay() const { return replay_; }
    // The text setters take their argument by value and move it in, so a caller that passes a
    // temporary pays for no copy.
    void setReplay(std::string text) { replay_ = std::move(text); }
    const std::string& getAttackerLost() const { return attackerLost_; }
    void setAttackerLost(std::string text) { attackerLost_ = std::move(text); }
    const std::string& getDefenderLost() const { return defenderLost_; }
    void setDefenderLost(std::string text) { defenderLost_ = std::move(text); }
    // Empty until parseMessage2 or the setter has run, which looks the same as a message that
    // brought an empty text.
    const std::string& getAttackerWeaponLost() const { return attackerWeaponLost_; }
    void setAttackerWeaponLost(std::string text) { attackerWeaponLost_ = std::move(text); }
    const std::string& getDefenderWeaponLost() const { return defenderWeaponLost_; }
    void setDefenderWeaponLost(std::string text) { defenderWeaponLost_ = std::move(text); }
    const std::string& getReward() const { return reward_; }
    void setReward(std::string text) { reward_ = std::move(text); }
    int getWin() const { return win_; }
    void setWin(int value) { win_ = value; }
    std::int64_t getRevenge() const { return revenge_; }
    void setRevenge(std::int64_t value) { revenge_ = value; }
    // Avatar, name and level are the other player's.
    int getAvatar() const { return avatar_; }
    void setAvatar(int value) { avatar_ = value; }
    const std::string& getUsername() const { return username_; }
    void setUsername(std::string text) { username_ = std::move(text); }
    int getUserLevel() const { return userLevel_; }
    void setUserLevel(int value) { userLevel_ = value; }
    // Neither message carries this value: it stays 0 until setBattleExp is called.
    int getBattleExp() const { return battleExp_; }
    void setBattleExp(int value) { battleExp_ = value; }

private:
    int attackerId_ = 0;
    int defenderId_ = 0;
    std::int64_t battleId_ = 0;
    std::int64_t battleTime_ = 0;
    std::string replay_;
    std::string attackerLost_;
    std::string defenderLost_;
    std::string attackerWeaponLost_;
    std::string defenderWeaponLost_;
    std::string reward_;
    int win_ = 0;
    std::int64_t revenge_ = 0;
    int avatar_ = 0;
    std::string username_;
    int userLevel_ = 0;
    int battleExp_ = 0;
};

}  // namespace tovin
