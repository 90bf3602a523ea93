/*
 * Answers the client's requests to list, buy and export foals, acting on the asker's own farm.
 * Each purchase or export goes through the rule check first, then the bank or the stable, and only
 * then changes the foal list. A failure is told to the player as a refusal text, and the reply to
 * the request is sent all the same, with a flag that says whether it worked.
 */
#include "LocalServer/Farm/FarmFoalService.h"

#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using farm::FoalRefusal;

// The texts stand in the order English, Vietnamese, Chinese, German.
constexpr Text kLevelTooLow{"Your farm's level is too low for that foal.",
                            "Cấp nông trại của bạn chưa đủ để mua ngựa con này.", "你的农场等级不够，买不了这匹小马。",
                            "Dein Hof hat für dieses Fohlen noch nicht die Stufe."};
constexpr Text kNoBarn{"That barn is not on your farm.", "Chuồng này không thuộc nông trại của bạn.",
                       "这个马厩不在你的农场上。", "Dieser Stall gehört nicht zu deinem Hof."};
constexpr Text kBarnFull{"That barn has no room for another foal.", "Chuồng này đã hết chỗ cho ngựa con.",
                         "这个马厩已经住满了小马。", "In diesem Stall ist kein Platz für ein weiteres Fohlen."};
constexpr Text kNoFoal{"That foal is not in your barn.", "Ngựa con này không ở trong chuồng của bạn.",
                       "这匹小马不在你的马厩里。", "Dieses Fohlen steht nicht in deinem Stall."};
constexpr Text kNotGrown{"The foal must grow up before it can race.", "Ngựa con phải lớn rồi mới đi đua được.",
                         "小马要长大了才能去比赛。", "Das Fohlen muss erst groß werden, bevor es Rennen läuft."};

// NoSuchFoal falls to the default, and so would None, so callers ask only after a real refusal.
const Text& reasonFor(FoalRefusal refusal) {
    switch (refusal) {
        case FoalRefusal::NotSold: return refusal::kNotSold;
        case FoalRefusal::LevelTooLow: return kLevelTooLow;
        case FoalRefusal::NoSuchBarn: return kNoBarn;
        case FoalRefusal::BarnFull: return kBarnFull;
        case FoalRefusal::NotGrown: return kNotGrown;
        default: return kNoFoal;
    }
}

}  // namespace

FarmFoalService::FarmFoalService(Hub& hub, FarmService& farms) : Service(hub), farms_(farms) {
    hub.router.add(Command::Hall, FarmCode::BuyFoal, this, &FarmFoalService::buyFoal);
    hub.router.add(Command::Hall, FarmCode::ExportFoal, this, &FarmFoalService::exportFoal);
    // Both codes get the same list, and each handler keeps its own copy of the code so that the
    // reply carries the one that was asked with. The handlers also hold this service's address, so
    // it must live as long as they can be called.
    for (const Code code : {Code{FarmCode::FoalList}, Code{FarmCode::UpdateFoalList}}) {
        hub.router.add(Command::Hall, code, [this, code](Client& client, Message&) { sendFoals(client, code); });
    }
}

void FarmFoalService::sendFoals(Client& client, Code subcommand) {
    const auto& farm = farms_.farmOf(client.userId());
    Message reply(Command::Hall, subcommand);
    writeList(reply, farm.foals,
              [&](Message& out, const farm::Foal& foal) { farm::writeFoal(out, farm.userId, foal); });
    client.send(reply);
}

void FarmFoalService::buyFoal(Client& client, int metaId, int /*type*/, std::int64_t barnId, int slot) {
    auto& farm = farms_.farmOf(client.userId());
    // The variable does not hide the namespace of the same name: before :: only namespaces and
    // types are looked up, so refusal::kNotEnoughKen below still works.
    FoalRefusal refusal = farm::mayBuyFoal(farm, metaId, barnId);
    const farm::Foal* bought = nullptr;
    if (refusal == FoalRefusal::None) {
        // Not null here, as the check has already found this breed.
        const auto* meta = farm::findFoal(metaId);
        const bool paid = hub_.bank.transfer(client.userId(), kHouse, meta->price, "farm: a foal bought", [&] {
            // The pointer is set where the foal is added, so the reply's flag rests on a foal that
            // exists. It points into the farm's vector, so nothing may add or remove foals before
            // the reply is written.
            bought = &born(farm, farm::addFoal(farm, farms_.ids(), metaId, barnId).id);
        });
        if (!paid) client.refuse(refusal::kNotEnoughKen);
    } else {
        client.refuse(reasonFor(refusal));
    }
    Message reply(Command::Hall, FarmCode::BuyFoal);
    reply.write(slot, barnId, bought != nullptr);
    // The foal's data follows only after a true flag.
    if (bought) farm::writeFoal(reply, farm.userId, *bought);
    client.send(reply);
}

// Looks the foal up again because addFoal gives a const one. The id must be in the farm, since the
// result is used without a null test.
const farm::Foal& FarmFoalService::born(farm::Farm& farm, std::int64_t foalId) {
    farm::Foal& foal = *farm::findFoal(farm, foalId);
    foal.bornTime = wallTimeIn<std::chrono::seconds>();
    // Marks a foal as grown at birth only if its starting experience already reaches the full
    // amount; 0 of 500 leaves it unmarked.
    farm::noteGrown(foal, foal.bornTime);
    return foal;
}

void FarmFoalService::exportFoal(Client& client, std::int64_t foalId) {
    auto& farm = farms_.farmOf(client.userId());
    const FoalRefusal refusal = farm::mayExportFoal(farm, foalId);
    std::int64_t horseId = 0;
    // Asked only of a foal that may leave, so a foal still growing is refused for that reason even
    // when the stable is full.
    if (refusal == FoalRefusal::None && hub_.horses.isFull(client.userId())) {
        client.refuse(refusal::kStableFull);
    } else if (refusal == FoalRefusal::None) {
        const auto* meta = farm::findFoal(farm::findFoal(farm, foalId)->metaId);
        // The breed is found before the foal is removed, so a foal whose breed is unknown stays in
        // its barn and the reply's flag is false.
        if (const Breed* breed = meta ? findBreed(meta->breed) : nullptr) {
            farm::removeFoal(farm, foalId);
            horseId = hub_.horses.add(client.userId(), *breed).id;
        }
    } else {
        client.refuse(reasonFor(refusal));
    }
    client.send(Command::Hall, FarmCode::ExportFoal, horseId != 0, foalId, horseId);
}

}  // namespace tovin::server
