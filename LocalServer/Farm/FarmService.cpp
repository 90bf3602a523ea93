/*
 * Answers the farm's requests and pushes its news: the constructor binds each request code to a
 * handler, which reads the numbers, lets the plain rules in farm:: decide, and writes the outcome
 * back. Handlers reach a farm through farmOf, which loads or creates it, marks it for the next
 * save and keeps a copy from before the first change. saveChanges then writes the marked farms;
 * settled drops the copies, while rolledBack puts them back, so memory follows the database. Where
 * KEN is paid, the change to the farm is handed to the bank transfer as a callback. Timers for
 * ripe fields and hungry foals look the farm up again when they fire, because a reference kept
 * from earlier may be gone by then.
 */
#include "LocalServer/Farm/FarmService.h"

#include <algorithm>
#include <utility>

#include "Engine/Base/Log.h"
#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using farm::Refusal;

// Written where the client reads a list's length, so that nothing has to follow it.
constexpr int kEmptyList = 0;

// Each Text holds one sentence in English, Vietnamese, Chinese and German, in that order; a new
// one must keep the order.
constexpr Text kNoPlot{"That field is not on your farm.", "Ruộng này không thuộc nông trại của bạn.",
                       "这块田不在你的农场上。", "Dieses Feld gehört nicht zu deinem Hof."};
constexpr Text kAlreadySown{"Something already grows there.", "Ruộng này đã được gieo.", "这里已经种了东西。",
                            "Dort wächst schon etwas."};
constexpr Text kNoSeed{"You have no such seed.", "Bạn không có hạt giống này.", "你没有这种种子。",
                       "Du hast kein solches Saatgut."};
constexpr Text kNotRipe{"It is not ripe yet.", "Cây chưa chín.", "还没成熟。", "Es ist noch nicht reif."};
constexpr Text kCannotMove{"It does not fit there.", "Không đặt được ở đó.", "那里放不下。",
                           "Das passt dort nicht hin."};
constexpr Text kNoBarnForFoals{"Its foals have no other barn with room.", "Đàn ngựa con không còn chuồng nào trống.",
                               "它的小马没有别的马厩可住。", "Seine Fohlen finden in keinem anderen Stall Platz."};
// Serves quickGrow whenever no growing time is left, which covers a plot that was not found as
// well as a field that is bare or already ripe.
constexpr Text kNotGrowing{"Nothing grows there.", "Không có cây đang lớn ở đây.", "那里没有在生长的作物。",
                           "Dort wächst nichts."};
constexpr Text kNoTool{"You have none of that tool left.", "Bạn đã hết dụng cụ này.", "你没有这种工具了。",
                       "Du hast dieses Werkzeug nicht mehr."};
constexpr Text kLocked{"This farm does not let friends help.", "Nông trại này không cho bạn bè giúp.",
                       "这个农场不让朋友帮忙。", "Auf diesem Hof dürfen Freunde nicht helfen."};
constexpr Text kNoFoal{"That foal is not in your barn.", "Ngựa con này không ở trong chuồng của bạn.",
                       "这匹小马不在你的马厩里。", "Dieses Fohlen steht nicht in deinem Stall."};
constexpr Text kNoCrop{"You have none of that left.", "Bạn đã hết thứ này.", "你已经没有这个了。",
                       "Davon hast du nichts mehr."};
constexpr Text kFoalBusy{"The foal is busy just now.", "Ngựa con đang bận.", "小马现在正忙。",
                         "Das Fohlen ist gerade beschäftigt."};
constexpr Text kFoalNotFed{"Feed the foal before it trains.", "Hãy cho ngựa con ăn trước khi tập.", "先喂小马再训练。",
                           "Füttere das Fohlen, bevor es trainiert."};
constexpr Text kNoLand{"That land cannot be bought yet.", "Chưa thể mua mảnh đất này.", "这块地还不能买。",
                       "Dieses Land lässt sich noch nicht kaufen."};
constexpr Text kUpgraded{"An upgrade is finished.", "Đã nâng cấp xong.", "升级完成了。", "Ein Ausbau ist fertig."};
constexpr Text kHungry{"A foal is hungry.", "Ngựa con đang đói.", "小马饿了。", "Ein Fohlen hat Hunger."};
// The notice kinds go out as the last number of a Notice frame, so they are part of what the
// client reads and cannot be renumbered here alone.
constexpr int kNoticeHungry = 2;
constexpr Text kRipe{"A field is ripe.", "Ruộng đã chín.", "田里的作物成熟了。", "Ein Feld ist reif."};
constexpr int kNoticeRipe = 1;
constexpr int kNoticeUpgraded = 5;
constexpr Text kProduced{"A workshop has finished its work.", "Xưởng đã làm xong.", "工坊做好了。",
                         "Eine Werkstatt ist fertig."};
