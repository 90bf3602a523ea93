/*
 * Sells packs, buildings and upgrades to farm players and pays out achievement rewards. A purchase
 * fetches the player's live farm, asks the rules in farm:: for an offer, and changes the farm only
 * inside the callback given to the bank transfer, so a payment that fails leaves the farm as it
 * was. The client gets a reply under the code it asked with, refused or not, and pushes for fields
 * and achievements come after it. A running upgrade is recorded in the farm by its start time and
 * waits on a timer in upgrades_, which is set again when the farm is loaded.
 */
#include "LocalServer/Farm/FarmShopService.h"

#include <algorithm>

#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmShopWire.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using farm::ShopRefusal;

// These numbers go over the wire, so the client must know the same ones. A code registered with
// the router in the constructor serves both the request and its reply. QuestDone and the names
// ending in Changed have no handler here: the server pushes them on its own.
enum class ShopCode {
    BuyBuilding = 90013,
    Upgrade = 90015,
    BuyTools = 90018,
    BuySeeds = 90023,
    QuestMetas = 90091,
    Quests = 90092,
    QuestDone = 90093,
    ClaimQuest = 90094,
    QuestChanged = 90095,
    QuickUpgrade = 90070,
    ExpChanged = 900011,
    Lock = 900013,
    ItemChanged = 900121,
    ToolsChanged = 900171,
    SeedsChanged = 900241,
    PlotChanged = 900311,
};

// Each text gives the same sentence in English, Vietnamese, Chinese and German, in that order.
// This one is also the fallback in reasonFor.
constexpr Text kUnknown{"That is not sold here.", "Cửa hàng không bán thứ này.", "这里不卖这个。",
                        "Das wird hier nicht verkauft."};
constexpr Text kLevel{"Your farm's level is too low for that.", "Cấp nông trại của bạn chưa đủ.", "你的农场等级不够。",
                      "Dein Hof hat dafür eine zu niedrige Stufe."};
// The range is spelled out in all four languages, so these words have to follow if the rule behind
// BadCount changes.
constexpr Text kCount{"Packs hold 1 to 10.", "Mỗi gói có từ 1 đến 10.", "每包1到10个。", "Ein Paket enthält 1 bis 10."};
constexpr Text kFull{"The storehouse is full.", "Nhà kho đã đầy.", "仓库满了。", "Das Lager ist voll."};
constexpr Text kNoRoom{"It does not fit there.", "Không đặt được ở đó.", "那里放不下。", "Das passt dort nicht hin."};
constexpr Text kNoQuest{"There is no such achievement.", "Không có thành tích này.", "没有这个成就。",
                        "Diesen Erfolg gibt es nicht."};
constexpr Text kHighest{"That is as high as it goes.", "Công trình đã ở cấp cao nhất.", "已经是最高级了。",
                        "Höher geht es nicht."};
constexpr Text kBusy{"It is being upgraded already.", "Công trình đang được nâng cấp.", "正在升级中。",
                     "Es wird schon ausgebaut."};
constexpr Text kNotUpgrading{"Nothing is being upgraded there.", "Không có gì đang được nâng cấp.", "那里没有在升级。",
                             "Dort wird nichts ausgebaut."};
constexpr Text kNotDone{"That reward is not yours to take.", "Bạn chưa thể nhận phần thưởng này.",
                        "你还不能领取这个奖励。", "Diese Belohnung kannst du nicht nehmen."};

// Callers test for None first, because None would land in the default too. A new ShopRefusal value
// without a case here tells the player that the thing is not sold.
const Text& reasonFor(ShopRefusal refusal) {
    switch (refusal) {
        case ShopRefusal::LevelTooLow: return kLevel;
        case ShopRefusal::BadCount: return kCount;
        case ShopRefusal::StorageFull: return kFull;
        case ShopRefusal::NoRoom: return kNoRoom;
        case ShopRefusal::NoQuest: return kNoQuest;
        case ShopRefusal::NotDone: return kNotDone;
        case ShopRefusal::HighestLevel: return kHighest;
        case ShopRefusal::Busy: return kBusy;
        default: return kUnknown;
    }
}

