#include "LocalServer/Farm/FarmService.h"

#include <algorithm>

#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

using farm::Refusal;

constexpr int kEmptyList = 0;
// The next land costs this much KEN.
constexpr int kLandPrice = 5000;

constexpr Text kNoPlot{"That field is not on your farm.", "Ruộng này không thuộc nông trại của bạn.",
                       "这块田不在你的农场上。", "Dieses Feld gehört nicht zu deinem Hof."};
constexpr Text kAlreadySown{"Something already grows there.", "Ruộng này đã được gieo.", "这里已经种了东西。",
                            "Dort wächst schon etwas."};
constexpr Text kNoSeed{"You have no such seed.", "Bạn không có hạt giống này.", "你没有这种种子。",
                       "Du hast kein solches Saatgut."};
constexpr Text kNotRipe{"It is not ripe yet.", "Cây chưa chín.", "还没成熟。", "Es ist noch nicht reif."};
constexpr Text kCannotMove{"It does not fit there.", "Không đặt được ở đó.", "那里放不下。",
                           "Das passt dort nicht hin."};
constexpr Text kNotGrowing{"Nothing grows there.", "Không có cây đang lớn ở đây.", "那里没有在生长的作物。",
                           "Dort wächst nichts."};
constexpr Text kTooDear{"You have not enough KEN.", "Bạn không đủ KEN.", "你的KEN不够。", "Du hast nicht genug KEN."};
constexpr Text kStorageFull{"The storehouse is full.", "Nhà kho đã đầy.", "仓库满了。", "Das Lager ist voll."};

const Text& reasonFor(Refusal refusal) {
    switch (refusal) {
        case Refusal::AlreadySown: return kAlreadySown;
        case Refusal::NoSeed: return kNoSeed;
        case Refusal::NotRipe: return kNotRipe;
        case Refusal::StorageFull: return kStorageFull;
        default: return kNoPlot;
    }
}

}  // namespace

FarmService::FarmService(Hub& hub) : Service(hub) {
    auto& router = hub.router;
    const auto anyone = Access::Anyone;
    router.add(Command::Hall, FarmCode::ItemMetas, this, &FarmService::sendItemMetas, anyone);
    router.add(Command::Hall, FarmCode::ConsumableMetas, this, &FarmService::sendToolMetas, anyone);
    router.add(Command::Hall, FarmCode::SeedMetas, this, &FarmService::sendSeedMetas, anyone);
    router.add(Command::Hall, FarmCode::HarvestMetas, this, &FarmService::sendCropMetas, anyone);
    router.add(Command::Hall, FarmCode::HorseMetas, this, &FarmService::sendFoalMetas, anyone);
    // No quests yet: the list is empty, its second block too.
    addFixedAnswer(FarmCode::QuestMetas, {kEmptyList, kEmptyList});
    // The workshop's recipes: the battle's weapons.
    router.add(
        Command::Hall, FarmCode::Recipes,
        [](Client& client, Message&) {
            Message reply(Command::Hall, FarmCode::Recipes);
            farm::battle::writeWeaponRecipes(reply);
            client.send(reply);
        },
        anyone);

    router.add(Command::Hall, FarmCode::Farm, this, &FarmService::sendFarm);
    router.add(Command::Hall, FarmCode::Crops, this, &FarmService::sendCrops);
    router.add(Command::Hall, FarmCode::Tools, this, &FarmService::sendTools);
    router.add(Command::Hall, FarmCode::StoreLayout, this, &FarmService::storeLayout);
    router.add(Command::Hall, FarmCode::MoveItem, this, &FarmService::moveItem);
    router.add(Command::Hall, FarmCode::Sow, this, &FarmService::sow);
    router.add(Command::Hall, FarmCode::Harvest, this, &FarmService::harvest);
    router.add(Command::Hall, FarmCode::QuickGrow, this, &FarmService::quickGrow);

    // Nobody helps on the farms yet, and no workshop works.
    router.add(Command::Hall, FarmCode::PlotHelpers,
               [](Client& client, Message&) { client.send(Command::Hall, FarmCode::PlotHelpers, kEmptyList); });
    router.add(Command::Hall, FarmCode::FoalHelpers,
               [](Client& client, Message&) { client.send(Command::Hall, FarmCode::FoalHelpers, kEmptyList); });
    addEmptyListOfFarm(FarmCode::ProductionTasks);
    addFixedAnswer(FarmCode::Products, {kEmptyList});
}

farm::Farm& FarmService::farmOf(int userId) {
    const auto found = farms_.find(userId);
    if (found != farms_.end()) return found->second;
    return farms_.emplace(userId, farm::newFarm(userId, ids_, now())).first->second;
}

std::int64_t FarmService::now() const {
    return wallTimeIn<std::chrono::seconds>();
}

void FarmService::sendItemMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::ItemMetas);
    farm::writeCatalogue(reply, farm::buildings());
    client.send(reply);
}

void FarmService::sendToolMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::ConsumableMetas);
    farm::writeCatalogue(reply, farm::tools());
    client.send(reply);
}

void FarmService::sendSeedMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::SeedMetas);
    farm::writeCatalogue(reply, farm::seeds(), farm::kind::Seed);
    client.send(reply);
}

