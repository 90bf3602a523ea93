// Every farm that the player has looked at, with its productions and the weapons placed on it.
#pragma once

#include "Network/Farm/FarmNumbers.h"
#include "Network/Farm/Model/QNFarmItemProductUsage.h"
#include "Network/Farm/Model/QNFarmProductionTask.h"
#include "Network/Farm/Model/QNFarmProfile.h"

namespace tovin {

// A farm that is not cached has nothing on it, and takes nothing.
class FarmProfiles {
public:
    // Filed by user id, so a newer profile of the same user takes the place of the old one
    // together with everything on it.
    void addFarmProfile(const Ref<QNFarmProfile>& profile) { profiles_.store(profile->getUserId(), profile); }
    // Takes away only the profile; usages of that user remain until removeFarmProductUsageOfUser
    // is called.
    void removeFarmProfile(int userId) { profiles_.erase(userId); }
    void clearAllFarmProfiles() { profiles_.clear(); }
    Ref<QNFarmProfile> getFarmProfile(int userId) const { return profiles_.find(userId); }

    // The owner is read from the item itself. The profile has to be cached before its contents are
    // added, or they go into a throwaway farm.
    void addFarmItem(const Ref<QNFarmItem>& item) { farmOf(item->getUserId())->store(item); }
    // Ids are cut to their low 32 bits, so 4294967301 is looked up as 5. Every access by id must
    // make the same cut, or it would miss the entry.
    void removeFarmItem(int userId, std::int64_t id) { farmOf(userId)->getFarmItems().erase(low32(id)); }
    void clearAllFarmItems(int userId) { farmOf(userId)->getFarmItems().clear(); }
    Ref<QNFarmItem> getFarmItem(int userId, std::int64_t id) const {
        return farmOf(userId)->getFarmItems().find(low32(id));
    }
    // The list holds copies; to change a cached item, add it again or fetch it by id.
    List<QNFarmItem> getFarmItems(int userId, int metaType) const {
        return farmOf(userId)->getFarmItems().copiesOfType(metaType);
    }
    // Decorations of one kind that are kept off the farm: a copy of the first, and their number.
    Ref<QNFarmItem> getDecoHide(int userId, int metaId) const;
    int countDecoHide(int userId, int metaId) const;

    // Like items, a dirt goes to the farm of the user id that it carries.
    void addFarmDirt(const Ref<QNFarmDirt>& dirt) { farmOf(dirt->getUserId())->store(dirt); }
    void removeFarmDirt(int userId, std::int64_t id) { farmOf(userId)->getFarmDirts().erase(low32(id)); }
    void clearAllFarmDirts(int userId) { farmOf(userId)->getFarmDirts().clear(); }
    Ref<QNFarmDirt> getFarmDirt(int userId, std::int64_t id) const {
        return farmOf(userId)->getFarmDirts().find(low32(id));
    }
    List<QNFarmDirt> getFarmDirts(int userId) const;

    // Needs the owner's farm in the cache, as the other contents do.
    void addFarmHorse(const Ref<QNFarmHorse>& horse) { farmOf(horse->getUserId())->store(horse); }
    void removeFarmHorse(int userId, std::int64_t id) { farmOf(userId)->getFarmHorses().erase(low32(id)); }
    void clearAllFarmHorses(int userId) { farmOf(userId)->getFarmHorses().clear(); }
    Ref<QNFarmHorse> getFarmHorse(int userId, std::int64_t id) const {
        return farmOf(userId)->getFarmHorses().find(low32(id));
    }
    List<QNFarmHorse> getFarmHorses(int userId) const { return farmOf(userId)->getFarmHorses().copies(); }
    // A copy of the horse that guards that defender building.
    Ref<GameHorseProfile> getHorseDefender(int userId, int pos) const;

