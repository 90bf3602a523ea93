/*
 * Shows a countdown as four bars along the sides of a 64-unit square. create() builds the bars
 * fully transparent, and start() resets them and queues on each one a wait, a shrink and a fade,
 * beside a separate run of colours. The durations are read from totalTime_ at that moment, so
 * setTotalTime() has to come first.
 */
#include "CustomControl/QNTimer.h"

#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr float kSide = 64;

}  // namespace

Ref<QNTimer> QNTimer::create() {
    const auto upright = [] { return ui::picture("UI/countdown_v.png").node(); };
    const auto level = [] { return ui::picture("UI/countdown.png").node(); };
    auto timer = makeRef<QNTimer>();
    timer->initWithSprites(upright(), level(), upright(), level());
    return timer;
}

void QNTimer::initWithSprites(Ref<Sprite> right, Ref<Sprite> bottom, Ref<Sprite> left, Ref<Sprite> top) {
    setContentSize({kSide, kSide});
    const float margin = (kSide - bottom->getContentSize().width) / 2;
    // Each anchor is the end toward which its bar shrinks: the right bar keeps its bottom end, the
    // bottom bar its left end, and so on clockwise.
    bars_ = {add(ui::place(std::move(right)).anchor(0.5, 0).at(kSide, margin).opacity(0)),
             add(ui::place(std::move(bottom)).anchor(0, 0.5).at(margin, 0).opacity(0)),
             add(ui::place(std::move(left)).anchor(0.5, 1).at(0, kSide - margin).opacity(0)),
             add(ui::place(std::move(top)).anchor(1, 0.5).at(kSide - margin, kSide).opacity(0))};
}

void QNTimer::start() {
    stop();
    setVisible(true);
    runOut(Right, {1, 0.2F}, 0.3F);
    runOut(Bottom, {0.2F, 1}, 0.3F);
    runOut(Left, {1, 0.2F}, 0.3F);
    runOut(Top, {0.1F, 1}, 0.1F);
}

void QNTimer::stop() {
    for (const Ref<Sprite>& bar : bars_) bar->stopAllActions();
    setVisible(false);
}

void QNTimer::runOut(Edge edge, Point endScale, float fadeSeconds) {
    const float quarter = totalTime_ / 4;
    Sprite& bar = *bars_[edge];
    bar.setScale(1);
    bar.setOpacity(255);
    bar.setTint(kWhite);
    // With a total of 20 seconds, Left waits 10, shrinks for 4.7 and fades for 0.3, ending at 15
    // as Top begins. The max keeps a very short total from giving a negative duration.
    bar.runAction(act::sequence(act::delay(static_cast<float>(edge) * quarter),
                                act::scaleTo(std::max(quarter - fadeSeconds, 0.0F), endScale.x, endScale.y),
                                act::fadeOut(fadeSeconds)));
    bar.runAction(act::sequence(act::tintTo(totalTime_ / 2, {200, 255, 255}), act::tintTo(quarter, {226, 63, 222}),
                                act::tintTo(quarter, {224, 18, 7})));
}

}  // namespace tovin
