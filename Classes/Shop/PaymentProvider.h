// The payment provider that the login named decides which channel carries cards and SMS.
#pragma once

#include "Engine/Scene/Node.h"
#include "Network/Wire/Message.h"

namespace tovin::payment {

// This provider has no store packages, and a channel of its own.
inline constexpr int kOwnChannelProvider = 7;

bool hasOwnChannel();
// The referral code that the login handed out goes with each.
MessagePtr smsTargetRequest(const std::string& refcode);
MessagePtr cardRequest(const std::string& network, const std::string& serial, const std::string& code,
                       const std::string& refcode);
// Opens the device's SMS composer, and asks the server for KEN 5 seconds later while `owner` is still on the stage.
void composeSMS(Node& owner, const std::string& shortNumber, const std::string& text);

}  // namespace tovin::payment
