/*
 * Lets players sell horses to the house and give them to each other. Ownership lives in the horses
 * table, while horse_gifts only notes which horses still wait to be opened, so giving changes both
 * and opening removes just the note. tradableBreed decides by level what may leave a stable, with
 * one threshold for giving and a higher one for selling. After a sale or gift, done or refused,
 * the player's own list is sent again through sendOwned.
 */
#include "LocalServer/Shop/StableService.h"

#include <set>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

// The limit for the note that goes with a gift, applied by tidy when the gift is stored.
constexpr std::size_t kMaxNote = 100;

constexpr Text kNotTradable{"That horse cannot be given or sold yet.", "Chú ngựa này chưa thể tặng hay bán.",
                            "这匹马暂时不能赠送或出售。",
                            "Dieses Pferd kann noch nicht verschenkt oder verkauft werden."};
constexpr Text kNoSuchGift{"There is no such gift.", "Không có món quà này.", "没有这份礼物。",
                           "Dieses Geschenk gibt es nicht."};

// One row of horse_gifts, with its members in the order in which sendGifts selects the columns.
struct Gift {
    std::int64_t horseId = 0;
    int sender = 0;
    int receiver = 0;
    std::string note;
    std::int64_t time = 0;
};

// Gives the breed if its level is at least the one asked for, else null; a horse of unknown breed
// counts as not tradable. With level 60, a breed passes for kGiftLevel, 40, and fails for
// kSaleLevel, 90.
const Breed* tradableBreed(const Horse& horse, int least) {
    const Breed* breed = findBreed(horse.breed);
    return breed && breed->level >= least ? breed : nullptr;
}

}  // namespace

StableService::StableService(Hub& hub) : Service(hub) {
    // A horse on its way belongs to its receiver already, and waits in this table until it is opened.
    hub.database.run(
        "CREATE TABLE IF NOT EXISTS horse_gifts (horse INTEGER PRIMARY KEY, sender INTEGER NOT NULL, "
        "receiver INTEGER NOT NULL, note TEXT NOT NULL, time INTEGER NOT NULL)");
    hub.router.add(Command::Hall, MarketCode::SaleableHorses, this, &StableService::sendSaleable);
    hub.router.add(Command::Hall, MarketCode::SellToHouse, this, &StableService::sellToHouse);
    hub.router.add(Command::Hall, MarketCode::GiveHorse, this, &StableService::giveHorse);
    hub.router.add(Command::Hall, MarketCode::GiftedHorses, this, &StableService::sendGifts);
    hub.router.add(Command::Hall, MarketCode::OpenGift, this, &StableService::openGift);
    hub.router.add(Command::Hall, HorseCode::ToggleHidden, this, &StableService::toggleHidden);
}

void StableService::sendSaleable(Client& client) {
    std::vector<std::pair<Horse, const Breed*>> saleable;
    for (Horse& horse : hub_.horses.ownedBy(client.userId())) {
        // Uses the gift level, the lower of the two, so the list also holds horses that may be
        // given but not yet sold to the house. The horse is moved out only after its breed has
        // been looked up.
        if (const Breed* breed = tradableBreed(horse, kGiftLevel)) saleable.emplace_back(std::move(horse), breed);
    }
    Message reply(Command::Hall, MarketCode::SaleableHorses);
    const int offersLeft = 0;
    // Stands before the list in the reply, so it must be written before writeList.
    reply.write(offersLeft);
    writeList(reply, saleable, [](Message& message, const auto& entry) {
        writeHorse(message, entry.first);
        // The price bounds follow each horse. A breed with price 1,000 and listPrice 1,500 gives
        // 500 and 3,000.
        message.write(leastPrice(*entry.second), mostPrice(*entry.second));
    });
    client.send(reply);
}

void StableService::sellToHouse(Client& client, std::int64_t horseId) {
    const auto horse = hub_.horses.find(horseId);
    // A missing horse, another player's horse and one below the sale level all end as null and get
    // the same refusal.
    const Breed* breed = horse && horse->owner == client.userId() ? tradableBreed(*horse, kSaleLevel) : nullptr;
    if (!breed) {
        client.refuse(kNotTradable);
        // Sends the stable as it really is, in case the client showed a horse that is no longer
        // there.
        return sendOwned(client.userId());
    }
    // Handed to the transfer instead of being run here, so the horse goes as part of the payment.
    // The gift row goes too, since a horse may be sold while it still waits to be opened.
    const auto take = [&] {
        hub_.database.run("DELETE FROM horses WHERE id = ?", horseId);
        hub_.database.run("DELETE FROM horse_gifts WHERE horse = ?", horseId);
    };
    const bool sold = hub_.bank.transfer(kHouse, client.userId(), leastPrice(*breed), "horse sold", take);
    client.send(Command::Hall, MarketCode::SellToHouse, sold ? 1 : 0);
    sendOwned(client.userId());
}

