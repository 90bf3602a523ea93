// An error that the server reports, in English and Vietnamese.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Carries the two texts only, with no error code to branch on. Both are empty until parsed or set.
class QNErrorMessage : public Model<QNErrorMessage> {
public:
    static Ref<QNErrorMessage> parseQNErrorMessage(Message& message);

    const std::string& getMessageVi() const { return messageVi_; }
    void setMessageVi(std::string messageVi) { messageVi_ = std::move(messageVi); }
    const std::string& getMessageEn() const { return messageEn_; }
    void setMessageEn(std::string messageEn) { messageEn_ = std::move(messageEn); }

private:
    // The order of these members has no bearing on parsing, which assigns them by name.
    std::string messageVi_;
    std::string messageEn_;
};

}  // namespace tovin
