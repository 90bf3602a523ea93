/*
 * Stores players in the accounts table and turns its rows into Account and Visit values. Login
 * secrets and reconnect keys are kept only as hashes, so a lookup hashes the given text and
 * compares. A returned Account is a copy: changes to it reach the table only through the writing
 * methods, and none of these touches ken after creation.
 */
#include "LocalServer/Store/Accounts.h"

#include <fmt/format.h>

#include <stdexcept>

#include "LocalServer/Store/Secrets.h"

namespace tovin::server {
namespace {

// Braced initialisers run from left to right, so these calls must follow the column order of
// kSelectAccounts. A new column has to go in the same place in both.
Account readAccount(Row& row) {
    return {.id = row.nextInt(),
            .isComputer = static_cast<LoginKind>(row.nextInt()) == LoginKind::Computer,
            .name = row.nextText(),
            .gender = row.nextInt(),
            .birthday = row.nextText(),
            .phone = row.nextText(),
            .email = row.nextText(),
            .avatar = row.nextInt(),
            .ken = row.nextLong(),
            .experience = row.nextLong(),
            .wins = row.nextLong(),
            .losses = row.nextLong()};
}

// Depends in the same way on findVisit selecting id, game_id and language in this order.
Accounts::Visit readVisit(Row& row) {
    return {.userId = row.nextInt(), .gameId = row.nextInt(), .language = static_cast<Language>(row.nextInt())};
}

}  // namespace

// The kind is part of the match, so the same secret under Guest and Google means two different
// logins.
std::optional<int> Accounts::findByLogin(LoginKind kind, std::string_view secret) {
    return database_.first(&Row::nextInt, "SELECT id FROM accounts WHERE login_kind = ? AND login_hash = ?",
                           static_cast<int>(kind), hashSecret(secret));
}

int Accounts::create(LoginKind kind, std::string_view secret) {
    const auto userId = database_.insert("INSERT INTO accounts (login_kind, login_hash) VALUES (?, ?)",
                                         static_cast<int>(kind), hashSecret(secret));
    // The name contains the id, which exists only once the row is inserted: account 57 becomes
    // Rider57.
    database_.run("UPDATE accounts SET name = 'Rider' || id WHERE id = ?", userId);
    return static_cast<int>(userId);
}

// Ends in a space so that a WHERE or ORDER BY can be appended directly.
constexpr const char* kSelectAccounts =
    "SELECT id, login_kind, name, gender, birthday, phone, email, avatar, ken, experience, wins, losses FROM accounts ";

std::optional<Account> Accounts::find(int userId) {
    return database_.first(readAccount, fmt::format("{}WHERE id = ?", kSelectAccounts), userId);
}

// Reads the whole table without a limit; equal balances are ordered by id.
std::vector<Account> Accounts::richest() {
    return database_.all(readAccount, fmt::format("{}ORDER BY ken DESC, id", kSelectAccounts));
}

Account Accounts::get(int userId) {
    auto account = find(userId);
    if (!account) throw std::out_of_range(fmt::format("there is no account {}", userId));
    return std::move(*account);
}

// Ignores case through lower, and instr treats % and _ in the text as ordinary characters, which
// LIKE would not.
std::vector<int> Accounts::search(std::string_view part, int limit) {
    return database_.all(&Row::nextInt,
                         "SELECT id FROM accounts WHERE instr(lower(name), lower(?)) > 0 ORDER BY id LIMIT ?", part,
                         limit);
}

// Leaves ken, experience, wins and losses alone, so an Account read earlier cannot overwrite what
// has changed since.
void Accounts::saveProfile(const Account& account) {
    database_.run(
        "UPDATE accounts SET name = ?, gender = ?, birthday = ?, phone = ?, email = ?, avatar = ? WHERE id = ?",
        account.name, account.gender, account.birthday, account.phone, account.email, account.avatar, account.id);
}

void Accounts::addExperience(int userId, std::int64_t points) {
    database_.run("UPDATE accounts SET experience = experience + ? WHERE id = ?", points, userId);
}

void Accounts::countResult(int userId, bool won) {
    // The bools count as 1 and 0: a win adds 1 to wins and 0 to losses.
    database_.run("UPDATE accounts SET wins = wins + ?, losses = losses + ? WHERE id = ?", won, !won, userId);
}

std::string Accounts::issueReconnectKey(int userId) {
    auto key = makeSecret();
    // Each account has room for one hash, so a new key ends the previous one.
    database_.run("UPDATE accounts SET reconnect_hash = ? WHERE id = ?", hashSecret(key), userId);
    return key;
}

void Accounts::revokeReconnectKey(int userId) {
    // NULL equals nothing in SQL, so findVisit no longer finds the account by any key.
    database_.run("UPDATE accounts SET reconnect_hash = NULL WHERE id = ?", userId);
}

void Accounts::saveVisit(const Visit& visit) {
    database_.run("UPDATE accounts SET game_id = ?, language = ? WHERE id = ?", visit.gameId,
                  static_cast<int>(visit.language), visit.userId);
}

std::optional<Accounts::Visit> Accounts::findVisit(std::string_view reconnectKey) {
    return database_.first(readVisit, "SELECT id, game_id, language FROM accounts WHERE reconnect_hash = ?",
                           hashSecret(reconnectKey));
}

}  // namespace tovin::server
