#include "Support/PlatformHelper.h"

#include <algorithm>
#include <cctype>

#include "Engine/Services/Files.h"
#include "Engine/Services/UserDefault.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kInvitationsPerBonus = 50;

// How the next start logs in by itself.
enum class LoginKind { Facebook = 2, Google = 3, Appota = 4 };

void rememberLogin(LoginKind kind) {
    UserDefault::setInt("sharelogin", static_cast<int>(kind));
}

bool isWebAddress(std::string url) {
    std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string joined(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

// The host hands out friends in a circle, so meeting the day's first one again means that all were invited.
void noteInvitedBatch(const std::string& ids, const std::string& firstId) {
    const std::string firstOfDay = UserDefault::getString("savefbidfirst");
    if (dayNow() != UserDefault::getInt("daynow") || firstOfDay.empty()) {
        UserDefault::setString("savefbidfirst", firstId);
    } else if (ids.find(firstOfDay) != std::string::npos) {
        sendRequest(GameProfileMessageFactory::getFacebookInviteFinalMessage());
        UserDefault::setBool("invite_flag_all", true);
        QNSetting::getInstance()->postToast(langText("invite_all"));
    }
}

}  // namespace

void PlatformHelper::clearCallback(const QNCallback* callback) {
    const auto clear = [callback](auto& registration) {
        if (registration.get() == callback) registration = nullptr;
    };
    clear(facebookCallback);
    clear(googlePlusCallback);
    clear(imagePickerCallback);
    clear(iapCallback);
    clear(gameDeviceIDCallback);
    clear(appotaCallback);
}

void PlatformHelper::viewURL(Text url) {
    if (isWebAddress(url)) {
        host().viewURL(url);
    } else {
        QNLog::writeLog("refused to open %s", url.c_str());
    }
}

void PlatformHelper::muatn(const std::vector<int>& itemIds, Text a, Text b, Text c) {
    host().buyBySMS(joined(itemIds), b, a, c);
}

void PlatformHelper::muanganhang(const std::vector<int>& itemIds, Text a, Text b, Text c) {
    host().buyByBank(joined(itemIds), b, a, c);
}

void PlatformHelper::receiveLoginFB(Text token) {
    if (token.empty()) {
        if (facebookCallback) facebookCallback->didNotAuthenticateWithFB();
        return;
    }
    sendRequest(SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
    sendRequest(SystemMessageFactory::loginFacebookMessage(token));
    rememberLogin(LoginKind::Facebook);
    if (facebookCallback) facebookCallback->didAuthenticateWithFB(token);
}

void PlatformHelper::receiveLoginGoogle(Text token, Text id) {
    if (token.empty() || id.empty()) {
        if (googlePlusCallback) googlePlusCallback->didNotAuthenticateWithGP();
        return;
    }
    sendRequest(SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
    sendRequest(SystemMessageFactory::loginGoogleMessage(token, id));
    QNLog::writeLog("Google login succeeded for %s", id.c_str());
    rememberLogin(LoginKind::Google);
    if (googlePlusCallback) googlePlusCallback->didAuthenticateWithGP(token, id);
}

void PlatformHelper::loginAppotaToken(Text token) {
    if (token.empty()) {
        if (appotaCallback) appotaCallback->didNotAuthenticateWithAppota();
        return;
    }
    rememberLogin(LoginKind::Appota);
    sendRequest(SystemMessageFactory::loginAppotaMessage(token));
}

void PlatformHelper::uploadAvatar(Text path) {
    QNLog::writeLog("%s", path.c_str());
    const std::string picture = Files::exists(path) ? Files::read(path).value_or("") : "";
    if (picture.empty() || picture.size() > kMaxAvatarBytes) {
        QNLog::writeLog("the avatar was not sent: it is %s", picture.empty() ? "unreadable" : "too large");
        return;
    }
    sendRequest(ProfileMessageFactory::uploadAvatarMessage(base64Encode(picture)));
}

void PlatformHelper::receiveFB_IDs(Text ids) {
    const auto invited = split(ids, ",", true);
    sendRequest(FriendMessageFactory::inviteFriendFBMessage(invited));
    noteInvitedBatch(ids, invited.front());
    resultRequestFB(static_cast<int>(invited.size()));
}

void PlatformHelper::resultRequestFB(int count) {
    QNSetting* setting = QNSetting::getInstance();
    const int total = setting->addCountInviteFBToday(count);
    if (total >= kInvitationsPerBonus) {
        sendRequest(GameProfileMessageFactory::getFacebookInviteBonusMessage());
        UserDefault::setInt("countinvite", 0);
    }
    setting->postToast(total == QNSetting::kAllInvited ? langText("invite_all") : langText("toastcount", total));
}

void PlatformHelper::resultShareGP() {
    sendRequest(GameProfileMessageFactory::getGoogleInviteBonusMessage());
}

void PlatformHelper::verifyToken(Text a, Text b, Text c, Text d) {
    sendRequest(AndroidIABMessageFactory::verifyIABPurchaseMessage(a, b, c, d));
}

void PlatformHelper::updateKEN() {
    sendRequest(ProfileMessageFactory::getKenMessage());
}

void PlatformHelper::showPayment(bool show) {
    QNSetting::getInstance()->setShowPayment(show);
}

void PlatformHelper::onKeyBack() {
    QNSetting::getInstance()->setBackKey(true);
}

void PlatformHelper::callbackPlatformCommand(int type, Text text) {
    switch (type) {
        case platform_command::kInvitableFriends:
            UserDefault::setString("invitable", text);
            UserDefault::setString("request_fb", "");
            if (invitableCallback_) invitableCallback_->callbackInvitableFB(text);
            break;
        case platform_command::kStartOver: restartInvitableList(); break;
        case platform_command::kInviteFriends:
            if (invitableCallback_) invitableCallback_->callbackRequestFB(text);
            break;
        case platform_command::kNextCursor:
            if (UserDefault::getString("invitable_after").empty()) {
                sendRequest(GameProfileMessageFactory::getFacebookInviteFinalMessage());
            }
            UserDefault::setString("invitable_after", text);
            break;
        case platform_command::kCheckList:
            if (text.empty() || text != UserDefault::getString("checkauthen")) restartInvitableList();
            break;
        default: break;
    }
}

void PlatformHelper::restartInvitableList() {
    for (const char* key : {"savefbidfirst", "invitable", "invitable_after", "request_fb"}) {
        UserDefault::setString(key, "");
    }
    callPlatformCommand(platform_command::kInvitableFriends, "");
}

}  // namespace tovin
