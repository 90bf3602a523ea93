/*
 * Feeds hand-made server replies to the client's network layer and checks what they leave in the
 * managers and which events they post. Each test starts logged in as user 7, and its replies build
 * on one another in the order they are fed, because the managers are shared instances. The reply
 * helper gives back the event that a reply caused, while feed gives the whole list and so also
 * covers replies that cause none. The last two tests cut replies off byte by byte to show that a
 * partial one changes nothing.
 */
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/QNAnnoucement.h"
#include "Network/Model/GameModel/QNErrorMessage.h"
#include "Network/Model/GameModel/QNGiftEvent.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/ProtocolTest.h"

namespace tovin::test {
namespace {

using std::tuple;

class AccountReplies : public ProtocolTest {
protected:
    AccountReplies() { logIn(7); }

    // The login replies differ in their subcommand but share this body: user id, name, reconnect
    // key, provider and refcode.
    SceneEvent logIn(int userId, int subcommand = 139) {
        return reply(10011, subcommand, userId, "Lan", "key", 4, "ref");
    }
    // The name and avatar follow from the id: player(10) is called p10 and has avatar 110, so a
    // test can tell from the id what an entry must show.
    static Record player(int id) { return Record(id, "p" + std::to_string(id), id + 100); }
    // In private chat the first id is the sender and the second the receiver.
    static Record line(int first, int second, const char* text) {
        return Record(first, second, "Mai", 3, Long{99}, text);
    }

