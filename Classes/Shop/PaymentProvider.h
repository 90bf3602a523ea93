// The payment provider that the login named decides which channel carries cards and SMS.
#pragma once

#include "Engine/Scene/Node.h"
#include "Network/Wire/Message.h"

namespace tovin {

class PaymentProvider {
public:
    // This provider has no store packages, and a channel of its own.
    static constexpr int kOwnChannelProvider = 7;

    static bool hasOwnChannel();
    // The referral code that the login handed out goes with each.
    static MessagePtr smsTargetRequest(const std::string& refcode);
    static MessagePtr cardRequest(const std::string& network, const std::string& serial, const std::string& code,
                                  const std::string& refcode);
    // Opens the device's SMS composer, and asks the server for KEN 5 seconds later while `owner` is on the stage.
    static void composeSMS(Node& owner, const std::string& shortNumber, const std::string& text);
};

}  // namespace tovin
