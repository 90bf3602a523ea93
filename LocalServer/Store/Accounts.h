// The players, human and computer: how they log in, their profiles and their results.
#pragma once

#include "LocalServer/Core/Text.h"
#include "LocalServer/Store/Database.h"
#include "LocalServer/Store/Levels.h"

namespace tovin::server {

using Ken = std::int64_t;

// The numbers are stored.
enum class LoginKind { Computer = 0, Guest = 1, Facebook = 2, Google = 3, Partner = 4 };

// An account as it stood when it was read.
struct Account {
    int level() const { return levelOf(experience); }

    int id = 0;
    bool isComputer = false;
    std::string name;
    int gender = 0;
    std::string birthday;
    std::string phone;
    std::string email;
    int avatar = 0;
    Ken ken = 0;
    std::int64_t experience = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
};

class Accounts {
public:
    // What a client had told the server, and does not repeat when it reconnects.
    struct Visit {
        int userId;
        int gameId;
        Language language;
    };

    explicit Accounts(Database& database) : database_(database) {}

    std::optional<int> findByLogin(LoginKind kind, std::string_view secret);
    // A bare account with a made-up name. Newcomers.h gives it what a player starts with.
    int create(LoginKind kind, std::string_view secret);

    std::optional<Account> find(int userId);
    // Throws when there is no such account.
    Account get(int userId);
    // Everyone, the most KEN first.
    std::vector<Account> richest();
    // The ids of the players whose name holds the text.
    std::vector<int> search(std::string_view part, int limit);

    // Stores the name, gender, birthday, phone, e-mail address and avatar.
    void saveProfile(const Account& account);
    void addExperience(int userId, std::int64_t points);
    void countResult(int userId, bool won);

    // The key before it stops working.
    std::string issueReconnectKey(int userId);
    void revokeReconnectKey(int userId);
    void saveVisit(const Visit& visit);
    std::optional<Visit> findVisit(std::string_view reconnectKey);

private:
    Database& database_;
};

}  // namespace tovin::server
