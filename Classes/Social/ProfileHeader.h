// The top of the social and ranking screens: the lobby's backdrop, the KEN with its top-up button, the level and
// the experience bar.
#pragma once

#include "CustomControl/KVControlCheckBox.h"

namespace tovin {

class ProfileHeader {
public:
    // Adds the backdrop behind everything else of `layer`.
    static void addBackdrop(Node& layer);
    // The top-up button opens the top-up dialog over `layer`.
    void addTo(Node& layer);
    // With the coin sound.
    void refreshKen() const;

    // A tab down the left side: a red plate with an icon and a word.
    static Ref<KVControlCheckBox> tab(const std::string& key, const std::string& icon);
    // A check box whose off picture is greyed.
    static ui::Builder<KVControlCheckBox> toggle(const std::string& on, const std::string& off);

private:
    Ref<Label> ken_;
};

}  // namespace tovin
