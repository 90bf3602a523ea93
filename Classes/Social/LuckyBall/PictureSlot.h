// One place in a list cell that shows a picture from the web server. A reused cell points the slot at another picture,
// and a download that arrives for the one before is cached but not shown.
#pragma once

#include <functional>

#include "Engine/Graphics/Sprite.h"

namespace tovin {

class PictureSlot {
public:
    using Place = std::function<void(Sprite&)>;

    // At once when the file is cached, else when it has arrived. `place` puts the new sprite where it belongs.
    void show(Node& cell, const std::string& url, const std::string& tag, Place place);
    void clear();

    const std::string& getURL() const { return url_; }
    Sprite* getShown() const { return shown_.get(); }

private:
    void showFile(Node& cell, const std::string& path, const Place& place);

    std::string url_;
    Ref<Sprite> shown_;
};

}  // namespace tovin
