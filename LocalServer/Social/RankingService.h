// The lobby's rankings, from the accounts, horses and results as they stand: the richest players, the horses that
// kicked most, each game's best players by week, month and all time, the lucky ball's winners and the farm's fighters.
// Every list ends with the asker's own rank and row; a rank of -1 says that the asker is not in that ranking.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class RankingService final : public Service {
public:
    explicit RankingService(Hub& hub);

private:
    void sendTopKen(Client& client, int first, int count);
    void sendTopHorses(Client& client, int first, int count);
    void sendWeek(Client& client, int first, int count, int gameId);
    void sendMonth(Client& client, int first, int count, int gameId);
    void sendAllTime(Client& client, int gameId, int first, int count);
    void sendPlayers(Client& client, Code subcommand, int gameId, std::int64_t since, int first, int count);
    void sendLuckyBall(Client& client, int period, int first, int count);
    void sendFarmAttackers(Client& client, int first, int count);
    void sendFarmDefenders(Client& client, int first, int count);
    void sendFarmEvent(Client& client, int first, int count);
    void writeFarmPoints(Message& reply, const Client& client, int first, int count);
};

}  // namespace tovin::server
