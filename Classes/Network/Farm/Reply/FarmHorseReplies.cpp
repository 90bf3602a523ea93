// Replies about the foals in a farm's barns.
#include <cinttypes>

#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin::farm_reply {
namespace {

// Clears only the player's own horses; those cached for other farms stay.
Result horses(Message& message) {
    farm().clearAllFarmHorses(me());
    return readAndKeepAll<QNFarmHorse>(message, &QNFarmManager::addFarmHorse);
}

Result horseChanged(Message& message) {
    return readAndKeep<QNFarmHorse>(message, &QNFarmManager::addFarmHorse);
}

// The horse follows only after a success, so the flag decides whether more is read. Callers must
// expect the shorter list on a refusal.
Result bought(Message& message) {
    const auto result = readFields<int, std::int64_t>(message);
    if (readSuccess(*result, message)) result->add(horseChanged(message));
    return result;
}

// On a success with a cached foal the result has a fourth value, its meta id; otherwise it has
// three.
Result exported(Message& message) {
    const bool success = message.readBool();
    const std::int64_t horseId = message.readLong();
    // Only one read stands among these arguments. C++ does not fix the order in which arguments
    // are evaluated, so the two earlier fields are read into variables first.
    const auto result = ResultList::of(success, horseId, message.readLong());
    if (const auto horse = farm().getFarmHorse(me(), horseId); horse && success) {
        // The meta id is taken before the foal is removed, as the cache cannot supply it
        // afterwards.
        result->add(horse->getMetaId());
        farm().removeFarmHorse(me(), horseId);
    }
    return result;
}

// The horse comes with the reply even when the server refused.
Ref<ResultList> readCare(Message& message) {
    // These take places 0 to 2 in the result, and the horse comes next at index 3. The handler fed
    // relies on that index.
    auto result = readFields<std::int64_t, int, bool>(message);
    result->add(horseChanged(message));
    readExp(*result, message);
    return result;
}

Result fed(Message& message) {
    const auto result = readCare(message);
    const auto* horse = result->at<QNFarmHorse>(3);
    QNLog::writeLog("sucess feed farm horse %" PRId64 " %" PRId64 " %d", horse->getHorseId(), horse->getLastEatTime(),
                    horse->getEatingHarvestMetaId());
    return result;
}

Result trained(Message& message) {
    return readCare(message);
}

// The same idea as readCare, but with one number fewer at the front and no experience at the end,
// so here the horse stands at index 2.
Result putToSleep(Message& message) {
    const auto result = readFields<std::int64_t, bool>(message);
    result->add(horseChanged(message));
    return result;
}

// The user id is read in its own statement because argument order is not fixed; two reads inside
// the call could swap the ids. Both ids are consumed even if no such horse is cached, and callers
// test the result.
Ref<QNFarmHorse> readCachedHorse(Message& message) {
    const int userId = message.readInt();
    return farm().getFarmHorse(userId, message.readLong());
}

Result helpers(Message& message) {
    readBlocks(message, [&] {
        const auto horse = readCachedHorse(message);
        auto userIds = readInts(message);
        // Drops ids that are 0 or less: 12, 0, 7 becomes 12, 7.
        std::erase_if(userIds, [](int userId) { return userId <= 0; });
        // The ids have been read by now, so a horse that is not cached costs only its own block
        // and the following blocks stay aligned.
        if (horse && !message.isCutOff()) horse->setHelperList(std::move(userIds));
    });
    return nullptr;
}

Result helpersCleared(Message& message) {
    const auto horse = readCachedHorse(message);
    // An empty list replaces the helpers only if the server agreed and the horse is cached.
    if (message.readBool() && horse) horse->setHelperList({});
    return nullptr;
}

using enum FarmMessageCode;

constexpr Reply kReplies[] = {
    {GET_FARM_HORSE_LIST, horses},         {UPDATE_FARM_HORSE_LIST, horses},
    {UPDATE_FARM_HORSE, horseChanged},     {BUY_FARM_HORSE, bought},
    {EXPORT_FARM_HORSE, exported},         {FEED_FARM_HORSE, fed},
    {FEED_FRIEND_FARM_HORSE, fed},         {TRAIN_FARM_HORSE, trained},
    {TRAIN_FRIEND_FARM_HORSE, trained},    {SLEEP_FARM_HORSE, putToSleep},
    {GET_FARM_HORSE_HELPER_LIST, helpers}, {CLEAR_FARM_HORSE_HELPER_LIST, helpersCleared},
};

}  // namespace

Table horseReplies() {
    return kReplies;
}

}  // namespace tovin::farm_reply