constexpr int kNoticeProduced = 6;
constexpr Text kStorageFull{"The storehouse is full.", "Nhà kho đã đầy.", "仓库满了。", "Das Lager ist voll."};

// Callers ask only after a refusal, so None has no text of its own.
const Text& reasonFor(Refusal refusal) {
    switch (refusal) {
        case Refusal::AlreadySown: return kAlreadySown;
        case Refusal::NoSeed: return kNoSeed;
        case Refusal::NotRipe: return kNotRipe;
        case Refusal::StorageFull: return kStorageFull;
        case Refusal::NoTool: return kNoTool;
        case Refusal::Locked: return kLocked;
        case Refusal::NoSuchFoal: return kNoFoal;
        case Refusal::NoCrop: return kNoCrop;
        case Refusal::FoalBusy: return kFoalBusy;
        case Refusal::FoalNotFed: return kFoalNotFed;
        // Takes in NoSuchPlot and also any value without a case above: a Refusal added to the
        // rules is reported as a missing field until it gets its own line here.
        default: return kNoPlot;
    }
}

}  // namespace

// ids_ starts from the last id that the store knows, so new ids continue after those already
// saved. It reads store_ while the members are being built, so store_ has to be declared before
// ids_ in the class.
FarmService::FarmService(Hub& hub) : Service(hub), store_(hub.database), ids_(store_.lastId()) {
    whenLoaded([this](const farm::Farm& farm) { resumeNotices(farm); });
    auto& router = hub.router;
    const auto anyone = Access::Anyone;
    // Open to Anyone because these five answers are catalogues and touch no player's farm; the
    // routes below that leave the access out take the router's default.
    router.add(Command::Hall, FarmCode::ItemMetas, this, &FarmService::sendItemMetas, anyone);
    router.add(Command::Hall, FarmCode::ConsumableMetas, this, &FarmService::sendToolMetas, anyone);
    router.add(Command::Hall, FarmCode::SeedMetas, this, &FarmService::sendSeedMetas, anyone);
    router.add(Command::Hall, FarmCode::HarvestMetas, this, &FarmService::sendCropMetas, anyone);
    router.add(Command::Hall, FarmCode::HorseMetas, this, &FarmService::sendFoalMetas, anyone);

    router.add(Command::Hall, FarmCode::Farm, this, &FarmService::sendFarm);
    router.add(Command::Hall, FarmCode::Crops, this, &FarmService::sendCrops);
    router.add(Command::Hall, FarmCode::Tools, this, &FarmService::sendTools);
    router.add(Command::Hall, FarmCode::StoreLayout, this, &FarmService::storeLayout);
    router.add(Command::Hall, FarmCode::MoveItem, this, &FarmService::moveItem);
    router.add(Command::Hall, FarmCode::Sow, this, &FarmService::sow);
    router.add(Command::Hall, FarmCode::Harvest, this, &FarmService::harvest);
    router.add(Command::Hall, FarmCode::HarvestForFriend, this, &FarmService::harvestForFriend);
    router.add(Command::Hall, FarmCode::UseTool, this, &FarmService::useTool);
    router.add(Command::Hall, FarmCode::SleepFoal, this, &FarmService::sleepFoal);
    router.add(Command::Hall, FarmCode::Expand, this, &FarmService::expand);
    using farm::FoalWait;
    // One handler serves three codes that differ only in which wait they end. The code and the
    // wait are captured by copy, since the list they come from is gone when the constructor
    // returns.
    for (const auto& [code, wait] :
         {std::pair{FarmCode::QuickFeed, FoalWait::Meal}, std::pair{FarmCode::QuickTrain, FoalWait::Training},
          std::pair{FarmCode::QuickSleep, FoalWait::Sleep}}) {
        router.add(Command::Hall, code, [this, code, wait](Client& client, Message& request) {
            hurryFoal(client, code, wait, request.readLong());
        });
    }
    for (const auto& [code, feeding] : {std::pair{FarmCode::FeedFoal, true}, std::pair{FarmCode::TrainFoal, false}}) {
        router.add(Command::Hall, code, [this, code, feeding](Client& client, Message& request) {
            const int metaId = request.readInt();
            // The type still has to be read although it is not used: without this line the foal's
            // id would be read from the wrong place in the message.
            request.readInt();  // the type, which the meta id settles
            const std::int64_t foalId = request.readLong();
            tendFoal(client, code, feeding, client.userId(), foalId, metaId);
        });
    }
    // Like the pair above, except that the owner's id comes first in the message; there the owner
    // is the client itself.
    for (const auto& [code, feeding] :
         {std::pair{FarmCode::FeedFriendsFoal, true}, std::pair{FarmCode::TrainFriendsFoal, false}}) {
        router.add(Command::Hall, code, [this, code, feeding](Client& client, Message& request) {
            const int ownerId = request.readInt();
            const int metaId = request.readInt();
            request.readInt();
            const std::int64_t foalId = request.readLong();
            tendFoal(client, code, feeding, ownerId, foalId, metaId);
        });
    }
    router.add(Command::Hall, FarmCode::QuickGrow, this, &FarmService::quickGrow);

    // The farm is drawn on this answer, the last of the way in that it waits for; its traps and the workshops'
    // queues come afterwards, on their own answers, and are drawn then.
    router.add(Command::Hall, FarmCode::FoalHelpers, [this](Client& client, Message& request) {
        // The id is checked before farmOf is called, so a cut-off request or an id of 0 or less
        // gets an empty list and creates no farm.
        const int userId = request.readInt();
        Message reply(Command::Hall, FarmCode::FoalHelpers);
        if (request.isCutOff() || userId <= 0) {
            reply.writeInt(kEmptyList);
        } else {
            farm::writeFoalHelpers(reply, farmOf(userId));
        }
        client.send(reply);
        // erase returns how many entries it removed, so the price goes out once for each time the
        // client fetched its own farm, and not at all when another player's helpers are asked for.
        if (!request.isCutOff() && userId == client.userId() && landPriceOwed_.erase(userId) > 0) {
            sendLandPrice(client);
        }
    });
    // The owner has seen who helped with the foal.
    router.add(Command::Hall, FarmCode::ClearFoalHelpers, [this](Client& client, Message& request) {
        const std::int64_t foalId = request.readLong();
        auto* foal = farm::findFoal(farmOf(client.userId()), foalId);
        if (foal) foal->helpers.clear();
        // The last value tells whether the foal was found; an unknown id changes nothing and is
        // still answered.
        client.send(Command::Hall, FarmCode::ClearFoalHelpers, client.userId(), foalId, foal != nullptr);
    });
}

