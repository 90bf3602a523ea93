// The weapons of a farm battle, as the weapon workshop's recipes: what each does, how far it reaches and how long it
// lasts. The client reads them with the workshop's other recipes.
#pragma once

#include <span>

#include "LocalServer/Farm/FarmCatalogue.h"
#include "Network/Wire/Message.h"

namespace tovin::server::farm::battle {

struct WeaponMeta {
    int metaId;
    int type;
    std::int64_t price;
    Names names;
    // Seconds a freeze, a cloud or a shield lasts.
    int effectSeconds;
    // HP a healing item gives back.
    int hp;
    int damage;
    // Across the area it reaches, in the farm's map units.
    int range;
    std::int64_t productSeconds;
    const char* image;
    int shopLevel;
};

std::span<const WeaponMeta> weapons();
const WeaponMeta* findWeapon(int metaId);
void writeWeaponRecipes(Message& message);

}  // namespace tovin::server::farm::battle
