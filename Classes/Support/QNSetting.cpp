/*
 * Keeps the player's settings and small daily records in UserDefault, so that they outlast the
 * program. Records that differ between players on one device have the user id appended to their
 * key. Daily records store the number from dayNow and start over when it differs.
 */
#include "Support/QNSetting.h"

#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

std::string keyOfPlayer(const char* key, int userId) {
    return key + std::to_string(userId);
}

}  // namespace

QNSetting::QNSetting()
    : sound_(UserDefault::getBool("sound", true)),
      vib_(UserDefault::getBool("vibration", true)),
      music_(UserDefault::getBool("music", true)) {}

void QNSetting::postToast(std::string text) {
    // The text is set before the flag, so whoever sees the flag finds the new text.
    setContentToast(std::move(text));
    setShowToast(true);
}

int QNSetting::addCountInviteFBToday(int count) {
    const int today = dayNow();
    // The first call of a day drops yesterday's total and flag: 5 invites give 5, and 3 more later
    // that day give 8.
    if (today != UserDefault::getInt("daynow")) {
        UserDefault::setBool("invite_flag_all", false);
        UserDefault::setInt("daynow", today);
        UserDefault::setInt("countinvite", count);
        return count;
    }
    // The sum is made in 64 bits and then saturated, so it cannot overflow an int.
    const int total = saturate(std::int64_t{UserDefault::getInt("countinvite")} + count);
    UserDefault::setInt("countinvite", total);
    return UserDefault::getBool("invite_flag_all") ? kAllInvited : total;
}

void QNSetting::setNeverShowNotifyInvite(int userId) {
    UserDefault::setBool(keyOfPlayer("disablenotifyinvite", userId), false);
}

bool QNSetting::getNeverShowNotifyInvite(int userId) const {
    // Gives true until setNeverShowNotifyInvite has stored false for this player.
    return UserDefault::getBool(keyOfPlayer("disablenotifyinvite", userId), true);
}

void QNSetting::setNewEvent(bool flag, int userId) {
    UserDefault::setBool(keyOfPlayer("newevent", userId), flag);
}

bool QNSetting::getNewEvent(int userId) {
    std::string descriptions;
    for (const auto& event : QNGameHallManager::getInstance()->getEventList())
        descriptions += event->getDescriptionEn();
    // The texts are compared with those of the last call by any player, then replaced, so a change
    // is noticed once.
    const bool changed = descriptions != UserDefault::getString("event");
    UserDefault::setString("event", descriptions);
    // Evaluation stops at the first true: when the texts changed, isNewDay is not called and the
    // day stays unmarked for the next call.
    return changed || isNewDay(userId) || UserDefault::getBool(keyOfPlayer("newevent", userId), true);
}

bool QNSetting::isNewDay(int userId) {
    const std::string key = keyOfPlayer("newday", userId);
    const int today = dayNow();
    if (today == UserDefault::getInt(key)) return false;
    // Asking marks the day as seen, so a second call on the same day gives false.
    UserDefault::setInt(key, today);
    return true;
}

bool QNSetting::hasSelectServer() const {
    return UserDefault::getBool("selectserver");
}

void QNSetting::setSelectServer() {
    UserDefault::setBool("selectserver", true);
}

std::string QNSetting::getServerName() const {
    return UserDefault::getString("selectservername", "vi");
}

void QNSetting::setServerName(const std::string& name) {
    UserDefault::setString("selectservername", name);
}

}  // namespace tovin
