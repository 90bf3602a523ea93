// A player in the main menu, with the shop's screens one tap away.
#pragma once

#include "Engine/Services/UserDefault.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {

// Logs a guest in and gives tests that player's KEN from both sides, the client's profile and the
// server's bank. Call enter first, since the rest needs a player who has logged in.
class ShopTest : public GameTest {
protected:
    void enter(const std::string& language = "vi") {
        UserDefault::setString("lang", language);
        driver.enterAsGuest();
    }

    static int myId() { return QNProfileManager::getInstance()->getMyProfile()->getUserId(); }
    static Ken myKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }
    Ken serverKen() { return driver.server().game().hub().bank.balance(myId()); }

    void setKen(Ken ken) {
        // The balance changes on the server, and the client hears of it later. Without the wait, a
        // test could go on with the old amount.
        server::RaceControls(driver.server().game(), myId()).setBalance(myId(), ken);
        driver.waitUntil([&] { return myKen() == ken; }, "the new balance");
    }

    void typeInto(const std::string& placeholder, const std::string& text) {
        driver.tap(driver.waitFor(Target::text(placeholder))->getWorldBox().center());
        driver.type(text);
        driver.press(Key::Return);
    }
};

}  // namespace tovin::test
