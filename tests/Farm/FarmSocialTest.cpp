/*
 * Checks the farm's social panel: the chat button that pulses for unread news, and the friend
 * strip that closes at a touch elsewhere. SetUp enters the own farm and keeps the panel from its
 * FarmUI. News is posted as a scene event, and the pulse is read from the button's scale over
 * several moments.
 */
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Social/QNFarmSocial.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmSocial : public GameTest {
protected:
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        social = &findNode<FarmUI>()->getSocial();
    }

    // A pulsing button is caught between its two sizes at one of a few moments: a single look may fall on the
    // moment it passes its own size.
    bool pulses(const std::string& picture) {
        driver.sleep(0.25F);
        const Button* found = nullptr;
        for (const auto& child : social->getChildren()) {
            if (const auto* button = dynamic_cast<const Button*>(child.get());
                button && button->shownPicture() == picture) {
                found = button;
            }
        }
        // A missing button is recorded as a failure here, since the false returned below would
        // satisfy a test that expects no pulse.
        if (!found) ADD_FAILURE() << picture;
        // Five looks, 0.1 seconds apart. A scale of 1.05 is off by 0.05 and counts as pulsing;
        // anything within 0.01 of 1 counts as still.
        for (int look = 0; found && look < 5; ++look, driver.sleep(0.1F)) {
            if (std::abs(found->getScaleX() - 1) > 0.01F) return true;
        }
        return false;
    }

    void hearGlobalChat() { postSceneEvent(MessageCommand::Chat, ChatSubcommand::GlobalMessage); }

    QNFarmSocial* social = nullptr;
};

TEST_F(FarmSocial, TheChatButtonPulsesForNewsOnlyWhileItsChatIsClosed) {
    play("tap picture \"UI/Messagebtn.png\"");
    EXPECT_TRUE(social->isGlobalOpen());
    farmShot(driver, "chat");
    hearGlobalChat();
    EXPECT_FALSE(pulses("UI/Messagebtn.png")) << "read as it comes";
    social->onClose();
    hearGlobalChat();
    EXPECT_TRUE(pulses("UI/Messagebtn.png"));
}

TEST_F(FarmSocial, ATouchBesideTheFriendStripClosesIt) {
    play("tap picture \"farm/social.png\"\nsleep 0.6");
    ASSERT_TRUE(social->isStripOpen());
    farmShot(driver, "friendstrip");
    const Point field{480, 300};
    driver.tap(field);
    EXPECT_FALSE(social->isStripOpen());
    // The strip counts as closed at once, but its button is waited for after the slide.
    play("sleep 0.6\nwait picture \"farm/social.png\"");
}

}  // namespace
}  // namespace tovin::test
