/*
 * Answers the small requests that a client makes around the menu, all registered with
 * Access::Anyone so that they work without a login. Channels, events and the farm clock are put
 * together when asked for, since they depend on the time or the client's language or are sent
 * directly. The farm's rates never vary, so addFixedAnswer builds those messages once, in the
 * constructor, and sends the same one to each client that asks.
 */
#include "LocalServer/Services/LobbyService.h"

#include "LocalServer/Farm/FarmRules.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

// On the farm a horse heals 1 hit point in 6 seconds.
constexpr int kHealedPoints = 1;
constexpr int kHealingSeconds = 6;

struct Event {
    int id;
    Text description;
};

// The menu opens the daily task of inviting friends by itself, once a day, while an event of id 1 runs.
constexpr Event kEvents[] = {
    {1,
     {"Today's task: invite your friends to a race. Press OK to choose them.",
      "Nhiệm vụ hôm nay: mời bạn bè vào đua cùng. Bấm OK để chọn bạn.",
      "今日任务：邀请好友一起赛马。点击确定选择好友。",
      "Aufgabe des Tages: Lade deine Freunde zu einem Rennen ein. Drücke OK, um sie auszuwählen."}},
    {2,
     {"Every new rider gets 100,000 KEN and four horses.", "Người chơi mới được tặng 100.000 KEN và bốn chú ngựa.",
      "每位新骑手都可获得100,000 KEN和四匹马。", "Wer neu ist, bekommt 100.000 KEN und vier Pferde."}},
    {3,
     {"One breed of every class is on sale in the shop.", "Mỗi hạng ngựa đều có một giống đang giảm giá.",
      "商店里每个等级都有一种马正在特价。", "Im Laden ist aus jeder Klasse eine Rasse im Angebot."}},
};

}  // namespace

LobbyService::LobbyService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Hall, HallCode::ChannelList, this, &LobbyService::sendChannels, Access::Anyone);
    hub.router.add(Command::Event, EventCode::AskList, this, &LobbyService::sendEvents, Access::Anyone);
    hub.router.add(Command::Hall, FarmCode::Clock, this, &LobbyService::sendFarmClock, Access::Anyone);
    addFixedAnswer(Command::Hall, FarmCode::KenRate,
                   {static_cast<int>(farm::kHurryKenPerMinute), static_cast<int>(farm::kHurrySecondsPerMinute)});
    addFixedAnswer(Command::Hall, FarmCode::HealingRate, {kHealedPoints, kHealingSeconds});
}

// Of the answers here, only the events contain translated text, so they alone are sent again.
void LobbyService::languageChanged(Client& client) {
    sendEvents(client);
}

void LobbyService::sendChannels(Client& client) {
    // The count goes ahead of the entries, and one entry follows it. A second channel needs a
    // higher count and its own fields after the first.
    const int channels = 1;
    client.send(Command::Hall, HallCode::ChannelList, channels, kGroupId, kChannelId, kSpareInt, kSpareInt, "Tovin");
}

void LobbyService::sendEvents(Client& client) {
    // They never end, so each runs from today for a year.
    const auto begin = wallTimeIn<std::chrono::milliseconds>();
    // A chrono year is the average Gregorian one, 365.2425 days, so this adds 31,556,952,000
    // milliseconds. Both times must stay in milliseconds, the unit of begin.
    const std::int64_t end = begin + std::chrono::milliseconds(std::chrono::years(1)).count();
    Message reply(Command::Event, EventCode::List);
    // The callback writes one event, and begin and end are taken once outside it, so all events in
    // a reply share the same period.
    writeList(reply, kEvents, [&](Message& message, const Event& event) {
        message.write(event.id, kDefaultGameId, /*type*/ 0, client.englishField(event.description),
                      client.vietnameseField(event.description));
        message.write(begin, end);
    });
    client.send(reply);
}

void LobbyService::sendFarmClock(Client& client) {
    // Whole seconds, unlike the milliseconds of the event times.
    client.send(Command::Hall, FarmCode::Clock, wallTimeIn<std::chrono::seconds>());
}

void LobbyService::addFixedAnswer(Code command, Code subcommand, std::initializer_list<int> numbers) {
    Message answer(command, subcommand);
    for (const int number : numbers) answer.writeInt(number);
    // The handler holds its own copy of the finished message, so it needs neither the numbers nor
    // this call's locals later. The request itself is not read.
    hub_.router.add(
        command, subcommand, [answer](Client& client, Message&) { client.send(answer); }, Access::Anyone);
}

}  // namespace tovin::server
