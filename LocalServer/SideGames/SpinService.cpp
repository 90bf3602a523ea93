/*
 * Gives each player a daily number of card turns and pays out what they draw. today supplies the
 * player's current counts, from memory or on first use from the database, and the other methods go
 * through it, so a new day takes effect on whichever request comes first. spin draws from the
 * wheel's prizes, stores the used turn together with the payment, and only then updates the counts
 * in memory. The replies carry the prizes in the client's language.
 */
#include "LocalServer/SideGames/SpinService.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "LocalServer/Records.h"
#include "LocalServer/SideGames/WheelPrizes.h"
#include "LocalServer/Store/Secrets.h"

namespace tovin::server {
namespace {

constexpr int kSpinId = 3;
constexpr int kCost = 0;
// Days are numbered by dividing the clock's seconds by this. 999,993,600 to 1,000,079,999 all give
// day 11574, and the next second begins 11575.
constexpr std::int64_t kSecondsADay = 24 * 60 * 60;
constexpr std::size_t kGiftCodeLength = 10;

constexpr Text kSpinName{"Lucky cards", "Lật thẻ may mắn", "幸运翻牌", "Glückskarten"};
// The menu puts this straight after its own sentence, hence the line break.
constexpr Text kSpinDescription{"\nEvery day brings three free turns: pick a card and see what it hides.",
                                "\nMỗi ngày có ba lượt miễn phí: chọn một thẻ và xem bên trong có gì.",
                                "\n每天有三次免费机会：选一张牌，看看背后藏着什么。",
                                "\nJeden Tag gibt es drei freie Runden: Wähle eine Karte und sieh, was sie verbirgt."};

// A client that is told a text in two slots only reads the English one in Chinese and German: see Client::englishField.
void writeTexts(Message& message, const Client& client, const Text& text) {
    message.write(client.englishField(text), client.vietnameseField(text), text.chinese, text.german);
}

void writePrize(Message& message, const Client& client, const wheel::Prize& prize) {
    // The mark is set for gift codes only, other prizes send 0 in its place.
    message.write(prize.id, prize.kind == wheel::PrizeKind::GiftCode ? wheel::kGiftCodeMark : 0);
    writeTexts(message, client, prize.name);
    writeTexts(message, client, prize.description);
    message.write(wheel::pictureIn(prize, client.language), static_cast<int>(prize.kind), /*extra*/ "",
                  prize.chance / 100, /*quantity*/ 1,
                  /*slot*/ static_cast<int>(prize.id));
}

std::string makeGiftCode() {
    // Takes the first ten characters of a fresh secret, so each call gives a new code.
    std::string code = makeSecret().substr(0, kGiftCodeLength);
    // The character goes through unsigned char because toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

}  // namespace

SpinService::SpinService(Hub& hub) : Service(hub), random_(hub.random.fork()) {
    hub.router.add(Command::Spin, SpinCode::Definition, this, &SpinService::sendDefinition);
    hub.router.add(Command::Spin, SpinCode::UseSpin, this, &SpinService::spin);
    hub.router.add(Command::Spin, SpinCode::FreeSpins, this, &SpinService::sendFreeSpins);
}

void SpinService::languageChanged(Client& client) {
    if (client.isSignedIn()) sendDefinition(client, kSpinId);
}

// The day's turns are stored, so that a restart does not give them again.
SpinService::Day& SpinService::today(int userId) {
    // Whole division, so the number stays the same for the full day.
    const std::int64_t number = wallTimeIn<std::chrono::seconds>() / kSecondsADay;
    // The database is asked only the first time a player is seen in this run; after that the entry
    // in days_ counts. References into a std::map survive later insertions, so callers may hold on
    // to the returned Day.
    auto [found, fresh] = days_.try_emplace(userId);
    Day& day = found->second;
    if (fresh) {
        const auto read = [](Row& row) {
            Day stored;
            stored.number = row.nextLong();
            stored.used = row.nextInt();
            stored.won = row.nextInt();
            return stored;
        };
        // A player without a row gets number -1, which matches no current day, so the next check
        // starts a fresh one.
        day = hub_.database.first(read, "SELECT day, used, won FROM spin_days WHERE user = ?", userId).value_or(Day{});
    }
    // Resets both counters, so unused turns and extra ones won yesterday lapse. Nothing is stored
    // yet: until the first spin, a restart would read the old row and reset it in the same way.
    if (day.number != number) day = {.number = number};
    return day;
}

void SpinService::keep(int userId, const Day& day) {
    hub_.database.run("INSERT OR REPLACE INTO spin_days (user, day, used, won) VALUES (?, ?, ?, ?)", userId, day.number,
                      day.used, day.won);
}

int SpinService::freeSpinsLeft(int userId) {
    const Day& day = today(userId);
    // Extra turns add to the allowance: two used and one won leave 3 + 1 - 2 = 2.
    return kDailySpins + day.won - day.used;
}

// There is one wheel, whichever the client names.
void SpinService::sendDefinition(Client& client, int /*spinId*/) {
    // True until the first turn of the day is used. Only then does the reply name the daily
    // allowance, while the field after it always gives the turns left.
    const bool freshDay = today(client.userId()).used == 0;
    Message reply(Command::Spin, SpinCode::Definition);
    reply.write(kSpinId, kCost, freshDay ? kDailySpins : 0, freeSpinsLeft(client.userId()));
    writeTexts(reply, client, kSpinName);
    writeTexts(reply, client, kSpinDescription);
    reply.write(/*picture*/ "", /*link*/ "");
    writeList(reply, wheel::prizes(),
              [&](Message& message, const wheel::Prize& prize) { writePrize(message, client, prize); });
    client.send(reply);
}

void SpinService::spin(Client& client, int /*spinId*/, int /*kind*/) {
    const int userId = client.userId();
    // Stays valid through the later freeSpinsLeft calls, which look up the same entry.
    Day& day = today(userId);
    const bool allowed = freeSpinsLeft(userId) > 0;
    // Stays null when no turn is left. The reply then says so through its allowed flag and ends
    // without a prize.
    const wheel::Prize* prize = nullptr;
    if (allowed) {
        prize = &wheel::draw(random_);
        // Works on a copy, so that an exception while storing leaves the counts in memory as they
        // were.
        Day next = day;
        ++next.used;
        // An extra spin raises used and won together, so the number of turns left does not change.
        if (prize->kind == wheel::PrizeKind::ExtraSpin) ++next.won;
        // The turn is taken in the same transaction as its prize is paid.
        const auto take = [&] { keep(userId, next); };
        // Only KEN prizes need the bank. For the others the used turn is stored on its own.
        if (prize->kind == wheel::PrizeKind::Ken) {
            hub_.bank.transfer(kHouse, userId, prize->ken, "lucky cards", take);
        } else {
            take();
        }
        // Must precede the reply, whose freeSpinsLeft reads these counts.
        day = next;
    }

    // The balance has only 32 bits here, so the full one follows.
    const Ken balance = hub_.bank.balance(userId);
    Message reply(Command::Spin, SpinCode::UseSpin);
    reply.write(static_cast<int>(std::min<Ken>(balance, INT_MAX)), kSpareInt, freeSpinsLeft(userId), allowed);
    if (prize) {
        writePrize(reply, client, *prize);
        // This field is there for each prize, and is empty for those without a code.
        reply.write(prize->kind == wheel::PrizeKind::GiftCode ? makeGiftCode() : std::string());
    }
    client.send(reply);
    client.send(Command::Profile, ProfileCode::Ken, balance);
}

void SpinService::sendFreeSpins(Client& client, int /*spinId*/, int /*kind*/) {
    client.send(Command::Spin, SpinCode::FreeSpins, freeSpinsLeft(client.userId()));
}

}  // namespace tovin::server
