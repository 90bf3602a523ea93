// The farm's records as the client reads them, field by field.
#pragma once

#include "LocalServer/Core/Client.h"
#include "LocalServer/Farm/FarmRules.h"
#include "LocalServer/Store/Horses.h"
#include "Network/Wire/Message.h"

namespace tovin::server::farm {

// A name and a description in the client's two fields: its own language, and Vietnamese.
void writeNames(Message& message, const Client& client, const Names& names);
void writeCatalogue(Message& message, const Client& client, std::span<const BuildingMeta> metas);
void writeCatalogue(Message& message, const Client& client, std::span<const SeedMeta> metas, int type);
void writeCatalogue(Message& message, const Client& client, std::span<const ToolMeta> metas);
void writeCatalogue(Message& message, const Client& client, std::span<const FoalMeta> metas);

void writeItem(Message& message, int userId, const Item& item);
// The slots and protection that follow an item, led by its owner and id.
void writeItemExtra(Message& message, int userId, const Item& item);
void writePlot(Message& message, int userId, const Plot& plot, std::int64_t now);
void writeFoal(Message& message, int userId, const Foal& foal);
// The foals that friends have fed or trained, each with its helpers.
void writeFoalHelpers(Message& message, const Farm& farm);
// The owner, type, meta id and count of each; every tool is listed, also those the farm lacks.
void writeTools(Message& message, int userId, const Stock& tools);
void writeCrops(Message& message, int userId, const Farm& farm);
// A race horse stationed in one of the farm's defender buildings, with its hit points as of now.
struct Guard {
    Horse horse;
    int buildingId = 0;
    int hp = 0;
};

void writeProfile(Message& message, const Farm& farm, std::int64_t now, std::span<const Guard> guards = {});

// The client drops a connection whose frame passes 99,998 bytes. The whole farm goes out in one reply, also with its
// owner's name before a battle, and the cipher adds a little: it is kept to this much.
inline constexpr std::size_t kMostFarmBytes = 99'000;
bool fitsOneReply(const Farm& farm, std::int64_t now);

}  // namespace tovin::server::farm
