// The horse catalogue, and buying, equipping and naming one's horses.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class HorseService final : public Service {
public:
    explicit HorseService(Hub& hub);

private:
    void languageChanged(Client& client) override;

    void sendCatalogue(Client& client);
    void sendOwned(Client& client);
    void buy(Client& client, int breedId);
    void equip(Client& client, std::int64_t horseId);
    void unequip(Client& client, std::int64_t horseId);
    void rename(Client& client, std::int64_t horseId, const std::string& typed);
};

}  // namespace tovin::server