    QNSystemManager& system = *QNSystemManager::getInstance();
    QNFriendManager& friends = *QNFriendManager::getInstance();
    QNChatManager& chat = *QNChatManager::getInstance();
    QNGameHallManager& hall = *QNGameHallManager::getInstance();
    Ref<GamePlayerProfile> me = QNProfileManager::getInstance()->getMyProfile();
};

TEST_F(AccountReplies, EveryLoginFillsTheAccountAndPostsTheProfile) {
    // The subcommand doubles as the user id, so each pass has to change the account: if 139 were
    // ignored, the id would still be 29.
    for (const int subcommand : {29, 139, 200, 201, 202}) {
        EXPECT_EQ(logIn(subcommand, subcommand).getObject<GamePlayerProfile>()->getUserId(), subcommand);
        EXPECT_EQ(tuple(me->getUserId(), me->getFullname()), tuple(subcommand, "Lan"));
    }
    EXPECT_EQ(tuple(system.getReconnectKey(), system.getProviderID(), system.getRefcode()), tuple("key", 4, "ref"));
}

TEST_F(AccountReplies, ReconnectKeyIsRenewedAndEndsWithTheSession) {
    // Either ending clears the key. The second pass therefore starts without one and shows that a
    // key can be offered again after a session has ended.
    for (const int ending : {109, 7777}) {
        EXPECT_EQ(valueOf<QNBool>(reply(10011, 8888, "offered", true)), true);
        EXPECT_EQ(system.getReconnectKey(), "offered");
        EXPECT_EQ(valueOf<QNString>(reply(10011, 8898, "renewed")), "renewed");
        EXPECT_EQ(system.getReconnectKey(), "renewed");
        reply(10011, ending);
        EXPECT_EQ(system.getReconnectKey(), std::nullopt);
    }
}

TEST_F(AccountReplies, AnotherAccountInheritsNoItemsEffectsOrPrivateChat) {
    // Puts one entry into each of four stores: an item, an effect on user 7, an effect on horse 9
    // and a private line from player 8.
    reply(10099, 36002, 1, Record(Long{5}, 1, Long{0}, Long{0}, -1));
    reply(10099, 36066, 0, 1, Record(Long{1}, 7, Long{0}, Long{0}, Long{0}, 0, "luck"));
    reply(10099, 36068, 0, 1, Record(Long{2}, Long{9}, Long{0}, Long{0}, Long{0}, 0, "speed"));
    reply(99999, 113, true, line(8, 7, "hi"));
    const auto held = [&] {
        auto* items = QNItemManager::getInstance();
        return std::vector{items->getUserItemsKey().size(), items->getUserEffects(7).size(),
                           items->getHorseEffects(9).size(), chat.getChatMessages(8).size()};
    };
    // The same account logging in again keeps all four entries; a login with another user id
    // empties the stores.
    logIn(7);
    EXPECT_EQ(held(), std::vector<std::size_t>(4, 1));
    logIn(9);
    EXPECT_EQ(held(), std::vector<std::size_t>(4, 0));
}

TEST_F(AccountReplies, GameTypeChangesOnlyWhenGrantedAndReachesTheSettings) {
    // A refusal carries no game id, so the 2 from before has to stand.
    reply(10011, 59, false);
    EXPECT_EQ(system.getGameId(), 2);
    reply(10011, 59, true, 12);
    EXPECT_TRUE(feed(10001, 10002, true).empty());
    EXPECT_EQ(QNSetting::getInstance()->getGameID(), 12);
}

TEST_F(AccountReplies, UnknownSubcommandsPostAnEmptyEventAndUnknownCommandsNone) {
    for (const int command : {10011, 10099, 10501, 13001, 18888, 19999, 99999}) {
        // A known command with an unknown subcommand still posts an event, only without an object.
        EXPECT_EQ(reply(command, 12345).getObject(), nullptr);
    }
    for (const int command : {88899, -1, 0}) EXPECT_TRUE(feed(command, 10000).empty());
}

TEST_F(AccountReplies, ProfileFollowsTheServer) {
    reply(13001, 91, 7, "lan", 1, 102, "Lan Tran", "1990", "555", "Hue", "l@x", Long{5}, 0);
    // The refused avatar change must leave the 102 that the profile reply has just set.
    reply(13001, 100, false);
    EXPECT_EQ(tuple(me->getGender(), me->getAvatar(), me->getFullname(), me->getBirthday(), me->getPhone(),
                    me->getAddress(), me->getEmail()),
              tuple(1, 102, "Lan Tran", "1990", "555", "Hue", "l@x"));
    reply(13001, 100, true, 103);
    // 2 to the power of 40 does not fit into 32 bits, so a balance read or kept as an int would
    // show here. The event's object is the whole profile, which is why the new avatar can be read
    // from it too.
    EXPECT_EQ(reply(13001, 911, Long{1} << 40).getObject<GamePlayerProfile>()->getAvatar(), 103);
    EXPECT_EQ(me->getKen(), Long{1} << 40);
}

TEST_F(AccountReplies, FriendNoticesMovePlayersBetweenTheLists) {
    // Starts with invitations from 7 to 20 and 21, and with 10 and 11 as friends. The refused 85
    // does nothing, the granted one makes 20 a friend, 86 drops the invitation to 21, 87 removes
    // 10 and 93 adds 30. That leaves 11, 20 and 30.
    reply(10501, 83, 2, Record(7, 20, "a", 0), Record(7, 21, "b", 0));
    reply(10501, 88, 2, player(10), player(11));
    reply(10501, 85, false);
    // This names the own id and adds nobody: further down, 40 is the single request.
    reply(10501, 80, true, player(7));
    EXPECT_EQ(reply(10501, 85, true, player(20)).getObject<QNFriend>()->getUserName(), "p20");
    reply(10501, 86, true, player(21));
    reply(10501, 87, true, player(10));
    reply(10501, 93, true, player(30));
    EXPECT_TRUE(friends.getInviteList().empty());
    EXPECT_EQ(friends.getFriendIdList(), (std::vector{11, 20, 30}));

    reply(10501, 81, true, player(40));
    ASSERT_EQ(friends.getRequestList().size(), 1U);
    // No reply is fed after this, so accepting by itself clears the request and makes 40 a friend.
    friends.acceptFriendRequest(7);
    EXPECT_TRUE(friends.getRequestList().empty());
    EXPECT_EQ(friends.getFriend(40)->getAvatar(), 140);
}

TEST_F(AccountReplies, APlayerIsListedOnceHoweverOftenTheServerNamesThem) {
    reply(10501, 88, 3, player(10), player(11), player(10));
    for (const int subcommand : {85, 92, 93, 93}) reply(10501, subcommand, true, player(11));
    // 30 is sent twice with different data; one entry remains and has the newer name.
    reply(10501, 93, true, Record(30, "Mai", 5));
    reply(10501, 92, true, Record(30, "Mai Tran", 6));
    EXPECT_EQ(friends.getFriendIdList(), (std::vector{11, 10, 30}));
    EXPECT_EQ(friends.getFriend(30)->getUserName(), "Mai Tran");

    const Record request(40, 7, "a", 0);
    reply(10501, 84, 3, request, Record(41, 7, "b", 0), request);
    reply(10501, 83, 2, Record(7, 20, "c", 0), Record(7, 20, "c", 0));
    for (const int subcommand : {80, 81, 80}) reply(10501, subcommand, true, player(42));
    reply(10501, 89, 2, player(12), player(12));
    reply(10501, 91, 3, player(13), player(14), player(13));
    // 40 is listed twice, 41 once, and 42 comes in three notices, which makes three requests.
    EXPECT_EQ(friends.getRequestList().size(), 3U);
    EXPECT_EQ(friends.getInviteList().size(), 1U);
    EXPECT_EQ(friends.getSuggestList().size(), 1U);
    // 13, 14 and 13 again give two results.
    EXPECT_EQ(friends.getSearchList().size(), 2U);
}

TEST_F(AccountReplies, SuggestionsLeaveOutFriendsAndStatusMarksThem) {
    reply(10501, 88, 2, player(10), player(11));
    // The event hands on both players as they were sent; the manager's list leaves out 10, who is
    // a friend already.
    EXPECT_EQ(reply(10501, 89, 2, player(10), player(12)).getObject<ResultList>()->size(), 2U);
    ASSERT_EQ(friends.getSuggestList().size(), 1U);
    EXPECT_EQ(friends.getSuggestList()[0]->getFriendID(), 12);

    // 10 is offline and 99 is no friend, so 11 alone counts as online.
    reply(10501, 90, 3, Record(10, false), Record(99, true), Record(11, true));
    EXPECT_EQ(friends.getFriendOnlineList(), List<QNFriend>{friends.getFriend(11)});
}

TEST_F(AccountReplies, PrivateLinesAreFiledUnderThePeerAndOnlyTheirsRaiseAToast) {
    reply(10501, 88, 1, player(8));
    EXPECT_EQ(reply(99999, 113, false).getObject(), nullptr);
    // Here 8 is the receiver and in the next line the sender. Both lines are filed under 8, which
    // makes two, but the own one raises no toast.
    reply(99999, 113, true, line(7, 8, "mine"));
    EXPECT_FALSE(QNSetting::getInstance()->getShowToast());

    reply(99999, 113, true, line(8, 7, "theirs"));
    EXPECT_EQ(chat.getChatMessages(8).size(), 2U);
    EXPECT_TRUE(friends.getFriend(8)->getNotifyChat());
    EXPECT_TRUE(QNSetting::getInstance()->getShowToast());
    EXPECT_EQ(QNSetting::getInstance()->getContentToast(), "Mai: theirs");
}

TEST_F(AccountReplies, HistoriesAreReplacedButNotByEmptyOnes) {
    reply(99999, 119, true, line(2, 8, "stale"));
    // Takes the place of the stale line instead of following it, so the history is found at index
    // 0 below.
    reply(99999, 120, 5, 1, line(2, 8, "history"));
    reply(99999, 110, 1, Record(Long{5}, Long{0}, 0, 0, Long{0}, "news"));
    reply(18888, 8888, 1, Record(1, 2, 3, "en", "vi", Long{4}, Long{5}));
    // These three replies have a count of 0 and must not wipe what the ones before them brought.
    reply(99999, 120, 5, 0);
    reply(99999, 110, 0);
    reply(18888, 8888, 0);

    EXPECT_EQ(chat.getGlobalChatMessages(7).at(0)->getContent(), "history");
    const auto mess = hall.getMessList().at(0);
    // The id 5 that was sent comes back as 1005, moved up by 1000.
    EXPECT_EQ(tuple(mess->getEventId(), mess->getEventType(), mess->getDescriptionVi()), tuple(1005, 1000, "news"));
    const auto event = hall.getEventList().at(0);
    EXPECT_EQ(tuple(event->getEventType(), event->getDescriptionVi(), event->getEnd()), tuple(3, "vi", 5));
}

TEST_F(AccountReplies, NoticesReachTheScreens) {
    EXPECT_EQ(reply(10011, 49, "en", "vi").getObject<QNErrorMessage>()->getMessageVi(), "vi");
    EXPECT_EQ(reply(18888, 2222, 1, 500, "url").getObject<QNGiftEvent>()->getMetaIdOrAmount(), 500);
    const auto notice = reply(19999, 8888, "u", "c", "i", "uVi", "cVi", "iVi", 2, Long{3});
    EXPECT_EQ(notice.getObject<QNAnnoucement>()->getContentVi(), "cVi");
}

TEST_F(AccountReplies, UpdatingAProfileKeepsTextsThatTheSourceNeverHad) {
    me->setEmail("l@x");
    me->matchRank = 2;
    const auto seated = makeRef<GamePlayerProfile>();
    seated->setUsername("seated");
    seated->level = 9;
    me->copyData(seated);
    // A null source changes nothing, so the values checked are those of the copy before it.
    me->copyData(nullptr);
    // The source was given no email and no matchRank, and both stay as they were, while its level
    // is taken over.
    EXPECT_EQ(tuple(me->getFullname(), me->getEmail(), me->level, me->matchRank), tuple("seated", "l@x", 9, 2));
}

TEST_F(AccountReplies, OneThatIsCutShortLeavesTheAccountAsItWas) {
    // The replies that name user 7 stand before the logins, which turn the account into 8 and then
    // 9.
    const Record replies[] = {
        Record(13001, 91, 7, "Lan", 1, 102, "Lan Tran", "1990", "555", "Hue", "l@x", Long{5}),
        Record(13001, 100, true, 103),
        Record(13001, 911, Long{900}),
        Record(10099, 40000, 7, Long{50}, 3, Long{1}, Long{2}, Long{40}, Long{90}, 60),
        Record(10099, 400001, 7, 61),
        Record(10011, 59, true, 6),
        Record(10011, 8898, "key"),
        Record(10011, 139, 8, "Mai", "other key", 5, "other ref"),
        Record(10011, 29, 9, "Jonas", "own key", 6, "own ref"),
    };
    const auto account = [&] {
        const auto* manager = QNSystemManager::getInstance();
        return tuple(me->getUserId(), me->getUsername(), me->getKen(), me->getAvatar(), me->level, me->getFamePoint(),
                     manager->getGameId(), manager->getReconnectKey(), manager->getProviderID(), manager->getRefcode(),
                     QNItemManager::getInstance()->getUserItemsKey().size());
    };
    for (Record body : replies) {
        feed(body);
        // A login to another account empties the items, so one is put back before the state is
        // noted. A cut login that cleared them too early would then show as a count of 0.
        reply(10099, 36002, 1, Record(Long{5}, 1, Long{0}, Long{0}, -1));
        const auto whole = account();
        // Stops at 8 bytes, so the command and subcommand that open each reply stay whole. A reply
        // of four ints, 16 bytes, is fed with 15 bytes down to 8. The state was noted after the
        // full reply, so a lost value read as zero or empty would differ from it.
        while (body.bytes.size() > 8) {
            body.bytes.pop_back();
            EXPECT_EQ(feed(body).size(), 1U);
            ASSERT_EQ(account(), whole) << body;
        }
    }
}

TEST_F(AccountReplies, AReconnectReplyCutShortHasNoResultAndKeepsTheKey) {
    const auto key = [&] { return QNSystemManager::getInstance()->getReconnectKey(); };
    struct Case {
        Record whole;
        int subcommand;
    };
    const Case cases[] = {
        {Record(10011, 8888, "offered key", true), 8888},
        {Record(10011, 8889, true), 8889},
        {Record(10011, 8898, "new key"), 8898},
    };
    for (const auto& [whole, subcommand] : cases) {
        SCOPED_TRACE(subcommand);
        Record body = whole;
        // The cut replies come before the whole one here, so a key taken from a cut body would
        // differ from the one held now.
        const auto before = key();
        while (body.bytes.size() > 8) {
            body.bytes.pop_back();
            const auto caused = feed(body);
            ASSERT_EQ(caused.size(), 1U) << body;
            EXPECT_EQ(caused.front().getObject<QNBaseModel>(), nullptr) << body;
            ASSERT_EQ(key(), before) << body;
        }
        // The whole reply does give a result, so it was the lost bytes that took it away before.
        ASSERT_EQ(feed(whole).size(), 1U);
        EXPECT_NE(events.back().getObject<QNBaseModel>(), nullptr);
    }
    // The reply 8889 carries no key, so the changes come from 8888 and then from 8898, which has
    // the last word.
    EXPECT_EQ(key(), "new key");
}

}  // namespace
}  // namespace tovin::test
