// The farm's one-time flags, and the order of its tutorial.
#include <algorithm>

#include "Engine/Services/UserDefault.h"
#include "Network/Farm/QNSettingFarm.h"

namespace tovin {
namespace {

using Step = FarmTutorialStep;

// The defaults form the "no such step" row that keysOf returns: step None with three empty keys.
struct StepKeys {
    int step = Step::None;
    std::string_view flag{};
    std::string_view title{};
    std::string_view action{};
};

// The last three rows have a flag but no title or action, so getKeyTitleTuto and getKeyActionTuto
// return empty strings for them.
constexpr StepKeys kSteps[] = {
    {Step::BuyHorses, "key_shop", "buyhorses", "buyhorsesaction"},
    {Step::Feeding, "key_eating", "eating", "eatingaction"},
    {Step::Sowing, "key_seeding", "seeding", "seedingaction"},
    {Step::Harvesting, "key_harvesting", "harvesting", "harvestingaction"},
    {Step::GrowingCrops, "key_GROWUP", "cropsmultiply", "seedneed"},
    {Step::StorageUnlocked, "key_unlock_invent"},
    {Step::Attack, "key_attack"},
    {Step::Hero, "key_hero"},
};

// The order of play, which differs from the order of kSteps. Each step listed here needs a row
// with a flag in kSteps, because peekIdTuto looks the flag up there. StorageUnlocked is absent, so
// peekIdTuto never returns it, though finishTuto can still set its flag.
constexpr int kOrder[] = {Step::Harvesting, Step::Sowing, Step::GrowingCrops, Step::BuyHorses,
                          Step::Feeding,    Step::Attack, Step::Hero};

StepKeys keysOf(int step) {
    const auto* keys = std::ranges::find(kSteps, step, &StepKeys::step);
    return keys == std::end(kSteps) ? StepKeys{} : *keys;
}

}  // namespace

bool QNSettingFarm::isFlag(const std::string& key) const {
    return UserDefault::getBool(key);
}

void QNSettingFarm::checkFlag(const std::string& key, bool value) {
    UserDefault::setBool(key, value);
}

// A step without a row has an empty flag, and then nothing is stored.
void QNSettingFarm::finishTuto(int step) {
    if (const std::string flag(keysOf(step).flag); !flag.empty()) checkFlag(flag, true);
}

// Only reads flags. Until the intro is seen the answer is Harvesting, whatever else is set. After
// that it is the first step in kOrder whose flag is unset: with Harvesting and Sowing done,
// GrowingCrops. End means that all of them are done but TutorialFinished is not yet stored.
int QNSettingFarm::peekIdTuto() const {
    if (isFlag(FarmFlag::TutorialFinished)) return Step::None;
    if (!isFlag(FarmFlag::IntroSeen)) return kOrder[0];
    for (const int step : kOrder) {
        if (!isFlag(std::string(keysOf(step).flag))) return step;
    }
    return Step::End;
}

// Unlike peekIdTuto this has a side effect: the call that returns End also stores
// TutorialFinished, so the next call returns None. Code that only wants to look should use
// peekIdTuto, or it uses up the single End.
int QNSettingFarm::getIdTuto() {
    const int step = peekIdTuto();
    if (step == Step::End) checkFlag(FarmFlag::TutorialFinished, true);
    return step;
}

std::string QNSettingFarm::getKeyTitleTuto(int step) const {
    return std::string(keysOf(step).title);
}

std::string QNSettingFarm::getKeyActionTuto(int step) const {
    return std::string(keysOf(step).action);
}

}  // namespace tovin
