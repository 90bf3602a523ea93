// How the Ngau Cai table is laid out and built: the six seats with their bowls, chips and bets, the chip bar, and the
// frame's controls moved out of their way.
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Tables/NgauCaiScene.h"
#include "Tables/TutoDice.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr float kW = kWidth;
constexpr float kH = kHeight;

// The lower side seats' bowls stand a little higher than their seats, clear of the chip bar beneath.
constexpr float kLowerDice = 0.19F * kH + 30;

struct SeatPlace {
    Point anchor;
    Point at;
    int side;
    Point diceAnchor;
    Point dice;
    Point chips;
    Point bet;
    Point buzzAnchor;
    Point buzz;
    bool mirrored;
};

// Seat 0 is the own seat at the bottom; then the top, and the right and left sides, upper before lower. A stack's
// first pile stands 110 right of the stack. The bet is written beside the own chips, under the top seat's, and above
// the side seats' piles, so that it stays clear of the seat's name and KEN, of the bowl and of its sum.
const std::array<SeatPlace, NgauCaiLayer::kSeats> kPlaces{{
    {{0.5F, 0},
     {0.55F * kW, 35},
     0,
     {0.5F, 0},
     {0.45F * kW, 120},
     {0.47F * kW, 230},
     {648, 230},
     {0.5F, 0},
     {0.55F * kW, 90},
     false},
    {{0.5F, 1},
     {0.5F * kW, kH - 30},
     2,
     {0.5F, 1},
     {0.45F * kW, kH - 220},
     {0.58F * kW, kH - 100},
     {667, kH - 136},
     {0.5F, 1},
     {0.5F * kW, kH - 150},
     true},
    {{1, 0.5F},
     {kW - 50, 0.75F * kH},
     1,
     {1, 0.5F},
     {kW - 253, 0.6F * kH},
     {kW - 280, 0.75F * kH},
     {kW - 170, 0.75F * kH + 62},
     {1, 0.5F},
     {kW - 90, 0.75F * kH},
     false},
    {{0, 0.5F},
     {50, 0.75F * kH},
     3,
     {0, 0.5F},
     {150, 0.6F * kH},
     {160, 0.75F * kH},
     {270, 0.75F * kH + 62},
     {0, 0.5F},
     {90, 0.75F * kH},
     true},
    {{1, 0.5F},
     {kW - 50, 0.25F * kH},
     1,
     {1, 0.5F},
     {kW - 253, kLowerDice},
     {kW - 280, 0.35F * kH},
     {kW - 170, 0.35F * kH + 62},
     {1, 0.5F},
     {kW - 90, 0.25F * kH},
     false},
    {{0, 0.5F},
     {50, 0.25F * kH},
     3,
     {0, 0.5F},
     {150, kLowerDice},
     {160, 0.35F * kH},
     {270, 0.35F * kH + 62},
     {0, 0.5F},
     {90, 0.25F * kH},
     true},
}};

constexpr Size kDiceSize{100, 100};
constexpr Size kBetSize{96, 26};
constexpr Size kValueSize{45, 24};
constexpr const char* kBetPlate = "minigame/dicegame/betplate.png";
constexpr int kTutorialZ = 100;

struct Chip {
    const char* picture;
    const char* value;
    float x;
    int amount;
};

constexpr Chip kChips[] = {
    {"minigame/K1.png", "100", 40, 100},  {"minigame/K2.png", "500", 120, 500},   {"minigame/K3.png", "1K", 200, 1000},
    {"minigame/K4.png", "5K", 280, 5000}, {"minigame/K5.png", "10K", 360, 10000},
};

QNNCGameRoomManager& manager() {
    return *QNNCGameRoomManager::getInstance();
}

}  // namespace

NgauCaiLayer::NgauCaiLayer() : TableLayer(manager(), kSeats, "NgauCaiLayer", "") {}

