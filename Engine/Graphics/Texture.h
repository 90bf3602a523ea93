// A picture ready to be drawn, and the cache that shares pictures by file.
#pragma once

#include <string>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace tovin {

class Texture : public RefCounted {
public:
    // In design units: the pixels divided by the scale at which the file was found.
    Size getSize() const;
    Size getPixelSize() const;
    // The name it was asked for by; empty when it came from no file.
    const std::string& getFile() const;
};

class TextureCache {
public:
    static TextureCache* getInstance();

    // The format is recognised by content. Null, and one log line, for a file that is missing or broken.
    Ref<Texture> load(const std::string& file);
    // So that the file is read again next time. Nodes keep the textures they hold.
    void remove(const std::string& file);
    void removeUnused();
    void removeAll();
};

}  // namespace tovin
