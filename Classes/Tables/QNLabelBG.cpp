#include "Tables/QNLabelBG.h"

#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr float kShownFor = 5;
constexpr Size kMargin{5, 5};

}  // namespace

Ref<QNLabelBG> QNLabelBG::create(const std::string& background) {
    auto notice = makeRef<QNLabelBG>();
    notice->background_ = notice->add(ui::ninePatch(background));
    notice->label_ = notice->add(ui::label("", 20).centeredIn(150, 50).color(ui::kBodyNavy).z(1));
    notice->setVisible(false);
    return notice;
}

void QNLabelBG::show(const std::string& text) {
    label_->setString(text);
    const Size size = label_->getContentSize();
    background_->setContentSize({size.width + kMargin.width, size.height + kMargin.height});
    setContentSize(background_->getContentSize());
    // Both stand in the middle of the box, so that the notice's anchor places what is drawn.
    background_->setPosition(getContentSize().center());
    label_->setPosition(getContentSize().center());
    setVisible(true);
    if (!autoHide_) return;
    stopAllActions();
    runAction(act::sequence(act::delay(kShownFor), act::hide()));
}

}  // namespace tovin
