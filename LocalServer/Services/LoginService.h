// Logging in and out, reconnecting, and what a client says about itself. Any login is believed.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class LoginService final : public Service {
public:
    explicit LoginService(Hub& hub);

private:
    void logInGuest(Client& client, const std::string& deviceId);
    void logInFacebook(Client& client, const std::string& token);
    void logInGoogle(Client& client, const std::string& token, const std::string& id);
    void logInPartner(Client& client, const std::string& token);
    void logIn(Client& client, SystemCode reply, LoginKind kind, std::string_view secret);
    void logOut(Client& client);

    void checkReconnect(Client& client);
    void reconnect(Client& client, bool resume, const std::string& key);

    void chooseGame(Client& client, int gameId);
    void chooseLanguage(Client& client, int code);
};

}  // namespace tovin::server
