// The interfaces through which screens hear what the host has done.
#pragma once

#include <string>

namespace tovin {

// A virtual base, so that a screen with several of these interfaces is still one callback.
class QNCallback {
public:
    virtual ~QNCallback() = default;
};

class FacebookCallback : public virtual QNCallback {
public:
    virtual void didAuthenticateWithFB(const std::string& /*token*/) {}
    virtual void didNotAuthenticateWithFB() {}
    virtual void didGetFriendList(const std::string& /*list*/) {}
    virtual void didNotGetFriendList() {}
    virtual void didInviteFriend() {}
    virtual void didNotInviteFriend() {}
};

class GooglePlusCallback : public virtual QNCallback {
public:
    virtual void didAuthenticateWithGP(const std::string& /*token*/, const std::string& /*id*/) {}
    virtual void didNotAuthenticateWithGP() {}
};

class ImagePickerCallback : public virtual QNCallback {
public:
    virtual void didPickImage(const std::string& /*path*/) {}
    virtual void didNotPickImage() {}
};

class IAPCallback : public virtual QNCallback {
public:
    virtual void didPurchaseProduct(const std::string& /*productId*/, const std::string& /*receipt*/,
                                    const std::string& /*signature*/) {}
    virtual void didNotPurchaseProduct(const std::string& /*productId*/) {}
};

class GameDeviceIDCallback : public virtual QNCallback {
public:
    virtual void didGetGameDeviceID(const std::string& /*id*/) {}
    virtual void didNotGetGameDeviceID() {}
};

class AppotaCallback : public virtual QNCallback {
public:
    virtual void didAuthenticateWithAppota(const std::string& /*token*/) {}
    virtual void didNotAuthenticateWithAppota() {}
};

class InvitableFBCallback : public virtual QNCallback {
public:
    virtual void callbackInvitableFB(const std::string& /*list*/) {}
    virtual void callbackRequestFB(const std::string& /*text*/) {}
};

}  // namespace tovin
