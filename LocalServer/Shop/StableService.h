// The horses that a player may sell or give: the price bounds of each, gifts between players, and selling to the house.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class StableService final : public Service {
public:
    // A horse may be given from this level of its breed on, and sold to the house from the next.
    static constexpr int kGiftLevel = 40;
    static constexpr int kSaleLevel = 90;

    explicit StableService(Hub& hub);

    // What the house pays for a horse, and the most that the market allows.
    static Ken leastPrice(const Breed& breed) { return breed.price / 2; }
    static Ken mostPrice(const Breed& breed) { return breed.listPrice * 2; }

private:
    void sendSaleable(Client& client);
    void sellToHouse(Client& client, std::int64_t horseId);
    // The receiver comes first on the wire.
    void giveHorse(Client& client, int receiverId, std::int64_t horseId, const std::string& message);
    void sendGifts(Client& client);
    void openGift(Client& client, std::int64_t horseId);
    void toggleHidden(Client& client, std::int64_t horseId);
    // The player's horses, whatever the request asked for.
    void sendOwned(int userId);
};

}  // namespace tovin::server