// The chip bar shows only once the seats and the room's board are known. There is no free leave at a dice table:
// leaving a game under way always asks first.
void NgauCaiLayer::onEnter() {
    TableLayer::onEnter();
    setFreeLeave(false);
    addHelp();
    showOwnBet();
    syncBoard();
    setKenTool();
}

void NgauCaiLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(ui::kCenter).z(-2));
    add(ui::picture("minigame/dicegame/table.png").anchor(0.5, 0.52F).at(ui::kCenter).z(-2));
}

void NgauCaiLayer::addHelp() {
    auto help = ui::button("UI/greenflag.png").anchor(1, 1).at(kW - 70, kH).z(1);
    const Size flag = help.node()->getContentSize();
    add(help.with(ui::picture("UI/icon_help.png").anchor(0.5, 1).at(flag.width / 2, flag.height)).onTap([this] {
        ui::playButtonSound();
        if (Node* parent = getParent()) parent->addChild(makeRef<TutoNgauCai>(), kTutorialZ);
    }));
}

// Chips under the dice, the dice under the seats, and the bet labels over all.
void NgauCaiLayer::addSeats() {
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        chips_[drawn] = add(ui::place(QNBetKEN::create()).at(kPlaces[drawn].chips));
    }
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        const SeatPlace& place = kPlaces[drawn];
        // A control stands by its lower left corner; the seat's anchor says which point of the bowl goes there.
        const Point corner{place.dice.x - place.diceAnchor.x * kDiceSize.width,
                           place.dice.y - place.diceAnchor.y * kDiceSize.height};
        dice_[drawn] = add(ui::make<QNMiniDiceButton>(kDiceSize).at(corner));
        dice_[drawn]->setEnabled(false);
    }
    dice_[0]->addHandler(ControlEvent::TouchUpInside, [this] { openOwnDice(); });
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        const SeatPlace& place = kPlaces[drawn];
        auto& seat = seatList()[drawn];
        seat = add(ui::make<Seat>().anchor(place.anchor.x, place.anchor.y).at(place.at));
        seat->setcallback(this);
        seat->setSeat(place.side);
    }
    for (std::size_t drawn = 0; drawn < kPlaces.size(); ++drawn) {
        betLabels_[drawn] =
            add(ui::place(QNLabelBG::create(kBetPlate)).anchor(0.5, 0.5).at(kPlaces[drawn].bet).hidden());
        betLabels_[drawn]->setSize(kBetSize);
    }
    reloadPlayerList();
}

void NgauCaiLayer::addGameArea() {
    bet_ = NgauCaiBet(stake());
    for (const Chip& chip : kChips) {
        chipBar_.push_back(add(ui::button(chip.picture).at(chip.x, 70).z(2).onTap([this, amount = chip.amount] {
            ui::playButtonSound();
            setBet(amount);
        })));
        auto value = add(ui::place(QNLabelBG::create(kBetPlate)).anchor(0.5, 0.5).at(chip.x, 24).z(2));
        value->setSize(kValueSize);
        value->show(chip.value);
        chipBar_.push_back(value);
    }
    chipBar_.push_back(add(ui::button("minigame/mig.png").at(0.64F * kW, 50).z(2).onTap([this] {
        ui::playButtonSound();
        resetBet();
    })));
    showChipBar(false);
}

TableLayer::ControlPlaces NgauCaiLayer::controlPlaces() const {
    ControlPlaces places;
    places.emoticonButton = {30, kH - 20};
    places.chatButton = {100, kH - 25};
    places.emoticonPicker = {100, kH - 400};
    places.friendChat = {170, kH - 48};
    places.bigButton = {800, 10};
    places.bigButtonZ = 0;
    places.closeZ = 2;
    places.buzzButton = {930, -15};
    places.buzzZ = 3;
    return places;
}

std::vector<TableLayer::BuzzPlace> NgauCaiLayer::buzzPlaces() const {
    std::vector<BuzzPlace> places;
    places.reserve(kPlaces.size());
    for (const SeatPlace& place : kPlaces) places.push_back({place.buzzAnchor, place.buzz, place.mirrored});
    return places;
}

}  // namespace tovin
