// Stands in for the phone on a Linux desktop. Its logins always succeed and its purchases cost nothing.
#pragma once

#include <filesystem>
#include <vector>

#include "Host/Desktop/AvatarPicker.h"
#include "Host/Desktop/ChildProcess.h"
#include "Host/Desktop/DesktopSms.h"
#include "Host/Desktop/GuestSerial.h"
#include "Support/Host.h"

namespace tovin {

class DesktopHost : public Host {
public:
    // Without `startsPrograms` neither a browser nor a file chooser is ever opened.
    DesktopHost(std::filesystem::path dataFolder, bool startsPrograms);

    // Offline while switched off, and when the machine has no network by which the game server could be reached.
    bool isInternetConnection() override;
    // Plays a lost network on any machine, for the driver and for tests.
    void switchOffline(bool offline) { switchedOffline_ = offline; }

    // The first time after a damaged credential was replaced, the player is told that a new guest begins.
    std::string getSerialNO() override;
    std::string getClientInfo() override;
    std::string getWritablePath() override { return dataFolder_; }

    void viewURL(Text url) override;
    void takeAvatar() override { avatarPicker_->ask(); }
    AvatarPicker& getAvatarPicker() const { return *avatarPicker_; }

    void loginFB() override;
    void loginGoogle() override;
    void loginAppota() override;
    // The stand-in logins keep no state.
    void logoutFB() override {}
    void logoutGoogle() override {}
    void logoutAppota() override {}

    void buyProduct(Text productId) override;
    void syncPurchases(int userId) override;
    void consumeProduct(Text productId) override;
    void composeSMS(Text number, Text text) override { DesktopSms::compose(number, text); }
    // Holds the desktop's screen saver off, as a phone keeps its screen lit during a race.
    void wakelock(bool on) override;

    void callPlatformCommand(int type, Text text) override;

private:
    // The same for one purpose on every run, and no clue to the serial.
    std::string tokenFor(const std::string& purpose) const;
    // A line of the pending purchases.
    void reportPurchase(const std::string& purchase) const;

    std::filesystem::path dataFolder_;
    bool startsPrograms_;
    GuestSerial guest_;
    bool newGuestUntold_ = guest_.isNewGuestAfterDamage();
    Ref<AvatarPicker> avatarPicker_;
    std::vector<std::unique_ptr<ChildProcess>> browsers_;
    bool switchedOffline_ = false;
};

}  // namespace tovin
