/*
 * Decides whether a foal may be bought or sent away, and makes the changes to the farm's foal
 * list. Foals are not stored inside barns: each names its barn by id, so a barn's occupants are
 * counted and moved through that id. The checks change nothing, and the functions that add or
 * remove do not repeat them, so callers check first.
 */
#include "LocalServer/Farm/FarmFoalRules.h"

#include <algorithm>
#include <vector>

namespace tovin::server::farm {

// Gives 0 for an unknown id, for an item that is no barn and for a barn without a catalogue row.
int roomOf(const Farm& farm, std::int64_t barnId) {
    const auto barn = std::ranges::find_if(
        farm.items, [&](const Item& item) { return item.id == barnId && item.type == kind::Barn; });
    if (barn == farm.items.end()) return 0;
    const auto* meta = findBuilding(barn->metaId);
    return meta ? meta->capacity : 0;
}

int foalsIn(const Farm& farm, std::int64_t barnId) {
    return static_cast<int>(std::ranges::count(farm.foals, barnId, &Foal::barnId));
}

FoalRefusal mayBuyFoal(const Farm& farm, int metaId, std::int64_t barnId) {
    const auto* meta = findFoal(metaId);
    if (!meta) return FoalRefusal::NotSold;
    if (levelOf(farm.exp).level < meta->shopLevel) return FoalRefusal::LevelTooLow;
    const bool ownBarn =
        std::ranges::any_of(farm.items, [&](const Item& item) { return item.id == barnId && item.type == kind::Barn; });
    // Checked before the room, since a missing barn has 0 foals and 0 places and would otherwise
    // be reported as full.
    if (!ownBarn) return FoalRefusal::NoSuchBarn;
    if (foalsIn(farm, barnId) >= roomOf(farm, barnId)) return FoalRefusal::BarnFull;
    return FoalRefusal::None;
}

// The reference points into the foal vector, so the next foal added or removed may invalidate it.
// Birth and growth times are left for the caller.
const Foal& addFoal(Farm& farm, IdSource& ids, int metaId, std::int64_t barnId) {
    const auto* meta = findFoal(metaId);
    farm.foals.push_back({.id = ids.next(), .barnId = barnId, .metaId = metaId, .exp = meta ? meta->expAtBuy : 0});
    return farm.foals.back();
}

FoalRefusal mayExportFoal(const Farm& farm, std::int64_t foalId) {
    const auto found = std::ranges::find(farm.foals, foalId, &Foal::id);
    if (found == farm.foals.end()) return FoalRefusal::NoSuchFoal;
    const auto* meta = findFoal(found->metaId);
    // Reaching the full experience exactly is enough: 500 of 500 may leave, 499 may not.
    if (!meta || found->exp < meta->fullExp) return FoalRefusal::NotGrown;
    return FoalRefusal::None;
}

int removeFoal(Farm& farm, std::int64_t foalId) {
    const auto found = std::ranges::find(farm.foals, foalId, &Foal::id);
    if (found == farm.foals.end()) return 0;
    // Copied first, because the erase ends the foal's life in the vector.
    const int metaId = found->metaId;
    farm.foals.erase(found);
    return metaId;
}

bool rehouseFoals(Farm& farm, std::int64_t barnId) {
    // The other barns' free places, barn by barn.
    std::vector<std::int64_t> places;
    // Lists a barn once for each free place: one place in A and two in B give A, B, B, so two
    // foals go to A and B.
    for (const Item& item : farm.items) {
        if (item.type != kind::Barn || item.id == barnId) continue;
        for (int free = roomOf(farm, item.id) - foalsIn(farm, item.id); free > 0; --free) places.push_back(item.id);
    }
    // Counted before any foal moves, which keeps a refusal free of half-done moves and the
    // iterator below within the list. An empty barn passes.
    if (std::ssize(places) < foalsIn(farm, barnId)) return false;
    auto place = places.begin();
    for (Foal& foal : farm.foals) {
        if (foal.barnId == barnId) foal.barnId = *place++;
    }
    return true;
}

}  // namespace tovin::server::farm
