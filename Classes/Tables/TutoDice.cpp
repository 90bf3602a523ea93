#include "Tables/TutoDice.h"

#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr float kW = kWidth;
constexpr float kH = kHeight;
constexpr int kPageTag = 1;
// Round the six seats, the lowest caption and the highest seat, with the back and next buttons on its lower corners.
constexpr const char* kBoard = "minigame/tuto/board.png";
constexpr Size kBoardSize{904, 612};
constexpr float kBoardMiddle = 324;
constexpr Color kCaption{255, 255, 0};
constexpr Color kCaptionEdge{81, 25, 8};
// Edged, the rules and captions read over the felt and the pictures alike.
constexpr Color kTextEdge{40, 12, 4};

struct SeatPicture {
    const char* picture;
    Point anchor;
    Point at;
    const char* caption;
    float captionBelow;
};

const SeatPicture kSeats[] = {
    {"minigame/tuto/11.png", {0.5F, 0}, {kW / 2, 70}, "point1", 30},
    {"minigame/tuto/33.png", {0.5F, 1}, {kW / 2, kH - 30}, "point3", 100},
    {"minigame/tuto/55.png", {1, 0.5F}, {kW - 80, 0.7F * kH}, "point5", 60},
    {"minigame/tuto/66.png", {0, 0.5F}, {50, 0.75F * kH}, "point6", 60},
    {"minigame/tuto/44.png", {1, 0.5F}, {kW - 80, 0.3F * kH}, "point4", 60},
    {"minigame/tuto/22.png", {0, 0.5F}, {50, 0.35F * kH}, "point2", 60},
};

ui::Builder<Button> arrowButton(const std::string& picture, const std::string& pressed, const std::string& arrow) {
    auto button = ui::button(picture).pressed(pressed).anchor(0.5, 0).z(1);
    return button.with(ui::picture(arrow).anchor(0.5F, 0.35F).at(button.node()->getContentSize().center()));
}

}  // namespace

void TutoDice::onEnter() {
    DialogLayer::onEnter();
    QNLanguageManager::getInstance()->loadLanguage();
    // Every page lies on one board, its seats and captions too, so that nothing of the rules stands on the screen
    // beneath. It is the dialog's own, like the buttons, and stays while the pages are leafed.
    add(ui::ninePatch(kBoard).size(kBoardSize).anchor(0.5, 0.5).at(kW / 2, kBoardMiddle).z(-2));
    add(ui::closeButton().anchor(1, 1).at(kW, kH).z(1).onTap(this, &TutoDice::closeTouchUpInsideAction));
    add(arrowButton("UI/newredminibtn.png", "UI/newredminibtn_tap.png", "tuto/previous.png")
            .at(50, 0)
            .onTap(this, &TutoDice::backTouchUpInsideAction));
    add(arrowButton("UI/newminibtn.png", "UI/newminibtn_tap.png", "tuto/next.png")
            .at(910, 0)
            .onTap(this, &TutoDice::nextTouchUpInsideAction));
    page_ = 0;
    addTuto();
}

void TutoDice::addTuto() {
    const std::vector<Ref<Node>> children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->getTag() == kPageTag) (*child)->removeFromParent();
    }
    switch (page_) {
        case 0:
            addSeats(true);
            addTriples();
            addText("minituto1", 25, 1.8F, {kW / 2, kH / 2});
            break;
        case 1:
            addSeats(false);
            add(ui::picture("minigame/tuto/6.png").at(kW / 2, kH / 2 + 110).tag(kPageTag));
            addText("minituto2", 20, 2, {kW / 2, kH / 2 - 10});
            break;
        case 2:
            addSeats(false);
            addTriples();
            add(ui::picture("minigame/tuto/WINNER.png").anchor(1, 0.5).at(kW - 80, 0.63F * kH).tag(kPageTag));
            addText(winnerKey_, 25, 1.9F, {kW / 2 + 20, kH / 2});
            break;
        default:
            addSeats(false);
            add(ui::picture(payoutPicture_).at(kW / 2, kH / 2).tag(kPageTag));
            break;
    }
}

void TutoDice::addSeats(bool captioned) {
    for (const SeatPicture& seat : kSeats) {
        add(ui::picture(seat.picture).anchor(seat.anchor.x, seat.anchor.y).at(seat.at).tag(kPageTag));
        if (!captioned) continue;
        add(ui::label(ui::text(seat.caption), 35)
                .color(kCaption)
                .outline(kCaptionEdge, 2)
                .anchor(seat.anchor.x, seat.anchor.y)
                .at(seat.at - Point{0, seat.captionBelow})
                .tag(kPageTag));
    }
}

void TutoDice::addTriples() {
    add(ui::picture("minigame/tuto/trip3.png").anchor(0.5, 1).at(0.35F * kW, kH - 30).tag(kPageTag));
    add(ui::picture("minigame/tuto/trip5.png").anchor(1, 0.5).at(kW - 250, 0.71F * kH).tag(kPageTag));
}

// The rules lie on a panel of their own on the board, beneath the pictures, so that the seats around do not run into
// the letters.
void TutoDice::addText(const std::string& key, float size, float widthDivisor, Point at) {
    // Narrow at the sides, where the seats stand close.
    constexpr Size kPadding{8, 10};
    constexpr float kBoxHeight = 200;
    // As tall as the lines, so that it leaves the seats around it in sight.
    const auto measure = ui::label(ui::text(key), size).box(kW / widthDivisor, 0, HAlign::Left, VAlign::Center);
    const float lines = std::min(kBoxHeight, measure.node()->getContentSize().height);
    add(ui::ninePatch("UI/chatbox.png")
            .size({kW / widthDivisor + 2 * kPadding.width, lines + 2 * kPadding.height})
            .anchor(0.5, 0.5)
            .at(at)
            .z(-1)
            .tag(kPageTag));
    add(ui::label(ui::text(key), size)
            .box(kW / widthDivisor, lines, HAlign::Left, VAlign::Center)
            .outline(kTextEdge, 2)
            .anchor(0.5, 0.5)
            .at(at)
            .tag(kPageTag));
}

void TutoDice::turnBy(int pages) {
    ui::playButtonSound();
    page_ = (page_ + pages + kPages) % kPages;
    addTuto();
}

void TutoDice::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

}  // namespace tovin