void FarmService::sendCropMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::HarvestMetas);
    farm::writeCatalogue(reply, farm::seeds(), farm::kind::Crop);
    client.send(reply);
}

void FarmService::sendFoalMetas(Client& client) {
    Message reply(Command::Hall, FarmCode::HorseMetas);
    farm::writeCatalogue(reply, farm::foals());
    client.send(reply);
}

void FarmService::sendFarm(Client& client, int userId) {
    if (userId <= 0) return client.refuse(kNoPlot);
    Message reply(Command::Hall, FarmCode::Farm);
    farm::writeProfile(reply, farmOf(userId), now());
    client.send(reply);
    if (userId == client.userId()) sendLandPrice(client);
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
    client.send(Command::Hall, FarmCode::LandPrice, kSpareInt, kLandPrice);
}

void FarmService::storeLayout(Client& client, std::string layout) {
    farmOf(client.userId()).layout = layout;
    client.send(Command::Hall, FarmCode::StoreLayout, kSpareInt, layout);
}

// The client has moved the item already; a refusal sends it back where the server has it.
void FarmService::moveItem(Client& client, std::int64_t itemId, int cell, int /*y*/, int /*z*/) {
    auto& farm = farmOf(client.userId());
    const bool ok = farm::moveItem(farm, itemId, cell);
    if (!ok) client.refuse(kCannotMove);
    Message reply(Command::Hall, FarmCode::MoveItem);
    reply.write(cell, ok);
    const auto found = std::ranges::find(farm.items, itemId, &farm::Item::id);
    if (ok && found != farm.items.end()) {
        farm::writeItem(reply, farm.userId, *found);
        farm::writeItemExtra(reply, farm.userId, *found);
    }
    client.send(reply);
    if (!ok && found != farm.items.end()) {
        Message pushed(Command::Hall, FarmCode::ItemChanged);
        farm::writeItem(pushed, farm.userId, *found);
        pushed.writeInt(0);
        farm::writeItemExtra(pushed, farm.userId, *found);
        client.send(pushed);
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
    farm::writePlot(reply, farm.userId, plot ? *plot : farm::Plot{plotId}, now());
    reply.writeInt(outcome.exp);
    client.send(reply);
    // The client took the seed already: a refusal sends the true count back.
    if (!ok) sendCrops(client, farm.userId);
    if (ok) pushExp(client, farm);
}

void FarmService::harvest(Client& client, std::int64_t plotId) {
    auto& farm = farmOf(client.userId());
    const auto outcome = farm::harvest(farm, plotId, now());
    const bool ok = outcome.refusal == Refusal::None;
    if (!ok) client.refuse(reasonFor(outcome.refusal));
    Message reply(Command::Hall, FarmCode::Harvest);
    reply.write(plotId, ok);
    const auto* plot = farm::findPlot(farm, plotId);
    farm::writePlot(reply, farm.userId, plot ? *plot : farm::Plot{plotId}, now());
    // What the harvest brought, which the client adds to what it holds.
    if (ok) reply.write(farm.userId, farm::kind::Crop, outcome.metaId, outcome.count);
    reply.writeInt(outcome.exp);
    client.send(reply);
    if (ok) pushExp(client, farm);
}

// The price is the server's own, from the time left; the field then comes again as it now is.
void FarmService::quickGrow(Client& client, std::int64_t plotId) {
    auto& farm = farmOf(client.userId());
    auto* plot = farm::findPlot(farm, plotId);
    const std::int64_t left = plot ? farm::growthLeft(*plot, now()) : 0;
    const auto price = farm::hurryPrice(left);
    bool ok = false;
    if (left > 0)
        ok = hub_.bank.transfer(client.userId(), kHouse, price, "farm: a field ripened at once",
                                [&] { farm::ripenNow(*plot, now()); });
    if (!ok) client.refuse(left > 0 ? kTooDear : kNotGrowing);
    client.send(Command::Hall, FarmCode::QuickGrow, static_cast<int>(ok ? price : 0), ok, 0);
    if (!plot) return;
    Message pushed(Command::Hall, FarmCode::PlotChanged);
    farm::writePlot(pushed, farm.userId, *plot, now());
    client.send(pushed);
}

void FarmService::pushExp(Client& client, const farm::Farm& farm) {
    const auto level = farm::levelOf(farm.exp);
    client.send(Command::Hall, FarmCode::ExpChanged, farm.userId, level.level, static_cast<int>(farm.exp),
                static_cast<int>(level.nextExp), static_cast<int>(level.lastExp));
}

void FarmService::addFixedAnswer(Code subcommand, std::initializer_list<int> numbers) {
    Message answer(Command::Hall, subcommand);
    for (const int number : numbers) answer.writeInt(number);
    hub_.router.add(
        Command::Hall, subcommand, [answer](Client& client, Message&) { client.send(answer); }, Access::Anyone);
}

void FarmService::addEmptyListOfFarm(Code subcommand) {
    hub_.router.add(Command::Hall, subcommand, [subcommand](Client& client, Message& request) {
        const int userId = request.readInt();
        client.send(Command::Hall, subcommand, userId, kEmptyList);
    });
}

}  // namespace tovin::server
