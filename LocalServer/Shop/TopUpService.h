// Topping up with play KEN: store packages, scratch cards and SMS. Nothing real is bought and nothing outside is asked:
// every purchase is believed, and a card is good when its serial and code look like one. Each purchase token and card
// serial pays once, also across restarts.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class TopUpService final : public Service {
public:
    explicit TopUpService(Hub& hub);

    // What a provider's callback reports: the SMS sent to a short number. False when the text names no target that
    // the server handed out, or the number sells nothing.
    bool receiveSms(const std::string& shortNumber, const std::string& text);

private:
    void sendPackages(Client& client, int platform);
    void verifyPurchase(Client& client, const std::string& store, const std::string& productId,
                        const std::string& token, const std::string& extra);
    void verifyCard(Client& client, Code channel, const std::string& serial, const std::string& code);
    void sendSmsTarget(Client& client, Code channel);

    // The client keeps one product to consume at a time, so the answers that name one are spaced.
    std::map<int, Clock::Duration> nextConsumeSlot_;
    std::vector<Timer> consumeAnswers_;
    // The SMS targets handed out, and whose they are.
    std::map<std::string, int> smsTargets_;
};

}  // namespace tovin::server
