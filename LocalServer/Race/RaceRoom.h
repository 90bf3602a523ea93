// A room in which horses race: it runs the turns by the rules, and tells them at the pace at which a client shows them.
#pragma once

#include "LocalServer/Race/RacePath.h"
#include "LocalServer/Race/RacePurse.h"
#include "LocalServer/Race/SideBet.h"

namespace tovin::server {

enum class TurnPhase {
    // No turn yet, or no race.
    Resting,
    Throwing,
    Rolling,
    Choosing,
    Replaying,
};

class RaceRoom final : public Room {
public:
    explicit RaceRoom(RoomSetup setup);

private:
    friend class RaceControls;

    struct Rider {
        int userId = 0;
        // As they were at the start: a change of horses waits for the next race.
        std::vector<Horse> team;
    };

    void beginGame() override;
    void beginUnseenGame() override;
    void showGame(int userId) override;
    void catchUp(int userId) override;
    void playerLeft(int userId, int seat) override;
    void abandonGame() override;
    bool handleGameRequest(Client& client, Message& request) override;
    void writeJoinExtras(Message& message, const Member& member) const override;
    void writePlayerExtras(Message& message, const Member& member) const override;
    void writeUpdateExtras(Message& message, const Member& member) const override;
    bool isKeepAlive(std::string_view line) const override;

    void lineUp();
    void beginTurn();
    void roll();
    void offerMoves();
    void moveForPlayer();
    void play(const race::Move& move);
    void addKick(RacePath& path, int horse, const race::HorseAt& victim);
    void nextTurn();
    void endRace();
    void then(Clock::Duration delay, void (RaceRoom::*step)());
    race::Dice nextDice();

    void askThrow(Client& client);
    void askMove(Client& client, int horse, int steps);

    int moverId() const { return riders_[race_.turn].userId; }
    Clock::Duration turnTimeLeft() const;
    std::vector<Horse> teamOf(const Member& member) const;
    Message startMessage() const;
    Message boardMessage() const;
    void writeBoard(Message& message) const;
    void sendPreviews() const;
    void announce(const RacePath& path) const;

    race::Race race_;
    std::array<Rider, race::kSeats> riders_;
    std::optional<RacePurse> purse_;
    SideBet sideBet_;

    TurnPhase phase_ = TurnPhase::Resting;
    race::Dice dice_;
    Clock::Duration startedAt_{};
    Clock::Duration turnEndsAt_{};
    Timer next_;
    // Those whose KEN a kick has changed; they are told once it has been seen.
    std::vector<int> unannounced_;
    // By the user who is to throw them.
    std::map<int, std::deque<race::Dice>> scriptedDice_;
};

}  // namespace tovin::server
