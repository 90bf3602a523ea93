/*
 * Presses the back key in the lobby and in the room list and checks what closes, what stays and
 * whether the question about leaving comes up. The fixture enters as a guest, so a test starts in
 * the lobby. Scripted steps open a dialog, the key is pressed, and a second passes before the
 * result is looked at, since dialogs may take time to go.
 */
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class BackKey : public GameTest {
protected:
    void SetUp() override { driver.enterAsGuest(); }

    bool asksToLeave() const { return static_cast<bool>(driver.find(driver.key("exit"))); }
};

struct Opener {
    const char* name;
    const char* steps;
    const char* dialog;
};

// The back key closes the topmost of the lobby's dialogs and leaves the lobby alone.
TEST_F(BackKey, ClosesTheLobbysDialogInsteadOfAskingToLeave) {
    const Opener openers[] = {
        {"settings", "tap picture UI/setting.png", "Setting"},
        {"top-up", "tap picture UI/Ken_add_big.png", "BuyPopup"},
        {"stable", "tap key invent", "InventMini"},
        {"race modes", "tap key play", "HorseGame"},
        {"games", "tap key minigame", "MiniGame"},
    };
    // All openers run in one session, so a dialog that stays open would also get in the way of the
    // next one.
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        play(opener.steps);
        // Proves that the dialog did open; without this the check that it is gone would pass for a
        // dialog that never came.
        driver.waitFor(Target::node(opener.dialog));
        driver.back();
        driver.sleep(1);
        EXPECT_FALSE(driver.find(Target::node(opener.dialog)));
        EXPECT_FALSE(asksToLeave());
    }
}

TEST_F(BackKey, ClosesOnlyTheTopmostOfTwoDialogs) {
    play("tap picture UI/setting.png \n tap picture UI/lan.png \n wait node Language_Popup");
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::node("Language_Popup")));
    EXPECT_TRUE(driver.find(Target::node("Setting")));
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::node("Setting")));
    EXPECT_FALSE(asksToLeave());
}

TEST_F(BackKey, SendsTheOpenChatAway) {
    play("tap picture UI/Messagebtn.png");
    driver.sleep(1);
    // The reference is taken while the chat is in sight, because the chat slides out instead of
    // being looked up again: its box must start at 0 or beyond, and later end left of 0.
    const Ref<Node> chat = driver.find(Target::node("QNListChat"));
    ASSERT_TRUE(chat);
    EXPECT_GE(chat->getWorldBox().x, 0);
    driver.back();
    driver.sleep(1);
    EXPECT_LT(chat->getWorldBox().right(), 0);
    EXPECT_FALSE(asksToLeave());
}

// With nothing open, it asks; asked again, it takes the question back rather than asking twice.
TEST_F(BackKey, AsksToLeaveOnlyWithNoDialogOpenAndTheNextOneCancels) {
    driver.back();
    driver.sleep(1);
    EXPECT_TRUE(asksToLeave());
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(asksToLeave());
    // Cancelling must neither end the stage nor change the scene.
    EXPECT_FALSE(Stage::getInstance()->hasEnded());
    EXPECT_EQ(classNameOf(*Stage::getInstance()->getRunningScene()), "MainMenuScene");
}

// A room list's dialog goes first; the list itself goes back to the lobby after it.
TEST_F(BackKey, ClosesARoomListsDialogBeforeTheList) {
    play("tap key play \n tap key classic \n wait scene SelectRoomScene \n tap picture UI/create.png");
    driver.waitFor(Target::node("CreateRoom"));
    driver.back();
    driver.sleep(1);
    EXPECT_FALSE(driver.find(Target::node("CreateRoom")));
    EXPECT_EQ(classNameOf(*Stage::getInstance()->getRunningScene()), "SelectRoomScene");
    driver.back();
    driver.waitForScene("MainMenuScene");
}

}  // namespace
}  // namespace tovin::test
