/*
 * Turns the text files of the resource server into settings. A caller first checks the response
 * with arrived and then passes the body to the function for that file. Those that read a list
 * split it and count the fields before using one, so a file that is too short changes no setting.
 */
#include "Shell/RemoteConfig.h"

#include "Engine/Services/UserDefault.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin::remote_config {
namespace {

QNSetting& settings() {
    return *QNSetting::getInstance();
}

}  // namespace

bool arrived(const HttpResponse& response) {
    QNLog::writeLog("HTTP Status Code: %d, Tag = %s", response.status, response.tag.c_str());
    if (!response.succeeded) {
        QNLog::writeLog("Response Failed");
        QNLog::writeLog("ErrorBuffer: %s", response.error.c_str());
    }
    return response.succeeded;
}

int toInt(const std::string& field) {
    // Reading stops at the first character that is no digit, so "72abc" gives 72 and "abc" gives
    // 0. The wider type leaves room for numbers beyond int before saturate narrows them.
    return saturate(std::strtoll(field.c_str(), nullptr, 10));
}

// newest version ; 1 when forced ; Vietnamese text ; English text ; address ; prize switch
std::optional<UpdateOffer> readUpdateOffer(const std::string& body) {
    const auto fields = split(body, ";", true);
    // Only a version above this client's makes an offer: with 71 here, "71" gives none and "72"
    // gives one. The update is forced by exactly 1; other values leave it optional.
    if (fields.size() < 5 || toInt(fields[0]) <= kClientVersion) return std::nullopt;
    return UpdateOffer{.forced = toInt(fields[1]) == 1, .text = langeString(fields[2], fields[3]), .url = fields[4]};
}

bool applyPrizeSwitch(const std::string& body) {
    const auto fields = split(body, ";", true);
    if (fields.size() < 6) return false;
    settings().setDisableDoiThuong(toInt(fields[5]));
    // Strictly above, so 71 means off and 72 on. MainMenuLayer makes the same comparison for its
    // spin button, and the two must agree.
    return settings().getDisableDoiThuong() > kClientVersion;
}

// board map , lobby map , board music , lobby music , event picture , ring length , goal length , horses
bool applyMaps(const std::string& body) {
    const auto fields = split(body, ",", true);
    if (fields.size() < 4) return false;
    settings().setMapID(fields[0]);
    settings().setMainID(fields[1]);
    settings().setSoundMapID(fields[2]);
    settings().setSoundMainID(fields[3]);
    if (fields.size() >= 5) settings().setUrlEvent(fields[4]);

    QNFileCacheManager* cache = QNFileCacheManager::getInstance();
    // The returned paths are not needed; the calls are made so that missing files start
    // downloading before a scene wants them.
    cache->getPathMapTMXFromID(fields[0]);
    cache->getPathMainTMXFromID(fields[1]);
    cache->getPathSoundMapFromID(fields[2]);
    cache->getPathSoundMainFromID(fields[3]);
    return true;
}

void applyBoardLimits(const std::string& body) {
    const auto fields = split(body, ",", true);
    // Reads fields 5 to 7 of the same kind of list as applyMaps, which is content with four. A
    // shorter file can therefore set the maps and leave the limits alone.
    if (fields.size() < 8) return;
    settings().setMaxPath(toInt(fields[5]));
    settings().setMaxGoal(toInt(fields[6]));
    settings().setMaxHorse(toInt(fields[7]));
}

// 1 when on ; version ; a switch for each game
void applyGameCards(const std::string& body) {
    const auto fields = split(body, ";", true);
    if (fields.size() < 3) return;
    // Needs both the flag and a version not below this client's: "1;71" turns the cards on, "1;70"
    // and "0;71" turn them off.
    settings().setGamecard(toInt(fields[0]) == 1 && toInt(fields[1]) >= kClientVersion);
    settings().setConfigGameCard(fields[2]);
}

// stamp , oldest version to reload , newest version to reload
bool applyReloadStamp(const std::string& body) {
    const auto fields = split(body, ",", true);
    if (fields.size() < 3 || fields[0] == UserDefault::getString("reload")) return false;
    // Stored before the versions are compared, so each stamp is acted on once and the restarted
    // client does not reload again for it. With version 71, a new stamp with the range 70 to 72
    // returns true; one with 72 to 80 returns false and is used up all the same.
    UserDefault::setString("reload", fields[0]);
    return toInt(fields[1]) <= kClientVersion && toInt(fields[2]) >= kClientVersion;
}

void applyLocation(const std::string& body) {
    const bool inVietnam = body == "1";
    settings().setShowPayment(inVietnam);
    // Vietnamese is only a default: a language already stored is left as it is.
    if (inVietnam && UserDefault::getString("lang").empty()) QNLanguageManager::getInstance()->setLanguageVN();
}

}  // namespace tovin::remote_config
