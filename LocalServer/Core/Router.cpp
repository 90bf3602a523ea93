#include "LocalServer/Core/Router.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tovin::server {

void Router::add(Code command, Code subcommand, Handler handler, Access access) {
    if (!routes_.try_emplace({command.value, subcommand.value}, Route{std::move(handler), access}).second) {
        throw std::logic_error(fmt::format("request {}/{} has two handlers", command.value, subcommand.value));
    }
}

void Router::addRest(Code command, Handler handler) {
    rest_[command.value] = {std::move(handler), Access::SignedIn};
}

void Router::route(Client& client, Message& request) const {
    const Route* route = find(request);
    if (!route) return client.refuse(refusal::kNotServed);
    if (route->access == Access::SignedIn && !client.isSignedIn()) return client.refuse(refusal::kNotSignedIn);
    route->handler(client, request);
}

const Router::Route* Router::find(const Message& request) const {
    const auto exact = routes_.find({request.getCommand(), request.getSubcommand()});
    if (exact != routes_.end()) return &exact->second;
    const auto rest = rest_.find(request.getCommand());
    return rest == rest_.end() ? nullptr : &rest->second;
}

}  // namespace tovin::server
