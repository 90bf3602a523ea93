/*
 * Reads owned horses in four record layouts and works out how many hit points a horse has
 * regained. The full record goes through readHorse, and the kick and battle variants read their
 * extra fields after it. The simple record shares only the middle part, readNameAndProgress. A
 * battle record ends in regainHP, which needs the kind from QNHorseManager and the rates and clock
 * from QNSettingFarm, so both should be filled before such a record is read.
 */
#include "Network/Model/GameModel/GameHorseProfile.h"

#include <algorithm>
#include <limits>

#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// What the full record and the simple one have in common.
void readNameAndProgress(GameHorseProfile* horse, Message& message) {
    horse->name = message.readStringUTF();
    horse->metaId = message.readInt();
    // The fifth spare long comes before the other four on the wire.
    horse->spareLong5 = message.readLong();
    horse->equipIndex = message.readInt();
    horse->exp = message.readLong();
    horse->level = message.readInt();
    horse->spareLong1 = message.readLong();
    horse->spareLong2 = message.readLong();
    horse->spareLong3 = message.readLong();
    horse->spareLong4 = message.readLong();
}

// With a rate of 2 and a period of 60, 90 seconds give 90 * 2 / 60 = 3. Multiplying first matters:
// 90 / 60 * 2 would give 2. If either setting is 0, each second counts as one point, which also
// avoids dividing by zero. A start later than the end gives a negative gain.
int hpGainedBetween(std::int64_t from, std::int64_t to) {
    const int rate = QNSettingFarm::getInstance()->getHpExchangeRate();
    const int period = QNSettingFarm::getInstance()->getHpTimeExchangeRate();
    // Wide enough that no time from the wire can overflow it.
    const auto elapsed = static_cast<__int128>(to) - from;
    return static_cast<int>(rate != 0 && period != 0 ? elapsed * rate / period : elapsed);
}

}  // namespace

void GameHorseProfile::readHorse(Message& message) {
    horseId = message.readLong();
    spareValue1 = message.readInt();
    readNameAndProgress(this, message);
    expLevelStart = message.readLong();
    expLevelRange = message.readLong();
}

Ref<GameHorseProfile> GameHorseProfile::parseProfile(Message& message) {
    auto horse = makeRef<GameHorseProfile>();
    horse->readHorse(message);
    QNLog::writeLog("Parse horse profile  metaId %d horseindex %d horseid %lld ", horse->metaId, horse->equipIndex,
                    static_cast<long long>(horse->horseId));
    return horse;
}

Ref<GameHorseProfile> GameHorseProfile::parseProfileWithKick(Message& message) {
    auto horse = makeRef<GameHorseProfile>();
    horse->readHorse(message);
    horse->kick_ = message.readInt();
    horse->kicked_ = message.readInt();
    QNLog::writeLog("Parse horse profile metaId %d horseindex %d ", horse->metaId, horse->equipIndex);
    return horse;
}

Ref<GameHorseProfile> GameHorseProfile::parseBattleProfile(Message& message) {
    auto horse = makeRef<GameHorseProfile>();
    horse->readHorse(message);
    horse->defPos_ = message.readInt();
    // Kept in a local because regainHP puts the current time into lastBattleTime_.
    const std::int64_t countedAt = message.readLong();
    horse->nextBattleTime_ = message.readLong();
    horse->hp_ = message.readInt();
    QNLog::writeLog("Parse horse battle hp1 %d %d ", horse->hp_, horse->metaId);
    // Has to follow the reads of metaId and hp_, as it looks up the one and adds to the other.
    horse->regainHP(countedAt);
    return horse;
}

// This record lacks the spare int and the two level bounds, so those keep their defaults of 0, -1
// and -1.
Ref<GameHorseProfile> GameHorseProfile::parseSimpleProfile(Message& message) {
    auto horse = makeRef<GameHorseProfile>();
    horse->horseId = message.readLong();
    readNameAndProgress(horse.get(), message);
    return horse;
}

void GameHorseProfile::copyData(const Ref<GameHorseProfile>& other) {
    if (!other) return;
    // The assignment below overwrites every field, so the values to keep are saved first.
    const GameHorseProfile before = *this;
    *this = *other;
    hidden_ = before.hidden_;
    fullHp_ = before.fullHp_;
    // An update without a name must not wipe the known one.
    if (name.empty()) name = before.name;
}

// Adds to the current HP, so a second call with the same countedAt would add the same time twice.
// The time moves to now even when the kind is unknown, and then the HP stay as they were.
void GameHorseProfile::regainHP(std::int64_t countedAt) {
    lastBattleTime_ = QNSettingFarm::getInstance()->timenow();
    const auto meta = QNHorseManager::getInstance()->getHorseMeta(metaId);
    // Without the kind's full HP there is no limit to heal up to.
    if (!meta) return;

    const int gain = hpGainedBetween(countedAt, lastBattleTime_);
    fullHp_ = meta->getDefHP();
    // With 90 HP, a gain of 20 and a full HP of 100, the result is 100. The sum is taken in 64
    // bits so that it can't overflow before it is clamped.
    hp_ =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{hp_} + gain, std::numeric_limits<int>::min(), fullHp_));
    QNLog::writeLog("Parse horse battle hp %d %d %d %d", hp_, gain, fullHp_, metaId);
}

}  // namespace tovin
