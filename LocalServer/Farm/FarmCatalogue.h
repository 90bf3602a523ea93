// What can stand, grow and be kept on a farm: buildings, plots, seeds and their crops, tools, and foals.
#pragma once

#include <cstdint>
#include <span>

#include "LocalServer/Core/Text.h"

namespace tovin::server::farm {

// The farm's kinds of thing, as the client numbers them.
namespace kind {
inline constexpr int Foal = 1;
inline constexpr int Decoration = 2;
inline constexpr int Barn = 4;
inline constexpr int Plot = 5;
inline constexpr int Seed = 6;
inline constexpr int Crop = 7;
inline constexpr int House = 8;
inline constexpr int Market = 10;
inline constexpr int Storage = 11;
inline constexpr int Workshop = 32;
inline constexpr int Hammer = 21;
inline constexpr int Shovel = 28;
inline constexpr int Axe = 29;
inline constexpr int Dumbbell = 30;
inline constexpr int Defender = 31;
}  // namespace kind

struct Names {
    Text name() const { return {english, vietnamese, chinese, german}; }
    Text description() const {
        return {englishDescription, vietnameseDescription, chineseDescription, germanDescription};
    }

    const char* english;
    const char* englishDescription;
    const char* vietnamese;
    const char* vietnameseDescription;
    const char* chinese;
    const char* chineseDescription;
    const char* german;
    const char* germanDescription;
};

// A building, a plot or a decoration. Sizes are in cells; the depth is how far its picture rises, in pixels.
struct BuildingMeta {
    int metaId;
    int type;
    int level;
    std::int64_t price;
    Names names;
    int width;
    int height;
    int depth;
    int capacity;
    int hp;
    // The next level, or 0.
    int upgradeMetaId;
    std::int64_t upgradeSeconds;
    int upgradeCost;
    const char* image;
    int shopLevel;
    bool onShop;
};

// A seed and the crop that it grows share their meta id.
struct SeedMeta {
    int metaId;
    std::int64_t price;
    Names names;
    std::int64_t growSeconds;
    // How long a ripe crop waits before it falls ill.
    std::int64_t illSeconds;
    int harvest;
    int illHarvest;
    // What a horse that eats the crop digests, and the experience it gains.
    std::int64_t eatenSeconds;
    std::int64_t eatenExp;
    const char* image;
    int shopLevel;
};

struct ToolMeta {
    int metaId;
    int type;
    std::int64_t price;
    Names names;
    std::int64_t usedSeconds;
    std::int64_t usedExp;
    const char* image;
    int shopLevel;
};

struct FoalMeta {
    int metaId;
    std::int64_t price;
    Names names;
    std::int64_t fullExp;
    std::int64_t expAtBuy;
    const char* image;
    int shopLevel;
    int skillDamage;
    int skillCoolDown;
    // The race horse's breed that the grown foal becomes.
    int breed;
};

std::span<const BuildingMeta> buildings();
std::span<const SeedMeta> seeds();
std::span<const ToolMeta> tools();
std::span<const FoalMeta> foals();

// Null when there is none of that id.
const BuildingMeta* findBuilding(int metaId);
const SeedMeta* findSeed(int metaId);
const ToolMeta* findTool(int metaId);
const FoalMeta* findFoal(int metaId);

}  // namespace tovin::server::farm
