// Where everything stands on a room list.
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNListChat.h"
#include "Rooms/RoomListLayer.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using ui::kCenter;
using ui::kHeight;
using ui::kWidth;

// The create and refresh buttons are anchored at their bottom right corner, so this is the height
// of their lower edge.
constexpr float kListButtonRow = 440;
constexpr float kGap = 10;
constexpr float kTitleShare = 0.7F;

// Sets a separate factor for width and height, so the picture fills the size exactly and may lose
// its proportions: 400 by 300 stretched to 800 by 480 gets 2 and 1.6. The factors come from the
// unscaled content size, so a second call replaces the first instead of adding to it.
void stretch(Node& picture, Size size) {
    const Size own = picture.getContentSize();
    // A picture without an extent keeps its scale, as the divisions below would have a zero
    // divisor.
    if (own.width <= 0 || own.height <= 0) return;
    picture.setScaleX(size.width / own.width);
    picture.setScaleY(size.height / own.height);
}

// The icon becomes a child of the button and is placed in the button's own coordinates, so it
// moves and scales with it. The button must have its picture, and so its size, by now.
ui::Builder<Button> withIcon(ui::Builder<Button> button, const std::string& icon, float raisedBy) {
    return button.with(ui::picture(icon).at(button.node()->getContentSize().center() + Point{0, raisedBy}));
}

ui::Builder<Button> listButton(const std::string& icon) {
    return withIcon(ui::button("UI/newminibtn.png").pressed("UI/newminibtn_tap.png").anchor(1, 0), icon, 4);
}

ui::Builder<Button> textButton(const std::string& picture, const std::string& pressed, const std::string& key) {
    return ui::button(picture).pressed(pressed).title(ui::label(ui::text(key), 30)).titleAnchor(0.5F, 0.35F);
}

}  // namespace

void RoomListLayer::addBackdrop() {
    // Behind the layer's toast, which is there before them.
    stretch(*add(ui::picture("UI/Main.jpg").at(kCenter).z(-1)), {kWidth, kHeight});
    // Same z as the picture before it, so the order of adding puts it on top. With 40 to spare and
    // a centred place, it runs 20 past each edge of the screen.
    stretch(*add(ui::picture("UI/whiteslide.png").at(kCenter).z(-1)), {kWidth + 40, kHeight + 40});
}

// Must run before addPlayer and addSlider: they read the bounds of helpFlag_ and the height of
// header_ to find their own places.
void RoomListLayer::addHeader() {
    header_ = add(ui::picture("UI/header.png").anchor(0.5, 1).at(kCenter.x, kHeight));
    // Passing the header's own height keeps the vertical scale at 1, so the content height that
    // addSlider reads is also the height on screen.
    stretch(*header_, {kWidth, header_->getContentSize().height});

    const auto plate = add(ui::picture("UI/panel_title.png").anchor(0, 1).at(0, 620));
    const auto title = plate->add(
        ui::label(ui::text(titleKey()), titleSize()).color(ui::kTitleBrown).at(plate->getContentSize().center()));
    // A long name in some languages shrinks to stay within the plate's frame.
    const float room = plate->getContentSize().width * kTitleShare;
    // On a plate 300 wide the room is 210, and a title 280 wide is scaled by 0.75 both ways. A
    // title that fits keeps its size.
    if (const float width = title->getContentSize().width; width > room) title->setScale(room / width);

    add(ui::closeButton().anchor(1, 1).at(kWidth, kHeight).z(1).onTap(this, &RoomListLayer::closeTouchUpInsideAction));
    helpFlag_ = add(withIcon(ui::button("UI/greenflag.png"), "UI/icon_help.png", 4)
                        .anchor(1, 1)
                        .at(kWidth - 70, kHeight)
                        .z(1)
                        .onTap(this, &RoomListLayer::helpTouchUpInsideAction));
}

