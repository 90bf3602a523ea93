#include "Host/Desktop/NetworkReach.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace tovin::network {
namespace {

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool isLoopback(const std::string& address) {
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

std::string textOf(const sockaddr& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes = address.sa_family == AF_INET
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    return inet_ntop(address.sa_family, bytes, text.data(), text.size()) ? text.data() : "";
}

struct Interfaces {
    std::vector<std::string> ownNames;
    bool networkIsUp = false;
};

Interfaces lookAtInterfaces() {
    Interfaces found;
    std::array<char, 256> hostName{};
    if (gethostname(hostName.data(), hostName.size() - 1) == 0) found.ownNames.emplace_back(hostName.data());
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6)) {
            continue;
        }
        found.ownNames.push_back(textOf(*entry->ifa_addr));
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) found.networkIsUp = true;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool canReachServer(const std::string& host) {
    const Interfaces interfaces = lookAtInterfaces();
    return interfaces.networkIsUp || isThisMachine(host, interfaces.ownNames);
}

bool isThisMachine(const std::string& host, const std::vector<std::string>& ownNames) {
    const std::string name = lowerCase(host);
    if (name == "localhost" || name.ends_with(".localhost") || isLoopback(name)) return true;
    return std::ranges::any_of(ownNames,
                               [&](const std::string& own) { return !own.empty() && lowerCase(own) == name; });
}

}  // namespace tovin::network