// Saves every farm held in memory, touched or not. An exception that leaves a destructor ends the
// process, so a std::runtime_error from the save is logged here instead.
FarmService::~FarmService() {
    try {
        std::vector<const farm::Farm*> all;
        for (const auto& [userId, farm] : farms_) all.push_back(&farm);
        store_.save(all, ids_.last());
    } catch (const std::runtime_error& error) {
        Log::write("server: the farms could not be saved: {}", error.what());
    }
}

// Whoever asks for a farm may change it.
farm::Farm& FarmService::farmOf(int userId) {
    touched_.insert(userId);
    const auto found = farms_.find(userId);
    // The copy is taken at the first access since the last settled or rolledBack, and before
    // hasCome or firstSight below can change anything; later accesses must not replace it, or a
    // rollback would restore a half-changed farm. An empty optional records that the farm was not
    // in memory, so that rolledBack removes it again.
    if (!before_.contains(userId)) {
        before_.emplace(userId, Before{found == farms_.end() ? std::nullopt : std::optional(found->second),
                                       strangers_.contains(userId)});
    }
    if (found == farms_.end()) return firstSight(userId);
    if (!hasCome(userId)) return found->second;
    // From here on, references to the old farm are dead, so a caller must use the one returned.
    farms_.erase(found);
    return firstSight(userId);
}

// A farm asked for before its player came begins again once the player has come, to be kept from then on.
bool FarmService::hasCome(int userId) {
    // Answers true once for each stranger, because it removes the mark as it does so; the caller
    // then has to replace the farm at once, as farmOf does.
    if (!strangers_.contains(userId) || !hub_.accounts.find(userId)) return false;
    strangers_.erase(userId);
    return true;
}

