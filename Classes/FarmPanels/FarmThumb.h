// A farm picture that the web server keeps in its thumb folder: read from the cache, or fetched once and reported to
// every download listener when it lands. The name comes from the server, so only a plain one becomes a path.
#pragma once

#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Support/MessageDownload.h"

namespace tovin {

class FarmThumb {
public:
    // "" when the name is not plain: such a thumb is never fetched, and is never there.
    static std::string cachePath(const std::string& fileName);

    // Names the picture, and queues its download when the cache lacks it.
    void fetch(const std::string& fileName, int kind);
    bool isThere() const;
    // Whether a finished download is this picture.
    bool isFor(const MessageDownload* download) const;
    // A sprite of the cached file, or null while it is not there.
    Ref<Sprite> sprite() const;
    const std::string& url() const { return url_; }
    const std::string& path() const { return path_; }

private:
    std::string url_;
    std::string path_;
};

}  // namespace tovin
