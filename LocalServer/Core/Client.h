// One connected client: who it is, what it has chosen, and the way to it.
#pragma once

#include <functional>
#include <string>

#include "LocalServer/Core/Protocol.h"
#include "LocalServer/Core/Text.h"
#include "Network/Wire/Message.h"

namespace tovin::server {

class Client {
public:
    // Takes a message on its way to the client. It must not call back into the server.
    using Outlet = std::function<void(const Message&)>;

    explicit Client(Outlet outlet) : outlet_(std::move(outlet)) {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int userId() const { return userId_; }
    bool isSignedIn() const { return userId_ != 0; }

    void send(const Message& message) const { outlet_(message); }
    template <class... Fields>
    void send(Code command, Code subcommand, const Fields&... fields) const {
        send(*makeMessage(command, subcommand, fields...));
    }
    void refuse(const Text& reason) const { send(Command::System, SystemCode::Error, reason.english, local(reason)); }
    // For a request whose screen also waits for a "no" under the request's own number.
    template <class... Fields>
    void refuse(const Text& reason, Code command, Code subcommand, const Fields&... fields) const {
        refuse(reason);
        send(command, subcommand, false, fields...);
    }

    // Records hold each text twice. The client shows the second in every language but English, so that is where the
    // player's own language goes.
    std::string_view local(const Text& text) const {
        return language == Language::English ? text.vietnamese : text.in(language);
    }

    int gameId = kDefaultGameId;
    Language language = Language::English;
    // A client asks for the catalogues once, so after a change of language it is sent them again.
    bool holdsCatalogues = false;
    // In the clear only here, since an offer to resume a game has to repeat it.
    std::string reconnectKey;

private:
    friend class Clients;

    Outlet outlet_;
    int userId_ = 0;
};

}  // namespace tovin::server
