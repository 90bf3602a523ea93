// The scratch cards and store purchases that have paid, so that none pays twice, also after a restart.
#pragma once

#include "LocalServer/Store/Database.h"

namespace tovin::server {

class Redeemed {
public:
    enum class Kind { Card, Purchase };

    explicit Redeemed(Database& database) : database_(database) {}

    // True the first time a code of its kind is claimed, false ever after. Joins the transaction that is open, so
    // that the claim and its payment are stored together.
    bool claim(Kind kind, std::string_view code, int userId, std::int64_t time);
    bool isRedeemed(Kind kind, std::string_view code);

private:
    Database& database_;
};

}  // namespace tovin::server
