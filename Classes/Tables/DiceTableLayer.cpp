#include "Tables/DiceTableLayer.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/MiniGames/DiceTableSubcommand.h"
#include "Tables/NRSelectRoomScene.h"

namespace tovin {
namespace {

using ui::kCenter;
using ui::kHeight;
using ui::kWidth;

constexpr Size kDiceSize{100, 100};
constexpr int kBuzzZ = 3;
constexpr Point kBuzzButtonAt{930, -15};
constexpr int kHelpZ = 1;
constexpr int kChipBarZ = 2;
constexpr int kTutorialZ = 100;

bool isMe(int userId) {
    return QNProfileManager::getInstance()->isMe(userId);
}

}  // namespace

// There is no free leave at a dice table: nobody holds cards, so leaving a game under way always asks first.
void DiceTableLayer::onEnter() {
    TableLayer::onEnter();
    setFreeLeave(false);
    addHelp();
}

void DiceTableLayer::addHelp() {
    auto help = add(ui::button("UI/greenflag.png").anchor(1, 1).at(kWidth - 70, kHeight).z(kHelpZ).onTap([this] {
        ui::playButtonSound();
        if (Node* parent = getParent()) parent->addChild(makeTutorial(), kTutorialZ);
    }));
    const Size flag = help->getContentSize();
    help->add(ui::picture("UI/icon_help.png").anchor(0.5, 1).at(flag.width / 2, flag.height));
}

void DiceTableLayer::backToRoomList() {
    MainScene::show<NRSelectRoomScene>();
}

void DiceTableLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(kCenter).z(-2));
    add(ui::picture("minigame/dicegame/table.png").anchor(0.5, 0.52F).at(kCenter).z(-2));
}

// A control stands by its lower left corner; the seat table tells where the dice's side is across, so that the sum
// beside the dice keeps clear of the panels at the table's right, and the top seat's bowl keeps clear of the stake in
// the middle of the table.
void DiceTableLayer::addDice() {
    const auto& places = dice::seatPlaces();
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        const dice::SeatPlace& place = places[drawn];
        const float left = place.dice.x - place.diceAnchor.x * kDiceSize.width;
        dice_[drawn] = add(ui::make<QNMiniDiceButton>(kDiceSize).at(left, place.dice.y));
        dice_[drawn]->setEnabled(false);
    }
    dice_[0]->addHandler(ControlEvent::TouchUpInside, [this] { openOwnDice(); });
}

// Players take the drawn seats in order, so a room for fewer than six uses the first ones; the others are not
// offered as free seats.
void DiceTableLayer::addSeatPanels() {
    const auto& places = dice::seatPlaces();
    const auto gameRoom = room().getGameRoom();
    const std::size_t inRoom =
        gameRoom && gameRoom->maxPlayers > 0 ? static_cast<std::size_t>(gameRoom->maxPlayers) : places.size();
    for (std::size_t drawn = 0; drawn < places.size(); ++drawn) {
        const dice::SeatPlace& place = places[drawn];
        auto& seat = seatList()[drawn];
        seat = add(ui::make<Seat>().anchor(place.anchor.x, place.anchor.y).at(place.at));
        seat->setcallback(this);
        seat->setSeat(place.side);
        seat->setInRoom(drawn < inRoom);
    }
    reloadPlayerList();
}

std::vector<TableLayer::BuzzPlace> DiceTableLayer::buzzPlaces() const {
    std::vector<BuzzPlace> places;
    for (const dice::SeatPlace& place : dice::seatPlaces()) {
        places.push_back({place.buzzAnchor, place.buzz, place.buzzMirrored});
    }
    return places;
}

// Clear of the seats at the table's left.
TableLayer::ControlPlaces DiceTableLayer::controlPlaces() const {
    return {.emoticonButton = {30, kHeight - 20},
            .chatButton = {100, kHeight - 25},
            .emoticonPicker = {100, kHeight - 400},
            .friendChat = {170, kHeight - 48},
            .buzzButton = kBuzzButtonAt,
            .buzzZ = kBuzzZ};
}

// The own chat shows on the own seat, like everybody else's.
void DiceTableLayer::showOwnChat(const std::string& text) {
    seatList()[0]->setChat(text);
}

// Others take the first free seat around the table; the bottom one is the own player's, even while watching.
int DiceTableLayer::drawnSeatFor(int userId, int /*seatNumber*/) const {
    if (isMe(userId)) return 0;
    if (const int shown = getSeatWithUserID(userId); shown >= 0) return shown;
    for (int drawn = 1; drawn < kSeats; ++drawn) {
        if (seatList()[static_cast<std::size_t>(drawn)]->getuserId() == 0) return drawn;
    }
    // A watcher of a full table sees all six: the bottom seat, which is nobody's while the own player only watches.
    if (me()->observer && seatList()[0]->getuserId() == 0) return 0;
    return -1;
}

int DiceTableLayer::getSeatWithUserID(int userId) const {
    for (int drawn = 0; drawn < kSeats; ++drawn) {
        if (userId != 0 && seatList()[static_cast<std::size_t>(drawn)]->getuserId() == userId) return drawn;
    }
    return -1;
}

void DiceTableLayer::setResult(int d1, int d2, int d3, int userId) {
    const int drawn = getSeatWithUserID(userId);
    if (drawn < 0) return;
    dice_[static_cast<std::size_t>(drawn)]->setDice(d1, d2, d3);
    if (isMe(userId)) dice_[static_cast<std::size_t>(drawn)]->setEnabled(true);
}

void DiceTableLayer::showResult(int userId) {
    if (const int drawn = getSeatWithUserID(userId); drawn >= 0) dice_[static_cast<std::size_t>(drawn)]->showAnim();
}

void DiceTableLayer::showDice(const DicePlayer& player) {
    setResult(player.getDice1(), player.getDice2(), player.getDice3(), player.getUserId());
    if (player.getDiceOpened()) showResult(player.getUserId());
}

void DiceTableLayer::startDice() {
    for (std::size_t drawn = 0; drawn < dice_.size(); ++drawn) {
        if (seatList()[drawn]->getuserId() != 0) dice_[drawn]->setStart();
    }
}

void DiceTableLayer::hideAllDice() {
    for (const Ref<QNMiniDiceButton>& dice : dice_) dice->hide();
}

void DiceTableLayer::addChipBar(Point resetAt, const std::function<void(int amount)>& onChip,
                                const std::function<void()>& onReset) {
    chipBar_ = dice::addChipBar(*this, kChipBarZ, onChip);
    chipBar_.push_back(add(ui::button("minigame/mig.png").at(resetAt).z(kChipBarZ).onTap([onReset] {
        ui::playButtonSound();
        onReset();
    })));
    showChipBar(false);
}

void DiceTableLayer::showChipBar(bool shown) {
    for (const Ref<Node>& control : chipBar_) control->setVisible(shown);
}

bool DiceTableLayer::onDiceEvent(const SceneEvent& event) {
    const auto userIdIn = [&] {
        const auto* box = event.getObject<QNInteger>();
        return box ? box->getValue() : 0;
    };
    switch (static_cast<DiceTableSubcommand>(event.getSubcommand())) {
        case DiceTableSubcommand::OPEN_DICE: showResult(userIdIn()); return true;
        case DiceTableSubcommand::UPDATE_KEN: setKen(userIdIn()); return true;
        default: return false;
    }
}

}  // namespace tovin
