// Lets the player choose a picture file, in the desktop's file chooser or by dropping it on the window.
#pragma once

#include <filesystem>
#include <thread>

#include "Engine/Base/Ref.h"

namespace tovin {

class AvatarPicker : public RefCounted {
public:
    // The shrunken picture is written to `scratchFile`.
    AvatarPicker(std::filesystem::path scratchFile, bool useFileChooser);
    ~AvatarPicker() override;

    void ask();
    // Uploads the picture, if one was asked for. No file means that the player thought better of it.
    void offer(const std::string& file);

private:
    bool openFileChooser();

    std::filesystem::path scratchFile_;
    bool useFileChooser_;
    bool asking_ = false;
    std::jthread chooser_;
};

}  // namespace tovin
