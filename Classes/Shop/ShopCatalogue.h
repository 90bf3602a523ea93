// What the shop screen and the race's shop popup share: the catalogue split into lists of meta ids, and the steps of
// buying one entry.
#pragma once

#include "Engine/Scene/Node.h"
#include "Network/Model/GameModel/GameHorseMeta.h"
#include "Network/Model/GameModel/GameItemMeta.h"

namespace tovin::shop {

// A board background; other items are not sold yet.
inline constexpr int kBackgroundType = 2;

// The tabs of horses, items and backgrounds, which every screen of the shop has: the picked and the plain picture.
struct TabLook {
    const char* picked;
    const char* plain;
};
inline constexpr TabLook kHorseTab{"UI/horse_tap.png", "UI/horse.png"};
inline constexpr TabLook kItemTab{"UI/item_tap.png", "UI/item.png"};
inline constexpr TabLook kBackgroundTab{"UI/decor_tap.png", "UI/decor.png"};

struct ItemLists {
    std::vector<int> items;
    std::vector<int> backgrounds;
};

// In the catalogue's own order.
std::vector<int> horseIds();
ItemLists itemIds();
// Requests the catalogues that have not arrived yet.
void requestMissingCatalogues();

// With too little KEN for the price charged, offers a top-up; otherwise asks the player to confirm, and buys.
void offerHorse(Node& parent, const GameHorseMeta& meta);
void offerBackground(Node& parent, const GameItemMeta& meta);
// The not-enough-KEN popup, in place of an earlier one. Yes opens the top-up dialog over `parent`.
void notEnoughKenPopup(Node& parent);

}  // namespace tovin::shop
