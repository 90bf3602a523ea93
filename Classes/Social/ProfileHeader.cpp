/*
 * Builds what the social and ranking screens have in common: the stretched backdrop, the row with
 * balance, level and experience, and the styled check boxes. Only addTo keeps anything, namely the
 * balance label, which refreshKen rewrites later. The level and the bar are read from the profile
 * once, in addTo, and stay as they were when the balance is refreshed.
 */
#include "Social/ProfileHeader.h"

#include "CustomControl/KVControlProgressBar.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

// Scales each axis on its own, so proportions may change: a picture of 480 by 640 made to fill 960
// by 640 gets the scales 2 and 1. One without a size is left alone, as the division would have no
// result.
void stretch(Node& picture, Size size) {
    const Size own = picture.getContentSize();
    if (own.width <= 0 || own.height <= 0) return;
    picture.setScaleX(size.width / own.width);
    picture.setScaleY(size.height / own.height);
}

// Greyed while not chosen, so that the chosen one stands out.
constexpr Color kNotChosen{190, 175, 165};
constexpr int kNotChosenOpacity = 150;

float rightOf(const Node& node) {
    return node.getBoundingBox().right() + 5;
}

}  // namespace

// The depths -3, -2 and -1 stack the three pictures in this order and leave 0 and above to the
// layer's own content.
void ProfileHeader::addBackdrop(Node& layer) {
    stretch(*layer.add(ui::picture("UI/Main.jpg").at(ui::kCenter).z(-3)), {kWidth, kHeight});
    stretch(*layer.add(ui::picture("UI/whiteslide.png").anchor(0, 0.5).at(250, kHeight / 2).z(-2)),
            {kWidth + 340, kHeight + 40});
    const auto header = layer.add(ui::picture("UI/header.png").anchor(0.5, 1).at(kWidth / 2, kHeight).z(-1));
    // Only the width is stretched; passing the header's own height keeps its vertical scale at 1.
    stretch(*header, {kWidth, header->getContentSize().height});
}

void ProfileHeader::addTo(Node& layer) {
    const auto& me = *QNProfileManager::getInstance()->getMyProfile();
    // The button is a child of the layer it refers to, so that reference must not be used beyond
    // the layer's life.
    const auto addKen = layer.add(ui::button("UI/Ken_add_big.png").anchor(0.5, 1).at(400, 630).z(4).onTap([&layer] {
        ui::playButtonSound();
        routes::openTopUp(layer);
    }));
    ken_ = layer.add(ui::label("", 40).anchor(0, 0.5).at(rightOf(*addKen), addKen->getBoundingBox().center().y).z(4));
    ken_->setString(kenText(me.getKen()));

    const auto badge = layer.add(ui::button("UI/playerlvl_big.png")
                                     .title(ui::label(intToString(me.level), 30))
                                     .anchor(0.5, 1)
                                     .at(650, 600)
                                     .z(4));
    // A button only for its picture and title; it must not react to taps.
    badge->setTouchEnabled(false);
    layer
        .add(ui::place(KVControlProgressBar::create("UI/expBar.png", "UI/expBarmeter.png"))
                 .anchor(0, 0)
                 .at(rightOf(*badge), 570)
                 .z(4))
        ->setValue(me.levelProgress());
}

void ProfileHeader::refreshKen() const {
    QNSetting::getInstance()->playEffectKEN();
    // Before addTo there is no label, and only the sound is heard.
    if (ken_) ken_->setString(kenText(QNProfileManager::getInstance()->getMyProfile()->getKen()));
}

}  // namespace tovin

namespace tovin {

// The word shrinks to fit beside the icon, since some languages are longer.
Ref<KVControlCheckBox> ProfileHeader::tab(const std::string& key, const std::string& icon) {
    constexpr float kScale = 0.72F;
    constexpr float kRoomForWord = 150;
    auto box = toggle("UI/red_tap.png", "UI/red.png").scale(kScale).node();
    const Size size = box->getContentSize();
    box->add(ui::picture(icon).at(42, size.height / 2 + 2).z(3));
    const auto word = box->add(ui::label(ui::text(key), 40).anchor(0, 0.5).at(80, size.height / 2 + 3).z(3));
    const float width = word->getContentSize().width;
    // A word 200 wide gets the scale 0.75 and so fills exactly 150. These are units of the box,
    // before its own scale of 0.72; shorter words keep their size.
    if (width > kRoomForWord) word->setScale(kRoomForWord / width);
    box->setIsChecked(false);
    return box;
}

}  // namespace tovin

namespace tovin {

// Returned as a builder, so that a caller can go on placing or scaling the box, as tab does.
ui::Builder<KVControlCheckBox> ProfileHeader::toggle(const std::string& on, const std::string& off) {
    auto box = KVControlCheckBox::create(ui::picture(on).node(),
                                         ui::picture(off).tint(kNotChosen).opacity(kNotChosenOpacity).node(), nullptr,
                                         nullptr, "");
    return ui::place(box);
}

}  // namespace tovin
