// One player's farm, with everything that stands and lives on it.
#pragma once

#include "Network/Farm/Model/FarmCache.h"
#include "Network/Farm/Model/QNFarmDirt.h"
#include "Network/Farm/Model/QNFarmHorse.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/Model/QNFarmQuest.h"
#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

// Gathers a farm's plain values and five caches of models. The parsers fill a new profile, and
// later changes go through the setters, the store overloads or the caches themselves. Values are
// kept as given: setting the experience, for instance, does not raise the level or move its
// bounds.
class QNFarmProfile : public Model<QNFarmProfile> {
public:
    // Reads the short form only. The caches stay empty, and the lock, online state, battle counts
    // and last attack keep their defaults.
    static Ref<QNFarmProfile> parseSimpleMessage(Message& message);
    // Expects the short form at the start of the message and the lists right behind it.
    static Ref<QNFarmProfile> parseFullMessage(Message& message);

    int getUserId() const { return userId_; }
    void setUserId(int value) { userId_ = value; }
    int getFarmExp() const { return farmExp_; }
    void setFarmExp(int value) { farmExp_ = value; }
    int getFarmLevel() const { return farmLevel_; }
    void setFarmLevel(int value) { farmLevel_ = value; }
    // The experience at which the next level begins, and at which this one began.
    int getFarmNextExp() const { return farmNextExp_; }
    void setFarmNextExp(int value) { farmNextExp_ = value; }
    // With 100 here, 250 for the next level and 160 experience, the farm is 60 into a level that
    // is 150 long.
    int getFarmLastExp() const { return farmLastExp_; }
    void setFarmLastExp(int value) { farmLastExp_ = value; }
    int getTrophy() const { return trophy_; }
    void setTrophy(int value) { trophy_ = value; }
    // The layout document, compressed.
    const std::string& getFarmJson() const { return farmJson_; }
    void setFarmJson(std::string text) { farmJson_ = std::move(text); }
    // Of the next extension land.
    int getLandPrice() const { return landPrice_; }
    void setLandPrice(int value) { landPrice_ = value; }
    int getFarmLock() const { return farmLock_; }
    void setFarmLock(int value) { farmLock_ = value; }
    bool getOnline() const { return online_; }
    void setOnline(bool value) { online_ = value; }
    int getFarmWin() const { return farmWin_; }
    void setFarmWin(int value) { farmWin_ = value; }
    int getFarmLose() const { return farmLose_; }
    void setFarmLose(int value) { farmLose_ = value; }
    std::int64_t getLastAttackedTime() const { return lastAttackedTime_; }
    void setLastAttackedTime(std::int64_t value) { lastAttackedTime_ = value; }
    // The extension lands that are unlocked.
    const std::vector<int>& getFarmLands() const { return farmLands_; }
    void setFarmLands(std::vector<int> landIds) { farmLands_ = std::move(landIds); }

    // Quests are filed under their meta id, the rest under the low 32 bits of their own.
    FarmCache<QNFarmItem>& getFarmItems() { return farmItems_; }
    // Replaces the whole cache, while store files a single model. The getter returns a reference
    // that is not const, so changes made through it change this profile.
    void setFarmItems(FarmCache<QNFarmItem> models) { farmItems_ = std::move(models); }
    FarmCache<GameHorseProfile>& getDefenders() { return defenders_; }
    void setDefenders(FarmCache<GameHorseProfile> models) { defenders_ = std::move(models); }
    FarmCache<QNFarmDirt>& getFarmDirts() { return farmDirts_; }
    void setFarmDirts(FarmCache<QNFarmDirt> models) { farmDirts_ = std::move(models); }
    FarmCache<QNFarmHorse>& getFarmHorses() { return farmHorses_; }
    void setFarmHorses(FarmCache<QNFarmHorse> models) { farmHorses_ = std::move(models); }
    FarmCache<QNFarmQuest>& getFarmQuests() { return farmQuests_; }
    void setFarmQuests(FarmCache<QNFarmQuest> models) { farmQuests_ = std::move(models); }
    // The overloads share one name so that the parser can file models of different types with the
    // same template. A new type of model needs its own overload and cache.
    void store(const Ref<QNFarmItem>& item);
    void store(const Ref<GameHorseProfile>& defender);
    void store(const Ref<QNFarmDirt>& dirt);
    void store(const Ref<QNFarmHorse>& horse);
    void store(const Ref<QNFarmQuest>& quest);

private:
    int userId_ = 0;
    int farmExp_ = 0;
    int farmLevel_ = 0;
    int farmNextExp_ = 0;
    int farmLastExp_ = 0;
    int trophy_ = 0;
    std::string farmJson_;
    // Neither parser reads it, so it is 0 until setLandPrice is called.
    int landPrice_ = 0;
    int farmLock_ = 0;
    // False after parseSimpleMessage, which does not mean that the player is known to be offline.
    bool online_ = false;
    int farmWin_ = 0;
    int farmLose_ = 0;
    std::int64_t lastAttackedTime_ = 0;
    std::vector<int> farmLands_;
    // Each type has its own cache, so an item and a horse with equal keys do not displace each
    // other.
    FarmCache<QNFarmItem> farmItems_;
    FarmCache<GameHorseProfile> defenders_;
    FarmCache<QNFarmDirt> farmDirts_;
    FarmCache<QNFarmHorse> farmHorses_;
    FarmCache<QNFarmQuest> farmQuests_;
};

}  // namespace tovin
