/*
 * Builds the card that stands for one room in a list and fills it from a GameRoom. The
 * constructors lay out pictures, empty labels and lamps once; setRoom then changes only texts and
 * visibility, so the same row can be given one room after another. The shared part lies in show,
 * which writes to the name and stake labels unchecked, so a subclass's constructor must have
 * called addName and set stake_. The two lamp lists run in step: the same index means the same
 * seat in both.
 */
#include "Rooms/RoomRow.h"

#include <algorithm>

#include "Network/MessageCommand.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Rooms/RoomWidgets.h"
#include "Support/KenText.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Color kNameColor{26, 71, 103};
constexpr int kLongestName = 16;
constexpr int kRaceSeats = 4;
constexpr int kDiceTableSeats = 6;
// The horseshoe and its stake stand a little right of the trophy's figure, so that a six-figure prize grouped by
// threes ("100.000") ends before the horseshoe.
constexpr float kKickIconX = 185;
constexpr float kStakeLabelX = 235;

}  // namespace

// Two pictures on the same spot, of which setLit shows one at a time. The unlit one gives the
// size, and the lamp is placed by the middle of its left edge.
class RoomRow::Lamp : public Node {
public:
    Lamp(const std::string& unlit, const std::string& lit)
        : unlit_(add(ui::picture(unlit).anchor(0, 0))), lit_(add(ui::picture(lit).anchor(0, 0).hidden())) {
        setContentSize(unlit_->getContentSize());
        setAnchorPoint({0, 0.5F});
    }

    void setLit(bool lit) {
        unlit_->setVisible(!lit);
        lit_->setVisible(lit);
    }

private:
    Ref<Sprite> unlit_;
    Ref<Sprite> lit_;
};

RoomRow::RoomRow() {
    setContentSize(size());
    // In view until show has looked at the room's password.
    lock_ = add(ui::picture("UI/lock.png").anchor(1, 1).at(size().width - 20, size().height - 20).z(3));
}

// Only decoration: the button is disabled, so the row's touches stay with the list. The width is
// what remains from the place to the row's right edge, which fits only an anchor at the left, as
// both callers pass.
void RoomRow::addStakeCircle(Point anchor, Point place, float height) {
    const Size restOfRow{size().width - place.x, height};
    add(ui::button("UI/Betcirle.png")
            .pressed("UI/Betcirle_tap.png")
            .noZoom()
            .size(restOfRow)
            .anchor(anchor.x, anchor.y)
            .at(place))
        ->setEnabled(false);
}

// Counts from 1, so with `left` at 120 and lamps 20 wide they stand at 140, 160, 180 and so on.
// Each seat gets a playing lamp exactly over its slot lamp. The lists hold bare pointers, which
// stay good because the lamps remain children of the row.
void RoomRow::addLamps(int seats, float left) {
    for (int seat = 1; seat <= seats; ++seat) {
        const auto lamp = addChild(makeRef<Lamp>("UI/slot_false.png", "UI/slot_true.png"));
        lamp->setPosition({left + static_cast<float>(seat) * lamp->getContentSize().width, size().height / 2});
        seatLamps_.push_back(lamp.get());
        playingLamps_.push_back(
            add(ui::make<Lamp>("UI/Userplay_false.png", "UI/Userplay.png").at(lamp->getPosition())).get());
    }
}

Ref<Label> RoomRow::addAmount(Point place) {
    return add(ui::label("", 18).color(rooms::kStakeOrange).anchor(0, 0).at(place));
}

void RoomRow::addName(Point place) {
    name_ = add(ui::label("", 20).color(kNameColor).anchor(0, 0).at(place));
}

void RoomRow::show(const GameRoom& room) {
    lock_->setVisible(!room.password.empty());
    for (std::size_t seat = 0; seat < seatLamps_.size(); ++seat) {
        // The count is signed and the index is not; cmp_less compares their true values, so a
        // negative count lights no lamp. With 2 players, seats 0 and 1 are lit.
        const bool taken = std::cmp_less(seat, room.playerCount);
        seatLamps_[seat]->setLit(taken);
        playingLamps_[seat]->setLit(taken && room.playing);
        // Unless the game is running, the playing lamps are out of the way and the slot lamps
        // beneath them show who sits there.
        playingLamps_[seat]->setVisible(room.playing);
    }
    name_->setString(subString(room.name, kLongestName));
    stake_->setString(kenText(room.betMoney));
}

// Must follow show, which sets the playing lamps' visibility afresh; here it can only be taken
// away. The slot lamps are set both ways, so a row that showed 4 seats shows 6 again for a larger
// room.
void RoomRow::showSeats(int seats) {
    for (std::size_t seat = 0; seat < seatLamps_.size(); ++seat) {
        const bool kept = std::cmp_less(seat, seats);
        seatLamps_[seat]->setVisible(kept);
        playingLamps_[seat]->setVisible(kept && playingLamps_[seat]->isVisible());
    }
}

KVSelectRoomItem::KVSelectRoomItem() {
    const Size row = size();
    // The island's width, read from the picture itself, places the circle behind its middle and
    // the name just right of it.
    const float islandWidth =
        add(ui::picture("UI/island.png").anchor(0, 1).at(0, row.height).z(4))->getContentSize().width;
    addStakeCircle({0, 0}, {islandWidth / 2, 0}, 120);
    add(ui::picture("UI/kenkick.png").scale(0.8F).anchor(0, 0).at(kKickIconX, 0).z(5));
    add(ui::picture("UI/kenwin.png").scale(0.8F).anchor(0, 0).at(70, 0).z(5));
    stake_ = addAmount({kStakeLabelX, 5});
    match_ = addAmount({120, 5});
    addLamps(kRaceSeats, row.width / 2);
    addName({islandWidth + 5, row.height / 2 + 22});
}

void KVSelectRoomItem::setRoom(const GameRoom* room) {
    if (!room) return;
    show(*room);
    match_->setString(kenText(room->getMatchMoney()));
}

KVNRSelectRoomItem::KVNRSelectRoomItem() {
    const Size row = size();
    const bool ngauRua = QNSetting::getInstance()->getGameID() == GameId::NgauRua;
    addStakeCircle({0, 0.5F}, {row.width / 4, row.height / 2}, 100);
    add(ui::picture(ngauRua ? "minigame/cairuaroom.png" : "minigame/caocairoom.png").anchor(0, 1).at(0, row.height));
    add(ui::picture("UI/ken.png").scale(0.8F).anchor(0, 0).at(120, 15).z(5));
    stake_ = addAmount({150, 25});
    addLamps(kDiceTableSeats, 120);
    // Just above the lamps, so that the name lies on the row's card and not across its top edge under the tent's flag.
    addName({140, row.height / 2 + 18});
}

// A maximum of 4 leaves four lamps, one above 6 is cut to the six that were built, and zero or
// less counts as not given and shows all six.
void KVNRSelectRoomItem::setRoom(const GameRoom* room) {
    if (!room) return;
    QNLog::writeLog("room %s %d", room->name.c_str(), room->playerCount);
    show(*room);
    // A room for fewer players shows only its own seats.
    showSeats(room->maxPlayers > 0 ? std::min(room->maxPlayers, kDiceTableSeats) : kDiceTableSeats);
}

}  // namespace tovin
