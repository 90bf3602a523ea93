// Friends through the social screen and the private chat, against the local server.
#include "CustomControl/KVInvitePlay.h"
#include "CustomControl/QNControlSlider.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ChatMessageFactory.h"
#include "Shop/SelectToGive.h"
#include "Social/InvitableFriendPopup.h"
#include "Social/QNFriendItem.h"
#include "Social/QNListFriendChat.h"
#include "Social/SelectFriendOnline.h"
#include "tests/Social/SocialFixture.h"

namespace tovin::test {
namespace {

using Friends = SocialTest;

std::vector<std::string> namesIn(const List<QNFriend>& friends) {
    std::vector<std::string> names;
    for (const auto& each : friends) names.push_back(each->getUserName());
    return names;
}

TEST_F(Friends, AreAddedFromSuggestionsAndRemovedFromTheirRow) {
    openSocial();
    // A snapshot for the whole test: it gives the new friend by difference, and at the end the
    // friends must be the same again.
    const auto before = myFriends();
    driver.tap({420, 78});
    const Ref<Node> row = driver.waitFor(Target::node("KVInvitePlay"));
    driver.tap(centreOf(*row));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntil([&] { return myFriends().size() == before.size() + 1; }, "a new friend");

    std::vector<int> added;
    // set_difference needs both sides in ascending order, and leaves just the ids that weren't
    // there before.
    std::ranges::set_difference(myFriends(), before, std::back_inserter(added));
    ASSERT_EQ(added.size(), 1U);
    // The name comes from the server's accounts, so finding it on the screen shows that the client
    // has the right player.
    const std::string name = hub().accounts.get(added[0]).name;
    const Ref<Node> label = driver.waitFor(Target::text(name));
    EXPECT_TRUE(QNFriendManager::getInstance()->isExistFriend(added[0]));
    // A computer player is always online, and can be invited at once.
    driver.waitUntil([&] { return QNFriendManager::getInstance()->getFriend(added[0])->getOnline(); }, "online");
    driver.sleep(1);
    const auto* item = dynamic_cast<QNFriendItem*>(label->getParent());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->offersInvite());

