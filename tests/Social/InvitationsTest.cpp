// Invitations to play, sent from a friend's row and answered on the popup that slides up over any screen.
#include "LocalServer/Rooms/RoomProtocol.h"
#include "Network/MessageCommand.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Screen/DialogLayer.h"
#include "Social/RequestInvite.h"
#include "tests/Social/SocialFixture.h"

namespace tovin::test {
namespace {

using Invitations = SocialTest;

// Opens a room of the classic race and invites the player to it.
void inviteFromOwnRoom(server::TestClient& host, int guestId) {
    // The invitation goes last because it is to the room that the message before it opens.
    host.send(*SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
    host.send(*GameHallMessageFactory::createNewRoomMessage(1, 0, host.name + "'s room", "", 4, 10));
    host.send(*GameRoomMessageFactory::inviteRoomMessage(0, guestId));
}

// Counts the direct children of the running scene, each match adding one. An invitation nested
// deeper in the scene would not be counted.
int invitationsShown() {
    int count = 0;
    for (const auto& child : MainScene::running()->getChildren()) count += child->getTag() == TAG_INVITATION;
    return count;
}

// Takes the inbox away as it looks, so each call judges just what came since the one before. A
// second call does not find the same decline again.
bool wasDeclined(server::TestClient& host) {
    const auto inbox = std::exchange(host.inbox, {});
    return std::ranges::any_of(inbox, [](const Message& message) { return holds(message, "declined"); });
}

TEST_F(Invitations, FromAFriendsRowTheFriendLandsInTheRoom) {
    server::TestClient pal(driver.server().game(), "pal");
    // The friendship is written straight into the server's data before the social screen opens, so
    // that the list has a row for pal.
    hub().friends.add(myId(), pal.userId);
    openSocial();
    const Rect row = driver.waitFor(Target::text(pal.name))->getParent()->getWorldBox();
    // The button is hit by its offset from the row's corner, not by its picture: a row at 100,200
    // is tapped at 292,242. Moving the button inside the row means changing these numbers.
    driver.tap(Point{row.x + 192, row.y + 42});
    driver.sleep(1);

    pal.take(server::Command::Room, server::RoomCode::Invitation);
    pal.takeAll();
    pal.send(*GameRoomMessageFactory::replyInviteRoomMessage(myId(), true));
    EXPECT_NE(pal.inbox.end(), std::ranges::find_if(pal.inbox, [](const Message& message) {
                  return message.getCommand() == 10011 && message.getSubcommand() == 59;
              }));
    // Has to stop the test here, since two players without a room would both give null and pass
    // the comparison below.
    ASSERT_NE(roomOf(pal.userId), nullptr);
    EXPECT_EQ(roomOf(pal.userId), roomOf(myId()));
    driver.waitForScene("GameLayerScene");
}

TEST_F(Invitations, AcceptingOneOfTwoEndsBothWithOneAnswer) {
    server::TestClient first(driver.server().game(), "first");
    server::TestClient second(driver.server().game(), "second");
    inviteFromOwnRoom(first, myId());
    inviteFromOwnRoom(second, myId());
    driver.waitUntil([] { return invitationsShown() == 2; }, "two invitations");
    driver.sleep(1);
    first.takeAll();
    second.takeAll();

    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([] { return invitationsShown() == 0; }, "both invitations to go");
    driver.waitForScene("GameLayerScene");
    const server::Room* mine = roomOf(myId());
    ASSERT_NE(mine, nullptr);
    // Either host will do, because the test does not fix which of the two popups takes the tap.
    EXPECT_TRUE(mine == roomOf(first.userId) || mine == roomOf(second.userId));
    // Outlasts the sixteen and a half seconds after which an unanswered invitation declines, so a
    // timer left running by either popup would show up in the checks below.
    driver.sleep(20);
    EXPECT_FALSE(wasDeclined(first));
    EXPECT_FALSE(wasDeclined(second));
}

TEST_F(Invitations, AnIgnoredOneDeclinesAfterSixteenAndAHalfSeconds) {
    server::TestClient host(driver.server().game(), "host");
    inviteFromOwnRoom(host, myId());
    driver.waitUntil([] { return invitationsShown() == 1; }, "the invitation");
    // The two sleeps stand on both sides of the limit: 15.5 seconds is one short of 16.5, and 15.5
    // + 1.5 = 17 is half a second past it.
    driver.sleep(15.5F);
    EXPECT_EQ(invitationsShown(), 1);
    // This check also empties the inbox, so the decline found at the end must have come after it.
    EXPECT_FALSE(wasDeclined(host));
    driver.sleep(1.5F);
    EXPECT_EQ(invitationsShown(), 0);
    EXPECT_TRUE(wasDeclined(host));
    EXPECT_EQ(roomOf(myId()), nullptr);
}

// Races show the kick and the win, card games only the win, the dice tables neither.
TEST_F(Invitations, ShowTheStakesThatTheirGameHas) {
    const struct {
        int gameId;
        bool kick;
        bool win;
        const char* textKey;
    } cases[] = {
        {GameId::CrazyRace, true, true, "crazy"},
        {GameId::TienLen, false, true, "tlmn"},
        {GameId::NgauCai, false, false, "cai"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.gameId);
        auto inviter = makeRef<GamePlayerProfile>();
        inviter->setUserId(hub().computerPlayers.front());
        inviter->setUsername("Mai");
        inviter->setGameId(each.gameId);
        // Every game gets the same stake and amount, so what the popup shows or hides depends on
        // the game alone.
        inviter->inviteStake = 25;
        inviter->inviteAmount = 250;
        routes::openPlayInvitation(*MainScene::running(), *inviter);
        driver.sleep(1);
        EXPECT_EQ(driver.find(Target::picture("UI/kenkick.png")) != nullptr, each.kick);
        EXPECT_EQ(driver.find(Target::picture("UI/kenwin.png")) != nullptr, each.win);
        // The stake is expected beside either picture: the card game shows it for the win alone,
        // the dice table not at all.
        EXPECT_EQ(driver.find(Target::text("25")) != nullptr, each.kick || each.win);
        EXPECT_TRUE(driver.find(Target::text(RequestInvite::invitationText(each.gameId))));
        EXPECT_NE(RequestInvite::invitationText(each.gameId).find(ui::text(each.textKey)), std::string::npos);
        // Each round closes its popup and waits for it to go, or the next round could find the
        // pictures of the game before.
        driver.tap(Target::picture("UI/cancelbtn.png"));
        driver.waitUntil([] { return invitationsShown() == 0; }, "the invitation to go");
    }
}

}  // namespace
}  // namespace tovin::test
