// One connected client: who it is, what it has chosen, and the way to it.
#pragma once

#include <functional>
#include <string>

#include "LocalServer/Core/Protocol.h"
#include "LocalServer/Core/Text.h"
#include "Network/Wire/Message.h"

namespace tovin::server {

class Clients;

class Client {
public:
    // Takes a message on its way to the client. It must not call back into the server.
    using Outlet = std::function<void(const Message&)>;

    explicit Client(Outlet outlet) : outlet_(std::move(outlet)) {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int userId() const { return userId_; }
    bool isSignedIn() const { return userId_ != 0; }

    // Waits while the server holds its messages back, until what the request changed is stored.
    void send(const Message& message) const;
    template <class... Fields>
    void send(Code command, Code subcommand, const Fields&... fields) const {
        send(*makeMessage(command, subcommand, fields...));
    }
    void refuse(const Text& reason) const {
        send(Command::System, SystemCode::Error, englishField(reason), vietnameseField(reason));
    }
    // For a request whose screen also waits for a "no" under the request's own number.
    template <class... Fields>
    void refuse(const Text& reason, Code command, Code subcommand, const Fields&... fields) const {
        refuse(reason);
        send(command, subcommand, false, fields...);
    }

    // Most records hold a text twice, in a Vietnamese and an English field. The client shows the English field in
    // every language but Vietnamese, so that is where a Chinese or German player's own language goes.
    std::string_view englishField(const Text& text) const {
        return language == Language::Vietnamese ? text.english : text.in(language);
    }
    static std::string_view vietnameseField(const Text& text) { return text.vietnamese; }
    // A record with a single text: the player's own language.
    std::string_view own(const Text& text) const { return text.in(language); }

    int gameId = kDefaultGameId;
    Language language = Language::English;
    // A client asks for the catalogues once, so after a change of language it is sent them again.
    bool holdsCatalogues = false;
    // In the clear only here, since an offer to resume a game has to repeat it.
    std::string reconnectKey;

private:
    friend class Clients;

    Outlet outlet_;
    // Set by the clients that hold it; a client made on its own sends at once.
    Clients* clients_ = nullptr;
    int userId_ = 0;
};

}  // namespace tovin::server
