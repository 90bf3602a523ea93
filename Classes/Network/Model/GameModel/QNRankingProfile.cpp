/*
 * Updates a ranking row in place, profile by profile.
 */
#include "Network/Model/GameModel/QNRankingProfile.h"

namespace tovin {
namespace {

template <class Profile>
void update(Owned<Profile>& target, const Owned<Profile>& source) {
    // A profile the other row lacks leaves ours as it was.
    if (!source) return;
    // A fresh object is filled, so the rows never share a profile.
    if (!target) target = makeRef<Profile>();
    target->copyData(source);
}

}  // namespace

void QNRankingProfile::copyData(const Ref<QNRankingProfile>& other) {
    if (!other) return;
    update(playerProfile_, other->playerProfile_);
    update(horseProfile_, other->horseProfile_);
    rank_ = other->rank_;
}

}  // namespace tovin