// Both users, sellPack and claimQuest, pass the total now held as count, not the number just
// added.
void writeEntry(Message& message, int userId, int type, int metaId, int count) {
    message.write(userId, type, metaId, count);
}

// The tuple holds type, meta id and count, the order in which claimQuest unpacks it as well.
void writeRewards(Message& message, const std::vector<std::tuple<int, int, int>>& rewards) {
    writeList(message, rewards, [](Message& out, const auto& reward) {
        out.write(std::get<0>(reward), std::get<1>(reward), std::get<2>(reward));
    });
}

constexpr int kQuestType = 0;
constexpr int kPictureType = 1;

}  // namespace

FarmShopService::FarmShopService(Hub& hub, FarmService& farms) : Service(hub), farms_(farms) {
    auto& router = hub.router;
    router.add(Command::Hall, ShopCode::BuySeeds, this, &FarmShopService::buySeeds);
    router.add(Command::Hall, ShopCode::BuyTools, this, &FarmShopService::buyTools);
    router.add(Command::Hall, ShopCode::BuyBuilding, this, &FarmShopService::buyBuilding);
    router.add(Command::Hall, ShopCode::Upgrade, this, &FarmShopService::upgrade);
    router.add(Command::Hall, ShopCode::QuickUpgrade, this, &FarmShopService::hurryUpgrade);
    router.add(Command::Hall, ShopCode::Lock, this, &FarmShopService::setLock);
    // Open to anyone because the handler touches no farm: it needs only the fixed list of
    // achievements and the client's language.
    router.add(Command::Hall, ShopCode::QuestMetas, this, &FarmShopService::sendQuestMetas, Access::Anyone);
    router.add(Command::Hall, ShopCode::Quests, this, &FarmShopService::sendQuests);
    router.add(Command::Hall, ShopCode::ClaimQuest, this, &FarmShopService::claimQuest);
    // An upgrade that ran when the server stopped ends at its time, or at once when that has passed.
    farms.whenLoaded([this](const farm::Farm& farm) {
        // A start time of 0 means that no upgrade is running. The timers themselves are not
        // stored, so this loop is what brings them back after a restart.
        for (const auto& item : farm.items) {
            if (item.upgradeStart != 0) finishLater(farm.userId, item.id, farm::upgradeLeft(farm, item.id, now()));
        }
    });
}

std::int64_t FarmShopService::now() const {
    return wallTimeIn<std::chrono::seconds>();
}

// The achievements are set before the farm is first sent, which carries them.
void FarmShopService::userArrived(Client& client) {
    // The returned farm is not needed; the call is made for what it changes in it.
    farmWithQuests(client.userId());
}

// Brings a farm up to date before a handler judges it: achievements are opened and upgrades whose
// time is up are finished, so that offers are made on current levels. The result is a reference to
// the kept farm itself, so whatever a handler changes through it is the player's real state.
farm::Farm& FarmShopService::farmWithQuests(int userId) {
    auto& farm = farms_.farmOf(userId);
    farm::openQuests(farm, farms_.ids());
    farm::finishUpgrades(farm, now());
    return farm;
}

// The reply says whether it was bought, and then the new count held.
void FarmShopService::sellPack(Client& client, Code answer, int metaId, int type, int count) {
    auto& farm = farmWithQuests(client.userId());
    const auto offer = farm::offerPack(farm, type, metaId, count);
    // Only the transfer's callback sets held, so -1 still standing afterwards means that nothing
    // was sold, whether the rules refused or the money was short. A count of 0 or more means sold.
    int held = -1;
    if (offer.refusal != ShopRefusal::None) {
        client.refuse(reasonFor(offer.refusal));
    } else if (!hub_.bank.transfer(client.userId(), kHouse, offer.price, "farm: a pack from the farm shop",
                                   [&] { held = farm::addPack(farm, type, metaId, count); })) {
        client.refuse(refusal::kNotEnoughKen);
    }
    const bool sold = held >= 0;
    Message reply(Command::Hall, answer);
    reply.writeBool(sold);
    // A refused request is answered with false alone; the entry follows only after true, so the
    // client must read the flag first.
    if (sold) writeEntry(reply, client.userId(), type, metaId, held);
    client.send(reply);
    if (sold) advanceQuests(client, type, metaId, count);
}

