/*
 * Draws a badge that stays hidden until show() and then pops up, wobbles and fades, either with a
 * count and a cached thumbnail or with a fixed picture and no count.
 */
#include "FarmPanels/ActionInvent.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/ActionEXP.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/PictureName.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Point kMiddle{50, 50};
constexpr int kLabelAction = 1;

ActionPtr squashAndFade() {
    // Lasts 2.8 seconds: two at rest, three squashes of 0.1 and a fade of 0.5. The fadeIn(0) makes
    // the part opaque at once, since an earlier run may have left it faded.
    return act::sequence(act::fadeIn(0), act::delay(2), act::scaleTo(0.1F, 0.9F, 1.1F), act::scaleTo(0.1F, 1.1F, 0.9F),
                         act::scaleTo(0.1F, 1, 1), act::fadeOut(0.5F));
}

}  // namespace

ActionInvent::ActionInvent(const std::string& image) : image_(plainPictureName(image)) {
    setContentSize({100, 100});
    setAnchorPoint({0.5F, 0.5F});
    background_ = add(ui::picture("farm/bginvent.png").at(kMiddle));
    // The label exists only for a storehouse, and show() uses it to tell the two kinds apart.
    if (image.empty()) {
        picture_ = add(ui::picture("UI/miniinvent.png").at(kMiddle).z(1));
    } else {
        label_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(50, 12).scale(0.7F).z(2));
        showPicture();
    }
    setVisible(false);
}

void ActionInvent::showPicture() {
    // Does nothing once the picture stands, so show() can call it each time until the thumbnail is
    // cached.
    if (picture_ || image_.empty()) return;
    const std::string path = FarmItem::farmFolder() + "thumb/" + image_ + "thumb.png";
    if (fetchFarmThumb(path)) picture_ = add(ui::picture(path).at(kMiddle).scale(0.6F).z(1));
}

void ActionInvent::show(int used, int capacity) {
    setVisible(true);
    if (label_) {
        showPicture();
        label_->setString(std::to_string(used) + "/" + std::to_string(capacity));
        // Only the label's own tagged action is stopped, so quick calls do not pile up; the pulse
        // ends at 0.7, the label's resting scale.
        label_->stopActionByTag(kLabelAction);
        label_->runAction(act::sequence(act::scaleTo(0.1F, 0.9F), act::scaleTo(0.1F, 0.7F)), kLabelAction);
    }
    for (Node* part :
         {static_cast<Node*>(this), static_cast<Node*>(background_.get()), static_cast<Node*>(picture_.get())}) {
        // The picture is null while its thumbnail is missing.
        if (!part) continue;
        part->stopAllActions();
        part->runAction(squashAndFade());
    }
}

}  // namespace tovin
