// The network goes away under a player on the desktop, and comes back.
#include "Dialog/Popup.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Fixtures/LogCapture.h"

namespace tovin::test {
namespace {

using NetworkLoss = GameTest;

// Looks only at the direct children of the running scene, and tells the popup by its tag.
std::size_t noNetworkPopups() {
    const auto& children = Stage::getInstance()->getRunningScene()->getChildren();
    return static_cast<std::size_t>(std::ranges::count(children, TAG_POPUP_NO_NETWORK, &Node::getTag));
}

TEST_F(NetworkLoss, ShowsOnePopupHoweverLongAndReconnectsOnceWhenItIsBack) {
    driver.enterAsGuest();
    // Starts after the guest has entered, so the handshake of that first connection is not among
    // the lines counted below.
    const LogCapture log;
    play("network off \n server drop \n wait key notwifi");
    // Leaves time for repeated checks to stack up popups or try to reconnect, neither of which may
    // happen while the network is off.
    driver.sleep(20);
    EXPECT_EQ(noNetworkPopups(), 1U);
    EXPECT_EQ(log.count("Sent key and protocol version"), 0U);

    play("network on \n wait gone key notwifi");
    driver.sleep(5);
    EXPECT_EQ(noNetworkPopups(), 0U);
    EXPECT_EQ(log.count("Sent key and protocol version"), 1U) << "one ping, and the reconnect that it starts";
}

}  // namespace
}  // namespace tovin::test
