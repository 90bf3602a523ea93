// Who is connected and who is signed in. An account is signed in on one client at a time.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "LocalServer/Core/Client.h"

namespace tovin::server {

enum class Departure {
    // The line broke, or the account moved to another connection: the player may be back.
    ConnectionLost,
    LoggedOut,
};

enum class InterruptedGame { None, AsPlayer, AsWatcher };

// What a service may want to hear about clients, and the questions that only the rooms can answer.
class ClientListener {
public:
    virtual ~ClientListener() = default;

    // By a login or by a reconnect key, before the client is answered. A repeated login does not count.
    virtual void userArrived(Client&) {}
    // The user can no longer be sent to.
    virtual void userLeft(int /*userId*/, Departure) {}
    // A valid reconnect key came, after a lost line or as the answer to an offer. The player may decline to resume.
    virtual void userReconnected(Client&, bool /*resume*/) {}
    // The client may hold texts in its former language.
    virtual void languageChanged(Client&) {}

    // Whether a running game waits for this user to come back.
    virtual InterruptedGame interruptedGame(int /*userId*/) const { return InterruptedGame::None; }
    // A busy user is not offered to friends as someone to invite.
    virtual bool isBusy(int /*userId*/) const { return false; }
};

class Clients {
public:
    // The listener must live as long as clients come and go.
    void addListener(ClientListener& listener) { listeners_.push_back(&listener); }
    const std::vector<ClientListener*>& listeners() const { return listeners_; }

    // For tests: also hears whatever is sent to the clients that connect from now on.
    void listenIn(Client::Outlet eavesdropper) { eavesdropper_ = std::move(eavesdropper); }

    Client& add(Client::Outlet outlet);
    void remove(Client& client);

    // Another client that holds the account is dismissed.
    void signIn(Client& client, int userId);
    void signOut(Client& client, Departure departure);

    // Null for a user who is not signed in, and so for every computer player.
    Client* find(int userId) const;
    const std::map<int, Client*>& signedIn() const { return byUser_; }

    // Does nothing when the user is not signed in.
    void send(int userId, const Message& message) const;
    template <class... Fields>
    void send(int userId, Code command, Code subcommand, const Fields&... fields) const {
        if (const Client* client = find(userId)) client->send(command, subcommand, fields...);
    }

    InterruptedGame interruptedGame(int userId) const;
    bool isBusy(int userId) const;

    // From hold until release, whatever is sent to any client waits, in order. The server holds the messages of a
    // request or a timer until its changes are committed, so that nobody hears of a change that a crash could undo.
    void hold() { holding_ = true; }
    void release();
    // The changes were not stored: what was said of them is never sent.
    void discardHeld();

private:
    friend class Client;

    std::list<Client> connected_;
    bool holding_ = false;
    std::vector<std::pair<const Client*, Message>> held_;
    std::map<int, Client*> byUser_;
    std::vector<ClientListener*> listeners_;
    Client::Outlet eavesdropper_;
};

}  // namespace tovin::server
