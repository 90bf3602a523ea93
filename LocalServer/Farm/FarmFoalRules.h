// Foals come and go: one is bought from the farm shop into a barn with room, and a grown one leaves the barn to
// become a race horse. Plain functions over a farm; the KEN and the stable are the caller's.
#pragma once

#include "LocalServer/Farm/FarmRules.h"

namespace tovin::server::farm {

enum class FoalRefusal { None, NotSold, LevelTooLow, NoSuchBarn, BarnFull, NoSuchFoal, NotGrown };

// How many foals the barn holds, and how many live in it now.
int roomOf(const Farm& farm, std::int64_t barnId);
int foalsIn(const Farm& farm, std::int64_t barnId);

// Whether the farm may buy a foal of that breed into that barn: the breed is on sale, the farm's level has reached
// it, the barn is one of the farm's own and has room.
FoalRefusal mayBuyFoal(const Farm& farm, int metaId, std::int64_t barnId);
// The new foal, with the breed's experience at birth.
const Foal& addFoal(Farm& farm, IdSource& ids, int metaId, std::int64_t barnId);

// Whether the foal may leave: it must be the farm's own and grown to its breed's full experience.
FoalRefusal mayExportFoal(const Farm& farm, std::int64_t foalId);
// Takes the foal out of its barn and gives its breed's meta id.
int removeFoal(Farm& farm, std::int64_t foalId);

// Before a barn is pulled down, its foals move into the farm's other barns that have room, filling each in turn.
// False when those barns cannot take them all: then none moves, and the barn must stay.
bool rehouseFoals(Farm& farm, std::int64_t barnId);

}  // namespace tovin::server::farm
