// What the built-in server writes, read as the client reads it in each of the four languages.
#include "LocalServer/Race/RaceModes.h"
#include "LocalServer/Race/RaceProtocol.h"
#include "LocalServer/Rooms/RoomProtocol.h"
#include "LocalServer/Tables/TableGames.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using Languages = ServerTest;

struct Case {
    const char* record;
    MessagePtr request;
    std::pair<int, int> reply;
    // The fields before the text.
    std::string_view before;
    // How many texts after the English field the Vietnamese one comes, when there are two: the client shows the
    // Vietnamese one in Vietnamese and the English one in every other language.
    std::optional<int> vietnameseAfter;
    std::array<std::string_view, 4> expected;  // English, Vietnamese, Chinese, German
};

// The text that the player of that language reads in the record.
std::string shown(Message& message, const Case& each, Language language) {
    readLayout(message, each.before);
    const std::string first = message.readStringUTF();
    if (!each.vietnameseAfter) return first;
    for (int skipped = 1; skipped < *each.vietnameseAfter; ++skipped) message.readStringUTF();
    const std::string vietnamese = message.readStringUTF();
    return language == Language::Vietnamese ? vietnamese : first;
}

TEST_F(Languages, EveryKindOfRecordSpeaksThePlayersLanguage) {
    const Case cases[] = {
        {"welcome letter",
         makeMessage(99999, 110),
         {99999, 110},
         "illiil",
         std::nullopt,
         {"Welcome to the fair!", "Chào mừng đến hội làng!", "欢迎来到集市！", "Willkommen auf dem Jahrmarkt!"}},
        {"daily task",
         makeMessage(18888, 9999, 2, 0, 100),
         {18888, 8888},
         "iiii",
         1,
         {"Today's task:", "Nhiệm vụ hôm nay:", "今日任务：", "Aufgabe des Tages:"}},
        {"refusal",
         makeMessage(33333, 18, 1, 1),
         {10011, 49},
         "",
         1,
         {"That request is not valid.", "Yêu cầu không hợp lệ.", "请求无效。", "Diese Anfrage ist ungültig."}},
        {"lucky-ball competition",
         makeMessage(33333, 1, 0, 100, 0, 0, true, true),
         {33333, 1},
         "iiii",
         std::nullopt,
         {"Meadow Cup", "Cúp Xanh", "草原杯", "Wiesencup"}},
        {"breed",
         makeMessage(10099, 66000),
         {10099, 66000},
         "iiiilliiiii",
         2,
         {"Chestnut", "Ngựa Hồng", "栗色马", "Fuchs"}},
        {"top-up package",
         makeMessage(88888, 10000, 2),
         {88888, 10000},
         "isi",
         1,
         {"Handful", "Một nắm", "一小把", "Handvoll"}},
        {"farm seed", makeMessage(10099, 90021), {10099, 90021}, "iill", 2, {"Wheat", "Lúa mì", "小麦", "Weizen"}},
        {"shop item",
         makeMessage(10099, 36000),
         {10099, 36000},
         "iiiilllll",
         2,
         {"Autumn fair", "Hội mùa thu", "秋日集市", "Herbstmarkt"}},
    };
    for (const auto language : {Language::English, Language::Vietnamese, Language::Chinese, Language::German}) {
        TestClient client(server(), fmt::format("device {}", static_cast<int>(language)));
        client.send(10011, 333, static_cast<int>(language));
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} in language {}", each.record, static_cast<int>(language)));
            client.takeAll();
            client.send(TestClient::asReceived(*each.request));
            Message reply = client.take(each.reply.first, each.reply.second);
            const auto expected = each.expected[static_cast<std::size_t>(language) - 1];
            EXPECT_TRUE(shown(reply, each, language).starts_with(expected)) << shown(reply, each, language);
        }
    }
}

// A player who changes language is sent the lucky ball's competitions again, named in the new one.
TEST_F(Languages, AChangeOfLanguageRenamesTheCompetitions) {
    TestClient client(server(), "device");
    client.takeAll();
    client.send(10011, 333, static_cast<int>(Language::German));
    Message league = client.take(33333, 1);
    readLayout(league, "iiii");
    EXPECT_EQ(league.readStringUTF(), "Wiesencup");
}

