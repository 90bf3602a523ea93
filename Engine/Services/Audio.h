// One music track and any number of sound effects. Without a sound device everything here is silent and harmless.
#pragma once

#include <string>

namespace tovin {

class Audio {
public:
    // Until it is opened no sound is made, but a missing file is still reported.
    static void open();
    static void close();

    static void playMusic(const std::string& file, bool loop);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();

    // Returns an id that is never used again.
    static int playEffect(const std::string& file, bool loop = false);
    static void stopEffect(int id);
    static void pauseAllEffects();
    static void resumeAllEffects();
};

}  // namespace tovin
