// An emitter of small pictures, described by a property list.
#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Services/Plist.h"

namespace tovin {

// It emits from the moment it is made. An empty or unusable description gives a system that shows nothing.
class ParticleSystem : public Node {
public:
    // The picture is the description's "textureImageData", or else the file "textureFileName" in `folder`.
    explicit ParticleSystem(const Dictionary& description, const std::string& folder = "");

    // Drops the living particles and emits from the beginning.
    void resetSystem();
    // Stops emitting; the living particles run out.
    void stopSystem();
    bool isActive() const;
    int getParticleCount() const;
};

}  // namespace tovin
