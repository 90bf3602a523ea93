/*
 * Looks up farms by user id and answers questions about what is on them. Access to a farm's
 * contents goes through farmOf, which puts an empty profile in place of a missing one, so the
 * callers need no null test. Production tasks and product usages lie in caches beside the profiles
 * and can be read and changed without a cached farm.
 */
#include "Network/Farm/FarmProfiles.h"

#include <cinttypes>

#include "Support/QNLog.h"

namespace tovin {
namespace {

// Packs three numbers into one key: user 7, position 2 and type 31 give 7031002. Keys stay
// distinct as long as position and type are each from 0 to 999; beyond that, one part would run
// into the next.
std::int64_t usageKey(std::int64_t userId, std::int64_t pos, std::int64_t metaType) {
    return userId * 1'000'000 + metaType * 1'000 + pos;
}

}  // namespace

// Each miss makes a fresh profile, so whatever is stored in it is gone once the caller lets go of
// it.
Ref<QNFarmProfile> FarmProfiles::farmOf(int userId) const {
    const auto profile = getFarmProfile(userId);
    return profile ? profile : makeRef<QNFarmProfile>();
}

List<QNFarmItem> FarmProfiles::storedDecorations(int userId, int metaId) const {
    List<QNFarmItem> stored;
    // The order matters to getDecoHide, which takes the first match: an animated decoration comes
    // before a still one.
    for (const int type : {FarmMetaType::AnimatedDecoration, FarmMetaType::StillDecoration}) {
        for (const auto& item : getFarmItems(userId, type)) {
            // A negative x position marks a decoration as put away.
            if (item->getMetaId() == metaId && item->getPosX() < 0) stored.push_back(item);
        }
    }
    return stored;
}

Ref<QNFarmItem> FarmProfiles::getDecoHide(int userId, int metaId) const {
    const auto stored = storedDecorations(userId, metaId);
    return stored.empty() ? nullptr : stored.front();
}

int FarmProfiles::countDecoHide(int userId, int metaId) const {
    return static_cast<int>(storedDecorations(userId, metaId).size());
}

List<QNFarmDirt> FarmProfiles::getFarmDirts(int userId) const {
    auto dirts = farmOf(userId)->getFarmDirts().copies();
    for (const auto& dirt : dirts) QNLog::writeLog("get farm dirt %" PRId64, dirt->getDirtId());
    return dirts;
}

Ref<GameHorseProfile> FarmProfiles::getHorseDefender(int userId, int pos) const {
    for (const auto& horse : farmOf(userId)->getDefenders().values()) {
        // The first horse with that position ends the search, and changes to the copy do not reach
        // the cached horse.
        if (horse->getDefPos() == pos) return copyOf(horse);
    }
    return nullptr;
}

void FarmProfiles::addFarmQuest(const Ref<QNFarmQuest>& quest) {
    QNLog::writeLog("add quest %d %d", quest->getUserId(), quest->getQuestMetaId());
    // The log line above appears even when the farm is not cached and the quest is dropped here.
    farmOf(quest->getUserId())->store(quest);
}

void FarmProfiles::removeFarmQuest(int userId, int questMetaId) {
    QNLog::writeLog("remove quest %d %d", userId, questMetaId);
    farmOf(userId)->getFarmQuests().erase(questMetaId);
}

List<QNFarmQuest> FarmProfiles::getFarmQuests(int userId) const {
    auto quests = farmOf(userId)->getFarmQuests().values();
    // Turns round a local list, so the order inside the cache is untouched. Newest first depends
    // on values() listing older quests before newer ones.
    std::ranges::reverse(quests);
    List<QNFarmQuest> unclaimed;
    for (const auto& quest : quests) {
        QNLog::writeLog("start got quest %d", quest->getQuestMetaId());
        // Only the checked time counts here, so quests that are still in progress are listed too.
        if (quest->getCheckedTime() == 0) unclaimed.push_back(copyOf(quest));
        QNLog::writeLog("end got quest %d", quest->getQuestMetaId());
    }
    return unclaimed;
}

bool FarmProfiles::checkDoneQuests(int userId) const {
    return std::ranges::any_of(farmOf(userId)->getFarmQuests().values(), [](const auto& quest) {
        // Done at 500 and checked at 0 gives true; done at 500 and checked at 600 does not.
        return quest->getDoneTime() > 0 && quest->getCheckedTime() == 0;
    });
}

List<QNFarmProductionTask> FarmProfiles::getFarmProductionTasks(std::int64_t workshopId) const {
    // Searches only the player's tasks_, not those in otherTasks_.
    return tasks_.copies([&](const QNFarmProductionTask& task) { return task.getItemId() == workshopId; });
}

void FarmProfiles::addFarmProductUsage(const Ref<QNFarmItemProductUsage>& usage) {
    usages_.store(usageKey(usage->getUserId(), usage->getPos(), usage->getMetaType()), usage);
}

void FarmProfiles::removeFarmProductUsage(int userId, int pos, int metaType) {
    usages_.erase(usageKey(userId, pos, metaType));
}

void FarmProfiles::removeFarmProductUsageOfUser(int userId) {
    // Goes by the user in the entry, since the key could be built only with position and type
    // known as well.
    usages_.eraseIf([&](const QNFarmItemProductUsage& usage) { return usage.getUserId() == userId; });
}

Ref<QNFarmItemProductUsage> FarmProfiles::getFarmProductUsage(int userId, int pos, int metaType) const {
    return usages_.find(usageKey(userId, pos, metaType));
}

List<QNFarmItemProductUsage> FarmProfiles::getFarmProductUsages(int userId) const {
    return usages_.copies([&](const QNFarmItemProductUsage& usage) { return usage.getUserId() == userId; });
}

}  // namespace tovin
