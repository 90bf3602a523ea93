/*
 * Turns the farm's records and catalogues into the field runs that a message carries, in a fixed
 * order. The catalogue writers share two helpers, one for price and names and one for the picture
 * and shop fields, and put their own fields between them. The writers for items, plots and foals
 * each write one record, and writeProfile strings them together into the whole farm. fitsOneReply
 * runs that same writer on a spare message to learn the size. Nothing here changes a farm, and
 * adding, dropping or swapping a field moves all that follows it.
 */
#include "LocalServer/Farm/FarmWire.h"

#include "LocalServer/Farm/FarmShopWire.h"
#include "LocalServer/Records.h"

namespace tovin::server::farm {
namespace {

constexpr int kPictureType = 1;
constexpr int kOnShop = 1;

// The price fills two neighbouring fields with the same amount: a price of 50 goes out as 50, 50,
// and then the four name fields follow.
void writePriceAndNames(Message& message, const Client& client, std::int64_t price, const Names& names) {
    message.write(price, price);
    writeNames(message, client, names);
}

// The shop flag goes out as 1 or 0 between the image and the shop level. An entry that is not on
// sale is still listed, with its level.
void writeListing(Message& message, const char* image, bool onShop, int shopLevel) {
    message.write(kPictureType, image, onShop ? kOnShop : 0, shopLevel);
}

}  // namespace

// The first pair depends on the client that reads it. The Vietnamese pair is made without the
// client, so it is the same for every reader.
void writeNames(Message& message, const Client& client, const Names& names) {
    message.write(client.englishField(names.name), client.englishField(names.description));
    message.write(Client::vietnameseField(names.name), Client::vietnameseField(names.description));
}

void writeCatalogue(Message& message, const Client& client, std::span<const BuildingMeta> metas) {
    writeList(message, metas, [&](Message& out, const BuildingMeta& meta) {
        out.write(meta.metaId, meta.type, meta.level);
        writePriceAndNames(out, client, meta.price, meta.names);
        // The type is written a second time here, after having gone out beside the meta id, so
        // both places must stay.
        out.write(meta.width, meta.height, meta.depth, meta.capacity, meta.hp, meta.type, meta.upgradeMetaId,
                  meta.upgradeSeconds, meta.upgradeCost);
        writeListing(out, meta.image, meta.onShop, meta.shopLevel);
    });
}

// The type is given once for the whole span and decides the shape of each entry, so one call must
// carry seeds alone or crops alone.
void writeCatalogue(Message& message, const Client& client, std::span<const SeedMeta> metas, int type) {
    writeList(message, metas, [&](Message& out, const SeedMeta& meta) {
        out.writeInt(meta.metaId);
        writePriceAndNames(out, client, meta.price, meta.names);
        // A seed has five fields here and anything else three. Both shapes repeat the meta id, but
        // a seed has it second and a crop first.
        if (type == kind::Seed) {
            out.write(meta.growSeconds, meta.metaId, meta.illSeconds, meta.harvest, meta.illHarvest);
        } else {
            out.write(meta.metaId, meta.eatenSeconds, meta.eatenExp);
        }
        // Crops are not sold; they are grown.
        writeListing(out, meta.image, type == kind::Seed, meta.shopLevel);
    });
}

void writeCatalogue(Message& message, const Client& client, std::span<const ToolMeta> metas) {
    writeList(message, metas, [&](Message& out, const ToolMeta& meta) {
        out.write(meta.metaId, meta.type);
        writePriceAndNames(out, client, meta.price, meta.names);
        out.write(meta.usedSeconds, meta.usedExp);
        writeListing(out, meta.image, true, meta.shopLevel);
    });
}

void writeCatalogue(Message& message, const Client& client, std::span<const FoalMeta> metas) {
    writeList(message, metas, [&](Message& out, const FoalMeta& meta) {
        out.writeInt(meta.metaId);
        writePriceAndNames(out, client, meta.price, meta.names);
        out.write(meta.fullExp, meta.expAtBuy);
        writeListing(out, meta.image, true, meta.shopLevel);
    });
    // Combat figures go in a second list over the same foals, in the same order. It leads each
    // entry with the meta id again.
    writeList(message, metas,
              [](Message& out, const FoalMeta& meta) { out.write(meta.metaId, meta.skillDamage, meta.skillCoolDown); });
}

void writeItem(Message& message, int userId, const Item& item) {
    const auto* meta = findBuilding(item.metaId);
    // The end is worked out, not stored: a start of 1000 with 60 seconds of upgrade gives 1060. It
    // is 0 when no upgrade was started or when the building's meta is unknown.
    const std::int64_t upgradeEnd = item.upgradeStart && meta ? item.upgradeStart + meta->upgradeSeconds : 0;
    message.write(userId, item.id, item.type, item.metaId, item.cell, 0, 0, item.upgradeStart, upgradeEnd);
}

void writeItemExtra(Message& message, int userId, const Item& item) {
    message.write(userId, item.id, item.slotExpand, item.shieldMetaId, item.shieldUntil);
}

// A plot without a known seed sends 0 for its half-grown and full-grown times, so they do not look
// like real dates.
void writePlot(Message& message, int userId, const Plot& plot, std::int64_t now) {
    const auto* seed = findSeed(plot.seedMetaId);
    const std::int64_t grow = seed ? seed->growSeconds : 0;
    // Whole seconds, rounded down: sown at 1000 with 301 seconds to grow, the plot is half grown
    // at 1150 and full at 1301.
    const std::int64_t half = seed ? plot.seedTime + grow / 2 : 0;
    const std::int64_t full = seed ? plot.seedTime + grow : 0;
    const int ripeCount = yieldOf(plot, now);
    // While yieldOf gives nothing above zero, the plot's stored harvest stands in for the count.
    // That harvest is also sent by itself as the last field.
    const int count = ripeCount > 0 ? ripeCount : plot.harvest;
    message.write(plot.id, plot.landId, userId, plot.seedMetaId, plot.seedTime, count,
                  static_cast<int>(growthOf(plot, now)), half, full, plot.harvest);
}

void writeTools(Message& message, int userId, const Stock& tools) {
    // The walk goes over the catalogue, not the stock, so the entries keep the catalogue's order.
    // The `farm::` is needed because the parameter hides the function of the same name.
    writeList(message, farm::tools(), [&](Message& out, const ToolMeta& tool) {
        const auto held = tools.find(tool.metaId);
        out.write(userId, tool.type, tool.metaId, held == tools.end() ? 0 : held->second);
    });
}

void writeCrops(Message& message, int userId, const Farm& farm) {
    // Seeds and crops live in two stocks but go out as one list with one count, so they are
    // gathered first, the seeds ahead. Entries are not filtered, so one whose count has dropped to
    // 0 is still sent.
    std::vector<std::tuple<int, int, int>> entries;
    for (const auto& [metaId, count] : farm.seeds) entries.emplace_back(kind::Seed, metaId, count);
    for (const auto& [metaId, count] : farm.crops) entries.emplace_back(kind::Crop, metaId, count);
    writeList(message, entries, [&](Message& out, const auto& entry) {
        out.write(userId, std::get<0>(entry), std::get<1>(entry), std::get<2>(entry));
    });
}

void writeFoal(Message& message, int userId, const Foal& foal) {
    // A foal with an unknown meta id is still written, with an empty name, so that the number of
    // fields stays the same.
    const auto* meta = findFoal(foal.metaId);
    const int state = 0;
    // It may leave for the stable from the second it grew up.
    message.write(userId, foal.id, std::string(meta ? meta->names.name.english : ""), foal.metaId, foal.bornTime,
                  foal.barnId, foal.exp, foal.grownTime, foal.lastEat, foal.digestedAt, foal.cropMetaId);
    message.write(foal.lastTrain, foal.toolMetaId, foal.trainedAt, foal.lastSleep, foal.awakeAt, state);
}

void writeFoalHelpers(Message& message, const Farm& farm) {
    // The same test serves the count and the loop below. If the two differed, the count sent first
    // would not match the foals that follow.
    const auto helped = [](const Foal& foal) { return !foal.helpers.empty(); };
    message.writeInt(static_cast<int>(std::ranges::count_if(farm.foals, helped)));
    for (const Foal& foal : farm.foals) {
        if (!helped(foal)) continue;
        message.write(farm.userId, foal.id);
        message.writeInt(static_cast<int>(foal.helpers.size()));
        for (const int helper : foal.helpers) message.writeInt(helper);
    }
}

// Items and guards each go out twice: first their main fields, then, after the farm's state, a
// second list with the rest. The later guard list is led by the horse's id, which ties the hit
// points to the horse written before.
void writeProfile(Message& message, const Farm& farm, std::int64_t now, std::span<const Guard> guards) {
    const Level level = levelOf(farm.exp);
    const int trophies = 0;
    message.write(farm.userId, 0, static_cast<int>(farm.exp), static_cast<int>(level.nextExp),
                  static_cast<int>(level.lastExp), farm.layout, trophies, level.level);
    message.writeInt(static_cast<int>(farm.landsUnlocked.size()));
    for (const int land : farm.landsUnlocked) message.writeInt(land);
    writeList(message, farm.items, [&](Message& out, const Item& item) { writeItem(out, farm.userId, item); });
    // Each guard's hit points are counted up to now, so the client heals it on from here.
    writeList(message, guards, [&](Message& out, const Guard& guard) {
        writeHorse(out, guard.horse);
        out.write(guard.buildingId, now);
    });
    writeList(message, farm.plots, [&](Message& out, const Plot& plot) { writePlot(out, farm.userId, plot, now); });
    writeList(message, farm.foals, [&](Message& out, const Foal& foal) { writeFoal(out, farm.userId, foal); });
    writeList(message, farm.quests, [&](Message& out, const Quest& quest) { writeQuest(out, farm.userId, quest); });
    const int wins = 0;
    const int losses = 0;
    message.write(farm.lock, farm.online, wins, losses, std::int64_t{0});
    writeList(message, guards, [](Message& out, const Guard& guard) {
        const std::int64_t readyNow = 0;
        out.write(guard.horse.id, readyNow, guard.hp);
    });
    writeList(message, farm.items, [&](Message& out, const Item& item) { writeItemExtra(out, farm.userId, item); });
}

// Writes the profile to a message that is then thrown away, without guards, and measures its body.
// A body of exactly 99,000 bytes still fits.
bool fitsOneReply(const Farm& farm, std::int64_t now) {
    Message written;
    writeProfile(written, farm, now);
    return written.getBody().size() <= kMostFarmBytes;
}

}  // namespace tovin::server::farm
