// The motion of a particle system, read from its description. The same description always gives the same particles.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Services/Plist.h"

namespace tovin {

struct Particle {
    // A value that changes evenly over the particle's life.
    struct Span {
        float start = 0;
        float end = 0;
    };

    float valueOf(Span span) const { return std::lerp(span.start, span.end, age / lifespan); }
    Color getColor() const;

    float age = 0;
    float lifespan = 0;
    Point position;
    Point velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    Span size;
    // Degrees, clockwise.
    Span rotation;
    std::array<Span, 4> channels;
};

class Emitter {
public:
    static constexpr int kMaxParticles = 2000;

    // Any description will do: numbers are cut to their bounds.
    explicit Emitter(const Dictionary& description);

    void advance(float dt);
    void restart();
    void stop() { active_ = false; }

    bool isActive() const { return active_; }
    // It emits until it is stopped.
    bool isEndless() const { return duration_ < 0; }
    bool isAdditive() const { return additive_; }
    const std::vector<Particle>& getParticles() const { return particles_; }

private:
    // A value drawn anew for each particle.
    struct Spread {
        float middle = 0;
        float variance = 0;
    };
    struct SpanSpread {
        Spread start;
        Spread end;
    };

    float pick(Spread spread);
    Particle::Span pick(const SpanSpread& spread) { return {pick(spread.start), pick(spread.end)}; }
    void emit(float dt);
    Particle makeParticle();
    void move(Particle& particle, float dt) const;

    std::size_t capacity_ = 0;
    // Negative for ever.
    float duration_ = 0;
    bool additive_ = false;
    Point gravity_;
    Spread lifespan_, angle_, speed_, x_, y_, radial_, tangential_;
    SpanSpread size_, rotation_;
    std::array<SpanSpread, 4> channels_;

    std::minstd_rand random_;
    std::vector<Particle> particles_;
    bool active_ = false;
    float elapsed_ = 0;
    // The fraction of a particle that earlier frames left over.
    float owed_ = 0;
};

}  // namespace tovin
