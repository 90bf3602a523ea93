// The top of the social and ranking screens: the lobby's backdrop, the KEN with its top-up button, the level and
// the experience bar.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

class ProfileHeader {
public:
    // Adds the backdrop behind everything else of `layer`.
    static void addBackdrop(Node& layer);
    // The top-up button opens the top-up dialog over `layer`.
    void addTo(Node& layer);
    // With the coin sound.
    void refreshKen() const;

private:
    Ref<Label> ken_;
};

}  // namespace tovin
