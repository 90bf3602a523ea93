// A picture ready to be drawn, and the cache that shares pictures by file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Graphics/Picture.h"

namespace tovin {

class Texture : public RefCounted {
public:
    // Null for bytes that are no picture. The pixels are decoded when the texture is first drawn, so a picture that
    // nobody shows costs only its file; a body that turns out broken then draws nothing.
    static Ref<Texture> decode(std::string bytes, float scale = 1, std::string file = "");
    // `scale` is the pixels per design unit.
    explicit Texture(Picture picture, float scale = 1, std::string file = "");
    // A file whose header decode() has read.
    struct Encoded {
        std::string bytes;
        Size pixelSize;
    };
    Texture(Encoded encoded, float scale, std::string file);

    // In design units: the pixels divided by the scale at which the file was found.
    Size getSize() const { return pixelSize_ * (1 / scale_); }
    Size getPixelSize() const { return pixelSize_; }
    // The name it was asked for by; empty when it came from no file.
    const std::string& getFile() const { return file_; }
    // The part drawn in by half a pixel wherever it borders on the rest, whose colours filtering would mix in.
    Rect withoutBleed(const Rect& part) const;
    // Whether the picture shows anything at that point, in fractions of it from its top left, for telling what a
    // finger touches. Its opacity is read the first time it is asked, from its file once it has gone to the graphics
    // card, and kept; a picture that cannot be read shows everywhere.
    bool showsAt(Point texel) const;
    // A large part, in fractions of the texture from its top left, that draws as opaque all over, however it is
    // filtered; nothing drawn under it shows there. Known once the texture has been drawn; none when it has none.
    const std::optional<Rect>& getOpaquePart() const { return opaquePart_; }
    // Opaque to its every pixel, as a photograph is: drawn at full opacity it need not be blended.
    bool isOpaque() const { return opaque_; }

private:
    friend class Renderer;

    // The pixels wait here, still encoded or already decoded, until the first frame that shows them, and then live in
    // the renderer alone.
    std::string encoded_;
    // Decoded from encoded_, or given.
    Picture picture_;
    std::shared_ptr<void> uploaded_;
    Size pixelSize_;
    float scale_;
    std::string file_;
    // One byte of opacity a pixel, row by row from the top; empty until first asked, or when it cannot be read.
    mutable std::vector<std::uint8_t> opacity_;
    mutable bool opacityRead_ = false;
    std::optional<Rect> opaquePart_;
    bool opaque_ = false;
};

// Finds, in a picture that comes a band of rows at a time, a large rectangle about its middle in which every pixel is
// opaque: where a panel lies, what is under it need not be drawn.
class OpaqueRows {
public:
    // The rows come in order from the top.
    void add(const Picture& band);
    // Drawn in by a pixel on every side, since filtering mixes in the neighbours of the pixels at its edge.
    std::optional<Rect> part() const;
    // Every pixel of every row.
    bool whole() const { return whole_; }

private:
    struct Run {
        int first = 0;
        // Past the last; empty when the middle pixel of the row is not opaque.
        int end = 0;
    };
    std::vector<Run> rows_;
    int width_ = 0;
    bool whole_ = true;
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

private:
    std::map<std::string, Ref<Texture>> textures_;
};

}  // namespace tovin
