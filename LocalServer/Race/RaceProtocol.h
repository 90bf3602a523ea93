// The room subcommands of the horse race, and the codes within a horse's path.
#pragma once

namespace tovin::server {

enum class RaceGame { Classic = 2, Crazy = 6, Vip = 7 };

enum class RaceCode {
    Turn = 0,
    AwaitThrow = 1,
    Dice = 2,
    Previews = 3,
    // From the client the chosen horse; from the server the path that it takes.
    Move = 4,
    Board = 99,
    Throw = 100,

    SideBetReady = 200,
    SideBetOpen = 201,
    SideBetClosed = 202,
    SideBetResult = 203,
    SideBet = 204,
    SideBetLimit = 206,
};

enum class PathCode { Start = 10, Run = 11, Kick = 12, Climb = 13, BestGoal = 14, Experience = 15, Ken = 16 };

}  // namespace tovin::server
