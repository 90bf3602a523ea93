// The device that the game runs on: what it knows, and the logins, shares and purchases that it carries out.
#pragma once

#include <memory>
#include <string>

namespace tovin {

// The numbers of callPlatformCommand, and of the answers that come through PlatformHelper::callbackPlatformCommand.
namespace platform_command {
inline constexpr int kInvitableFriends = 1;
inline constexpr int kStartOver = 2;
inline constexpr int kInviteFriends = 3;
inline constexpr int kNextCursor = 4;
inline constexpr int kCheckList = 5;
inline constexpr int kAuction = 6;
inline constexpr int kCopyText = 7;
}  // namespace platform_command

// A host is called on the main thread. It answers through PlatformHelper, on the main thread and never from inside
// the call. What it does not override logs one line and does nothing, as does everything while no host is installed.
class Host {
public:
    using Text = const std::string&;

    static Host& current();
    // Null removes the host.
    static void install(std::unique_ptr<Host> host);

    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    virtual bool isInternetConnection() { return true; }
    virtual std::string getSerialNO() { return ""; }
    virtual std::string getClientInfo() { return ""; }
    // For push notifications.
    virtual std::string getDevideToken() { return ""; }
    // The engine's writable path, unless overridden.
    virtual std::string getWritablePath();

    virtual void showSettingNetwork() { cannot("open the network settings"); }
    virtual void viewURL(Text /*url*/) { cannot("open an address"); }
    virtual void vibration() { cannot("vibrate"); }
    virtual void wakelock(bool /*on*/) { cannot("keep the screen on"); }
    virtual void feedback(int /*kind*/) { cannot("send feedback"); }
    // Answered by uploadAvatar.
    virtual void takeAvatar() { cannot("pick a picture"); }

    // Answered by receiveLoginFB, receiveLoginGoogle and loginAppotaToken; an empty token is a refusal.
    virtual void loginFB() { cannot("log in to Facebook"); }
    virtual void loginGoogle() { cannot("log in to Google"); }
    virtual void loginAppota() { cannot("log in to Appota"); }
    virtual void logoutFB() { cannot("log out of Facebook"); }
    virtual void logoutGoogle() { cannot("log out of Google"); }
    virtual void logoutAppota() { cannot("log out of Appota"); }

    virtual void getFBFriendList() { cannot("list Facebook friends"); }
    virtual void getGPFriendList() { cannot("list Google friends"); }
    // Answered by receiveFB_IDs or resultRequestFB.
    virtual void inviteFBFriend() { cannot("invite friends"); }
    // Answered by resultShareGP.
    virtual void shareGoogle() { cannot("share on Google"); }
    virtual void postFB(Text /*message*/, Text /*title*/, Text /*caption*/, Text /*picture*/, Text /*link*/) {
        cannot("post on Facebook");
    }
    virtual void postGP(Text /*message*/, Text /*title*/, Text /*caption*/, Text /*picture*/, Text /*link*/) {
        cannot("post on Google");
    }
    virtual void shareSS(Text /*path*/) { cannot("share a screenshot"); }

    // A purchase, new or still pending, is answered by verifyToken.
    virtual void buyProduct(Text /*productId*/) { cannot("buy a product"); }
    virtual void syncPurchases(int /*userId*/) { cannot("look for pending purchases"); }
    virtual void consumeProduct(Text /*productId*/) { cannot("consume a purchase"); }
    // The meaning of the three texts is the payment provider's business.
    virtual void buyBySMS(Text /*itemIds*/, Text /*first*/, Text /*second*/, Text /*third*/) { cannot("buy by SMS"); }
    virtual void buyByCard(Text /*first*/, Text /*second*/, Text /*third*/) { cannot("buy by card"); }
    virtual void buyByBank(Text /*itemIds*/, Text /*first*/, Text /*second*/, Text /*third*/) { cannot("buy by bank"); }
    virtual void composeSMS(Text /*first*/, Text /*second*/) { cannot("write an SMS"); }

    virtual void callPlatformCommand(int /*type*/, Text /*text*/) { cannot("carry out a platform command"); }
    virtual std::string callPlatformCommandGetStr(int /*type*/, Text /*text*/) { return ""; }

protected:
    static void cannot(const char* what);
};

}  // namespace tovin