// Whatever type the request names, a seed is a seed.
void FarmShopService::buySeeds(Client& client, int metaId, int /*type*/, int count) {
    sellPack(client, ShopCode::BuySeeds, metaId, farm::kind::Seed, count);
}

// Unlike buySeeds, this passes on the type the client named, and leaves it to offerPack to judge
// it.
void FarmShopService::buyTools(Client& client, int metaId, int type, int count) {
    sellPack(client, ShopCode::BuyTools, metaId, type, count);
}

// The grid has put the object down already; a refusal leaves it to take it away again.
void FarmShopService::buyBuilding(Client& client, int metaId, int type, int cell, int /*y*/, int /*z*/) {
    auto& farm = farmWithQuests(client.userId());
    const auto offer = farm::offerBuilding(farm, metaId, type, cell);
    // Stays null unless the payment went through. It then points at the item placeBuilding
    // returned, so nothing that could move the farm's items may run before its last use below.
    const farm::Item* bought = nullptr;
    if (offer.refusal != ShopRefusal::None) {
        client.refuse(reasonFor(offer.refusal));
    } else if (!fitsWith(farm, metaId, cell)) {
        client.refuse(FarmService::kFarmFull);
    } else if (!hub_.bank.transfer(client.userId(), kHouse, offer.price, "farm: a building from the farm shop",
                                   [&] { bought = &farm::placeBuilding(farm, farms_.ids(), metaId, cell); })) {
        client.refuse(refusal::kNotEnoughKen);
    }
    // This number has its fixed place between the item and its extra part. It is written even when
    // nothing was bought, so a refusal reads as cell, false, 0.
    const int noExp = 0;
    Message reply(Command::Hall, ShopCode::BuyBuilding);
    reply.write(cell, bought != nullptr);
    if (bought) farm::writeItem(reply, farm.userId, *bought);
    reply.writeInt(noExp);
    if (bought) farm::writeItemExtra(reply, farm.userId, *bought);
    client.send(reply);
    if (!bought) return;
    // A field is two things in the farm, an item and a plot, and the plot goes out in a message of
    // its own. It is read from the back of farm.plots, which relies on placeBuilding having
    // appended it there just now.
    if (bought->type == farm::kind::Plot) {
        Message plot(Command::Hall, ShopCode::PlotChanged);
        farm::writePlot(plot, farm.userId, farm.plots.back(), now());
        client.send(plot);
    }
    advanceQuests(client, type, metaId, 1);
}

// Whether the farm with the building still goes out in one reply.
bool FarmShopService::fitsWith(const farm::Farm& farm, int metaId, int cell) {
    // The building is placed in a copy, with a throwaway id source that starts at the last id
    // given out. The size is thus measured on a farm like the one to come, while the real farm and
    // the real ids stay untouched. It runs before the payment, so a farm that would be too big
    // costs the player nothing.
    farm::Farm trial = farm;
    farm::IdSource ids(farms_.ids().last());
    farm::placeBuilding(trial, ids, metaId, cell);
    return farm::fitsOneReply(trial, now());
}

void FarmShopService::upgrade(Client& client, std::int64_t itemId) {
    auto& farm = farmWithQuests(client.userId());
    const auto offer = farm::offerUpgrade(farm, itemId, now());
    bool started = false;
    if (offer.refusal != ShopRefusal::None) {
        client.refuse(reasonFor(offer.refusal));
    } else {
        started = hub_.bank.transfer(client.userId(), kHouse, offer.price, "farm: a building upgraded",
                                     [&] { farm::startUpgrade(farm, itemId, now()); });
        if (!started) client.refuse(refusal::kNotEnoughKen);
        // The timer is set only after the payment, since upgradeLeft needs the start time that
        // startUpgrade has just put into the farm.
        if (started) finishLater(client.userId(), itemId, farm::upgradeLeft(farm, itemId, now()));
    }
    Message reply(Command::Hall, ShopCode::Upgrade);
    reply.write(itemId, started);
    // Looked up after the upgrade has started, so the item is sent with its new state. If nothing
    // started, the reply ends after the id and false.
    const auto found = std::ranges::find(farm.items, itemId, &farm::Item::id);
    if (started && found != farm.items.end()) {
        farm::writeItem(reply, farm.userId, *found);
        farm::writeItemExtra(reply, farm.userId, *found);
    }
    client.send(reply);
}

