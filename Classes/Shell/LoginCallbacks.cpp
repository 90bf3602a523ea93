/*
 * Narrows the host's login answers to two calls, onHostLogin and onDeviceId, which the concrete
 * screen implements. A login registers this object with the platform helper and then starts. The
 * answer clears the registration before it is passed on, so a screen that starts another login
 * from its handler keeps the new one.
 */
#include "Shell/LoginCallbacks.h"

#include "Support/PlatformHelper.h"

namespace tovin {
namespace {

PlatformHelper& platform() {
    return *PlatformHelper::getInstance();
}

}  // namespace

void LoginCallbacks::didAuthenticateWithFB(const std::string& token) {
    leaveFacebook();
    onHostLogin(!token.empty());
}

void LoginCallbacks::didAuthenticateWithGP(const std::string& token, const std::string& id) {
    platform().googlePlusCallback = nullptr;
    onHostLogin(!token.empty() && !id.empty());
}

void LoginCallbacks::didAuthenticateWithAppota(const std::string& token) {
    platform().appotaCallback = nullptr;
    onHostLogin(!token.empty());
}

void LoginCallbacks::didGetGameDeviceID(const std::string& id) {
    // Clears the flag and tests its old value in one step, so an id that was not awaited, or a
    // second one, is dropped.
    if (!std::exchange(awaitingDeviceId_, false)) return;
    platform().gameDeviceIDCallback = nullptr;
    onDeviceId(id);
}

void LoginCallbacks::loginWithFacebook() {
    // Registered first, so that even an answer given during the call below finds its receiver.
    platform().facebookCallback = this;
    platform().loginFB();
}

void LoginCallbacks::loginWithGoogle() {
    platform().googlePlusCallback = this;
    platform().loginGoogle();
}

void LoginCallbacks::loginWithAppota() {
    platform().appotaCallback = this;
    platform().loginAppota();
}

void LoginCallbacks::awaitDeviceId() {
    platform().gameDeviceIDCallback = this;
    awaitingDeviceId_ = true;
}

void LoginCallbacks::leaveFacebook() {
    platform().facebookCallback = nullptr;
}

}  // namespace tovin
