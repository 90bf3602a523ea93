// The defence of a farm in battles: the horses that guard its buildings, the weapons used up, the traps laid on it,
// and the computer players' raids.
#include <algorithm>

#include "LocalServer/Farm/FarmBattleCodes.h"
#include "LocalServer/Farm/FarmBattleService.h"
#include "LocalServer/Farm/FarmBattleWeapons.h"
#include "LocalServer/Farm/FarmWire.h"
#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

namespace battle = farm::battle;
using battle::Battle;
using battle::BattleCode;
using battle::code;
using battle::kRaidRest;
using battle::kRaidTick;
using battle::Trap;

constexpr Text kNoPlaceForTrap{"It cannot be laid there.", "Không đặt được ở đó.", "那里不能放。",
                               "Das lässt sich dort nicht auslegen."};
constexpr Text kNoWeapon{"You have none of that weapon left.", "Bạn đã hết vũ khí này.", "你没有这种武器了。",
                         "Du hast diese Waffe nicht mehr."};

}  // namespace

// Guards

void FarmBattleService::station(Client& client, std::int64_t horseId, int cellId) {
    const int me = client.userId();
    const auto horse = hub_.horses.find(horseId);
    const auto& items = farms_.farmOf(me).items;
    // The cell is matched against the item's id, not a position, and the item must be of the
    // defender type.
    const bool building = std::ranges::any_of(items, [&](const farm::Item& item) {
        return item.type == battle::target::Defender && static_cast<int>(item.id) == cellId;
    });
    const bool ok = horse && horse->owner == me && building;
    Message reply(Command::Hall, code(BattleCode::Station));
    reply.writeBool(ok);
    if (ok) {
        // One guard a building: the one before goes back to the barn.
        std::erase_if(guards_[me], [&](const auto& guard) { return guard.second == cellId; });
        // Keyed by horse, so a horse that already guarded another building simply moves to this
        // one.
        guards_[me][horseId] = cellId;
        store_.setGuard(me, horseId, cellId);
        // A guard cannot ride out as well. sendHorses keeps whatever is still in the chosen team,
        // so the horse has to leave it here, in memory and in the store.
        std::erase(chosen_[me], horseId);
        store_.setTeam(me, chosen_[me]);
        // Written after the maps have changed, because writeBattleHorse looks up the guarded cell
        // for the reply.
        writeBattleHorse(reply, *horse);
    }
    client.send(reply);
}

void FarmBattleService::unstation(Client& client, std::int64_t horseId) {
    const int me = client.userId();
    const auto horse = hub_.horses.find(horseId);
    // The erase stands last so that it runs just for the client's own horse. A horse that guarded
    // nothing erases 0 entries and gets the answer false.
    const bool ok = horse && horse->owner == me && guards_[me].erase(horseId) > 0;
    if (ok) store_.removeGuard(me, horseId);
    Message reply(Command::Hall, code(BattleCode::Unstation));
    reply.writeBool(ok);
    if (ok) writeBattleHorse(reply, *horse);
    client.send(reply);
}

// Serves both the farm service's question, registered in the constructor, and writeTargetFarm.
// Entries of horses that have changed owner stay in guards_ and are passed over here; the HP is
// healed up to the present moment.
std::vector<farm::Guard> FarmBattleService::guardsOf(int owner) {
    std::vector<farm::Guard> guards;
    for (const auto& [horseId, cell] : guards_[owner]) {
        const auto horse = hub_.horses.find(horseId);
        if (horse && horse->owner == owner) guards.push_back({*horse, cell, hpOf(*horse)});
    }
    return guards;
}

void FarmBattleService::sendGuards(Client& client) {
    std::vector<Horse> horses;
    // A guard sold on the market or given away guards the farm no more.
    for (const auto& [horseId, cell] : guards_[client.userId()]) {
        const auto horse = hub_.horses.find(horseId);
        if (horse && horse->owner == client.userId()) horses.push_back(*horse);
    }
    Message reply(Command::Hall, code(BattleCode::Guards));
    writeList(reply, horses, [this](Message& out, const Horse& horse) { writeBattleHorse(out, horse); });
    client.send(reply);
}

