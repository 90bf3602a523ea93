// What the farm's display tells the server without asking for anything: that a picture of the farm was shared, and
// that the player has left the farm. Nothing is owed for either.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class FarmShareService final : public Service {
public:
    explicit FarmShareService(Hub& hub);
};

}  // namespace tovin::server
