// The rows of the room lists: a room's picture, name, stakes, seats and lock. The list handles their touches.
#pragma once

#include "Engine/Controls/Control.h"
#include "Screen/Ui.h"

namespace tovin {

class GameRoom;

class RoomRow : public Control {
public:
    static Size size() { return {ui::kWidth / 3.2F, ui::kHeight / 5}; }

    // Null is ignored.
    virtual void setRoom(const GameRoom* room) = 0;

protected:
    RoomRow();

    void addStakeCircle(Point anchor, Point place, float height);
    // The first lamp stands one lamp's width right of `left`.
    void addLamps(int seats, float left);
    Ref<Label> addAmount(Point place);
    void addName(Point place);
    void show(const GameRoom& room);
    // Only the first `seats` lamps of each row stay in view.
    void showSeats(int seats);

    Ref<Label> stake_;

private:
    class Lamp;

    std::vector<Lamp*> seatLamps_;
    std::vector<Lamp*> playingLamps_;
    Ref<Sprite> lock_;
    Ref<Label> name_;
};

// A horse-race room.
class KVSelectRoomItem final : public RoomRow {
public:
    KVSelectRoomItem();

    void setRoom(const GameRoom* room) override;

private:
    Ref<Label> match_;
};

// A dice table, of the game that is current when the row is made.
class KVNRSelectRoomItem final : public RoomRow {
public:
    KVNRSelectRoomItem();

    void setRoom(const GameRoom* room) override;
};

}  // namespace tovin