// Weapons

void FarmBattleService::useWeapon(Client& client, int metaType, int metaId, std::int64_t itemId) {
    const int me = client.userId();
    auto& farm = farms_.farmOf(me);
    const bool isShield = metaType == battle::weapon::Shield;
    const auto barn = std::ranges::find_if(
        farm.items, [&](const farm::Item& item) { return item.id == itemId && item.type == farm::kind::Barn; });
    const auto* weapon = farm::findRecipe(metaId);
    const bool fits = weapon && weapon->metaType == metaType && (!isShield || barn != farm.items.end());
    // Stock is touched last, so a request with an unknown weapon, a wrong type or a shield without
    // a barn costs nothing.
    const bool used = fits && stock_.changeStock(me, {metaType, metaId, 0}, -1);
    Message reply(Command::Hall, code(BattleCode::UseWeapon));
    reply.writeBool(used);
    if (used) reply.write(me, metaId, metaType, stock_.stock(me, metaType, metaId));
    client.send(reply);
    // From here on the weapon is a shield, and `fits` has already established that `barn` points
    // to an item.
    if (!used || !isShield) return;
    barn->shieldMetaId = metaId;
    // A second shield replaces the time left instead of adding to it. With 600 effect seconds, one
    // used at 1000 lasts until 1600; destroyablesOf leaves the barn out while that moment is still
    // ahead.
    barn->shieldUntil = now() + weapon->effectSeconds;
    Message pushed(Command::Hall, FarmCode::ItemChanged);
    farm::writeItem(pushed, me, *barn);
    pushed.writeInt(0);
    farm::writeItemExtra(pushed, me, *barn);
    client.send(pushed);
}

// Traps

void FarmBattleService::writeTraps(Message& message, int userId) {
    message.writeInt(userId);
    writeList(message, traps_[userId], [userId](Message& out, const Trap& trap) {
        out.write(userId, trap.metaId, trap.metaType, trap.pos, trap.time);
    });
}

void FarmBattleService::sendTraps(Client& client, int userId) {
    Message reply(Command::Hall, FarmCode::PlacedWeapons);
    writeTraps(reply, userId);
    client.send(reply);
}

// A trap or a cloud goes on a cell of the own farm; one that is held, where the rules let it lie. The client counts
// its weapons again from the answer, and takes none away before it.
void FarmBattleService::placeTrap(Client& client, int pos, int metaType, int metaId) {
    const int me = client.userId();
    const auto* weapon = farm::findRecipe(metaId);
    auto& placed = traps_[me];
    // The cell is checked before the stock, so a misplaced trap uses up no weapon. The two results
    // stay apart because they choose the refusal text below.
    const bool placeable =
        weapon && weapon->metaType == metaType && battle::mayPlaceTrap(farms_.farmOf(me), placed, pos, metaType);
    const bool taken = placeable && stock_.changeStock(me, {metaType, metaId, 0}, -1);
    if (!taken) client.refuse(placeable ? kNoWeapon : kNoPlaceForTrap);
    // The answer goes out after a refusal too, with `taken` false; the remaining stock and the
    // placed trap follow just on success.
    Message reply(Command::Hall, code(BattleCode::PlaceTrap));
    reply.write(pos, metaType, metaId, taken);
    if (taken) {
        placed.push_back({metaId, metaType, pos, now()});
        store_.addTrap(me, placed.back());
        reply.write(me, metaId, metaType, stock_.stock(me, metaType, metaId));
        reply.write(me, metaId, metaType, pos, now());
    }
    client.send(reply);
}

