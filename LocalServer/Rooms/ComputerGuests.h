// What computer players do in a room between games: fill it, get ready, start it, and now and then pull a face.
// One of them may sit in several rooms at once, so a small cast fills every list.
#pragma once

#include "LocalServer/Hub.h"

namespace tovin::server {

class Room;

enum class Mood { Greeting, Pleased, Upset };

class ComputerGuests {
public:
    ComputerGuests(Hub& hub, Room& room, Random random) : hub_(hub), room_(room), random_(random) {}

    // The room must have a free seat.
    void seatOne();
    // Nothing happens when the player is there already, or no seat can be had.
    void seatInvited(int userId);
    // Sometimes shows an emoticon after the delay. Nothing happens for a person.
    void react(int userId, Mood mood, Clock::Duration delay);

    void roomChanged();
    void gameStarts();
    void gameEnded();
    void stop();

private:
    void plan(Clock::Duration delay);
    void act();
    void watchForIdlers();
    void topUp(int userId);

    Hub& hub_;
    Room& room_;
    Random random_;
    Timer next_;
    Timer emoticon_;
    Timer patience_;
};

}  // namespace tovin::server
