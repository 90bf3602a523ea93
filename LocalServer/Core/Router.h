// The table from command and subcommand to the service that answers. What it does not list is refused.
#pragma once

#include <map>
#include <tuple>

#include "LocalServer/Core/Client.h"
#include "LocalServer/Core/Refusals.h"

namespace tovin::server {

enum class Access { SignedIn, Anyone };

class Router {
public:
    using Handler = std::function<void(Client&, Message&)>;

    // Throws std::logic_error when the request already has a handler.
    void add(Code command, Code subcommand, Handler handler, Access access = Access::SignedIn);

    // The parameters after the client are the request's fields in wire order: int, std::int64_t, bool, std::string or
    // std::vector<int>. A request too short for them is refused and never reaches the service.
    template <class Service, class... Fields>
    void add(Code command, Code subcommand, Service* service, void (Service::*answer)(Client&, Fields...),
             Access access = Access::SignedIn) {
        const auto handler = [service, answer](Client& client, Message& request) {
            // Braces read from left to right.
            std::tuple<std::decay_t<Fields>...> fields{read<std::decay_t<Fields>>(request)...};
            if (request.isCutOff()) return client.refuse(refusal::kBadRequest);
            std::apply([&](auto&... field) { (service->*answer)(client, field...); }, fields);
        };
        add(command, subcommand, handler, access);
    }

    // Takes every subcommand of the command that has no handler of its own.
    void addRest(Code command, Handler handler);

    void route(Client& client, Message& request) const;

private:
    struct Route {
        Handler handler;
        Access access;
    };

    template <class Field>
    static Field read(Message& request) {
        if constexpr (std::is_same_v<Field, bool>) {
            return request.readBool();
        } else if constexpr (std::is_same_v<Field, int>) {
            return request.readInt();
        } else if constexpr (std::is_same_v<Field, std::int64_t>) {
            return request.readLong();
        } else if constexpr (std::is_same_v<Field, std::string>) {
            return request.readStringUTF();
        } else {
            return readInts(request);
        }
    }

    const Route* find(const Message& request) const;

    std::map<std::pair<int, int>, Route> routes_;
    std::map<int, Route> rest_;
};

}  // namespace tovin::server
