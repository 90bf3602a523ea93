// The lucky wheel: its definition in the player's language, a few free spins a day, which a restart remembers, and
// the draw behind each spin.
#pragma once

#include <map>

#include "LocalServer/Hub.h"

namespace tovin::server {

class SpinService final : public Service {
public:
    // Each player's allowance, renewed every calendar day.
    static constexpr int kDailySpins = 3;

    explicit SpinService(Hub& hub);

    int freeSpinsLeft(int userId);

private:
    struct Day {
        std::int64_t number = -1;
        int used = 0;
        int won = 0;
    };

    void languageChanged(Client& client) override;

    void sendDefinition(Client& client, int spinId);
    void spin(Client& client, int spinId, int kind);
    void sendFreeSpins(Client& client, int spinId, int kind);

    Day& today(int userId);
    void keep(int userId, const Day& day);

    Random random_;
    std::map<int, Day> days_;
};

}  // namespace tovin::server
