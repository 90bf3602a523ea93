/*
 * Answers the item shop's requests: the constructor ties each subcode to a method, and the router
 * runs it for the client that asked. Kinds on sale come from itemKinds(), a player's own items
 * from hub_.items, and payment goes through hub_.bank. Only the catalogue is open to anyone; the
 * other requests work on client.userId(). The catalogue carries translated text, so a language
 * change sends it again.
 */
#include "LocalServer/Services/ItemService.h"

#include <algorithm>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

constexpr Text kAlreadyOwned{"You already own that.", "Bạn đã có món này rồi.", "你已经拥有该物品。",
                             "Das hast du schon."};

// Owned and Buy share this layout, so a bought item reaches the client in the same form as a
// listed one. An item that is not equipped carries kNoSlot, not 0.
void writeItem(Message& message, const Item& item) {
    message.write(item.id, item.kind, kSpareLong, kSpareLong, item.equipped ? 1 : kNoSlot);
}

}  // namespace

ItemService::ItemService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Hall, ItemCode::Catalogue, this, &ItemService::sendCatalogue, Access::Anyone);
    hub.router.add(Command::Hall, ItemCode::Owned, this, &ItemService::sendOwned);
    hub.router.add(Command::Hall, ItemCode::Buy, this, &ItemService::buy);
    hub.router.add(Command::Hall, ItemCode::Equip, this, &ItemService::equip);
    hub.router.add(Command::Hall, ItemCode::Unequip, this, &ItemService::unequip);
}

void ItemService::languageChanged(Client& client) {
    sendCatalogue(client);
}

void ItemService::sendCatalogue(Client& client) {
    Message reply(Command::Hall, ItemCode::Catalogue);
    writeList(reply, itemKinds(), [&](Message& message, const ItemKind& kind) {
        message.write(kind.id, kSpareInt, kind.type, kind.listPrice, kind.price, kSpareLong, kSpareLong, kSpareLong);
        message.write(client.englishField(kind.name), client.englishField(kind.description));
        message.write(Client::vietnameseField(kind.name), Client::vietnameseField(kind.description), "");
    });
    client.send(reply);
    // LoginService::chooseLanguage reads this flag: a client that has not signed in is told of a
    // language change only if it holds a catalogue to replace.
    client.holdsCatalogues = true;
}

void ItemService::sendOwned(Client& client) {
    Message reply(Command::Hall, ItemCode::Owned);
    writeList(reply, hub_.items.ownedBy(client.userId()), writeItem);
    client.send(reply);
}

void ItemService::buy(Client& client, int kindId) {
    const auto refuse = [&](const Text& reason) { client.refuse(reason, Command::Hall, ItemCode::Buy); };
    const ItemKind* kind = findItemKind(kindId);
    // The shop shows gear as coming soon; it would do nothing.
    if (!kind || kind->type != ItemType::Board) return refuse(refusal::kNotSold);
    // One item of each kind per player: with kind 7 among the owned items the count is 1, and the
    // purchase ends before any KEN moves.
    if (std::ranges::count(hub_.items.ownedBy(client.userId()), kindId, &Item::kind) > 0) return refuse(kAlreadyOwned);

    // Built before the transfer because deliver writes the new item into it. It is sent only once
    // the transfer has succeeded.
    auto reply = makeMessage(Command::Hall, ItemCode::Buy, true);
    const auto deliver = [&] { writeItem(*reply, hub_.items.add(client.userId(), *kind)); };
    if (!hub_.bank.transfer(client.userId(), kHouse, kind->price, "item", deliver)) {
        return refuse(refusal::kNotEnoughKen);
    }
    client.send(*reply);
}

void ItemService::equip(Client& client, std::int64_t itemId) {
    const bool done = hub_.items.equip(client.userId(), itemId);
    // A failed request gets two messages, the reason and then the usual answer with done as false,
    // so the client still hears the outcome for this itemId.
    if (!done) client.refuse(refusal::kNotYours);
    client.send(Command::Hall, ItemCode::Equip, done, itemId);
}

void ItemService::unequip(Client& client, std::int64_t itemId) {
    const bool done = hub_.items.unequip(client.userId(), itemId);
    if (!done) client.refuse(refusal::kNotYours);
    client.send(Command::Hall, ItemCode::Unequip, done, itemId);
}

}  // namespace tovin::server
