/*
 * Sends the catalogue of breeds and lets players buy, equip, unequip and rename horses. The
 * catalogue comes from the fixed breeds, while the stables live in hub_.horses, whose methods get
 * the user's id with each request and report whether it was done. A failed equip, unequip or
 * rename gets both a refusal with the reason and the usual reply with a false flag; a failed buy
 * gets only a refusal, marked with its own command and code.
 */
#include "LocalServer/Services/HorseService.h"

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

constexpr std::size_t kMaxHorseName = 20;

// A package unpacks to this name and the breed's id, once with ".json" and once with ".atlas".
constexpr std::string_view kSkeletonName = "horse";

constexpr Text kCannotEquip{"Up to four of your own horses can race.", "Chỉ được chọn tối đa bốn ngựa của bạn.",
                            "最多只能派出四匹自己的马。", "Höchstens vier eigene Pferde können starten."};

void writeBreed(Message& message, const Breed& breed, const Client& reader) {
    const int never = 0;
    message.write(breed.id, kSpareInt, kSpareInt, breed.listPrice, breed.price);
    // The level and breed of evolving, and of falling back.
    message.write(never, never, never, never);
    // What stands in the English fields depends on the reader, while the Vietnamese fields are the
    // same for everyone.
    message.write(breed.level, reader.englishField(breed.name), reader.englishField(breed.description));
    message.write(Client::vietnameseField(breed.name), Client::vietnameseField(breed.description), "");
}

// A kick pays the room's stake whatever the breed, so there is no KEN to list.
void writeKickRewards(Message& message, const Breed& breed) {
    message.write(breed.id, 0, 0, breed.experiencePerKick());
}

void writeHiddenForm(Message& message, const Breed& breed) {
    message.write(breed.id, "", 0);
}

void writeBattleFigures(Message& message, const Breed& breed) {
    message.write(breed.id, breed.attackSpeed(), breed.moveSpeed(), breed.damage(), breed.hitPoints(), breed.range());
}

void writeSkeleton(Message& message, const Breed& breed) {
    message.write(breed.id, kSpareInt, kSkeletonName, kSkeletonName);
}

void writeSkill(Message& message, const Breed& breed) {
    message.write(breed.id, breed.skillDamage(), breed.skillCoolDown());
}

void writeConsumption(Message& message, const Breed& breed) {
    message.write(breed.id, breed.consumedExp(), breed.consumedTime());
}

}  // namespace

HorseService::HorseService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Hall, HorseCode::Catalogue, this, &HorseService::sendCatalogue, Access::Anyone);
    hub.router.add(Command::Hall, HorseCode::Owned, this, &HorseService::sendOwned);
    hub.router.add(Command::Hall, HorseCode::Buy, this, &HorseService::buy);
    hub.router.add(Command::Hall, HorseCode::Equip, this, &HorseService::equip);
    hub.router.add(Command::Hall, HorseCode::Unequip, this, &HorseService::unequip);
    hub.router.add(Command::Hall, HorseCode::Rename, this, &HorseService::rename);
}

void HorseService::languageChanged(Client& client) {
    // The catalogue holds texts chosen for the reader's language, so the copy that the client has
    // is out of date.
    sendCatalogue(client);
}

void HorseService::sendCatalogue(Client& client) {
    Message reply(Command::Hall, HorseCode::Catalogue);
    writeList(reply, breeds(), [&](Message& message, const Breed& breed) { writeBreed(message, breed, client); });
    // Six more lists follow the first, each with a row for every breed. Their order here is their
    // order in the message. writeBreed cannot join them, because it also needs the reader.
    for (const auto writeBlock :
         {writeKickRewards, writeHiddenForm, writeBattleFigures, writeSkeleton, writeSkill, writeConsumption}) {
        writeList(reply, breeds(), writeBlock);
    }
    client.send(reply);
    client.holdsCatalogues = true;
}

void HorseService::sendOwned(Client& client) {
    // Read once, so both lists below cover the same horses in the same order.
    const auto owned = hub_.horses.ownedBy(client.userId());
    Message reply(Command::Hall, HorseCode::Owned);
    writeList(reply, owned, writeHorse);
    writeList(reply, owned, [](Message& message, const Horse& horse) { message.write(horse.id, /*hidden*/ false); });
    const int farmDefenders = 0;
    const int beingCombined = 0;
    reply.write(farmDefenders, beingCombined);
    client.send(reply);
}

void HorseService::buy(Client& client, int breedId) {
    // The refusal names the purchase, so that the client can tell which request failed.
    const auto refuse = [&](const Text& reason) { client.refuse(reason, Command::Hall, HorseCode::Buy); };
    const Breed* breed = findBreed(breedId);
    if (!breed) return refuse(refusal::kNotSold);
    // Tested before the bank is asked, so a full stable costs nothing.
    if (hub_.horses.isFull(client.userId())) return refuse(refusal::kStableFull);

    // Made before the payment because deliver writes the new horse into it. If the transfer fails,
    // this reply is dropped unsent.
    auto reply = makeMessage(Command::Hall, HorseCode::Buy, true);
    // The bank gets the delivery as a callback, so that payment and horse are settled in one call.
    const auto deliver = [&] { writeHorse(*reply, hub_.horses.add(client.userId(), *breed)); };
    if (!hub_.bank.transfer(client.userId(), kHouse, breed->price, "horse", deliver)) {
        return refuse(refusal::kNotEnoughKen);
    }
    client.send(*reply);
}

void HorseService::equip(Client& client, std::int64_t horseId) {
    const bool done = hub_.horses.equip(client.userId(), horseId);
    if (!done) client.refuse(kCannotEquip);
    // The reply goes out on failure too, with done false and the same horse id; the list of owned
    // horses then follows it.
    client.send(Command::Hall, HorseCode::Equip, done, horseId);
    // The stable waits for its horses before it lets the player try again.
    if (!done) sendOwned(client);
}

void HorseService::unequip(Client& client, std::int64_t horseId) {
    const bool done = hub_.horses.unequip(client.userId(), horseId);
    if (!done) client.refuse(refusal::kNotYours);
    client.send(Command::Hall, HorseCode::Unequip, done, horseId);
}

void HorseService::rename(Client& client, std::int64_t horseId, const std::string& typed) {
    const auto name = tidy(typed, kMaxHorseName);
    // A name of which tidy leaves nothing never reaches the stable.
    const bool done = !name.empty() && hub_.horses.rename(client.userId(), horseId, name);
    if (!done) client.refuse(refusal::kBadRequest);
    // The reply holds the outcome and the horse id, not the name as tidied.
    client.send(Command::Hall, HorseCode::Rename, done, horseId);
}

}  // namespace tovin::server