void StableService::giveHorse(Client& client, int receiverId, std::int64_t horseId, const std::string& message) {
    const auto horse = hub_.horses.find(horseId);
    const bool mine = horse && horse->owner == client.userId() && tradableBreed(*horse, kGiftLevel);
    if (!mine || receiverId == client.userId() || !hub_.accounts.find(receiverId)) {
        // The player hears about the horse first. If the horse is fine, the receiver is at fault:
        // either unknown or the giver.
        client.refuse(mine ? refusal::kNoSuchPlayer : kNotTradable);
        return sendOwned(client.userId());
    }
    // Both statements succeed or fail together. Otherwise a horse could change owner without the
    // gift that announces it.
    hub_.database.atomically([&] {
        // The slot is cleared along with the change of owner, so the horse does not bring the
        // giver's slot into the receiver's stable.
        hub_.database.run("UPDATE horses SET owner = ?, slot = NULL WHERE id = ?", receiverId, horseId);
        // An unopened gift may be passed on: it then waits for its new receiver.
        hub_.database.run(
            "INSERT OR REPLACE INTO horse_gifts (horse, sender, receiver, note, time) VALUES (?, ?, ?, ?, ?)", horseId,
            client.userId(), receiverId, tidy(message, kMaxNote), wallTimeIn<std::chrono::milliseconds>());
    });
    client.send(Command::Hall, MarketCode::GiveHorse, 1);
    sendOwned(client.userId());
    // A receiver who is connected sees the gift at once. For anyone else the row stays until their
    // client asks for its gifts.
    if (Client* receiver = hub_.clients.find(receiverId)) sendGifts(*receiver);
}

void StableService::sendGifts(Client& client) {
    const auto gifts = hub_.database.all(
        [](Row& row) {
            // The members in braces are read from left to right, so each call takes the next
            // column of the SELECT. Column order, member order and types must change together.
            return Gift{.horseId = row.nextLong(),
                        .sender = row.nextInt(),
                        .receiver = row.nextInt(),
                        .note = row.nextText(),
                        .time = row.nextLong()};
        },
        "SELECT horse, sender, receiver, note, time FROM horse_gifts WHERE receiver = ? ORDER BY time",
        client.userId());
    // A gift whose horse has gone elsewhere since, through the market say, is no longer the receiver's to open.
    std::vector<std::pair<Gift, Horse>> waiting;
    for (const Gift& gift : gifts) {
        const auto horse = hub_.horses.find(gift.horseId);
        if (horse && horse->owner == gift.receiver) waiting.emplace_back(gift, *horse);
    }
    Message reply(Command::Hall, MarketCode::GiftedHorses);
    writeList(reply, waiting, [&](Message& message, const auto& entry) {
        const Gift& gift = entry.first;
        const auto sender = hub_.accounts.get(gift.sender);
        const int available = 1;
        message.write(gift.horseId, gift.time, gift.sender, gift.receiver, sender.avatar, sender.name, gift.note,
                      available);
        // The horse follows the gift's own fields in each entry, written by the same function as
        // in the list of saleable horses.
        writeHorse(message, entry.second);
    });
    client.send(reply);
}

void StableService::openGift(Client& client, std::int64_t horseId) {
    // The number of deleted rows is the test: horse is the primary key, so it is 1 or 0. The
    // receiver in the condition keeps players from opening gifts meant for others. The horse
    // itself needs no change, as giveHorse has already moved it.
    const int opened =
        hub_.database.run("DELETE FROM horse_gifts WHERE horse = ? AND receiver = ?", horseId, client.userId());
    if (opened == 0) return client.refuse(kNoSuchGift);
    client.send(Command::Hall, MarketCode::OpenGift, 1);
}

// No breed here has a hidden form, so a horse always shows its own.
void StableService::toggleHidden(Client& client, std::int64_t horseId) {
    const bool hidden = false;
    client.send(Command::Hall, HorseCode::ToggleHidden, hidden, horseId);
}

void StableService::sendOwned(int userId) {
    // Routes a made-up Owned request as if the client had sent it, so the handler registered for
    // that code builds the list. A user without a connection gets nothing.
    if (Client* client = hub_.clients.find(userId))
        hub_.router.route(*client, *makeMessage(Command::Hall, HorseCode::Owned));
}

}  // namespace tovin::server
