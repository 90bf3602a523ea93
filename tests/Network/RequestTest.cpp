/*
 * Checks what the client writes: request factories are called with plain arguments, and the bytes
 * of their messages are compared with records spelled out by hand. The other tests look at what
 * else building a request does: some factories give nothing to send, some change shared managers
 * at once, and a secret passed in must stay out of the log. Where a factory needs a logged-in user
 * or a friend list, the matching replies are fed first.
 */
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Request/ChatMessageFactory.h"
#include "Network/Request/EventMessageFactory.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Support/Utilities.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {
namespace {

using Requests = ProtocolTest;

TEST_F(Requests, FieldsGoOutInWireOrderWhichIsNotAlwaysArgumentOrder) {
    using Room = GameRoomMessageFactory;
    using System = SystemMessageFactory;
    // An id beyond 32 bits, which would be cut if combineHorseMessage() wrote it as an int.
    auto horse = makeRef<GameHorseProfile>();
    horse->horseId = Long{1} << 40;

    // Some arguments are replaced or moved: the 7 given to inviteRoomMessage() goes out as 0, the
    // 5 of the global chat as 2, and the 8 that comes last for the player list is written first. A
    // fresh room is named by three times -1.
    const std::pair<MessagePtr, Record> cases[] = {
        {Room::joinRoomMessage(1, 2, 3), Record(10001, 10002, 1, 2, 3, "")},
        {Room::joinRoomFromObserverMessage(1, 2, 3, true), Record(10001, 12008, 1, 2, 3, true)},
        {Room::setBetMoneyMessage(1, 2, 3, 500), Record(10001, 102233, 1, 2, 3, 500)},
        {Room::inviteRoomMessage(7, 42), Record(10001, 18080, 0, 42)},
        {Room::replyInviteRoomMessage(42, false), Record(10001, 18099, 0, 42, false)},
        {Room::getRoomMessage(makeRef<GameRoom>(), 100), Record(10001, 100, -1, -1, -1)},
        {GameHallMessageFactory::createNewRoomMessage(1, 0, "n", "p", 4, 100),
         Record(10099, 10002, 1, 0, "n", "p", 4, 100)},
        {System::loginGoogleMessage("a", "t"), Record(10011, 201, "a", "t", 2, getRefcode(), "")},
        {System::registerMessage("a", "b", "c"), Record(10011, 39, "a", "b", "c", 2)},
        {System::forgotPasswordMessage("a", "b"), Record(10011, 199, 1, "a", "b")},
        {System::pingMessage(), Record(10011, 129, hex("'PING'"))},
        {ProfileMessageFactory::updateProfileMessage("n", 1, "b", "p", 9), Record(13001, 92, "n", 1, "b", "p", 9)},
        {ChatMessageFactory::sendGlobalChatMessage(5, "hi"), Record(99999, 119, 2, "hi")},
        {EventMessageFactory::getEventListMessage(2, 0, 100), Record(18888, 9999, 2, 0, 100)},
        {EventMessageFactory::getMessListMessage(0, 9), Record(99999, 110, 0, 9)},
        {FriendMessageFactory::inviteFriendFBMessage({"a", "b"}), Record(10501, 95, 2, "a", "b")},
        {GameProfileMessageFactory::getTopPlayerListMessage(0, 10, 8), Record(10099, 40002, 8, 0, 10)},
        {GameHorseMessageFactory::combineHorseMessage(5, {horse}), Record(10099, 66027, Long{5}, 1, Long{1} << 40)},
        {GameItemMessageFactory::equipItemMessage(5), Record(10099, 36026, Long{5})},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(bodyOf(message), expected);
}

TEST_F(Requests, NothingToSayIsNotSent) {
    sendRequest(GameRoomMessageFactory::getRoomMessage(nullptr, 100));
    sendRequest(SystemMessageFactory::reconnectMesage(true));
    sendRequest(FriendMessageFactory::syncFriendListOnlineStatusMessage());
    sendRequest(FriendMessageFactory::inviteFriendFBMessage({}));
    // The one request of the five that has something to send. It also shows that sending works in
    // this test, so the other four are missing for their own reasons.
    sendRequest(ProfileMessageFactory::getKenMessage());
    EXPECT_EQ(sent, std::vector{Record(13001, 911)});
}

TEST_F(Requests, SomeTakeEffectBeforeTheServerAnswers) {
    reply(10011, 139, 7, "Lan", "key", 0, "");
    reply(10501, 88, 3, Record(41, "a", 0), Record(42, "b", 0), Record(43, "c", 0));

    SystemMessageFactory::setGameTypeMessage(6);
    EXPECT_EQ(QNSystemManager::getInstance()->getGameId(), 6);

    // The friend is removed and the event raised while the message is built; the message itself is
    // not sent here. The next request lists 43 before 41, the reverse of the order in which they
    // came.
    FriendMessageFactory::deleteFriendMessage(42);
    EXPECT_TRUE(events.back().is(10501, 87));
    EXPECT_EQ(bodyOf(FriendMessageFactory::syncFriendListOnlineStatusMessage()), Record(10501, 90, 2, 43, 41));

    // The line enters the history without a reply, signed with the id and name from the login
    // above.
    EXPECT_EQ(bodyOf(ChatMessageFactory::sendUserChatMessage(41, "hi")), Record(99999, 113, 41, "hi"));
    const auto line = QNChatManager::getInstance()->getChatMessages(41).at(0);
    EXPECT_EQ(std::tuple(line->getSenderID(), line->getUserName(), line->getContent()), std::tuple(7, "Lan", "hi"));
}

TEST_F(Requests, NoSecretReachesTheLog) {
    const LogCapture log;
    SystemMessageFactory::loginGuestMessage("secret");
    SystemMessageFactory::loginFacebookMessage("secret");
    SystemMessageFactory::loginMessage("Lan", "secret");
    GameRoomMessageFactory::joinRoomMessage(1, 0, 3, "secret");
    GameRoomMessageFactory::joinRoomAsObserverMessage(1, 0, 3, "secret");
    reply(10011, 139, 7, "Lan", "secret", 0, "");
    reply(10011, 8888, "secret", true);
    reply(10011, 8898, "secret");
    reply(10099, 10000, 1, Record(1, 0, 3, 4, 1, 0, 0, 100, false, "room", "secret", 0));
    // A line known to be logged proves that the capture works. Without it, the next check would
    // pass on an empty log too.
    EXPECT_TRUE(log.holds("did login 7"));
    EXPECT_FALSE(log.holds("secret"));
}

}  // namespace
}  // namespace tovin::test