    void addFarmQuest(const Ref<QNFarmQuest>& quest);
    void removeFarmQuest(int userId, int questMetaId);
    void clearAllFarmQuests(int userId) { farmOf(userId)->getFarmQuests().clear(); }
    // Quests are filed under their meta id, which is an int already, so nothing is cut. A farm
    // holds at most one quest of each meta id.
    Ref<QNFarmQuest> getFarmQuest(int userId, int questMetaId) const {
        return farmOf(userId)->getFarmQuests().find(questMetaId);
    }
    // Those whose reward is not claimed yet, newest first.
    List<QNFarmQuest> getFarmQuests(int userId) const;
    // Whether a reward waits to be claimed.
    bool checkDoneQuests(int userId) const;

    // Tasks are not tied to a profile, so this works before any farm is cached. The key is the cut
    // task id, as in the find and erase below.
    void addFarmProductionTask(const Ref<QNFarmProductionTask>& task) { tasks_.store(low32(task->getTaskId()), task); }
    // The same as adding, since storing under an id that is taken replaces the task.
    void resetFarmProductionTask(const Ref<QNFarmProductionTask>& task) { addFarmProductionTask(task); }
    void removeFarmProductionTask(std::int64_t taskId) { tasks_.erase(low32(taskId)); }
    void clearAllFarmProductionTask() { tasks_.clear(); }
    Ref<QNFarmProductionTask> getFarmProductionTask(std::int64_t taskId) const { return tasks_.find(low32(taskId)); }
    // The workshop id is compared uncut, unlike the task ids that serve as keys.
    List<QNFarmProductionTask> getFarmProductionTasks(std::int64_t workshopId) const;

    // Held apart from tasks_, so equal task ids in the two caches do not replace each other, and
    // getFarmProductionTask does not find these.
    void addFarmOtherProductionTask(const Ref<QNFarmProductionTask>& task) {
        otherTasks_.store(low32(task->getTaskId()), task);
    }
    void resetFarmOtherProductionTask(const Ref<QNFarmProductionTask>& task) { addFarmOtherProductionTask(task); }
    void removeFarmOtherProductionTask(std::int64_t taskId) { otherTasks_.erase(low32(taskId)); }
    void clearAllFarmOtherProductionTask() { otherTasks_.clear(); }

    // The prices of further production slots.
    const std::vector<int>& getProductionExpandPriceList() const { return productionExpandPriceList_; }
    // Replaces the whole list. It is taken by value and moved, so a caller that hands over a
    // temporary pays for no copy.
    void setProductionExpandPriceList(std::vector<int> prices) { productionExpandPriceList_ = std::move(prices); }

    void addFarmProductUsage(const Ref<QNFarmItemProductUsage>& usage);
    // User, position and type form the key, so a usage with the same three replaces the earlier
    // one.
    void resetFarmProductUsage(const Ref<QNFarmItemProductUsage>& usage) { addFarmProductUsage(usage); }
    // All three values must match those of the stored usage, because together they are its key.
    void removeFarmProductUsage(int userId, int pos, int metaType);
    void removeFarmProductUsageOfUser(int userId);
    // Empties the cache for every user, not just for one.
    void clearAllFarmProductUsage() { usages_.clear(); }
    Ref<QNFarmItemProductUsage> getFarmProductUsage(int userId, int pos, int metaType) const;
    List<QNFarmItemProductUsage> getFarmProductUsages(int userId) const;

private:
    // The cached farm, or an empty one that nobody keeps.
    Ref<QNFarmProfile> farmOf(int userId) const;
    // Serves both getDecoHide and countDecoHide, so the two agree on what counts as stored.
    List<QNFarmItem> storedDecorations(int userId, int metaId) const;

    // Keyed by user id.
    FarmCache<QNFarmProfile> profiles_;
    // Keyed by the low 32 bits of the task id, as is otherTasks_.
    FarmCache<QNFarmProductionTask> tasks_;
    FarmCache<QNFarmProductionTask> otherTasks_;
    // Keyed by user, position and type packed into one 64-bit number.
    FarmCache<QNFarmItemProductUsage> usages_;
    std::vector<int> productionExpandPriceList_;
};

}  // namespace tovin