// Tries the sources in order: a computer player's farm is generated, an id without an account gets
// a passing newcomer's farm, and a real player's farm is loaded, or made new if the store has
// none.
farm::Farm& FarmService::firstSight(int userId) {
    const auto computer = std::ranges::find(hub_.computerPlayers, userId);
    if (computer != hub_.computerPlayers.end()) {
        // The rank is the position in the hub's list, so the third computer player has rank 2, and
        // reordering that list gives the players different farms.
        const int rank = static_cast<int>(computer - hub_.computerPlayers.begin());
        return farms_.emplace(userId, farm::computerFarm(userId, rank, ids_, now())).first->second;
    }
    if (!hub_.accounts.find(userId)) strangers_.insert(userId);
    // The store is not asked about a stranger; only an id with an account can have a saved farm
    // here.
    auto stored = strangers_.contains(userId) ? std::nullopt : store_.load(userId, now());
    if (!stored) return farms_.emplace(userId, farm::newFarm(userId, ids_, now())).first->second;
    auto& farm = farms_.emplace(userId, std::move(*stored)).first->second;
    // Timers live only in memory, so a farm that comes from the store needs them started again.
    // The callbacks registered with whenLoaded run once the farm is in farms_, where a farmOf call
    // made by one of them can find it.
    for (const auto& resume : loaded_) resume(farm);
    return farm;
}

// Strangers are forgotten first: their ids may still be in touched_, but the lookup below no
// longer finds their farms, so they are not written. If the save throws, touched_ keeps its ids
// until a later save or rolledBack clears them.
void FarmService::saveChanges() {
    forgetStrangers();
    if (touched_.empty()) return;
    std::vector<const farm::Farm*> touched;
    for (const int userId : touched_) {
        if (const auto found = farms_.find(userId); found != farms_.end()) touched.push_back(&found->second);
    }
    // The last id is saved along with the farms, so that after a restart the constructor does not
    // hand out an id that one of them already uses.
    store_.save(touched, ids_.last());
    touched_.clear();
}

// The changes stand, so the copies are dropped, and the next access to each farm takes a new one.
void FarmService::settled() {
    before_.clear();
}

// Puts back each farm accessed since the last settled, along with its stranger mark. The copies
// are moved out first, which leaves before_ empty for the next request.
void FarmService::rolledBack() {
    for (auto& [userId, before] : std::exchange(before_, {})) {
        // What was written was rolled back too, so the next save compares with nothing and writes again.
        store_.forget(userId);
        if (before.farm) {
            farms_.insert_or_assign(userId, std::move(*before.farm));
        } else {
            // The farm was not in memory before the request, so it goes again, and the next farmOf
            // loads or creates it afresh.
            farms_.erase(userId);
        }
        if (before.stranger) {
            strangers_.insert(userId);
        } else {
            strangers_.erase(userId);
        }
    }
    touched_.clear();
}

// The farm of an id that no player has is made afresh for each request that asks, so that asking for ever more of them
// holds no memory.
void FarmService::forgetStrangers() {
    for (const int userId : strangers_) farms_.erase(userId);
    strangers_.clear();
}

// Starts timers only for what is still to come: a field that ripened or a foal that finished its
// meal while the farm was not loaded brings no late notice.
void FarmService::resumeNotices(const farm::Farm& farm) {
    for (const auto& plot : farm.plots) {
        if (const auto left = farm::growthLeft(plot, now()); left > 0) noticeRipeLater(farm.userId, plot.id, left);
    }
    for (const auto& foal : farm.foals) {
        if (foal.digestedAt > now()) noticeHungryLater(farm.userId, foal.id, foal.digestedAt - now());
    }
}

std::int64_t FarmService::now() const {
    return wallTimeIn<std::chrono::seconds>();
}

// The catalogues are written for one client, so a new language means sending all five again; a
// client that has not signed in gets nothing here.
void FarmService::languageChanged(Client& client) {
    if (!client.isSignedIn()) return;
    sendItemMetas(client);
    sendToolMetas(client);
    sendSeedMetas(client);
    sendCropMetas(client);
    sendFoalMetas(client);
}

void FarmService::sendItemMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::ItemMetas);
    farm::writeCatalogue(reply, client, farm::buildings());
    client.send(reply);
}

void FarmService::sendToolMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::ConsumableMetas);
    farm::writeCatalogue(reply, client, farm::tools());
    client.send(reply);
}

void FarmService::sendSeedMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::SeedMetas);
    farm::writeCatalogue(reply, client, farm::seeds(), farm::kind::Seed);
    client.send(reply);
}

// Seeds and crops come from the same table, farm::seeds(), and only the kind passed along tells
// the two answers apart.
void FarmService::sendCropMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::HarvestMetas);
    farm::writeCatalogue(reply, client, farm::seeds(), farm::kind::Crop);
    client.send(reply);
}

void FarmService::sendFoalMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::HorseMetas);
    farm::writeCatalogue(reply, client, farm::foals());
    client.send(reply);
}

