// The bridge to the device: screens ask the host through it, and the host's results come back through it.
#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Ref.h"
#include "Support/Host.h"
#include "Support/QNCallback.h"

namespace tovin {

// Belongs to the main thread, the results included.
class PlatformHelper {
public:
    using Text = Host::Text;

    // The largest picture whose Base64 form fits a string of a message.
    static constexpr std::size_t kMaxAvatarBytes = 49'149;

    static PlatformHelper* getInstance() { return immortal<PlatformHelper>(); }
    PlatformHelper() = default;
    PlatformHelper(const PlatformHelper&) = delete;
    PlatformHelper& operator=(const PlatformHelper&) = delete;

    // Who hears the results. A screen assigns itself; the registration ends with the screen at the latest.

    WeakRef<FacebookCallback> facebookCallback;
    WeakRef<GooglePlusCallback> googlePlusCallback;
    WeakRef<ImagePickerCallback> imagePickerCallback;
    WeakRef<IAPCallback> iapCallback;
    WeakRef<GameDeviceIDCallback> gameDeviceIDCallback;
    WeakRef<AppotaCallback> appotaCallback;
    // Ends those of the six above that it holds.
    void clearCallback(const QNCallback* callback);
    void callbackInvitableFB(WeakRef<InvitableFBCallback> callback) { invitableCallback_ = std::move(callback); }

    // Requests to the host.

    bool isInternetConnection() { return host().isInternetConnection(); }
    std::string getSerialNO() { return host().getSerialNO(); }
    std::string getClientInfo() { return host().getClientInfo(); }
    std::string getDevideToken() { return host().getDevideToken(); }
    std::string getWritablePath() { return host().getWritablePath(); }
    void showSettingNetwork(double /*delay*/ = 0) { host().showSettingNetwork(); }
    // Only http and https addresses are opened, since they come from the server.
    void viewURL(Text url);
    void vibration() { host().vibration(); }
    void wakelock(bool on) { host().wakelock(on); }
    void feedback(int kind) { host().feedback(kind); }
    void takeAvatar() { host().takeAvatar(); }

    void loginFB() { host().loginFB(); }
    void loginGoogle() { host().loginGoogle(); }
    void loginAppota() { host().loginAppota(); }
    void logoutFB() { host().logoutFB(); }
    void logoutGoogle() { host().logoutGoogle(); }
    void logoutAppota() { host().logoutAppota(); }

    void getFBFriendList() { host().getFBFriendList(); }
    void getGPFriendList() { host().getGPFriendList(); }
    void inviteFBFriend(Text /*id*/ = "") { host().inviteFBFriend(); }
    void shareGoogle() { host().shareGoogle(); }
    void postFB(Text message, Text title, Text caption, Text picture, Text link) {
        host().postFB(message, title, caption, picture, link);
    }
    void postGP(Text message, Text title, Text caption, Text picture, Text link) {
        host().postGP(message, title, caption, picture, link);
    }
    void shareSS(Text path, bool /*toFacebook*/ = true) { host().shareSS(path); }

    void buyProduct(Text productId) { host().buyProduct(productId); }
    void consumeProduct(Text productId) { host().consumeProduct(productId); }
    void syncPurchases(int userId) { host().syncPurchases(userId); }
    // Buying by SMS, by card and by bank.
    void muatn(const std::vector<int>& itemIds, Text a, Text b, Text c);
    void muatc(const std::vector<int>& /*itemIds*/, Text a, Text b, Text c) { host().buyByCard(b, a, c); }
    void muanganhang(const std::vector<int>& itemIds, Text a, Text b, Text c);
    // Opens the SMS composer.
    void invitetn(Text a, Text b) { host().composeSMS(a, b); }

    // `type` is one of platform_command.
    void callPlatformCommand(int type, Text text) { host().callPlatformCommand(type, text); }
    std::string callPlatformCommandGetStr(int type, Text text) { return host().callPlatformCommandGetStr(type, text); }

    // Results from the host.

    void receiveLoginFB(Text token);
    void receiveLoginGoogle(Text token, Text id);
    void loginAppotaToken(Text token);
    void uploadAvatar(Text path);
    // The ids that were just invited, separated by commas.
    void receiveFB_IDs(Text ids);
    void resultRequestFB(int count);
    void resultShareGP();
    void verifyToken(Text a, Text b, Text c, Text d);
    void updateKEN();
    void showPayment(bool show);
    void callbackPlatformCommand(int type, Text text);
    void onKeyBack();

    // No host has a use for these.

    void returnListFBFriend(Text /*list*/) {}
    void returnListGPFriend(Text /*list*/) {}
    void reloadProductList(const std::vector<std::string>& /*productIds*/) {}
    void CreateDir(Text /*path*/) {}
    void deleteDir(Text /*path*/) {}
    void exitGame() {}
    std::string getModel() { return ""; }

private:
    static Host& host() { return Host::current(); }
    void restartInvitableList();

    WeakRef<InvitableFBCallback> invitableCallback_;
};

}  // namespace tovin
