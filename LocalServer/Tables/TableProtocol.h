// The game subcommands of the card tables. Mau Binh shares Tien Len's numbers where it shares their meaning, and
// gives some its own: 32 saves an arrangement, 38 finishes one and 33 compares the hands.
#pragma once

namespace tovin::server {

enum class TienLenCode {
    Turn = 21,
    // From the client a pass; from the server the end of a turn, played or passed.
    EndTurn = 22,
    Rank = 23,
    PlayerOut = 24,
    AutoPick = 31,
    Play = 32,
    Compare = 33,
    Burnt = 34,
    InstantWin = 38,
    NewRound = 41,
    Result = 50,
    // From the client a request to be told everybody's KEN; from the server one balance.
    Ken = 72,
    Board = 99,
};

}  // namespace tovin::server