void FarmService::sendFarm(Client& client, int userId) {
    if (userId <= 0) return client.refuse(kNoPlot);
    Message reply(Command::Hall, FarmCode::Farm);
    // guards_ may be unset, and calling an empty std::function would throw, so the farm is then
    // written with no guards.
    const auto guards = guards_ ? guards_(userId) : std::vector<farm::Guard>{};
    farm::writeProfile(reply, farmOf(userId), now(), guards);
    client.send(reply);
    // The land price follows the answer that the farm is drawn on, which the client asks for right after the farm:
    // it is read only when a land is touched, and each frame ahead of that answer holds the way in up by a turn of
    // the connection.
    if (userId == client.userId()) landPriceOwed_.insert(userId);
}

// The lists of the client's own farm, whichever farm it names: the screens keep only one inventory.
void FarmService::sendCrops(Client& client, int /*userId*/) {
    Message reply(Command::Hall, FarmCode::Crops);
    farm::writeCrops(reply, client.userId(), farmOf(client.userId()));
    client.send(reply);
}

void FarmService::sendTools(Client& client, int /*userId*/) {
    Message reply(Command::Hall, FarmCode::Tools);
    farm::writeTools(reply, client.userId(), farmOf(client.userId()).tools);
    client.send(reply);
}

void FarmService::sendLandPrice(Client& client) {
    // When the next land needs a bigger house, landPrice is negative and carries the house level;
    // it goes out as it is, for the client to tell the two apart by the sign.
    client.send(Command::Hall, FarmCode::LandPrice, kSpareInt,
                static_cast<int>(farm::landPrice(farmOf(client.userId()))));
}

// The land joins the farm when it is paid for; the reply lists the farm's lands, and the next price follows.
void FarmService::expand(Client& client, int landId) {
    auto& farm = farmOf(client.userId());
    const std::int64_t price = farm::landPrice(farm);
    // Buying on a copy first shows whether the land may be bought without changing the farm. If it
    // may not, the && below skips the transfer, so a negative price, which means a house level,
    // never reaches the bank.
    farm::Farm trial = farm;
    const bool mayBuy = farm::buyLand(trial, landId);
    const bool ok = mayBuy && hub_.bank.transfer(client.userId(), kHouse, price, "farm: a land bought",
                                                 [&] { farm::buyLand(farm, landId); });
    if (!ok) client.refuse(mayBuy ? refusal::kNotEnoughKen : kNoLand);
    Message reply(Command::Hall, FarmCode::Expand);
    reply.write(landId, ok);
    // Written after the attempt, so the list includes the new land when the purchase went through
    // and is the unchanged one when it did not.
    reply.writeInt(static_cast<int>(farm.landsUnlocked.size()));
    for (const int land : farm.landsUnlocked) reply.writeInt(land);
    client.send(reply);
    sendLandPrice(client);
}

// A layout that would make the farm too long for one reply is refused, and the one kept is echoed.
void FarmService::storeLayout(Client& client, std::string layout) {
    auto& farm = farmOf(client.userId());
    farm::Farm trial = farm;
    trial.layout = std::move(layout);
    // The whole farm is measured with the new layout in it, since the limit applies to the
    // complete reply and not to the layout alone. The text is moved back out of the copy only when
    // it fits.
    if (farm::fitsOneReply(trial, now())) {
        farm.layout = std::move(trial.layout);
    } else {
        client.refuse(kFarmFull);
    }
    client.send(Command::Hall, FarmCode::StoreLayout, kSpareInt, farm.layout);
}

