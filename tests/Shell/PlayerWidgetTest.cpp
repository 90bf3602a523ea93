// The widgets that show a player, with the local server handing out the avatars.
#include "CustomControl/QNAvatarFriend.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "CustomControl/RemotePicture.h"
#include "Dialog/PushBanner.h"
#include "Engine/Services/Files.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

class PlayerWidgets : public GameTest {
protected:
    // A scene has to be running before show can add a widget to it.
    PlayerWidgets() { driver.waitForScene("LoginLayerScene"); }

    template <class Widget>
    static Ref<Widget> show() {
        return MainScene::running()->add(ui::make<Widget>().at(200, 500));
    }
    bool showsAvatar(int avatar) const {
        // Looks for the avatar by the path of its cached file, so the result depends on the
        // address it was fetched from and not on what the picture looks like.
        return static_cast<bool>(
            driver.find(Target::picture(QNFileCacheManager::getInstance()->getPathFromURL(avatarURL(avatar)))));
    }
    static Ref<GamePlayerProfile> player(int userId, int avatar, Ken ken = 0) {
        auto profile = makeRef<GamePlayerProfile>();
        profile->setUserId(userId);
        profile->setAvatar(avatar);
        profile->setKen(ken);
        return profile;
    }
};

TEST_F(PlayerWidgets, AvatarThatArrivesAfterTheSeatChangedHandsIsNotShown) {
    const auto seat = show<QNPlayerProfileIngamePanel>();
    // The profile is a temporary that the caller lets go of at the end of the statement, so the
    // seat has to keep for itself what it needs when the avatar arrives.
    seat->setUserId(player(7, 101).get());
    seat->setUserId(player(8, 100).get());
    driver.sleep(1);
    EXPECT_FALSE(showsAvatar(101));
    // No time passes before the check, so 101 must come from the cache: the late picture was kept,
    // only not shown in a seat that had gone to player 8.
    seat->setUserId(player(7, 101).get());
    EXPECT_TRUE(showsAvatar(101));
}

TEST_F(PlayerWidgets, SeatShowsAKenChangeOnlyWhenArmedAndItsButtonsGoWhenFaded) {
    const auto seat = show<QNPlayerProfileIngamePanel>();
    seat->setSeat(3);
    seat->setUpdateKen();
    // The first profile in a seat is no change, although the seat is armed. The second one for the
    // same player is, and reads 300 - 500 = -200.
    seat->setUserId(player(7, 0, 500).get());
    seat->setVisiblePlayer(true);
    EXPECT_FALSE(driver.find(Target::node("QNKENFly")));
    seat->setUpdateKen();
    seat->setUserId(player(7, 0, 300).get());
    // The change rises from the top of the KEN line, so that the new figure stays readable under it.
    const Ref<Node> change = driver.find(Target::text("-200"));
    ASSERT_TRUE(change);
    EXPECT_FALSE(overlaps(change->getWorldBox(), driver.find(Target::text("300"))->getWorldBox()));

    driver.tap(Target::picture(kDefaultAvatar));
    // Holding the node lets its visibility be read after the buttons have faded.
    const Ref<Node> gift = driver.waitFor(Target::picture("UI/gift.png"));
    EXPECT_FALSE(driver.find(Target::picture("UI/kick.png")));
    driver.sleep(4);
    EXPECT_FALSE(gift->isVisible());
}

TEST_F(PlayerWidgets, SpeechBubbleOnEverySideLeavesTheSeatInSight) {
    for (int side = 0; side < 4; ++side) {
        const auto seat = show<QNPlayerProfileIngamePanel>();
        seat->setSeat(side);
        seat->setChat("Good luck, everybody!");
        const Rect face = driver.find(Target::picture(kDefaultAvatar))->getWorldBox();
        const Rect bubble = driver.find(Target::picture("UI/chatbox.png"))->getWorldBox();
        // The product is 0 when the boxes are apart or merely touch, since one side of the common
        // part is then 0.
        EXPECT_EQ(bubble.intersected(face).width * bubble.intersected(face).height, 0) << "side " << side;
        // Without this the next round could find the face and the bubble of the seat before.
        seat->removeFromParent();
    }
}

TEST_F(PlayerWidgets, TopSeatKeepsItsNameAndMarkClearOfTheNoticeBand) {
    // The anchor is the middle of the top edge, so the seat hangs down from a height of 600.
    const auto seat = MainScene::running()->add(ui::make<QNPlayerProfileIngamePanel>().anchor(0.5, 1).at(480, 600));
    seat->setSeat(2);
    auto host = player(7, 0, 500);
    host->setFullname("Felicitas");
    host->setAuthor(true);
    seat->setUserId(host.get());
    seat->setVisiblePlayer(true);
    MainScene::running()->showPush(60, "", "Every race pays double until Sunday!");
    // Measured after showPush, when the band has its notice.
    const Rect band = MainScene::running()->getPush().getWorldBox();
    for (const Target& target : {Target::text("Felicitas"), Target::picture("UI/host.png")}) {
        const Rect both = driver.find(target)->getWorldBox().intersected(band);
        EXPECT_EQ(both.width * both.height, 0) << target.describe();
    }
}

TEST_F(PlayerWidgets, BadgeFetchesAPictureAgainWhoseFirstFetchFailed) {
    const auto badge = show<QNAvatarFriend>();
    // With no file at this address the first fetch fails.
    driver.server().replaceWebFile("/avatar/Normal/102.png", std::nullopt);
    badge->setUserInfo(102, "Hana");
    driver.sleep(1);
    EXPECT_FALSE(showsAvatar(102));

    driver.server().replaceWebFile("/avatar/Normal/102.png", Files::read(kDefaultAvatar));
    // The same avatar is asked for again on the same badge, so neither the badge nor the cache may
    // treat the failed fetch as done. The default avatar's bytes will do, because the check goes
    // by path.
    badge->setUserInfo(102, "Hana");
    driver.sleep(1);
    EXPECT_TRUE(showsAvatar(102));
}

}  // namespace
}  // namespace tovin::test
