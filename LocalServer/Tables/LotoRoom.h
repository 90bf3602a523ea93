// A Loto table: tickets are bought before the start, numbers are called every few seconds, and the first line that
// holds takes the pot.
#pragma once

#include "LocalServer/Tables/LotoRules.h"
#include "LocalServer/Tables/TableRoom.h"

namespace tovin::server {

class LotoRoom final : public TableRoom {
public:
    // The setup is taken by value, so the room starts from its own copy and the caller's object
    // can go.
    explicit LotoRoom(RoomSetup setup);

    // Only for tests.
    const std::vector<loto::Ticket>& ticketsOf(int userId) const;
    // Returns a reference to the room's own set, good only while the room lives.
    const std::set<int>& called() const { return called_; }
    Ken pot() const { return pot_; }

private:
    void beginGame() override;
    void beginUnseenGame() override;
    void showGame(int userId) override;
    void catchUp(int userId) override;
    void playerLeft(int userId, int seat) override;
    void abandonGame() override;
    bool handleGameRequest(Client& client, Message& request) override;

    bool buyTicket(int userId);
    void callNext();
    void planComputerClaims();
    void win(int userId, const loto::Ticket& ticket, const loto::Line& line);
    void refund();
    void endGame(int winnerId);

    void askTicket(Client& client);
    void askMark(Client& client, int ticketIndex, int place);
    void askClaim(Client& client, Message& request);

    void sendBoard(int userId) const;
    void writeTicket(Message& message, int userId, const loto::Ticket& ticket, const std::vector<int>& places) const;

    // One user id leads to a vector because a player may hold more than one ticket; kMostTickets
    // is 2.
    std::map<int, std::vector<loto::Ticket>> tickets_;
    std::map<int, Ken> paid_;
    Ken pot_ = 0;
    // A vector keeps an order, which the set called_ cannot; loto::drawCalls hands out all 90
    // numbers in such a vector.
    std::vector<int> calls_;
    std::size_t nextCall_ = 0;
    // The type that loto::completeLine and loto::checkClaim take, for quick lookup of a number.
    std::set<int> called_;
    // Being a map, it holds at most one Timer for a key.
    std::map<int, Timer> claims_;
    bool won_ = false;
};

}  // namespace tovin::server
