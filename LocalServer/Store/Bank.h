// The only place where KEN moves. Each move is one transaction with a ledger row.
#pragma once

#include "LocalServer/Store/Accounts.h"

namespace tovin::server {

// Pays and takes any amount, and has no account.
constexpr int kHouse = 0;

class Bank {
public:
    // Told of each new balance once it is stored.
    using Listener = std::function<void(int userId, Ken balance)>;

    Bank(Database& database, Listener listener) : database_(database), listener_(std::move(listener)) {}

    Ken balance(int userId);

    // All or nothing: false when the payer has too little, the amount is negative or the payee is unknown.
    // `deliver` stores what was paid for in the same transaction.
    bool transfer(int payer, int payee, Ken amount, std::string_view reason, const std::function<void()>& deliver = {});
    // Takes no more than the payer has, and returns what it took.
    Ken transferUpTo(int payer, int payee, Ken amount, std::string_view reason);

    // Called after each payment's ledger row is written and its own savepoint released, while the transaction of the
    // request or timer that made it is still open. The kill test stops the server there.
    void afterEachPayment(std::function<void()> hook) { afterPayment_ = std::move(hook); }

    // The KEN of all accounts together.
    Ken total();
    // Whether every balance is what its ledger rows add up to.
    bool agreesWithLedger();

private:
    std::optional<Ken> findBalance(int userId);

    Database& database_;
    Listener listener_;
    std::function<void()> afterPayment_;
};

}  // namespace tovin::server
