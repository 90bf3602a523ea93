/*
 * Plays a client against the built-in server and checks the lobby: requests before and after
 * login, refusals, the player's form, horses, boards, language, chat and friends. A test sends a
 * request, takes the answer out of the client's inbox by its command and subcommand, and reads the
 * fields in order. It then looks into the hub for what the request changed. Since take removes
 * what it returns, a takeAll after it lists just the messages left, as command/subcommand pairs in
 * order. Clients made with a device name are signed in at once; those made without one are not.
 */
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
using Lobby = ServerTest;

// Takes the message by value, so reading moves through a copy and the caller can read the same
// message again from its start.
std::string textAfter(Message message, std::string_view layout) {
    readLayout(message, layout);
    return message.readStringUTF();
}

TEST_F(Lobby, EveryRequestOnTheWayToTheMenuIsAnsweredInTheClientsLayout) {
    struct Case {
        MessagePtr request;
        std::string_view layout;
        bool beforeLogin = false;
        // Defaults to the request's own subcommand, which works because request is declared, and
        // so initialised, first. A row answered under another code gives it last and must then
        // spell out beforeLogin too, as 18888/9999 does with 8888.
        int reply = request->getSubcommand();
    };
    // The order matters, since one client sends every row. The first six go out before it is
    // signed in, and the sixth, 10011/139, is the login itself, so it still counts as beforeLogin.
    // Rows put after it need the default false.
    const Case cases[] = {
        {makeMessage(10011, 59, 2), "bi", true},
        {makeMessage(10011, 129, 0), "", true},
        {makeMessage(18888, 9999, 2, 0, 100), "[iiissll]", true, 8888},
        {makeMessage(10099, 66000), "[iiilliiiiisssss][iiii][isi][iiiiii][iiss][iii][iil]", true},
        {makeMessage(10099, 36000), "[iiilllllsssss]", true},
        {makeMessage(10011, 139, "device", 2, "", ""), "issis", true},
        {makeMessage(13001, 91, 0), "isiisssssli"},
        {makeMessage(13001, 911), "l"},
        {makeMessage(10099, 40000, 0), "ililllli"},
        {makeMessage(10099, 66001, 5), "blisililillllll"},
        {makeMessage(10099, 36001, 1), "blilli"},
        {makeMessage(10099, 66002), "[lisililillllll][lb][lil][lil]"},
        {makeMessage(10099, 36002), "[lilli]"},
        {makeMessage(10011, 8889), "b"},
        {makeMessage(99999, 120, 2), "i[iisils]"},
        {makeMessage(99999, 119, 2, "hello"), "biisils"},
        {makeMessage(22222, 8888, 3), "iiiissssssssss[lisssssssssisiii]"},
        {makeMessage(10501, 88, 0, 500), "[isi]"},
        {makeMessage(10501, 90, 2, 1, 999), "[ib]"},
        {makeMessage(10501, 94, 10, true), "[isi]"},
        {makeMessage(33333, 1, 0, 100, 0, 0, true, true), "[iiisss[iiiiiissssss[iiiis]]]"},
        {makeMessage(33333, 4, 0, 500, 0, 0), "[]"},
        {makeMessage(10071, 80010), "[isssli]"},
        {makeMessage(88888, 10000, 2), "[sisssssl]"},
        {makeMessage(10099, 90091), "[iissssisiiiiiii[iii][iii]][]"},
        {makeMessage(10099, 90011), "[iiillssssiiiiiiiliisii]"},
        {makeMessage(10099, 90016), "[iillssssllisii]"},
        {makeMessage(10099, 90021), "[illssssliliiisii]"},
        {makeMessage(10099, 90022), "[illssssillisii]"},
        {makeMessage(10099, 90040), "[illssssllisii][iii]"},
        {makeMessage(10099, 900991), "[iii[iii]llssssiiiilisii]"},
        {makeMessage(10099, 14), "[]"},
        {makeMessage(10099, 90000), "l"},
        {makeMessage(10099, 900600), "ii"},
        {makeMessage(10099, 900601), "ii"},
        {makeMessage(10099, 10003), "[iiiis]"},
        {makeMessage(10099, 10000, 1, 0), "[iiiiiiiibssi]"},
    };
    TestClient client(server());
    client.send(10011, 19, "client");
    client.send(10011, 333, 2);
    // Neither 10011/19 nor the choice of language is answered at this point, so the inbox starts
    // empty for the first row.
    EXPECT_EQ(client.takeAll(), "");

    for (const auto& [request, layout, beforeLogin, replyCode] : cases) {
        SCOPED_TRACE(fmt::format("{}/{}", request->getCommand(), request->getSubcommand()));
        EXPECT_EQ(client.onServer().isSignedIn(), !beforeLogin);
        client.send(*request);
        auto reply = client.take(request->getCommand(), replyCode);
        // The layout must fit exactly: a reply that is too short shows as cut off, and one with a
        // field too many leaves bytes over.
        readLayout(reply, layout);
        EXPECT_FALSE(reply.isCutOff());
        EXPECT_EQ(reply.bytesLeft(), 0u);
        // Other messages may come along with the reply, such as a new balance after a purchase,
        // but not the refusal 10011/49.
        EXPECT_EQ(client.takeAll().find("10011/49"), std::string::npos);
    }
}

