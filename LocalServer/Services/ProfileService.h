// A player's own profile, avatar and KEN.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class RoomDirectory;

class ProfileService final : public Service {
public:
    explicit ProfileService(Hub& hub);

    // Where the players sit, for the limits of a gift at a table. The rooms come later than this service.
    void seeRooms(const RoomDirectory& rooms) { rooms_ = &rooms; }

private:
    void sendProfile(Client& client);
    void sendGameProfile(Client& client);
    void sendKen(Client& client);

    void update(Client& client, const std::string& name, int gender, const std::string& birthday,
                const std::string& phone);
    void changeEmail(Client& client, const std::string& password, const std::string& email);
    void uploadAvatar(Client& client, const std::string& base64);
    void giveKen(Client& client, int receiverId, int amount);

    const RoomDirectory* rooms_ = nullptr;
};

}  // namespace tovin::server