struct ListedRoom {
    int id;
    std::string name;
};

std::vector<ListedRoom> roomList(TestClient& client) {
    Message list = client.ask(Command::Hall, HallCode::RoomList, kGroupId, kChannelId);
    std::vector<ListedRoom> rooms;
    for (int left = list.readCount(); left > 0; --left) {
        readLayout(list, "ii");
        const int id = list.readInt();
        readLayout(list, "iiiiib");
        rooms.push_back({id, list.readStringUTF()});
        readLayout(list, "si");
    }
    return rooms;
}

// Each reader sees a listed room under its name in their own language, in the list and in the room; the name a
// player typed is the same for all.
TEST_F(Languages, ListedRoomsAreNamedInEachReadersLanguage) {
    struct Reader {
        Language language;
        std::string_view race;  // the first room of the classic race
        std::string_view dice;  // the first room of Ngau Cai
    };
    const Reader readers[] = {
        {Language::German, "Ponywiese", "Schale & Würfel"},
        {Language::Chinese, "小马草地", "碗与骰"},
        {Language::Vietnamese, "Đồng Cỏ Non", "Bát Xúc Xắc"},
        {Language::English, "Pony Meadow", "Bowl and Bones"},
    };
    constexpr int kNgauCai = 5;
    TestClient owner(server(), "owner");
    owner.send(Command::System, SystemCode::GameType, kNgauCai);
    owner.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Lan's Barn", "", 4, 100);

    for (const Reader& reader : readers) {
        SCOPED_TRACE(fmt::format("language {}", static_cast<int>(reader.language)));
        TestClient client(server(), fmt::format("reader {}", static_cast<int>(reader.language)));
        client.send(Command::System, SystemCode::Language, static_cast<int>(reader.language));
        client.send(Command::System, SystemCode::GameType, RaceGame::Classic);
        EXPECT_EQ(roomList(client).front().name, reader.race);

        client.send(Command::System, SystemCode::GameType, kNgauCai);
        const auto dice = roomList(client);
        ASSERT_EQ(dice.size(), 7U);
        EXPECT_EQ(dice[0].name, "Lan's Barn");
        EXPECT_EQ(dice[1].name, reader.dice);

        client.takeAll();
        client.send(Command::Room, RoomCode::Join, kGroupId, kChannelId, dice[1].id, "");
        Message joined = client.take(Command::Room, RoomCode::Join);
        readLayout(joined, "biiiiiiiib");
        EXPECT_EQ(joined.readStringUTF(), reader.dice);
        client.send(Command::Room, RoomCode::Leave, kGroupId, kChannelId, dice[1].id);
    }

    // A change of language shows in the next list.
    TestClient lan(server(), "lan");
    lan.send(Command::System, SystemCode::Language, static_cast<int>(Language::German));
    lan.send(Command::System, SystemCode::GameType, RaceGame::Classic);
    EXPECT_EQ(roomList(lan).front().name, "Ponywiese");
    lan.send(Command::System, SystemCode::Language, static_cast<int>(Language::Chinese));
    EXPECT_EQ(roomList(lan).front().name, "小马草地");
}

// A room's row shows the first 16 bytes of its name, and Chinese and Vietnamese letters take two or three.
TEST(ListedRoomNames, FitTheirRowInEveryLanguage) {
    constexpr std::size_t kRowBytes = 16;
    auto kinds = raceModes();
    std::ranges::move(tableGames(), std::back_inserter(kinds));
    for (const GameKind& kind : kinds) {
        for (const Listing& listing : kind.listings) {
            ASSERT_NE(listing.settings.names, nullptr) << listing.settings.name;
            for (const auto language : {Language::English, Language::Vietnamese, Language::Chinese, Language::German}) {
                const auto name = listing.settings.names->in(language);
                EXPECT_FALSE(name.empty()) << listing.settings.name;
                EXPECT_LE(name.size(), kRowBytes) << name;
            }
        }
    }
}

}  // namespace
}  // namespace tovin::server
