#include "LocalServer/Farm/FarmBattleWeapons.h"

#include <algorithm>

#include "LocalServer/Records.h"

namespace tovin::server::farm::battle {
namespace {

constexpr int kPictureType = 1;
constexpr int kOnShop = 1;
// Each weapon is made of three sheaves of wheat.
constexpr int kWheat = 601;
constexpr int kSheaves = 3;

constexpr WeaponMeta kWeapons[] = {
    {1,
     101,
     300,
     {"Bomb", "Knocks down what stands around it.", "Bom", "Phá đổ mọi thứ quanh nó."},
     0,
     0,
     400,
     360,
     600,
     "bomb1",
     1},
    {2,
     102,
     300,
     {"Ice", "Freezes the guards around it.", "Băng", "Đóng băng lính gác quanh nó."},
     8,
     0,
     0,
     360,
     600,
     "ice1",
     1},
    {3,
     103,
     200,
     {"Cloud", "Hides the farm for a while.", "Mây", "Che nông trại một lúc."},
     600,
     0,
     0,
     300,
     600,
     "cloud1",
     1},
    {4,
     104,
     200,
     {"Carrot cake", "Gives a horse its strength back.", "Bánh cà rốt", "Giúp ngựa hồi sức."},
     0,
     80,
     0,
     200,
     300,
     "heal1",
     1},
    {5,
     105,
     500,
     {"Shield", "Keeps a barn safe for four hours.", "Khiên", "Bảo vệ chuồng trong bốn giờ."},
     4 * 60 * 60,
     0,
     0,
     300,
     900,
     "shield1",
     1},
};

}  // namespace

std::span<const WeaponMeta> weapons() {
    return kWeapons;
}

const WeaponMeta* findWeapon(int metaId) {
    const auto found = std::ranges::find(kWeapons, metaId, &WeaponMeta::metaId);
    return found == std::end(kWeapons) ? nullptr : &*found;
}

void writeWeaponRecipes(Message& message) {
    writeList(message, weapons(), [](Message& out, const WeaponMeta& weapon) {
        const int made = 1;
        out.write(weapon.metaId, weapon.type, made);
        out.writeInt(1);
        out.write(kWheat, kind::Crop, kSheaves);
        const auto& names = weapon.names;
        out.write(weapon.price, weapon.price, names.english, names.englishDescription, names.vietnamese,
                  names.vietnameseDescription);
        out.write(weapon.effectSeconds, weapon.hp, weapon.damage, weapon.range, weapon.productSeconds);
        out.write(kPictureType, weapon.image, kOnShop, weapon.shopLevel);
    });
}

}  // namespace tovin::server::farm::battle
