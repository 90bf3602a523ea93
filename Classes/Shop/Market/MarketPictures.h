// The pictures of market goods: farm goods by their catalogue entry, fetched into the cache when missing.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Network/Model/GameModel/GameHorseProfile.h"

namespace tovin {

class QNFarmMeta;

namespace market_goods {

// Farm meta types of the goods that the market trades.
inline constexpr int kSeed = 6;
inline constexpr int kCrop = 7;
inline constexpr int kFirstWeapon = 101;
inline constexpr int kLastWeapon = 105;

constexpr bool isWeapon(int metaType) {
    return metaType >= kFirstWeapon && metaType <= kLastWeapon;
}

// The catalogue entry of a seed, crop or weapon; null for any other type or an unknown one.
Ref<QNFarmMeta> metaOf(int metaType, int metaId);
// The thumbnail's file name, or "" when the meta is missing or its image is not a plain name.
std::string thumbName(int metaType, const QNFarmMeta* meta);

// The cached thumbnail, or null after queuing its download. `pendingUrl` is then the download's address.
Ref<Sprite> cachedThumb(const std::string& name, int metaType, int downloadId, std::string& pendingUrl);

// Scales a picture of goods to fill a square of `side`, whatever size it was drawn at.
void fitGoods(Node& picture, float side);

// How far a horse is through its level, 0 to 1.
float levelProgress(const GameHorseProfile& horse);

}  // namespace market_goods
}  // namespace tovin
