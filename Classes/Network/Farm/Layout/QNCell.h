// One object of a farm's layout. Its ids and times are the low 32 bits of the server's.
#pragma once

#include "Network/Farm/Layout/LayoutJson.h"
#include "Network/Farm/Model/QNFarmItemMeta.h"

namespace tovin {

class QNCell : public Model<QNCell> {
public:
    // The ids of natural objects that take their picture from the map.
    static constexpr int kFirstTreeId = -5000;
    static constexpr int kSecondTreeId = -5001;
    static constexpr int kStoneId = -5002;
    static constexpr int kWaterId = -5003;

    // Fills the cell from an object of the layout document, and returns it.
    virtual QNCell* parseObject(const Json::Value& object);
    virtual std::string getStrJson() const;
    virtual void reset() { *this = QNCell(); }

    void takeNameAndPicture(const QNFarmMeta& meta);
    // The footprint, the depth and the hit points.
    void takeBuild(const QNFarmItemMeta& meta);

    int id = 0;
    int type = -1;
    int metaid = 0;
    // The index of the anchor cell; negative while off the farm.
    int pos = 0;
    int w = 0;
    int h = 0;
    int z = 0;
    bool rotation = false;
    std::string name;
    std::string image;

    int level = 0;
    // When the running upgrade began, and how long one takes.
    int lastUpgrade = 0;
    int totalUpgrade = 0;
    int upgradeMetaId = 0;
    int upgradeCost = 0;
    // 1 once the server has reported an upgrade that is not drawn yet.
    int metaChanged = 0;
    // What it costs to end the running wait, as last shown.
    int skipPrice = 0;

    int hp = 0;
    int maxHp = 0;
    // A battle has told the server of its destruction.
    bool reported = false;

protected:
    // The members that every kind prints first, and those that buildings add; without braces.
    std::string printPlace() const;
    std::string printUpgrade() const;
    // A whole member of the document, under the key of the cell's type.
    std::string printAsBuilding() const;
};

// The base of the special kinds of cell.
template <class Kind>
class CellKind : public Model<Kind, QNCell> {
public:
    void reset() override { static_cast<Kind&>(*this) = Kind(); }
};

// A point on an attacker's path.
class QNPoint : public Model<QNPoint> {
public:
    explicit QNPoint(int atX = 0, int atY = 0) : x(atX), y(atY) {}

    int x;
    int y;
};

}  // namespace tovin