// The client has moved the item already; a refusal sends it back where the server has it. The foals of a barn pulled
// down come again in the barns they moved to.
void FarmService::moveItem(Client& client, std::int64_t itemId, int cell, int /*y*/, int /*z*/) {
    auto& farm = farmOf(client.userId());
    // Collected before the move, because pulling the barn down gives its foals another barnId and
    // they could no longer be told from the rest.
    std::vector<std::int64_t> housed;
    for (const auto& foal : farm.foals) {
        if (foal.barnId == itemId) housed.push_back(foal.id);
    }
    const bool ok = farm::moveItem(farm, itemId, cell);
    if (!ok) client.refuse(cell == -1 && !housed.empty() ? kNoBarnForFoals : kCannotMove);
    Message reply(Command::Hall, FarmCode::MoveItem);
    reply.write(cell, ok);
    // Looked up only after the move, which can remove the item from the vector and would leave an
    // earlier iterator invalid. An item taken off the farm is not found, so its reply ends after
    // the cell and the flag.
    const auto found = std::ranges::find(farm.items, itemId, &farm::Item::id);
    if (ok && found != farm.items.end()) {
        farm::writeItem(reply, farm.userId, *found);
        farm::writeItemExtra(reply, farm.userId, *found);
    }
    client.send(reply);
    // The reply to a refusal carries no item, so the item follows in its own frame with the cell
    // the server has for it.
    if (!ok && found != farm.items.end()) {
        Message pushed(Command::Hall, FarmCode::ItemChanged);
        farm::writeItem(pushed, farm.userId, *found);
        pushed.writeInt(0);
        farm::writeItemExtra(pushed, farm.userId, *found);
        client.send(pushed);
    }
    // Foals change barns only when one is pulled down, so any other move has nothing more to send.
    if (!ok || cell != -1) return;
    for (const std::int64_t foalId : housed) {
        if (const auto* foal = farm::findFoal(farm, foalId)) pushFoal(farm.userId, *foal);
    }
}

void FarmService::sow(Client& client, int seedMetaId, int /*type*/, std::int64_t plotId) {
    auto& farm = farmOf(client.userId());
    const auto outcome = farm::sow(farm, plotId, seedMetaId, now());
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    Message reply(Command::Hall, FarmCode::Sow);
    reply.write(plotId, seedMetaId, ok);
    const auto* plot = farm::findPlot(farm, plotId);
    // A plot that does not exist is written as an empty one with the id asked for, so the reply
    // keeps its shape and the client can still match it. The foal replies below do the same.
    farm::writePlot(reply, farm.userId, plot ? *plot : farm::Plot{plotId}, now());
    reply.writeInt(outcome.exp);
    client.send(reply);
    // The client took the seed already: a refusal sends the true count back.
    if (!ok) sendCrops(client, farm.userId);
    if (!ok) return;
    pushExp(client, farm);
    // The timer runs for the seed's full growing time: a seed with growSeconds 600 sown at second
    // 1000 is looked at again at second 1600.
    if (const auto* seed = farm::findSeed(seedMetaId)) noticeRipeLater(farm.userId, plotId, seed->growSeconds);
}

void FarmService::harvest(Client& client, std::int64_t plotId) {
    auto& farm = farmOf(client.userId());
    // The rule runs before sendHarvest is entered, so the plot written there is already in its
    // state after the harvest.
    sendHarvest(client, FarmCode::Harvest, farm.userId, plotId, farm::harvest(farm, plotId, now()));
}

void FarmService::harvestForFriend(Client& client, int ownerId, std::int64_t plotId) {
    if (ownerId <= 0) return client.refuse(kNoPlot);
    auto& owner = farmOf(ownerId);
    auto& helper = farmOf(client.userId());
    sendHarvest(client, FarmCode::HarvestForFriend, owner.userId, plotId,
                farm::harvestForFriend(helper, owner, plotId, now()));
}

// Shared by both kinds of harvest: the plot belongs to ownerId, but the crop and the experience
// are reported for the client that reaped, who on a friend's field is not the owner.
void FarmService::sendHarvest(Client& client, Code subcommand, int ownerId, std::int64_t plotId,
                              const farm::Outcome& outcome) {
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    auto& owner = farmOf(ownerId);
    Message reply(Command::Hall, subcommand);
    reply.write(plotId, ok);
    const auto* plot = farm::findPlot(owner, plotId);
    farm::writePlot(reply, owner.userId, plot ? *plot : farm::Plot{plotId}, now());
    // What the harvest brought, which the client adds to what it holds.
    if (ok) reply.write(client.userId(), farm::kind::Crop, outcome.metaId, outcome.count);
    reply.writeInt(outcome.exp);
    client.send(reply);
    if (ok) pushExp(client, farmOf(client.userId()));
}