// The price is the same as for hurrying a field: the server's own, from the time left. The building then comes again
// as it now is.
void FarmShopService::hurryUpgrade(Client& client, std::int64_t itemId) {
    auto& farm = farmWithQuests(client.userId());
    // An upgrade whose time ran out was already finished by farmWithQuests, so it has nothing left
    // here and is refused as not being upgraded, without a charge.
    const std::int64_t left = farm::upgradeLeft(farm, itemId, now());
    const auto price = farm::hurryPrice(left);
    bool ok = false;
    if (left > 0) {
        ok = hub_.bank.transfer(client.userId(), kHouse, price, "farm: an upgrade finished at once",
                                [&] { farm::hurryUpgrade(farm, itemId, now()); });
    }
    if (!ok) client.refuse(left > 0 ? refusal::kNotEnoughKen : kNotUpgrading);
    // The first number is what was really paid: with a price of 30 the client reads 30, true, 0 on
    // success and 0, false, 0 on a refusal.
    client.send(Command::Hall, ShopCode::QuickUpgrade, static_cast<int>(ok ? price : 0), ok, 0);
    if (!ok) return;
    // The upgrade is over, so its timer is dropped before the building is pushed; the map keeps
    // entries for waiting upgrades only.
    upgrades_.erase(itemId);
    pushItem(client.userId(), itemId);
}

void FarmShopService::finishLater(int userId, std::int64_t itemId, std::int64_t seconds) {
    // The key is the item's id without the player's, which works because new ids for all farms
    // come from the one source in FarmService. Setting a timer for an id that has one replaces it.
    // The callback fetches the farm anew by user id instead of holding a reference for the whole
    // wait.
    upgrades_[itemId] = hub_.timers.after(std::chrono::seconds(seconds), [this, userId, itemId] {
        farm::finishUpgrades(farms_.farmOf(userId), now());
        pushItem(userId, itemId);
        upgrades_.erase(itemId);
    });
}

// The finished building as it now is, to its owner if online, with the notice that it is done.
void FarmShopService::pushItem(int userId, std::int64_t itemId) {
    const auto& farm = farms_.farmOf(userId);
    const auto found = std::ranges::find(farm.items, itemId, &farm::Item::id);
    // The building may be gone by the time this runs; then there is nothing to tell.
    if (found == farm.items.end()) return;
    const int noExp = 0;
    Message pushed(Command::Hall, ShopCode::ItemChanged);
    farm::writeItem(pushed, farm.userId, *found);
    pushed.writeInt(noExp);
    farm::writeItemExtra(pushed, farm.userId, *found);
    hub_.clients.send(userId, pushed);
    // The item is sent in any case, but the notice only once the start time is back at 0, that is,
    // when the upgrade has really ended.
    if (found->upgradeStart == 0) farms_.noticeUpgraded(userId, *found);
}

// 1 opens the storehouse to helpers, 0 closes it.
void FarmShopService::setLock(Client& client, int lock) {
    // Other values must not get into the farm: checkSound takes only 0 and 1, so a stored 2 would
    // cause the whole farm to be set aside at its next load.
    if (lock != 0 && lock != 1) return client.refuse(refusal::kBadRequest);
    auto& farm = farms_.farmOf(client.userId());
    farm.lock = lock;
    client.send(Command::Hall, ShopCode::Lock, farm.userId, lock);
}

