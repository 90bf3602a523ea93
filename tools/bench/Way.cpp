/*
 * Notes each step of a way while the driver carries it out, then saves the steps as lines of text
 * that can be walked later with other hands. Taps by target and by caption both end in `tapAt`,
 * which notes window pixels but gives the driver the design point.
 */
#include "tools/bench/Way.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "tools/bench/Desktop.h"
#include "tools/driver/Sight.h"

namespace tovin::bench {

// Scales to pixels and turns y over, as the design counts upwards and the window downwards. With a
// design of 960 by 640 and a window of 1280 by 800, (480, 160) becomes (640, 600).
std::pair<int, int> Way::onWindow(Point design) const {
    const Size size = Stage::getInstance()->getDesignSize();
    return {static_cast<int>(std::lround(design.x * static_cast<float>(window_.first) / size.width)),
            static_cast<int>(std::lround((size.height - design.y) * static_cast<float>(window_.second) / size.height))};
}

void Way::tap(const Target& target, float settle) {
    driver_->waitFor(target);
    const auto inSight = Sight().find(target);
    if (inSight.empty()) throw std::runtime_error(target.describe() + " went out of sight");
    tapAt(inSight.front().box.center(), settle);
}

void Way::tapAt(Point design, float settle) {
    const auto [x, y] = onWindow(design);
    steps_.push_back({.kind = "tap", .x = x, .y = y, .settle = settle});
    driver_->tap(design);
    driver_->sleep(settle);
}

void Way::fillIn(const std::string& caption, const std::string& text) {
    const Rect box = driver_->waitFor(driver_->key(caption))->getWorldBox();
    tapAt({box.x + 200, box.center().y}, 0.5F);
    steps_.push_back({.kind = "type", .text = text});
    driver_->type(text);
    driver_->press(Key::Return);
}

void Way::pause(float seconds) {
    steps_.push_back({.kind = "wait", .settle = seconds});
    driver_->sleep(seconds);
}

void Way::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (const Step& step : steps_) {
        // The text goes last because it may hold spaces; the four fields before it are split on
        // them.
        out << step.kind << ' ' << step.x << ' ' << step.y << ' ' << step.settle << ' ' << step.text << '\n';
    }
}

void Way::walk(const std::filesystem::path& file, Hands& hands) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Step step;
        fields >> step.kind >> step.x >> step.y >> step.settle;
        std::getline(fields >> std::ws, step.text);
        if (step.kind == "tap") hands.tap({step.x, step.y});
        if (step.kind == "type") hands.type(step.text);
        // Every kind of step ends in its own settle time, so a `wait` needs no branch above: the
        // sleep is all it does.
        std::this_thread::sleep_for(std::chrono::duration<float>(step.settle));
    }
}

}  // namespace tovin::bench
