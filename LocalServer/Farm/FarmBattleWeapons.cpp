/*
 * Keeps the weapon recipes in one constant table and hands it out whole or one row at a time. Each
 * row points to its own ingredient array, and the spans and pointers given out stay valid for the
 * whole run, since table and arrays are static and never change.
 */
#include "LocalServer/Farm/FarmBattleWeapons.h"

#include <algorithm>

namespace tovin::server::farm {
namespace {

constexpr int kWheat = 601;
constexpr int kCarrot = 602;
constexpr int kCorn = 603;

constexpr Ingredient kBombParts[] = {{kWheat, kind::Crop, 2}};
// A seed and its crop share a meta id, so the kind tells them apart: this takes one wheat crop and
// one carrot seed.
constexpr Ingredient kIceParts[] = {{kWheat, kind::Crop, 1}, {kCarrot, kind::Seed, 1}};
constexpr Ingredient kCloudParts[] = {{kCarrot, kind::Crop, 2}, {kWheat, kind::Crop, 1}};
constexpr Ingredient kCakeParts[] = {{kCorn, kind::Crop, 2}, {kCarrot, kind::Crop, 1}};
constexpr Ingredient kShieldParts[] = {{kCorn, kind::Crop, 3}, {kWheat, kind::Crop, 3}};

// Values follow the order of Recipe's fields, and a number in the wrong place still compiles. The
// first row reads: no effect time, no HP, 400 damage, 360 range, 60 seconds to make.
constexpr Recipe kRecipes[] = {
    {1,
     101,
     {"Bomb", "Knocks down what stands around it.", "Bom", "Phá đổ mọi thứ quanh nó.", "炸弹", "炸倒周围的一切。",
      "Bombe", "Reißt um, was um sie herum steht."},
     kBombParts,
     0,
     0,
     400,
     360,
     60,
     "bomb1",
     1},
    {2,
     102,
     {"Ice", "Freezes the guards around it.", "Băng", "Đóng băng lính gác quanh nó.", "冰冻", "冻住周围的守卫。", "Eis",
      "Friert die Wachen um sich ein."},
     kIceParts,
     8,
     0,
     0,
     360,
     120,
     "ice1",
     1},
    {3,
     103,
     {"Cloud", "Hides the farm for a while.", "Mây", "Che nông trại một lúc.", "云朵", "让农场隐藏一会儿。", "Wolke",
      "Verbirgt den Hof eine Weile."},
     kCloudParts,
     600,
     0,
     0,
     300,
     180,
     "cloud1",
     1},
    {4,
     104,
     {"Carrot cake", "Gives a horse its strength back.", "Bánh cà rốt", "Giúp ngựa hồi sức.", "胡萝卜蛋糕",
      "让马恢复体力。", "Karottenkuchen", "Gibt einem Pferd seine Kraft zurück."},
     kCakeParts,
     0,
     80,
     0,
     200,
     240,
     "heal1",
     2},
    {5,
     105,
     {"Shield", "Keeps a barn safe for four hours.", "Khiên", "Bảo vệ chuồng trong bốn giờ.", "盾牌",
      "保护马厩四小时。", "Schild", "Schützt einen Stall vier Stunden lang."},
     kShieldParts,
     4 * 60 * 60,
     0,
     0,
     300,
     300,
     "shield1",
     3},
};

}  // namespace

std::span<const Recipe> recipes() {
    return kRecipes;
}

// Searches by meta id, not by type: 1 finds the first row, 101 gives null.
const Recipe* findRecipe(int metaId) {
    const auto found = std::ranges::find(kRecipes, metaId, &Recipe::metaId);
    return found == std::end(kRecipes) ? nullptr : &*found;
}

}  // namespace tovin::server::farm
