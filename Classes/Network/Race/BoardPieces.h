// The players, horses and cells of the race as it is drawn, with the own seat at the bottom.
#pragma once

#include <string>

#include "Engine/Base/Geometry.h"
#include "Engine/Scene/Node.h"
#include "Network/Model/QNBaseModel.h"

namespace tovin {

class Horse : public Model<Horse> {
public:
    // The place of the stable slot of a player's first horse; the others follow.
    static constexpr int kFirstStablePlace = 57;

    Horse() = default;
    // A copy stands in its stable.
    Horse(const Horse& other);
    Horse& operator=(const Horse&) = delete;

    int getIndex() const { return index_; }
    // Also sends the horse to its stable slot.
    void setIndex(int index);
    // The player is the owner's seat.
    int getSide() const { return side_; }
    void setSide(int side) { side_ = side; }
    int getPlayer() const { return player_; }
    void setPlayer(int player) { player_ = player; }
    int getStartPlace() const { return startPlace_; }
    void setStartPlace(int startPlace) { startPlace_ = startPlace; }
    int getStep() const { return step_; }
    void setStep(int step) { step_ = step; }
    int getCurrentPlace() const { return currentPlace_; }
    void setCurrentPlace(int currentPlace) { currentPlace_ = currentPlace; }

    // Null when the node is gone, or of another class.
    template <class T = Node>
    T* getDrawNode() const {
        return dynamic_cast<T*>(drawNode_.get());
    }
    void setDrawNode(WeakRef<Node> node) { drawNode_ = std::move(node); }

private:
    int index_ = 0;
    int side_ = 0;
    int player_ = 0;
    int startPlace_ = 0;
    int step_ = 0;
    int currentPlace_ = 0;
    WeakRef<Node> drawNode_;
};

class Player : public RefCounted {
public:
    explicit Player(int horseCount);

    int getUid() const { return uid_; }
    void setUid(int uid) { uid_ = uid; }
    int getSeatNumber() const { return seatNumber_; }
    void setSeatNumber(int seatNumber) { seatNumber_ = seatNumber; }
    int getSide() const { return side_; }
    void setSide(int side) { side_ = side; }
    int getStartPlace() const { return startPlace_; }
    void setStartPlace(int startPlace) { startPlace_ = startPlace; }
    const std::string& getColor() const { return color_; }
    void setColor(std::string color) { color_ = std::move(color); }

    // Null for an index that the player has no horse for.
    Ref<Horse> getHorse(int index) const;
    const List<Horse>& getHorses() const { return horses_; }

    std::string getCircleResource() const;
    std::string getMarbleResource() const;

private:
    int uid_ = 0;
    int seatNumber_ = 0;
    int side_ = 0;
    int startPlace_ = 0;
    std::string color_;
    List<Horse> horses_;
};

class Cell : public Model<Cell> {
public:
    Node* getFixture() const { return fixture_.get(); }
    void setFixture(WeakRef<Node> fixture) { fixture_ = std::move(fixture); }
    Point getLocation() const { return location_; }
    void setLocation(Point location) { location_ = location; }
    // Z is the height above the ground.
    float getZ() const { return z_; }
    void setZ(float z) { z_ = z; }
    int getCellIndex() const { return cellIndex_; }
    void setCellIndex(int cellIndex) { cellIndex_ = cellIndex; }

private:
    WeakRef<Node> fixture_;
    Point location_;
    float z_ = 0;
    int cellIndex_ = -1;
};

}  // namespace tovin
