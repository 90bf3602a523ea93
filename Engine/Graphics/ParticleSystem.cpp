/*
 * Plays an emitter and draws its particles, all with one texture. The constructor loads the
 * picture and schedules update, which advances the emitter; draw then reads the living particles
 * without changing them.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include <numbers>

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Formats/Parsing.h"
#include "Engine/Graphics/QuadMath.h"
#include "Engine/Services/Codec.h"

namespace tovin {
namespace {

constexpr std::size_t kMaxPictureBytes = 4 << 20;

Ref<Texture> loadPicture(const Dictionary& description, const std::string& folder) {
    const std::string& embedded = description.getString("textureImageData");
    const std::string& file = description.getString("textureFileName");
    if (!embedded.empty()) {
        const auto bytes = codec::decompressFromText(embedded, kMaxPictureBytes);
        // An embedded picture that cannot be decoded falls through to the file name below.
        if (Ref<Texture> texture = bytes ? Texture::decode(*bytes) : nullptr) return texture;
    }
    // `folder` and `file` are joined as they are, so `folder` must bring its own closing slash.
    if (parsing::staysInFolder(file)) return TextureCache::getInstance()->load(folder + file);
    if (!description.entries().empty()) Log::write("a particle description has no usable picture");
    return nullptr;
}

}  // namespace

ParticleSystem::ParticleSystem(const Dictionary& description, const std::string& folder)
    : emitter_(description), texture_(loadPicture(description, folder)) {
    scheduleUpdate();
}

// A burst, such as the stars of a kick, is part of what happens; a fountain that never stops is ambient.
void ParticleSystem::update(float dt) {
    // Asked before advancing, so the step in which the last particle dies is still noted as a
    // change.
    if (!emitter_.isEndless() && (emitter_.isActive() || !emitter_.getParticles().empty())) noteChange();
    emitter_.advance(dt);
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    if (!texture_) return;
    const Blend blend = emitter_.isAdditive() ? Blend::Additive : Blend::Normal;
    // Centred on the origin, so that each particle grows and turns about its middle.
    constexpr Quad kUnitSquare{cornersOf({-0.5f, -0.5f, 1, 1}), texelsOf({0, 0, 1, 1}, {1, 1})};
    for (const Particle& particle : emitter_.getParticles()) {
        // A size below 0 would show the picture turned half round instead of hiding it.
        const float size = std::max(0.0f, particle.valueOf(particle.size));
        const float radians = particle.valueOf(particle.rotation) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians) * size;
        const float sin = std::sin(radians) * size;
        // With y up, this sign of the sine turns positive angles clockwise.
        const Affine toSystem{cos, -sin, sin, cos, particle.position.x, particle.position.y};
        drawQuad(list, texture_.get(), kUnitSquare, {state.toWorld * toSystem, state.color * particle.getColor()},
                 blend);
    }
}

}  // namespace tovin