void RoomListLayer::addPlayer(const GamePlayerProfile& me) {
    // The bounding box counts anchor and scale, so the result holds for a node however it is
    // anchored.
    const auto rightOf = [](const Node& node) { return node.getBoundingBox().right() + 5; };

    const auto addKen = add(ui::button("UI/Ken_add_big.png")
                                .anchor(0.5, 1)
                                .at(400, 630)
                                .onTap(this, &RoomListLayer::kenTouchUpInsideAction));
    // Starts empty; only its place is settled here, level with the middle of the button.
    kenLabel_ = add(ui::label("", 40).anchor(0, 0.5).at(rightOf(*addKen), addKen->getBoundingBox().center().y));

    const auto badge =
        add(ui::button("UI/playerlvl_big.png").title(ui::label(intToString(me.level), 30)).anchor(0.5, 1).at(650, 600));
    // A button is used for its picture with a centred title; it must not react to touches.
    badge->setTouchEnabled(false);
    const auto bar = add(ui::place(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png"))
                             .anchor(0, 0)
                             .at(rightOf(*badge), 570));
    bar->setValue(me.levelProgress());
    // The help flag hangs down past the bar's row: the bar ends short of it.
    const float room = helpFlag_->getBoundingBox().x - kGap - bar->getPosition().x;
    // The bar is anchored at its left, so it shrinks towards the badge. If it starts at 700 and
    // the flag at 860, the room is 150, and a bar 200 wide is scaled by 0.75.
    if (const float width = bar->getContentSize().width; width > room) bar->setScaleX(room / width);
}

void RoomListLayer::addGrid() {
    // The layer serves the grid twice, as the object given to create and as its delegate. The tag
    // lets the grid be found among the children.
    grid_ = add(ui::place(KVGridView::create(this, {kWidth - 25, 270})).at(13, 120).tag(kGridTag));
    grid_->setDelegate(this);
    emptyWarning_ = add(ui::label(ui::text("warningroom"), 25).color(ui::kBodyNavy).at(kCenter).hidden());
}

// Needs header_ for its place, highestStake_ for its range, and the stake labels from
// addStakeLabels, because setting the range already leads to writing them.
void RoomListLayer::addSlider() {
    slider_ = add(rooms::stakeSlider()
                      .at(500, kHeight - header_->getContentSize().height + 20)
                      .onTap(this, &RoomListLayer::sliderTouchUpInsideAction));
    // Setting the range reports a value, which fills the stake labels.
    slider_->addHandler(ControlEvent::ValueChanged, [this] { kenSliderValueChangedAction(); });
    // The slider runs over steps, not amounts: the highest stake is turned into a step here, and
    // rooms::stakeOf turns a step back into a stake.
    slider_->setMaximumValue(static_cast<float>(calculatorMaxSlider(highestStake_)));
    slider_->setMinimumValue(1);
}

void RoomListLayer::addListButtons() {
    add(listButton("UI/create.png")
            .at(kWidth - 145, kListButtonRow)
            .onTap(this, &RoomListLayer::createRoomTouchUpInsideAction));
    // Starts hidden, with the spinner added below in about the same place.
    refreshButton_ = add(listButton("UI/Refresh.png")
                             .at(kWidth - 40, kListButtonRow)
                             .hidden()
                             .onTap(this, &RoomListLayer::refreshTouchUpInsideAction));
    waitAnimation_ = add(rooms::waitAnimation().at(kWidth - 85, 470));
}

void RoomListLayer::addBottomButtons() {
    // Given no place, it stays at the origin, the bottom left corner.
    quickJoinButton_ = add(textButton("UI/red.png", "UI/red_tap.png", "autojoin")
                               .anchor(0, 0)
                               .onTap(this, &RoomListLayer::joinTouchUpInsideAction));
    quickJoinButton_->runAction(ui::pulse(1.1F, 0.9F, 0.7F));
    add(textButton("UI/blue.png", "UI/blue_tap.png", "invite")
            .anchor(0.5, 0)
            .at(kCenter.x, 0)
            .onTap(this, &RoomListLayer::inviteTouchUpInsideAction));
    add(ui::button("UI/miniinvent.png")
            .anchor(1, 0)
            .at(kWidth, -10)
            .onTap(this, &RoomListLayer::inventTouchUpInsideAction));
}

// The two chat buttons wait on the bottom bar between the invite button and the bag: at the left edge they lay over
// the first column of rooms.
void RoomListLayer::addChats() {
    // This is the layer's own button for the global chat. MainLayer keeps the private chat's
    // button in a private field of the same name, which showChat fills below, 85 further right.
    chatButton_ = add(ui::button("UI/Messagebtn.png")
                          .anchor(0, 0.5)
                          .at(kCenter.x + 140, 40)
                          .onTap(this, &RoomListLayer::chatboxTouchUpInsideAction));
    globalChat_ = add(ui::place(QNListChat::create()).at(0, 120).z(5));
    globalChat_->setDelegate(this);
    globalChat_->hideChat();
    showChat(kCenter.x + 225, 40);
    newChat();
}

}  // namespace tovin
