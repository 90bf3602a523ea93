// The device's clock, by which the side games count down: seconds since 1970, as the server sends its times.
#pragma once

#include "Engine/Base/Clock.h"

namespace tovin {

inline std::int64_t deviceSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::current().wallTime().time_since_epoch()).count();
}

}  // namespace tovin
