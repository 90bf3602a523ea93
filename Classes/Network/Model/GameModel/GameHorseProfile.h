// One owned horse: the player's own, a rival's, a ranked one, a farm defender or a market offer.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameHorseProfile : public Model<GameHorseProfile> {
public:
    static Ref<GameHorseProfile> parseProfile(Message& message);
    static Ref<GameHorseProfile> parseProfileWithKick(Message& message);
    // Adds the hit points regained since the server last counted them.
    static Ref<GameHorseProfile> parseBattleProfile(Message& message);
    static Ref<GameHorseProfile> parseSimpleProfile(Message& message);

    // Updates this object in place, but for its hidden flag and full HP. Null is ignored.
    void copyData(const Ref<GameHorseProfile>& other);
    // Adds what the horse has regained since its hit points were counted, up to its full HP.
    void regainHP(std::int64_t countedAt);

    void setName(std::string newName) { name = std::move(newName); }
    int getKick() const { return kick_; }
    void setKick(int kick) { kick_ = kick; }
    int getKicked() const { return kicked_; }
    void setKicked(int kicked) { kicked_ = kicked; }
    bool getHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    // The kind that the horse shows in the current race.
    int getRealMetaId() const { return realMetaId_; }
    void setRealMetaId(int realMetaId) { realMetaId_ = realMetaId; }
    int getDefPos() const { return defPos_; }
    void setDefPos(int defPos) { defPos_ = defPos; }
    // Seconds on the server's clock.
    std::int64_t getLastBattleTime() const { return lastBattleTime_; }
    void setLastBattleTime(std::int64_t lastBattleTime) { lastBattleTime_ = lastBattleTime; }
    std::int64_t getNextBattleTime() const { return nextBattleTime_; }
    void setNextBattleTime(std::int64_t nextBattleTime) { nextBattleTime_ = nextBattleTime; }
    int getHP() const { return hp_; }
    void setHP(int hp) { hp_ = hp; }
    int getFullHP() const { return fullHp_; }
    void setFullHP(int fullHp) { fullHp_ = fullHp; }
    int getConsumeExp() const { return consumeExp_; }
    void setConsumeExp(int consumeExp) { consumeExp_ = consumeExp; }
    int getConsumeTime() const { return consumeTime_; }
    void setConsumeTime(int consumeTime) { consumeTime_ = consumeTime; }

    std::int64_t horseId = -1;
    int spareValue1 = 0;
    std::int64_t exp = -1;
    int level = -1;
    std::int64_t spareLong1 = -1;
    std::int64_t spareLong2 = -1;
    std::int64_t spareLong3 = 0;
    std::int64_t spareLong4 = 0;
    std::int64_t spareLong5 = 0;
    int metaId = 0;
    std::string name;
    std::int64_t expLevelRange = -1;
    std::int64_t expLevelStart = -1;
    // -1 when not equipped; in a race room the slot on the board, 1 to 4.
    int equipIndex = -1;

protected:
    // The record that parseProfile reads.
    void readHorse(Message& message);

private:
    int kick_ = 0;
    int kicked_ = 0;
    bool hidden_ = true;
    int realMetaId_ = 0;
    int defPos_ = 0;
    std::int64_t lastBattleTime_ = 0;
    std::int64_t nextBattleTime_ = 0;
    int hp_ = 0;
    int fullHp_ = 0;
    int consumeExp_ = 0;
    int consumeTime_ = 0;
};

}  // namespace tovin