    const Rect rowBox = label->getParent()->getWorldBox();
    // A fixed spot within the row, taken from the row's own box so that it holds wherever the row
    // stands in the list.
    driver.tap(Point{rowBox.x + 195, rowBox.y + 90});
    driver.waitUntilGone(Target::text(name));
    driver.waitUntil([&] { return myFriends() == before; }, "the friendship to end");
    EXPECT_FALSE(QNFriendManager::getInstance()->isExistFriend(added[0]));
}

TEST_F(Friends, PrivateLinesGoBothWaysAndTheUnreadFriendComesFirst) {
    server::TestClient pal(driver.server().game(), "pal");
    // Befriended on the server before the screen opens, so the pal is already a friend when the
    // list is first shown.
    hub().friends.add(myId(), pal.userId);
    openSocial();
    driver.waitFor(Target::text(pal.name));

    driver.tap(Target::picture("UI/Messagebtn1.png"));
    auto* panel = findNode<QNListFriendChat>();
    ASSERT_NE(panel, nullptr);
    driver.sleep(1);
    const auto tapRow = [&](int index) {
        // Rows are 100 high and the first is tapped 60 below the panel's top, so index 2 is tapped
        // 260 below it.
        driver.tap(Point{panel->getWorldBox().x + 430, panel->getWorldBox().top() - 60 - 100.0F * index});
    };
    const auto friends = namesIn(panel->getFriends());
    ASSERT_GE(friends.size(), 3U);
    // Until a friend is picked, and while nothing has been said, the lines' place says so.
    EXPECT_TRUE(driver.find(driver.key("chatpickfriend")));

    // A line from the pal while another friend is chosen marks the pal and brings them to the top.
    tapRow(friends.front() == pal.name ? 1 : 0);
    // The row just tapped is row 1 if the pal stood first, otherwise row 0. What follows needs
    // someone other than the pal chosen, so both are checked: that a friend is chosen, and that it
    // isn't the pal.
    ASSERT_GT(panel->getSelectedFriend(), 0);
    ASSERT_NE(panel->getSelectedFriend(), pal.userId);
    EXPECT_TRUE(driver.find(driver.key("chatnolines")));
    pal.send(*ChatMessageFactory::sendUserChatMessage(myId(), "Race with me?"));
    driver.sleep(2);
    EXPECT_EQ(namesIn(panel->getFriends()).front(), pal.name);
    EXPECT_TRUE(panel->getFriends().front()->getNotifyChat());

    // Row 0 is the pal now, since the unread line has moved them up.
    tapRow(0);
    EXPECT_EQ(panel->getSelectedFriend(), pal.userId);
    driver.waitFor(Target::text("Race with me?"));
    EXPECT_FALSE(driver.find(driver.key("chatnolines")));
    // Empties what the pal has received so far, so that the message taken below can only be a
    // later one, the reply.
    pal.takeAll();
    driver.tap(Point{panel->getWorldBox().x + 190, panel->getWorldBox().y + 35});
    driver.type("On my way");
    driver.press(Key::Return);
    driver.waitFor(Target::text("On my way"));
    driver.sleep(1);
    const Message heard = pal.take(server::Command::Chat, server::ChatCode::Private);
    EXPECT_TRUE(holds(heard, "On my way"));
}

TEST_F(Friends, ALineFromAFriendMadeWhileThePanelWasFilledBringsThemIntoIt) {
    openSocial();
    driver.tap(Target::picture("UI/Messagebtn1.png"));
    auto* panel = findNode<QNListFriendChat>();
    ASSERT_NE(panel, nullptr);
    driver.sleep(1);
    const std::size_t before = panel->getFriends().size();

    // The pal joins only after the panel has been filled, so the later line comes from someone the
    // panel has no row for.
    server::TestClient pal(driver.server().game(), "pal");
    pal.send(server::Command::Friend, server::FriendCode::Add, myId());
    // The friendship must have reached the client before the line is sent, or the test would be
    // about a stranger's line.
    driver.waitUntil([&] { return QNFriendManager::getInstance()->isExistFriend(pal.userId); }, "the new friend");
    pal.send(*ChatMessageFactory::sendUserChatMessage(myId(), "Hello, new friend"));
    driver.sleep(2);
    ASSERT_EQ(panel->getFriends().size(), before + 1);
    EXPECT_EQ(panel->getFriends().front()->getFriendID(), pal.userId);
    EXPECT_TRUE(panel->getFriends().front()->getNotifyChat());
    EXPECT_TRUE(panel->getFriends().front()->getOnline());
}

TEST_F(Friends, ChatSearchIgnoresCaseAndKeepsUnreadFriends) {
    openSocial();
    driver.tap(Target::picture("UI/Messagebtn1.png"));
    auto* panel = findNode<QNListFriendChat>();
    ASSERT_NE(panel, nullptr);
    driver.sleep(1);
    // The list is a copy, but its entries are shared references, so the mark set below lands on
    // the manager's own friend.
    auto everyone = QNFriendManager::getInstance()->getFriendList();
    ASSERT_GE(everyone.size(), 3U);
    const std::string wanted = everyone[0]->getUserName();
    everyone[1]->setNotifyChat(true);

    // The second and third letters, put in capitals below: Daisy would give AI. So the search has
    // to match inside a name and without regard to case.
    std::string query = wanted.substr(1, 2);
    std::ranges::transform(query, query.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    driver.tap(Point{panel->getWorldBox().x + 430, panel->getWorldBox().y + 35});
    driver.type(query);
    driver.press(Key::Return);

    const auto shown = namesIn(panel->getFriends());
    // This friend comes first through the mark alone, whether or not the name matches the query.
    EXPECT_EQ(shown.front(), everyone[1]->getUserName()) << "unread first";
    EXPECT_TRUE(std::ranges::count(shown, wanted));
    for (const auto& person : panel->getFriends()) {
        std::string name = person->getUserName();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_TRUE(person->getNotifyChat() || name.find(query) != std::string::npos) << name;
    }
}

// The picker finds any player by a part of the name, and hands on the one chosen.
TEST_F(Friends, AreFoundByNameAndOneIsChosen) {
    struct Chooser : RefCounted, SelectFriendDelegateProtocol {
        std::vector<std::string> chosen;
        // The person comes by reference, so the name is copied and can be compared after the
        // picker has gone.
        void onSelectFriend(const QNNewFriend& person) override { chosen.push_back(person.getUserName()); }
    };
    openSocial();
    const auto chooser = makeRef<Chooser>();
    const auto picker = makeRef<SelectFriendOnline>();
    picker->setSelectDelegate(chooser.get());
    MainScene::running()->addChild(picker, ui::kDialogZ);
    driver.sleep(1);

    const std::string wanted = hub().accounts.get(hub().computerPlayers.back()).name;
    driver.tap(Point{450, 475});
    // The first letter is left out, so the search must find a part of a name. It also means that
    // the full name awaited next can't be the text just typed.
    driver.type(wanted.substr(1));
    driver.tap(Target::picture("UI/Find_icon.png"));
    const Ref<Node> row = driver.waitFor(Target::text(wanted));
    driver.tap(centreOf(*row));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitUntilGone(Target::picture("UI/Find_icon.png"));
    // One name exactly: the delegate must be called once, with the row that was tapped.
    EXPECT_EQ(chooser->chosen, std::vector<std::string>{wanted});
}

// The desktop host knows one page of three friends on the social network.
TEST_F(Friends, SocialNetworkInvitationsLeaveTheListOnlyOnceTheHostConfirms) {
    openSocial();
    driver.tap({770, 78});
    auto* popup = [&] {
        driver.waitFor(Target::node("KVInviteFBPlay"));
        return findNode<InvitableFriendPopup>();
    }();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getFriends().size(), 3U);

    // One tap has to choose all three friends, as the 3 in the label confirms.
    driver.tap(Target::picture("UI/check_false.png"));
    driver.waitFor(Target::text(ui::text("select_friends") + "3"));
    EXPECT_EQ(UserDefault::getString("request_fb"), "");
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.sleep(2);
    // After the OK the three ids are stored as one text joined by commas, and the invited friends
    // leave the list.
    EXPECT_EQ(UserDefault::getString("request_fb"), "1,2,3");
    EXPECT_TRUE(popup->getFriends().empty());
    EXPECT_FALSE(driver.find(Target::node("KVInviteFBPlay")));
    EXPECT_TRUE(driver.find(Target::picture("UI/okbtn.png"))) << "the popup stays open";
}

// A computer player never asks for its own balance, so the server shows the gift on its seat by itself.
TEST_F(Friends, AKenGiftInARaceShowsOnTheReceiversSeat) {
    driver.enterRace();
    std::vector<QNPlayerProfileIngamePanel*> seats;
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (auto* seat = dynamic_cast<QNPlayerProfileIngamePanel*>(&node)) seats.push_back(seat);
        for (const Ref<Node>& child : node.getChildren()) collect(*child);
    };
    collect(*MainScene::running());
    QNPlayerProfileIngamePanel* receiver = nullptr;
    for (QNPlayerProfileIngamePanel* seat : seats) {
        // Passes over empty seats and the player's own, and does nothing more once a receiver is
        // found. A seat whose tap brings up no gift button is passed over as well.
        if (!seat->getHasUser() || receiver || QNProfileManager::getInstance()->isMe(seat->getuserId())) continue;
        driver.tap(seat->getWorldBox().center());
        driver.sleep(0.2F);
        if (!driver.find(Target::picture("UI/gift.png"))) continue;
        driver.tap(Target::picture("UI/gift.png"));
        receiver = seat;
    }
    ASSERT_TRUE(receiver);
    auto* dialog = findNode<SelectToGive>();
    ASSERT_TRUE(dialog);
    driver.sleep(1);
    // Looked up under the dialog, so that no other slider in the scene is set by mistake.
    findNode<QNControlSlider>(dialog)->setValue(800);
    const Ken before = hub().bank.balance(receiver->getuserId());
    driver.tap(driver.key("giveKEN"));
    // A lower bound, not an exact sum, because the race changes balances in the meantime. For the
    // same reason the seat is then compared with a balance read afresh at each try.
    driver.waitUntil([&] { return hub().bank.balance(receiver->getuserId()) >= before + 79'000; }, "the gift");
    // Kicks in the race move a KEN or two meanwhile.
    driver.waitUntil([&] { return receiver->getKenShown() == hub().bank.balance(receiver->getuserId()); },
                     "the seat to show the new balance");
}

}  // namespace
}  // namespace tovin::test
