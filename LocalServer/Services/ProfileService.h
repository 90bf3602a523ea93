// A player's own profile, avatar and KEN.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class ProfileService final : public Service {
public:
    explicit ProfileService(Hub& hub);

private:
    void sendProfile(Client& client);
    void sendGameProfile(Client& client);
    void sendKen(Client& client);

    // The parameters after the client stand in the order of the request's fields, so swapping two
    // of them would swap what the player typed.
    void update(Client& client, const std::string& name, int gender, const std::string& birthday,
                const std::string& phone);
    // The password is taken only because it precedes the address in the request.
    void changeEmail(Client& client, const std::string& password, const std::string& email);
    void uploadAvatar(Client& client, const std::string& base64);
};

}  // namespace tovin::server
