// An emitter of small pictures, described by a property list.
#pragma once

#include "Engine/Graphics/Formats/Emitter.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace tovin {

// It emits from the moment it is made. An empty or unusable description gives a system that shows nothing.
class ParticleSystem : public Node {
public:
    // The picture is the description's "textureImageData", or else the file "textureFileName" in `folder`.
    explicit ParticleSystem(const Dictionary& description, const std::string& folder = "");

    // Drops the living particles and emits from the beginning.
    void resetSystem() { emitter_.restart(); }
    // Stops emitting; the living particles run out.
    void stopSystem() { emitter_.stop(); }
    bool isActive() const { return emitter_.isActive(); }
    int getParticleCount() const { return static_cast<int>(emitter_.getParticles().size()); }

    void update(float dt) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Emitter emitter_;
    Ref<Texture> texture_;
};

}  // namespace tovin
