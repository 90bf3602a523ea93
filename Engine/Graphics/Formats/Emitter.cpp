/*
 * Simulates particles around the origin from a description's numbers. The constructor turns them
 * into a middle and a variance for each property; each advance() then moves the living particles,
 * removes the expired ones and adds new ones, whose properties pick() draws from those spreads.
 * Colours and sizes are kept as start and end values and worked out from the particle's age when
 * asked for.
 */
#include "Engine/Graphics/Formats/Emitter.h"

#include <algorithm>
#include <numbers>

#include "Engine/Graphics/Formats/Parsing.h"

namespace tovin {
namespace {

constexpr int kAdditiveBlend = 1;
constexpr float kKeepStartSize = -1;
constexpr float kShortestLife = 0.01f;

}  // namespace

Color Particle::getColor() const {
    // The cut to 0..1 comes before the cast, which could not hold other values. The fraction is
    // dropped: 0.5 gives 127.
    const auto channel = [this](int index) {
        return static_cast<std::uint8_t>(std::clamp(valueOf(channels[index]), 0.0f, 1.0f) * 255);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Emitter::Emitter(const Dictionary& description) {
    const auto number = [&](const std::string& key) {
        return std::clamp<float>(description.getFloat(key), -parsing::kMaxMagnitude, parsing::kMaxMagnitude);
    };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };

    capacity_ = static_cast<std::size_t>(std::clamp<float>(number("maxParticles"), 0, kMaxParticles));
    duration_ = number("duration");
    // Only the destination factor decides.
    additive_ = description.getInt("blendFuncDestination") == kAdditiveBlend;
    gravity_ = {number("gravityx"), number("gravityy")};
    lifespan_ = spread("particleLifespan");
    angle_ = spread("angle");
    speed_ = spread("speed");
    x_ = {0, number("sourcePositionVariancex")};
    y_ = {0, number("sourcePositionVariancey")};
    radial_ = {number("radialAcceleration"), number("radialAccelVariance")};
    tangential_ = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    size_ = {spread("startParticleSize"), spread("finishParticleSize")};
    rotation_ = {spread("rotationStart"), spread("rotationEnd")};
    // The order must match the channels that getColor() hands to Color.
    std::ranges::transform(std::array{"Red", "Green", "Blue", "Alpha"}, channels_.begin(),
                           [&](const std::string& name) {
                               return SpanSpread{{number("startColor" + name), number("startColorVariance" + name)},
                                                 {number("finishColor" + name), number("finishColorVariance" + name)}};
                           });
    // Comes last, because it needs the capacity to decide whether to emit at all.
    restart();
}

void Emitter::advance(float dt) {
    for (Particle& particle : particles_) move(particle, dt);
    // Removed after ageing and before anyone reads the list, so valueOf() does not run past a
    // span's end. New particles come after this and first move in the next call.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (active_) emit(dt);
}

// The random generator is not reset, so a second run draws other numbers than the first.
void Emitter::restart() {
    particles_.clear();
    active_ = capacity_ > 0;
    elapsed_ = 0;
    owed_ = 0;
}

// Not a standard distribution, whose results differ between libraries.
float Emitter::pick(Spread spread) {
    // A middle of 30 with a variance of 10 gives 25 for a fraction of 0.25, and 40 for 1.
    const float fraction = static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
    return spread.middle + spread.variance * (2 * fraction - 1);
}

// At the pace that keeps the system just full.
void Emitter::emit(float dt) {
    // A capacity of 100 and a life of 2 seconds make 50 a second: a step of 0.03 owes 1.5, so one
    // particle is made and 0.5 carried over. The floor on the life also keeps the division from
    // zero.
    owed_ += dt * static_cast<float>(capacity_) / std::max(lifespan_.middle, kShortestLife);
    for (; owed_ >= 1 && particles_.size() < capacity_; --owed_) particles_.push_back(makeParticle());
    // While the system is full the debt would pile up and come out as a burst once room appears.
    owed_ = std::min(owed_, 1.0f);
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ > duration_) stop();
}

// Every pick() advances the one generator, so adding, dropping or reordering a draw changes all
// the particles that follow.
Particle Emitter::makeParticle() {
    Particle particle;
    particle.lifespan = std::max(pick(lifespan_), kShortestLife);
    particle.position = {pick(x_), pick(y_)};
    const float radians = pick(angle_) * std::numbers::pi_v<float> / 180;
    particle.velocity = Point{std::cos(radians), std::sin(radians)} * pick(speed_);
    particle.radialAcceleration = pick(radial_);
    particle.tangentialAcceleration = pick(tangential_);
    particle.size = pick(size_);
    // The end size was drawn all the same, so this case uses up as many random numbers as the
    // other.
    if (size_.end.middle == kKeepStartSize) particle.size.end = particle.size.start;
    particle.rotation = pick(rotation_);
    for (std::size_t i = 0; i < channels_.size(); ++i) particle.channels[i] = pick(channels_[i]);
    return particle;
}

void Emitter::move(Particle& particle, float dt) const {
    const float distance = particle.position.length();
    // At the very centre there is no outward direction, and dividing by zero would spoil the
    // position for good.
    const Point outward = distance > 0 ? particle.position / distance : Point{};
    const Point sideways{-outward.y, outward.x};
    // At (3, 4) outward is (0.6, 0.8) and sideways (-0.8, 0.6). The velocity changes first, and
    // the new one moves the particle.
    particle.velocity +=
        (gravity_ + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * dt;
    particle.position += particle.velocity * dt;
    particle.age += dt;
}

}  // namespace tovin