// Feeds or trains, on the client's own farm or a friend's. The tender is always the client, who
// pays and earns; when the owner is the client too, both references name the same farm, which the
// rules allow.
void FarmService::tendFoal(Client& client, Code subcommand, bool feeding, int ownerId, std::int64_t foalId,
                           int metaId) {
    auto& owner = farmOf(ownerId);
    const bool own = ownerId == client.userId();
    auto& tender = farmOf(client.userId());
    const auto tend = feeding ? farm::feedFoal : farm::trainFoal;
    // A friend's foal may be tended only where the friend lets friends help.
    const auto outcome =
        own || owner.lock == 1 ? tend(owner, tender, foalId, metaId, now()) : farm::Outcome{Refusal::Locked};
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    Message reply(Command::Hall, subcommand);
    reply.write(foalId, metaId, ok);
    const auto* foal = farm::findFoal(owner, foalId);
    farm::writeFoal(reply, owner.userId, foal ? *foal : farm::Foal{foalId});
    reply.writeInt(outcome.exp);
    client.send(reply);
    // A refusal sends the client's own stock again, crops after a failed feeding and tools after a
    // failed training, so that its counts match the server's.
    if (!ok) return feeding ? sendCrops(client, client.userId()) : sendTools(client, client.userId());
    pushExp(client, farmOf(client.userId()));
    // Only a meal sets a new time of hunger, and the notice goes to the foal's owner, whoever fed
    // it.
    if (feeding && foal) noticeHungryLater(owner.userId, foalId, foal->digestedAt - now());
}

// An unknown foal counts as having no time left, so the && stops before the transfer and the
// callback never follows a null pointer. At 1 KEN a started minute, 61 seconds left cost 2 KEN.
void FarmService::hurryFoal(Client& client, Code subcommand, farm::FoalWait wait, std::int64_t foalId) {
    auto& farm = farmOf(client.userId());
    auto* foal = farm::findFoal(farm, foalId);
    const std::int64_t left = foal ? farm::foalWaitLeft(*foal, wait, now()) : 0;
    const auto price = farm::hurryPrice(left);
    const bool ok = left > 0 && hub_.bank.transfer(client.userId(), kHouse, price, "farm: a foal hurried",
                                                   [&] { farm::endFoalWait(*foal, wait, now() - kClockLead); });
    if (!ok) client.refuse(left > 0 ? refusal::kNotEnoughKen : kFoalBusy);
    // A refused request reports a price of 0, because nothing was paid.
    client.send(Command::Hall, subcommand, foalId, ok, static_cast<int>(ok ? price : 0));
    // The foal is sent whether or not the wait was ended, so the client ends up with the server's
    // times in both cases.
    if (foal) pushFoal(farm.userId, *foal);
}

void FarmService::pushFoal(int userId, const farm::Foal& foal) {
    Message pushed(Command::Hall, FarmCode::FoalChanged);
    farm::writeFoal(pushed, userId, foal);
    hub_.clients.send(userId, pushed);
}

void FarmService::noticeHungryLater(int userId, std::int64_t foalId, std::int64_t seconds) {
    // Keyed by the foal alone, because one id source serves all farms. Feeding the foal again
    // stores a new timer in the same slot.
    hungryTimers_[foalId] =
        hub_.timers.after(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)), [this, userId, foalId] {
            hungryTimers_.erase(foalId);
            auto& farm = farmOf(userId);
            const auto* foal = farm::findFoal(farm, foalId);
            // The time is checked again because the foal may have eaten since the timer was set;
            // digestedAt then lies ahead and nothing is said.
            if (foal && foal->digestedAt <= now()) {
                pushNotice(userId, farm::kind::Foal, foal->metaId, kHungry, kNoticeHungry);
            }
        });
}

void FarmService::sleepFoal(Client& client, std::int64_t foalId) {
    auto& farm = farmOf(client.userId());
    const auto outcome = farm::sleepFoal(farm, foalId, now());
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    Message reply(Command::Hall, FarmCode::SleepFoal);
    reply.write(foalId, ok);
    const auto* foal = farm::findFoal(farm, foalId);
    farm::writeFoal(reply, farm.userId, foal ? *foal : farm::Foal{foalId});
    client.send(reply);
}

// The client has taken the tool already: the reply carries the count that is left, or, refused, the true one.
void FarmService::useTool(Client& client, int toolMetaId, int /*type*/, int /*count*/) {
    auto& farm = farmOf(client.userId());
    const auto outcome = farm::useTool(farm, toolMetaId);
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) {
        client.refuse(reasonFor(outcome.refusal));
        client.send(Command::Hall, FarmCode::UseTool, false);
        // The bare false names no tool, so the full list of tools follows it with the true counts.
        return sendTools(client, farm.userId);
    }
    Message reply(Command::Hall, FarmCode::UseTool);
    reply.write(true);
    const auto* meta = farm::findTool(toolMetaId);
    reply.write(farm.userId, meta ? meta->type : 0, toolMetaId, outcome.count);
    client.send(reply);
}

