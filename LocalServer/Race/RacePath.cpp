/*
 * Turns the legs and events of a move into one flat list of numbers, which is sent with its length
 * in front.
 */
#include "LocalServer/Race/RacePath.h"

#include <algorithm>
#include <limits>

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// A hop lasts 0.2 s and loses a frame or two at its ends; a kick is 0.8 s, and then the slowed fall of 1.5 s.
constexpr auto kHop = 230ms;
// The 2.3 s of both, and 0.2 s to spare.
constexpr auto kKick = 2500ms;
constexpr auto kLanding = 300ms;

int stepsBetween(int seat, int from, int to) {
    return race::progress(seat, to) - race::progress(seat, from);
}

}  // namespace

void RacePath::addLeg(int from, int to) {
    if (from == race::kStable) return add(PathCode::Start, {to});
    const bool endsOnLadder = to < race::kStable;
    // Ring cells lie above kStable and ladder cells below. A leg from ring to ladder becomes a run
    // to the end cell and then a climb; one that starts on the ladder is a climb alone.
    if (from > race::kStable) {
        add(PathCode::Run, {from, stepsBetween(seat_, from, to), endsOnLadder ? race::endCell(seat_) : to});
    }
    if (endsOnLadder) add(PathCode::Climb, {to});
}

void RacePath::add(PathCode code, std::initializer_list<std::int64_t> numbers) {
    constexpr std::int64_t kWidest = std::numeric_limits<int>::max();
    numbers_.push_back(static_cast<int>(code));
    for (const auto number : numbers) numbers_.push_back(static_cast<int>(std::clamp(number, -kWidest, kWidest)));
}

void RacePath::writeTo(Message& message) const {
    message.writeInt(static_cast<int>(numbers_.size()));
    for (const int number : numbers_) message.writeInt(number);
}

Clock::Duration replayTime(int seat, const race::Move& move) {
    // Five steps with one kick take 5 * 230 + 2500 + 300 = 3950 ms.
    return stepsBetween(seat, move.from, move.to) * kHop + std::ssize(move.kicks) * kKick + kLanding;
}

}  // namespace tovin::server
