/*
 * Records each paid code as a row whose key is its kind and code, and lets that key decide who
 * came first.
 */
#include "LocalServer/Store/Redeemed.h"

namespace tovin::server {
namespace {

std::string_view nameOf(Redeemed::Kind kind) {
    // These words are stored in the rows. Changing one would make its earlier claims unfindable,
    // and their codes could pay again.
    return kind == Redeemed::Kind::Card ? "card" : "purchase";
}

}  // namespace

bool Redeemed::claim(Kind kind, std::string_view code, int userId, std::int64_t time) {
    // A code already there breaks the primary key, so the insert is ignored and counts 0 rows.
    // Test and write are one statement, with no gap between them for a second claim.
    return database_.run("INSERT OR IGNORE INTO redeemed (kind, code, user, time) VALUES (?, ?, ?, ?)", nameOf(kind),
                         code, userId, time) == 1;
}

// Only looks and reserves nothing; the payment must depend on what claim() returns.
bool Redeemed::isRedeemed(Kind kind, std::string_view code) {
    return database_
               .first(&Row::nextInt, "SELECT count(*) FROM redeemed WHERE kind = ? AND code = ?", nameOf(kind), code)
               .value_or(0) > 0;
}

}  // namespace tovin::server