// The price is the server's own, from the time left; the field then comes again as it now is.
void FarmService::quickGrow(Client& client, std::int64_t plotId) {
    auto& farm = farmOf(client.userId());
    auto* plot = farm::findPlot(farm, plotId);
    // As in hurryFoal, no plot means no time left, so neither the transfer nor its callback runs
    // without one.
    const std::int64_t left = plot ? farm::growthLeft(*plot, now()) : 0;
    const auto price = farm::hurryPrice(left);
    bool ok = false;
    if (left > 0)
        ok = hub_.bank.transfer(client.userId(), kHouse, price, "farm: a field ripened at once",
                                [&] { farm::ripenNow(*plot, now() - kClockLead); });
    if (!ok) client.refuse(left > 0 ? refusal::kNotEnoughKen : kNotGrowing);
    // The order differs from hurryFoal's reply: the price comes first here, then the flag, and a
    // closing 0.
    client.send(Command::Hall, FarmCode::QuickGrow, static_cast<int>(ok ? price : 0), ok, 0);
    if (!plot) return;
    Message pushed(Command::Hall, FarmCode::PlotChanged);
    farm::writePlot(pushed, farm.userId, *plot, now());
    client.send(pushed);
}

// The next threshold is written before the last one. By the level table, 150 experience is level
// 2, which began at 100 and ends at 300, so the frame reads 2, 150, 300, 100.
void FarmService::pushExp(Client& client, const farm::Farm& farm) {
    const auto level = farm::levelOf(farm.exp);
    client.send(Command::Hall, FarmCode::ExpChanged, farm.userId, level.level, static_cast<int>(farm.exp),
                static_cast<int>(level.nextExp), static_cast<int>(level.lastExp));
}

// Has the same layout as the frame moveItem sends after a refusal, a 0 between the two parts
// included, so the two must change together. This one goes to a user by id and needs no request at
// hand.
void FarmService::pushItem(int userId, const farm::Item& item) {
    Message pushed(Command::Hall, FarmCode::ItemChanged);
    farm::writeItem(pushed, userId, item);
    pushed.writeInt(0);
    farm::writeItemExtra(pushed, userId, item);
    hub_.clients.send(userId, pushed);
}

// A player who is not connected gets no notice, and none is kept for later. The text is picked in
// the receiving client's language at the moment of sending.
void FarmService::pushNotice(int userId, int type, int metaId, const Text& text, int kind) {
    const Client* client = hub_.clients.find(userId);
    if (!client) return;
    const int spare = 0;
    client->send(Command::Hall, FarmCode::Notice, spare, type, metaId, std::string(client->own(text)), kind);
}

void FarmService::noticeUpgraded(int userId, const farm::Item& item) {
    pushNotice(userId, item.type, item.metaId, kUpgraded, kNoticeUpgraded);
}

void FarmService::noticeProduced(int userId, int type, int metaId) {
    pushNotice(userId, type, metaId, kProduced, kNoticeProduced);
}

// The owner hears when a field has ripened, unless it was reaped or sown anew before.
void FarmService::noticeRipeLater(int userId, std::int64_t plotId, std::int64_t seconds) {
    ripeTimers_[plotId] = hub_.timers.after(std::chrono::seconds(seconds), [this, userId, plotId] {
        ripeTimers_.erase(plotId);
        auto& farm = farmOf(userId);
        const auto* plot = farm::findPlot(farm, plotId);
        // Ripeness is asked for kClockLead ahead of now, so a timer that fires a little early
        // still finds its field ripe. A field reaped since is bare and one sown anew is still
        // growing, so neither is announced.
        if (plot && farm::growthOf(*plot, now() + kClockLead) == farm::Growth::Ripe) {
            pushNotice(userId, farm::kind::Seed, plot->seedMetaId, kRipe, kNoticeRipe);
        }
    });
}

// The message is built once and the handler keeps its own copy, so each request gets the same
// numbers whatever it carries, from signed-in clients and others alike.
void FarmService::addFixedAnswer(Code subcommand, std::initializer_list<int> numbers) {
    Message answer(Command::Hall, subcommand);
    for (const int number : numbers) answer.writeInt(number);
    hub_.router.add(
        Command::Hall, subcommand, [answer](Client& client, Message&) { client.send(answer); }, Access::Anyone);
}

// Echoes the user id it was asked about with a list length of 0, and does not call farmOf, so no
// farm is loaded or marked for saving.
void FarmService::addEmptyListOfFarm(Code subcommand) {
    hub_.router.add(Command::Hall, subcommand, [subcommand](Client& client, Message& request) {
        const int userId = request.readInt();
        client.send(Command::Hall, subcommand, userId, kEmptyList);
    });
}

}  // namespace tovin::server
