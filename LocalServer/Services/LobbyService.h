// What else a client asks for on its way to the menu: the channel, events, the farm's clock and rates, and the empty
// lists of the features that this server does not run.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class LobbyService final : public Service {
public:
    explicit LobbyService(Hub& hub);

private:
    void languageChanged(Client& client) override;

    void sendChannels(Client& client);
    void sendEvents(Client& client);
    void sendFarmClock(Client& client);

    // Answers the request with these numbers, whoever asks.
    void addFixedAnswer(Code command, Code subcommand, std::initializer_list<int> numbers);
};

}  // namespace tovin::server
