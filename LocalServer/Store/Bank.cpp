/*
 * Moves KEN between two accounts, or between an account and the house. transfer makes its checks
 * first, changes balances and ledger in one atomic block, and only then calls the payment hook and
 * the listener, so both find the new balances stored.
 */
#include "LocalServer/Store/Bank.h"

#include <algorithm>

#include "LocalServer/Core/Timers.h"

namespace tovin::server {

Ken Bank::balance(int userId) {
    return findBalance(userId).value_or(0);
}

bool Bank::transfer(int payer, int payee, Ken amount, std::string_view reason, const std::function<void()>& deliver) {
    if (amount < 0 || payer == payee) return false;
    if (payer != kHouse && balance(payer) < amount) return false;
    // Uses findBalance because balance returns 0 for an unknown player as well as for a penniless
    // one.
    if (payee != kHouse && !findBalance(payee)) return false;

    database_.atomically([&] {
        if (deliver) deliver();
        // Something free is still delivered, but leaves no ledger row and notifies nobody.
        if (amount == 0) return;
        // When the house pays or is paid, its update matches no row, since no account has id 0.
        database_.run("UPDATE accounts SET ken = ken - ? WHERE id = ?", amount, payer);
        database_.run("UPDATE accounts SET ken = ken + ? WHERE id = ?", amount, payee);
        database_.run("INSERT INTO ledger (time, payer, payee, amount, reason) VALUES (?, ?, ?, ?, ?)",
                      wallTimeIn<std::chrono::seconds>(), payer, payee, amount, reason);
    });
    if (afterPayment_ && amount > 0) afterPayment_();

    for (const int userId : {payer, payee}) {
        if (userId != kHouse && amount > 0) listener_(userId, balance(userId));
    }
    return true;
}

// A payer with 300 asked for 500 pays 300. A result of 0 means that nothing moved.
Ken Bank::transferUpTo(int payer, int payee, Ken amount, std::string_view reason) {
    if (payer != kHouse) amount = std::min(amount, balance(payer));
    return transfer(payer, payee, amount, reason) ? amount : 0;
}

Ken Bank::total() {
    return database_.first(&Row::nextLong, "SELECT sum(ken) FROM accounts").value_or(0);
}

bool Bank::agreesWithLedger() {
    // Each account's change must cancel out: a balance of 700 after receiving 1,000 and paying 300
    // gives -700 + 1,000 - 300 = 0. One row left over means a mismatch.
    return !database_.first(&Row::nextInt,
                            "SELECT user FROM (SELECT id AS user, -ken AS change FROM accounts"
                            " UNION ALL SELECT payee, amount FROM ledger UNION ALL SELECT payer, -amount FROM ledger)"
                            " WHERE user != ? GROUP BY user HAVING sum(change) != 0",
                            kHouse);
}

std::optional<Ken> Bank::findBalance(int userId) {
    return database_.first(&Row::nextLong, "SELECT ken FROM accounts WHERE id = ?", userId);
}

}  // namespace tovin::server
