// The item catalogue, and buying and equipping one's items.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class ItemService final : public Service {
public:
    explicit ItemService(Hub& hub);

private:
    void languageChanged(Client& client) override;

    void sendCatalogue(Client& client);
    void sendOwned(Client& client);
    void buy(Client& client, int kindId);
    void equip(Client& client, std::int64_t itemId);
    void unequip(Client& client, std::int64_t itemId);
};

}  // namespace tovin::server