TEST_F(Lobby, BadRequestsAreRefusedAndChangeNothing) {
    TestClient client(server(), "device");
    const TestClient other(server(), "other");
    const auto foreignHorse = hub().horses.ownedBy(other.userId).front().id;
    // Put straight into the store, so the other player owns a board without having paid for it or
    // equipped it.
    const auto foreignItem = hub().items.add(other.userId, *findItemKind(1)).id;
    // The text is what follows the refusal, with its leading space, because it is appended to
    // 10011/49. A purchase without its number, 10099/66001 alone, gets the refusal only, while one
    // for 21 also gets its own reply.
    const std::pair<MessagePtr, std::string_view> cases[] = {
        {makeMessage(4711, 1), ""},
        {makeMessage(10099, 4711), ""},
        {makeMessage(10099, 66001), ""},
        {makeMessage(10099, 66001, 21), " 10099/66001"},
        {makeMessage(10099, 66001, 20), " 10099/66001"},
        {makeMessage(10099, 66024, foreignHorse), " 10099/66024"},
        {makeMessage(10099, 66026, foreignHorse), " 10099/66026 10099/66002"},
        {makeMessage(10099, 66066, foreignHorse, "Mine"), " 10099/66066"},
        {makeMessage(10099, 36026, foreignItem), " 10099/36026"},
        {makeMessage(13001, 912, other.userId, -5, ""), ""},
        {makeMessage(13001, 912, other.userId, 100'001, ""), ""},
        {makeMessage(13001, 912, kHouse, 5, ""), ""},
        {makeMessage(13001, 92, " \n ", 0, "", "", 0), ""},
        {makeMessage(13001, 100, "bm8gcGljdHVyZQ=="), " 13001/100"},
        {makeMessage(10501, 93, client.userId), ""},
        {makeMessage(99999, 113, 4711, "hello"), ""},
        {makeMessage(10011, 333, 9), ""},
    };
    for (const auto& [request, alsoSent] : cases) {
        client.send(*request);
        EXPECT_EQ(client.takeAll(), fmt::format("10011/49{}", alsoSent)) << request->getSubcommand();
    }
    // The starting 100'000 is untouched: neither the transfer of -5 nor that of 100'001, one more
    // than the balance, moved anything. The other player's horse keeps slot 1 and the board stays
    // unequipped.
    EXPECT_EQ(hub().bank.balance(client.userId), 100'000);
    EXPECT_EQ(hub().horses.find(foreignHorse)->slot, 1);
    EXPECT_EQ(hub().items.boardOf(other.userId), 0);

    // Signed in as nobody, a client may not even ask for a player's form.
    TestClient stranger(server());
    stranger.send(13001, 91, client.userId);
    EXPECT_EQ(stranger.takeAll(), "10011/49");
}

TEST_F(Lobby, TheFormNamesThePlayerAndExperienceCountsFromTheLevelsStart) {
    TestClient client(server(), "device");
    EXPECT_EQ(textAfter(client.ask(13001, 91, client.userId), "isiissss"), "");
    client.send(13001, 98, "", "lan@example.org");
    // The name comes back without its outer spaces, the line break and the byte FF, which is never
    // valid in UTF-8, while quote, bracket and dashes stay as typed. The space after \xFF also
    // ends the escape, which would otherwise take in any hex digits that followed.
    client.send(13001, 92, " Lan'); --\n\xFF Ngọc ", 0, "", "", 105);
    // The changed form arrives unasked. It is taken out first, so that the next line sees only the
    // two answers.
    auto profile = client.take(13001, 91);
    EXPECT_EQ(client.takeAll(), "13001/98 13001/92");
    EXPECT_EQ(textAfter(profile, "isii"), "Lan'); -- Ngọc");
    EXPECT_EQ(textAfter(profile, "isiissss"), "lan@example.org");
    EXPECT_EQ(hub().accounts.get(client.userId).avatar, 0);

    hub().accounts.addExperience(client.userId, 130);
    hub().accounts.countResult(client.userId, true);
    // Of the 130 points added, 30 are reported, counted from the 100 sent further on in the same
    // message. The bodies are compared byte for byte, so the casts must match the l fields in the
    // layout ililllli.
    const auto expected = makeMessage(10099, 40000, 2, std::int64_t{30}, 2, std::int64_t{1}, std::int64_t{0},
                                      std::int64_t{100}, std::int64_t{220}, 0);
    EXPECT_EQ(client.ask(10099, 40000, client.userId).getBody(), expected->getBody());
}

TEST_F(Lobby, ABoughtHorseCostsItsSalePriceAndRacesOnceASlotIsFree) {
    TestClient client(server(), "device");
    auto bought = client.ask(10099, 66001, 7);
    ASSERT_TRUE(bought.readBool());
    const auto horseId = bought.readLong();
    // The horse cost 20'000 of the starting 100'000, and the new balance is sent without a
    // request.
    EXPECT_EQ(client.take(13001, 911).readLong(), 80'000);
    // Reads the hub afresh at each call and writes the team as slot:breed, so one comparison
    // covers who races and where.
    const auto team = [&] {
        std::string slotsAndBreeds;
        for (const auto& each : hub().horses.team(client.userId)) {
            slotsAndBreeds += fmt::format("{}:{} ", each.slot, each.breed);
        }
        return slotsAndBreeds;
    };

    EXPECT_FALSE(client.ask(10099, 66026, horseId).readBool());
    // Before this, all four slots were held and 66026 answered false. Afterwards slot 2 can be
    // taken, yet the team still reads 2:2 until the bought horse of breed 7 replaces it.
    EXPECT_TRUE(client.ask(10099, 66024, hub().horses.team(client.userId)[1].id).readBool());
    EXPECT_EQ(team(), "1:1 2:2 3:3 4:4 ");
    EXPECT_TRUE(client.ask(10099, 66026, horseId).readBool());
    EXPECT_EQ(team(), "1:1 2:7 3:3 4:4 ");
}

TEST_F(Lobby, ABoardIsBoughtOnceAndShownWhileEquipped) {
    TestClient client(server(), "device");
    auto bought = client.ask(10099, 36001, 1);
    ASSERT_TRUE(bought.readBool());
    const auto itemId = bought.readLong();
    EXPECT_FALSE(client.ask(10099, 36001, 1).readBool());
    // The second purchase answered false and took no money, so the price is missing from the
    // balance just once.
    EXPECT_EQ(hub().bank.balance(client.userId), 100'000 - findItemKind(1)->price);

    client.send(10099, 36026, itemId);
    // Requests name the single item by its id, but boardOf gives its kind, here 1, or 0 when no
    // board is equipped.
    EXPECT_EQ(hub().items.boardOf(client.userId), 1);
    client.send(10099, 36024, itemId);
    EXPECT_EQ(hub().items.boardOf(client.userId), 0);
}

TEST_F(Lobby, TheCatalogueFollowsThePlayersLanguage) {
    TestClient client(server());
    // The English field carries the player's own language but for Vietnamese; the Vietnamese field stays Vietnamese.
    const auto englishField = [](const Message& catalogue) { return textAfter(catalogue, "iiiilliiiii"); };
    // Skips the list's count and ten numbers, as englishField does, then two texts, which leads to
    // the Vietnamese name of the first breed.
    const auto vietnameseField = [](const Message& catalogue) { return textAfter(catalogue, "iiiilliiiiiss"); };
    const auto first = client.ask(10099, 66000);
    EXPECT_EQ(englishField(first), "Chestnut");
    EXPECT_EQ(vietnameseField(first), "Ngựa Hồng");
    for (const auto& [language, name] : {std::pair(2, "Chestnut"), std::pair(3, "栗色马"), std::pair(4, "Fuchs")}) {
        client.send(10011, 333, language);
        // Nothing asks for the catalogue here: the change of language alone makes the server send
        // it again.
        const auto catalogue = client.take(10099, 66000);
        EXPECT_EQ(englishField(catalogue), name) << language;
        EXPECT_EQ(vietnameseField(catalogue), "Ngựa Hồng") << language;
    }
}

TEST_F(Lobby, ChatReachesTheRightPeople) {
    TestClient lan(server(), "lan");
    TestClient tom(server(), "tom");
    TestClient stranger(server());

    lan.send(99999, 119, 2, ":)");
    for (auto* reader : {&lan, &tom}) EXPECT_EQ(textAfter(reader->take(99999, 119), "biisil"), ":)");
    lan.send(99999, 113, tom.userId, "psst");
    EXPECT_EQ(textAfter(tom.take(99999, 113), "biisil"), "psst");
    lan.send(99999, 113, hub().computerPlayers.front(), "hello");
    // Gives the computer player time to write back. Its answer is then the one message lan has
    // left, and neither tom nor the stranger overheard anything.
    wait(10s);
    EXPECT_EQ(lan.takeAll(), "99999/113");
    EXPECT_EQ(tom.takeAll() + stranger.takeAll(), "");
}

TEST_F(Lobby, ComputerPlayersChatSeldomAndAlikeForTheSameSeed) {
    const auto listen = [&] {
        TestClient client(server(), "device");
        wait(10min);
        std::vector<std::string> speakers;
        for (const auto& line : client.inbox) {
            // The first text of a chat line is its speaker, so the two runs are compared by who
            // spoke and in what order, not by the words.
            if (line.getCommand() == 99999) speakers.push_back(textAfter(line, "bii"));
        }
        return speakers;
    };
    const auto speakers = listen();
    EXPECT_GE(speakers.size(), 5u);
    EXPECT_LE(speakers.size(), 13u);
    // The client left when listen returned, and with nobody connected no timer may stay pending.
    EXPECT_FALSE(hub().timers.timeToNext());
    restart();
    EXPECT_EQ(listen(), speakers);
}

TEST_F(Lobby, FriendshipHoldsBothWaysAndOnlyOnlineFriendsCanBeInvited) {
    TestClient lan(server(), "lan");
    const auto invitable = [&] { return lan.ask(10501, 94, 10, true).readInt(); };
    // A new player already has five friends who can be invited, so the counts below start from 5
    // rather than 0.
    EXPECT_EQ(invitable(), 5);

    // Held in an optional so that reset can disconnect tom halfway through. His id is copied
    // because it is needed after that.
    std::optional<TestClient> tom(std::in_place, server(), "tom");
    const int tomsId = tom->userId;
    EXPECT_EQ(textAfter(lan.ask(10501, 91, tom->name), "ii"), tom->name);
    EXPECT_EQ(textAfter(lan.ask(10501, 93, tomsId), "bi"), tom->name);
    EXPECT_EQ(textAfter(tom->take(10501, 93), "bi"), lan.name);
    EXPECT_EQ(invitable(), 6);
    tom.reset();
    EXPECT_EQ(invitable(), 5);

    lan.ask(10501, 87, tomsId);
    // Five are tom's own starting friends. A sixth would mean that lan's removal had ended the
    // friendship on her side only.
    EXPECT_EQ(hub().friends.of(tomsId).size(), 5u);
}

}  // namespace
}  // namespace tovin::server
