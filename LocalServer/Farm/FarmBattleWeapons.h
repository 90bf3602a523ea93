// The farm's weapons, each one recipe of the weapon workshop: what it is made of and how long that takes, and what it
// does in a battle, how far it reaches and how long it lasts. The workshop makes them, the battle uses them up, the
// market trades them; all three know a weapon by this meta id and type, and draw it from this picture.
#pragma once

#include <span>

#include "LocalServer/Farm/FarmCatalogue.h"

namespace tovin::server::farm {

struct Ingredient {
    int metaId;
    int metaType;
    int count;
};

struct Recipe {
    int metaId;
    // The weapon's kind, 101 to 105.
    int metaType;
    Names names;
    std::span<const Ingredient> ingredients;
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

std::span<const Recipe> recipes();
const Recipe* findRecipe(int metaId);

}  // namespace tovin::server::farm
