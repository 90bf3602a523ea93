// The HTTP port on the loopback address. It answers from threads of its own, also when the game is stepped.
#pragma once

#include <memory>

#include "LocalServer/Net/WebFiles.h"

namespace tovin::server {

class WebPort {
public:
    // Listens at once; port 0 takes any free one. Throws std::runtime_error with one line for the user.
    WebPort(const WebFiles& files, int port);
    ~WebPort();

    int port() const { return port_; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    int port_ = 0;
};

}  // namespace tovin::server