// A trap goes off on the farm under attack, or its owner takes it away.
void FarmBattleService::removeTrap(Client& client, int userId, int pos, int metaType) {
    // runningOf first ends battles that have lapsed, so an attacker loses the right to set off the
    // defender's traps once the battle's time is over.
    const Battle* running = runningOf(client.userId());
    const bool allowed = userId == client.userId() || (running && running->defender == userId);
    auto& placed = traps_[userId];
    const auto trap =
        std::ranges::find_if(placed, [&](const Trap& each) { return each.pos == pos && each.metaType == metaType; });
    const bool removed = allowed && trap != placed.end();
    if (removed) {
        // The weapon does not return to stock. Position and type are enough to name the trap,
        // since mayPlaceTrap refuses a second one on a cell.
        placed.erase(trap);
        store_.removeTrap(userId, pos, metaType);
    }
    client.send(Command::Hall, code(BattleCode::RemoveTrap), userId, pos, metaType, removed);
}

// Raids

// While anybody is on the farms: once nobody is, the clock stops until somebody comes.
void FarmBattleService::scheduleRaids() {
    // Each timer fires once, and the work sets the next one. By the time it does, runDue has taken
    // the running entry out of the map, so assigning to raids_ cancels nothing. When the work does
    // not set one, raids_ stops pending and the next sendHorses starts the clock again.
    raids_ = hub_.timers.after(kRaidTick, [this] {
        if (random_.oneIn(2)) raidNow();
        const bool anybody = std::ranges::any_of(
            farmers_, [this](const auto& farmer) { return hub_.clients.find(farmer.first) != nullptr; });
        if (anybody) scheduleRaids();
    });
}

void FarmBattleService::raidNow() {
    const auto time = now();
    for (auto& [userId, lastRaid] : farmers_) {
        const Client* client = hub_.clients.find(userId);
        // sendHorses enters a first visit as an earlier raid: a visit at 10000 is stored as 7300,
        // so the rest of 3600 seconds is over at 10900. Players who are offline keep their old
        // time and are looked at again on a later tick.
        if (!client || hub_.isComputer(userId) || time - lastRaid < kRaidRest || hub_.computerPlayers.empty()) continue;
        lastRaid = time;
        const int raider = random_.pick(hub_.computerPlayers);
        auto& farm = farms_.farmOf(userId);
        // The raid is over as soon as it is drawn, so it never enters running_; it just takes its
        // id from the same counter as other battles.
        Battle raid = battle::raid(farm, raider, ++lastBattleId_, time, random_);
        int noExp = 0;
        // No losses are reported, so no horse changes, but finish still moves the loot into the
        // raider's farm, and record marks the row as unseen for the owner.
        record(finish(raid, {}, noExp));
        // Plundering lowers the harvest of fallen plots, so those are sent again. Other destroyed
        // things are left unchanged on the farm and need no push.
        for (const auto& thing : raid.destroyed) {
            const farm::Plot* plot = thing.kind == battle::target::Plot ? farm::findPlot(farm, thing.id) : nullptr;
            if (!plot) continue;
            Message pushed(Command::Hall, FarmCode::PlotChanged);
            farm::writePlot(pushed, userId, *plot, time);
            client->send(pushed);
        }
        // Delivers the row just recorded and marks it as seen, so it is not reported again at the
        // next request.
        sendNewBattles(const_cast<Client&>(*client), userId);
    }
}

// A guard that no request stations: a computer player's, whose farm an attacker finds guarded.
bool FarmBattleService::stationGuard(int owner, std::int64_t horseId, int cellId) {
    const auto horse = hub_.horses.find(horseId);
    const bool tower = std::ranges::any_of(farms_.farmOf(owner).items, [&](const farm::Item& item) {
        return item.type == battle::target::Defender && static_cast<int>(item.id) == cellId;
    });
    if (!horse || horse->owner != owner || !tower) return false;
    // Checked beforehand, so a failed call leaves the old guard in place. Unlike station(), this
    // changes the map in memory alone: nothing is written to the store and the chosen team stays
    // as it is.
    std::erase_if(guards_[owner], [&](const auto& guard) { return guard.second == cellId; });
    guards_[owner][horseId] = cellId;
    return true;
}

}  // namespace tovin::server
