// The host on a phone: each service is one static method of the app's Java class.
#pragma once

#include "Host/Android/JavaBridge.h"
#include "Support/Host.h"

namespace tovin {

// Implements the Host interface by passing each call to the Java side through one JavaBridge, by
// method name. The names are plain strings that the compiler can't check, so a rename in Java must
// be repeated here. Calls through call() bring no result back; what Java reports later arrives
// through the native functions in EntryPoints.cpp, which post it to the main thread. Methods that
// return a value use callForText() or callForBool() and have it when they return.
class AndroidPlatformHelper : public Host {
public:
    AndroidPlatformHelper(JavaVM& machine, JNIEnv& env) : java_(machine, env) {}

    bool isInternetConnection() override { return java_.callForBool("isInternetConnection", true); }
    std::string getSerialNO() override { return java_.callForText("serialNO"); }
    std::string getClientInfo() override { return java_.callForText("clientInfo"); }
    // The Java names often differ from the C++ ones, here and in getWritablePath() or
    // takeAvatar(), so look them up by the string.
    std::string getDevideToken() override { return java_.callForText("jniGetRegId"); }
    std::string getWritablePath() override { return java_.callForText("getPathStorage"); }

    void showSettingNetwork() override { java_.call("jniShowSettingNetwork"); }
    void viewURL(Text url) override { java_.call("jniViewURL", {url}); }
    void vibration() override { java_.call("jniVibration"); }
    void wakelock(bool on) override { java_.call("jniWakelock", {on}); }
    void feedback(int kind) override { java_.call("jniFeedback", {kind}); }
    void takeAvatar() override { java_.call("cropAvatar"); }

    // Returns without a token. The token comes in later through nativeReceiveLoginFB, and the
    // other two logins have entry points of their own.
    void loginFB() override { java_.call("jniLoginFB"); }
    void loginGoogle() override { java_.call("jniLoginGP"); }
    void loginAppota() override { java_.call("jniLogin"); }
    void logoutFB() override { java_.call("jniLogoutFB"); }
    void logoutGoogle() override { java_.call("jniLogoutGP"); }
    void logoutAppota() override { java_.call("jniLogout"); }

    void getFBFriendList() override { java_.call("jniGetFriendFB"); }
    void getGPFriendList() override { java_.call("jniGetFriendGP"); }
    void inviteFBFriend() override { java_.call("jniInviteFriendFB"); }
    // Not the same Java method as in postGP(): this one is jniShareGP and takes no arguments, the
    // other is jniShareGPlus and takes five.
    void shareGoogle() override { java_.call("jniShareGP"); }
    // The arguments are matched by position, so their order must be that of the Java method. Five
    // texts in a row would hide a swap from the compiler.
    void postFB(Text message, Text title, Text caption, Text picture, Text link) override {
        java_.call("jniShareFB", {message, title, caption, picture, link});
    }
    void postGP(Text message, Text title, Text caption, Text picture, Text link) override {
        java_.call("jniShareGPlus", {message, title, caption, picture, link});
    }
    void shareSS(Text path) override { java_.call("jniShareSS", {path}); }

    void buyProduct(Text productId) override { java_.call("jniBuyProduct", {productId}); }
    void syncPurchases(int userId) override { java_.call("jniSynPurchases", {userId}); }
    void consumeProduct(Text productId) override { java_.call("jniConsumeProduct", {productId}); }
    void buyBySMS(Text itemIds, Text first, Text second, Text third) override {
        java_.call("jniBuySMS", {itemIds, first, second, third});
    }
    void buyByCard(Text first, Text second, Text third) override { java_.call("jniBuyCard", {first, second, third}); }
    void buyByBank(Text itemIds, Text first, Text second, Text third) override {
        java_.call("jniBuyBank", {itemIds, first, second, third});
    }
    void composeSMS(Text first, Text second) override { java_.call("jniPaySMS", {first, second}); }

    void callPlatformCommand(int type, Text text) override { java_.call("callPlatformCommand", {type, text}); }
    // The counterpart of callPlatformCommand() for commands that answer with a text; it takes the
    // same arguments but calls another Java method.
    std::string callPlatformCommandGetStr(int type, Text text) override {
        return java_.callForText("callPlatformCommandGetStr", {type, text});
    }

private:
    JavaBridge java_;
};

}  // namespace tovin
