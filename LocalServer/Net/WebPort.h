// The HTTP port on the loopback address. It answers from threads of its own, also when the game is stepped.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "LocalServer/Net/WebFiles.h"

namespace tovin::server {

class WebPort {
public:
    // Listens at once; port 0 takes any free one. Throws std::runtime_error with one line for the user.
    WebPort(const WebFiles& files, int port);
    ~WebPort();

    int port() const { return port_; }

    // What a provider calls back, rather than a file: the handler runs on the port's own thread with the query's
    // fields, and its text is the answer.
    using Query = std::map<std::string, std::string>;
    using Handler = std::function<std::string(const Query&)>;
    void handle(const std::string& path, Handler handler);

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    int port_ = 0;
};

}  // namespace tovin::server