void FarmShopService::sendQuestMetas(Client& client) {
    Message reply(Command::Hall, ShopCode::QuestMetas);
    const int noQuestBefore = 0;
    const int noQuestAfter = 0;
    // The client reads these fields by position, so their order and number must stay as they are.
    // The two reward lists close each record, seeds before tools.
    writeList(reply, farm::questMetas(), [&](Message& out, const farm::QuestMeta& meta) {
        out.write(meta.metaId, kQuestType, client.englishField(meta.names.name()),
                  client.englishField(meta.names.description()), Client::vietnameseField(meta.names.name()),
                  Client::vietnameseField(meta.names.description()), kPictureType, "quest");
        out.write(meta.requiredType, meta.requiredMetaId, meta.requirement, noQuestBefore, noQuestAfter, meta.ken,
                  meta.exp);
        writeRewards(out, meta.seeds);
        writeRewards(out, meta.tools);
    });
    // No achievement pays in workshop goods.
    reply.writeInt(0);
    client.send(reply);
}

// A player sees only the own achievements.
void FarmShopService::sendQuests(Client& client, int /*userId*/) {
    const auto& farm = farmWithQuests(client.userId());
    Message reply(Command::Hall, ShopCode::Quests);
    writeList(reply, farm.quests,
              [&](Message& out, const farm::Quest& quest) { farm::writeQuest(out, farm.userId, quest); });
    client.send(reply);
}

void FarmShopService::claimQuest(Client& client, int /*userId*/, int questMetaId) {
    auto& farm = farmWithQuests(client.userId());
    // The rules decide and mark the claim first; the KEN then flows from the house to the player,
    // the other way round from a purchase.
    const auto claim = farm::claimQuest(farm, questMetaId, now());
    const bool ok = claim.refusal == ShopRefusal::None;
    if (!ok) client.refuse(reasonFor(claim.refusal));
    if (ok && claim.ken > 0) hub_.bank.transfer(kHouse, client.userId(), claim.ken, "farm: an achievement's reward");

    Message reply(Command::Hall, ShopCode::ClaimQuest);
    reply.write(farm.userId, questMetaId, ok);
    const auto* quest = farm::findQuest(farm, questMetaId);
    farm::writeQuest(reply, farm.userId, quest ? *quest : farm::Quest{0, questMetaId});
    client.send(reply);
    if (!ok) return;

    // Used below without a null test, which relies on farm::claimQuest granting only achievements
    // that have a meta record.
    const auto* meta = farm::findQuestMeta(questMetaId);
    for (const auto& [type, metaId, count] : meta->seeds) {
        Message pushed(Command::Hall, ShopCode::SeedsChanged);
        // The total now held is sent, so the client can replace its number; the reward's own count
        // is not used here.
        writeEntry(pushed, farm.userId, type, metaId, farm.seeds[metaId]);
        client.send(pushed);
    }
    for (const auto& [type, metaId, count] : meta->tools) {
        Message pushed(Command::Hall, ShopCode::ToolsChanged);
        writeEntry(pushed, farm.userId, type, metaId, farm.tools[metaId]);
        client.send(pushed);
    }
    // Level and experience are pushed only if the reward gave some, and the level is worked out
    // from the farm's experience after the claim.
    if (claim.exp > 0) {
        const auto level = farm::levelOf(farm.exp);
        client.send(Command::Hall, ShopCode::ExpChanged, farm.userId, level.level, static_cast<int>(farm.exp),
                    static_cast<int>(level.nextExp), static_cast<int>(level.lastExp));
    }
}

void FarmShopService::advanceQuests(Client& client, int type, int metaId, int amount) {
    // Plain farmOf is enough, because both callers have already fetched the farm through
    // farmWithQuests and so opened its quests.
    auto& farm = farms_.farmOf(client.userId());
    for (const auto& [questMetaId, done] : farm::advanceQuests(farm, type, metaId, amount, now())) {
        // One purchase can move several quests, and each gets its own message. The code alone
        // tells a finished quest from one that has only moved on; the record has the same shape.
        Message pushed(Command::Hall, done ? ShopCode::QuestDone : ShopCode::QuestChanged);
        farm::writeQuest(pushed, farm.userId, *farm::findQuest(farm, questMetaId));
        client.send(pushed);
    }
}

}  // namespace tovin::server
