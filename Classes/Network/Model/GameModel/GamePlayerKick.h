// A notice that a player was removed from a room, with the reason in English and Vietnamese.
#pragma once

#include <string>

#include "Network/Model/QNBaseModel.h"

namespace tovin {

class GamePlayerKick : public Model<GamePlayerKick> {
public:
    const std::string& getReason() const { return reason_; }
    void setReason(std::string reason) { reason_ = std::move(reason); }
    const std::string& getReasonVi() const { return reasonVi_; }
    void setReasonVi(std::string reasonVi) { reasonVi_ = std::move(reasonVi); }
    int getUserID() const { return userId_; }
    void setUserID(int userId) { userId_ = userId; }

private:
    std::string reason_;
    std::string reasonVi_;
    int userId_ = 0;
};

}  // namespace tovin
