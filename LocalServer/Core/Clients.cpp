#include "LocalServer/Core/Clients.h"

#include <algorithm>
#include <utility>

namespace tovin::server {

void Client::send(const Message& message) const {
    if (clients_ && clients_->holding_) {
        clients_->held_.emplace_back(this, message);
    } else {
        outlet_(message);
    }
}

Client& Clients::add(Client::Outlet outlet) {
    Client& client = eavesdropper_ ? connected_.emplace_back([outlet = std::move(outlet),
                                                              eavesdropper = eavesdropper_](const Message& message) {
        eavesdropper(message);
        outlet(message);
    })
                                   : connected_.emplace_back(std::move(outlet));
    client.clients_ = this;
    return client;
}

void Clients::release() {
    holding_ = false;
    // An outlet does not call back into the server, so nothing is added while they go.
    for (const auto& [client, message] : std::exchange(held_, {})) client->outlet_(message);
}

void Clients::discardHeld() {
    holding_ = false;
    held_.clear();
}

void Clients::remove(Client& client) {
    const int userId = client.userId_;
    std::erase_if(held_, [&](const auto& each) { return each.first == &client; });
    byUser_.erase(userId);
    connected_.remove_if([&](const Client& each) { return &each == &client; });
    if (userId == 0) return;
    for (auto* listener : listeners_) listener->userLeft(userId, Departure::ConnectionLost);
}

void Clients::signIn(Client& client, int userId) {
    if (client.userId_ == userId) return;
    signOut(client, Departure::LoggedOut);
    if (Client* previous = find(userId)) {
        signOut(*previous, Departure::ConnectionLost);
        previous->send(Command::System, SystemCode::Dismissed);
    }
    client.userId_ = userId;
    byUser_[userId] = &client;
    for (auto* listener : listeners_) listener->userArrived(client);
}

void Clients::signOut(Client& client, Departure departure) {
    if (!client.isSignedIn()) return;
    const int userId = std::exchange(client.userId_, 0);
    client.reconnectKey.clear();
    byUser_.erase(userId);
    for (auto* listener : listeners_) listener->userLeft(userId, departure);
}

Client* Clients::find(int userId) const {
    const auto found = byUser_.find(userId);
    return found == byUser_.end() ? nullptr : found->second;
}

void Clients::send(int userId, const Message& message) const {
    if (const Client* client = find(userId)) client->send(message);
}

InterruptedGame Clients::interruptedGame(int userId) const {
    for (const auto* listener : listeners_) {
        if (const auto game = listener->interruptedGame(userId); game != InterruptedGame::None) return game;
    }
    return InterruptedGame::None;
}

bool Clients::isBusy(int userId) const {
    return std::ranges::any_of(listeners_, [&](const auto* listener) { return listener->isBusy(userId); });
}

}  // namespace tovin::server
