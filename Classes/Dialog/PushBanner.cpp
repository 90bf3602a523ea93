/*
 * Scrolls a notice through a clipped window for a given time. show() may be called again while a
 * notice is up: it replaces the text and link, and restarts both the scrolling and the hide timer.
 */
#include "Dialog/PushBanner.h"

#include "Support/PlatformHelper.h"

namespace tovin {
namespace {

constexpr Size kSize{550, 40};
constexpr int kUnitsPerSecond = 50;

}  // namespace

PushBanner::PushBanner() {
    setContentSize(kSize);
    add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).size(kSize));
    const auto window = add(ui::make<Node>().size({530, 25}).at(10, 5));
    // Without clipping, the moving label would be drawn beyond the banner's edges.
    window->setClipping(true);
    label_ = window->add(ui::label("", 25).anchor(0, 0));
    linkButton_ =
        add(ui::button("UI/okbtn.png").anchor(0, 0).at(kSize.width - 5, -5).onTap(this, &PushBanner::urlTouched));
}

void PushBanner::show(float seconds, const std::string& link, const std::string& text) {
    seconds_ = seconds;
    link_ = link;
    label_->setString(text);
    linkButton_->setVisible(!link.empty());
    setVisible(true);
    startScrolling();
    // Drops the hide timer of an earlier notice, which would end this one too soon. The scrolling
    // runs on the label, so it is not stopped here.
    stopAllActions();
    runAction(act::after(seconds, [this] { hide(); }));
}

void PushBanner::urlTouched() {
    if (!link_.empty()) PlatformHelper::getInstance()->viewURL(link_);
}

void PushBanner::startScrolling() {
    // Short or empty text counts as 550 wide, which gives 11 seconds and rules out a zero
    // duration. A width of 620 gives 12, as the division drops the rest.
    const int width = static_cast<int>(std::max(label_->getContentSize().width, kSize.width));
    const int seconds = width / kUnitsPerSecond;
    label_->stopAllActions();
    label_->setPosition({0, 0});
    // The first pass starts at x 0, so the text can be read at once; later passes start from x
    // 450.
    label_->runAction(
        act::forever(act::sequence(act::moveTo(static_cast<float>(seconds), {-static_cast<float>(width), 0}),
                                   act::moveTo(0, {kSize.width - 100, 0}))));
}

}  // namespace tovin
