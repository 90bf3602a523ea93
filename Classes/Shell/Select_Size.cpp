/*
 * Offers normal and high-definition pictures, and switches to the chosen class only when OK is
 * tapped. A tap on a box records the class and its package address and reveals OK, which decides
 * about a full download, applies the class and stores it.
 */
#include "Shell/Select_Size.h"

#include "Engine/Services/UserDefault.h"
#include "Shell/Choice.h"
#include "Shell/ScreenSize.h"
#include "Support/QNSetting.h"

namespace tovin {

void Select_Size::onEnter() {
    DialogLayer::onEnter();
    addPanel("UI/loginpanel.png");
    add(ui::label(ui::text("selectsize"), 18)
            .centeredIn(330, 100)
            .color(ui::kTitleBrown)
            .anchor(0.5, 1)
            .at(kTextX, 440));
    const auto sizes = addChild(makeRef<Choice>());
    sizes->addOption(ui::checkBox("UI/sd.png", "UI/sd_c.png").at(400, 260), true,
                     [this] { choose(QNSetting::kSizeNormal); });
    sizes->addOption(ui::checkBox("UI/hd.png", "UI/hd_c.png").at(500, 260), true,
                     [this] { choose(QNSetting::kSizeHD); });
    ok_ = add(
        ui::button("UI/okbtn.png").anchor(1, 1).at(530, 250).hidden().onTap(this, &Select_Size::okTouchUpInsideAction));
}

void Select_Size::choose(int sizeClass) {
    choice_ = sizeClass;
    ok_->setVisible(true);
    QNSetting::getInstance()->setResourceURL(resourcePackageURL(sizeClass));
}

void Select_Size::okTouchUpInsideAction() {
    ui::playButtonSound();
    UserDefault::setBool("flagsize", false);
    const int stored = UserDefault::getInt("size");
    // A stored 0 followed by HD asks for no full download, while another change, such as HD back
    // to normal, does.
    const bool firstChoiceOfHD = stored == 0 && choice_ == QNSetting::kSizeHD;
    if (stored != choice_ && !firstChoiceOfHD) QNSetting::getInstance()->setDowloadAll(true);
    useSizeClass(choice_);
    // Written only after the comparison above, which needs the previous value.
    UserDefault::setInt("size", choice_);

    tellDelegate();
    setDelegate(nullptr);
    removeFromParent();
    // Textures loaded under the previous search paths would otherwise still be served for the same
    // file names.
    TextureCache::getInstance()->removeAll();
}

}  // namespace tovin
