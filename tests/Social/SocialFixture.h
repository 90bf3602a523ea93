// The social screen of a guest, a second player on the same server, and what the server knows of both.
#pragma once

#include "LocalServer/Rooms/RoomService.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::test {

// Whether a message that a test client received holds that text.
inline bool holds(const Message& message, const std::string& text) {
    const auto& body = message.getBody();
    return std::search(body.begin(), body.end(), text.begin(), text.end(),
                       [](auto a, char b) { return static_cast<char>(a) == b; }) != body.end();
}

class SocialTest : public GameTest {
protected:
    SocialTest() { driver.enterAsGuest(); }

    server::Hub& hub() { return driver.server().game().hub(); }
    static int myId() { return QNProfileManager::getInstance()->getMyProfile()->getUserId(); }
    std::vector<int> myFriends() { return hub().friends.of(myId()); }
    const server::Room* roomOf(int userId) {
        return driver.server().game().service<server::RoomService>()->rooms().roomOf(userId);
    }

    void openSocial() {
        routes::showSocial();
        driver.waitForScene("SocialScene");
        driver.sleep(1);
    }

    // The centre of a node on the screen.
    static Point centreOf(const Node& node) { return node.getWorldBox().center(); }
};

}  // namespace tovin::test
