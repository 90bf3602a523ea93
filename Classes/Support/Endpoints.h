// Where the servers are, and the two numbers that client and game server must agree on.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Immortal.h"

namespace tovin {

// Set at start-up, before any other thread runs.
struct Endpoints {
    static Endpoints* getInstance() { return immortal<Endpoints>(); }

    std::string gameHost = "127.0.0.1";
    int gamePort = 3005;

    // Without a closing slash.
    std::string resourceBase = "http://127.0.0.1:3006";
    std::string avatarBase = resourceBase;
    std::string apiBase = resourceBase;
    // Answers the top-up dialog whether cards and SMS are offered outside Vietnamese.
    std::string paymentCheckBase = resourceBase + kPaymentCheckFolder;

    std::uint32_t cipherRoundConstant = 0x7F4A7C15;
    std::int32_t keepAliveConstant = 0x50494E47;  // "PING"

    void setWebBases(const std::string& base) {
        resourceBase = avatarBase = apiBase = base;
        paymentCheckBase = base + kPaymentCheckFolder;
    }

    static constexpr const char* kPaymentCheckFolder = "/topup";
};

// `path` begins with a slash.
inline std::string resourceURL(const std::string& path) {
    return Endpoints::getInstance()->resourceBase + path;
}

}  // namespace tovin
