/*
 * Lets a computer player's farm do at most one good turn per call on another farm, feeding tried
 * before reaping, through the same rule functions that players' actions use.
 */
#include "LocalServer/Farm/FarmHelpRules.h"

namespace tovin::server::farm {
namespace {

// Mirrors what feedFoal demands: digestion, sleep and training must all be over.
bool hungry(const Foal& foal, std::int64_t now) {
    return now >= foal.digestedAt && now >= foal.awakeAt && now >= foal.trainedAt;
}

// Wheat ripens at 120 seconds, so it counts from 420 on, ill or not.
bool leftRipe(const Plot& plot, std::int64_t now) {
    const auto* seed = findSeed(plot.seedMetaId);
    const auto growth = growthOf(plot, now);
    return seed && (growth == Growth::Ripe || growth == Growth::Ill) &&
           now - plot.seedTime - seed->growSeconds >= kRipeForFriends;
}

}  // namespace

Help computerHelp(Farm& owner, Farm& helper, std::int64_t now) {
    if (owner.lock != 1 || owner.userId == helper.userId) return {};
    const auto foal = std::ranges::find_if(owner.foals, [&](const Foal& each) { return hungry(each, now); });
    if (foal != owner.foals.end()) {
        const int crop = seeds().front().metaId;
        // Topped up before feeding, which then uses up that one crop.
        if (helper.crops[crop] < 1) helper.crops[crop] = 1;
        if (feedFoal(owner, helper, foal->id, crop, now).refusal == Refusal::None) {
            return {Help::Kind::FedFoal, foal->id};
        }
    }
    for (const Plot& plot : owner.plots) {
        if (!leftRipe(plot, now)) continue;
        // A refusal, such as a full storehouse, moves on to the next field. Reaping resets the
        // plot in place but keeps its id, so the id is still good to return.
        if (harvestForFriend(helper, owner, plot.id, now).refusal == Refusal::None) {
            return {Help::Kind::ReapedField, plot.id};
        }
    }
    return {};
}

}  // namespace tovin::server::farm
