// The farm's settings: the server's clock and rates, the level curve, the tutorial's progress, and the map and music.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Immortal.h"

namespace tovin {

// Plain numbers, shared with the panels that show the tutorial.
struct FarmTutorialStep {
    static constexpr int None = -1;
    static constexpr int BuyHorses = 1;
    static constexpr int Feeding = 2;
    static constexpr int Sowing = 3;
    static constexpr int Harvesting = 4;
    static constexpr int GrowingCrops = 5;
    static constexpr int End = 6;
    static constexpr int StorageUnlocked = 7;
    static constexpr int Attack = 8;
    static constexpr int Hero = 11;
};

// Keys of the one-time flags that are not a step of the tutorial.
struct FarmFlag {
    static constexpr const char* IntroSeen = "key_isFirst";
    static constexpr const char* TutorialFinished = "key_farm_finshall";
    static constexpr const char* OpenTask = "KEY_OPEN_TASK";
    static constexpr const char* ClaimProduction = "KEY_CLAIM_PRODUCTION";
    static constexpr const char* UseAttack = "KEY_USE_ATTACK";
    static constexpr const char* PutDefence = "KEY_PUT_DEFEN";
    static constexpr const char* SelectUseAttack = "KEY_SELECT_USE_ATTACK";
    static constexpr const char* SelectPutDefence = "KEY_SELECT_PUT_DEFEN";
    static constexpr const char* AddProduction = "KEY_ADD_PRODUCTION";
    static constexpr const char* AddHero = "key_add_hero";
    // The storehouse's hint at its helper switch, until the switch has been used.
    static constexpr const char* UnlockInvent = "key_unlock_invent";
};

class QNSettingFarm {
public:
    static constexpr int kPackagedMapID = 1;

    static QNSettingFarm* getInstance() { return immortal<QNSettingFarm>(); }

    QNSettingFarm() = default;
    QNSettingFarm(const QNSettingFarm&) = delete;
    QNSettingFarm& operator=(const QNSettingFarm&) = delete;

    // Whole seconds on the server's clock; the local clock until the server has told its time.
    std::int64_t timenow() const;
    void setSynTime(std::int64_t serverTime);
    // How far the server's clock is ahead of the local one.
    std::int64_t getSynTime() const { return synTime_; }

    // Skipping a wait costs kenExchangeRate KEN for every timeExchangeRate seconds.
    int getKenExchangeRate() const { return kenExchangeRate_; }
    void setKenExchangeRate(int rate) { kenExchangeRate_ = rate; }
    int getTimeExchangeRate() const { return timeExchangeRate_; }
    void setTimeExchangeRate(int rate) { timeExchangeRate_ = rate; }
    // The price of skipping a wait, which counts in started minutes.
    int convertTimeToKen(std::int64_t seconds) const;

    // A resting horse regains hpExchangeRate hit points every hpTimeExchangeRate seconds; without a rate, one a second.
    int getHpExchangeRate() const { return hpExchangeRate_; }
    void setHpExchangeRate(int rate) { hpExchangeRate_ = rate; }
    int getHpTimeExchangeRate() const { return hpTimeExchangeRate_; }
    void setHpTimeExchangeRate(int rate) { hpTimeExchangeRate_ = rate; }

    static int getMaxEXP(int level);
    static int getReduceEXP(int exp) { return exp / 2; }
    static std::int64_t expFormLevel(int level);
    static int levelFormExp(std::int64_t exp);

    bool isFlag(const std::string& key) const;
    void checkFlag(const std::string& key, bool value);
    void finishTuto(int step);
    // The step to show next. The end page is answered once.
    int getIdTuto();
    // The same step, for those who only look: the end page stays due until the tutorial itself shows it.
    int peekIdTuto() const;
    std::string getKeyTitleTuto(int step) const;
    std::string getKeyActionTuto(int step) const;

    int getMapID() const { return mapID_; }
    void setMapID(int id) { mapID_ = id; }
    int getSoundID() const { return soundID_; }
    void setSoundID(int id) { soundID_ = id; }
    // Compressed, as downloaded.
    const std::string& getMatrix() const { return matrix_; }
    void setMatrix(std::string matrix) { matrix_ = std::move(matrix); }

    // The pictures that the current map gives to the natural objects.
    const std::string& getTreeName1() const { return treeName1_; }
    void setTreeName1(std::string name) { treeName1_ = std::move(name); }
    const std::string& getTreeName2() const { return treeName2_; }
    void setTreeName2(std::string name) { treeName2_ = std::move(name); }
    const std::string& getStoneName() const { return stoneName_; }
    void setStoneName(std::string name) { stoneName_ = std::move(name); }
    const std::string& getWaterName() const { return waterName_; }
    void setWaterName(std::string name) { waterName_ = std::move(name); }

    std::string getPathMap(int mapID) const;
    std::string getPathMatrix(int mapID) const;
    std::string getPathSound(int soundID) const;
    // The packaged tune stands in while the named one downloads.
    std::string getPathSoundMapFromID(const std::string& name) const;
    void playMusicMap(const std::string& name) const;

private:
    int mapID_ = kPackagedMapID;
    int soundID_ = 0;
    std::string matrix_;
    std::string treeName1_;
    std::string treeName2_;
    std::string stoneName_;
    std::string waterName_;
    std::int64_t synTime_ = 0;
    int kenExchangeRate_ = 1;
    int timeExchangeRate_ = 1;
    int hpExchangeRate_ = 0;
    int hpTimeExchangeRate_ = 0;
};

}  // namespace tovin
