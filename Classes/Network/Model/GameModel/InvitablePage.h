// A page of social-network friends, as the host stores it: a JSON array of {"id", "name", "picture": {"data":
// {"url"}}}.
#pragma once

#include <optional>
#include <vector>

#include "Network/Model/GameModel/InvitableFriend.h"

namespace tovin {

// None unless the text is a JSON array. A missing field reads as "".
std::optional<std::vector<InvitableFriend>> parseInvitablePage(const std::string& text);

}  // namespace tovin
