// Whether anything but ambient motion has changed on the stage since the last frame was shown. Ambient motion (a
// drifting cloud, an idle horse, a pulsing hint) comes from endless actions and looping animations, and is shown on
// every other frame only; everything else, such as a move, a throw or a tap, is shown in the frame it happens.
#pragma once

namespace tovin {

class Motion {
public:
    // While one lives, the changes made count as ambient.
    class Ambient {
    public:
        Ambient() { ++depth_; }
        Ambient(const Ambient&) = delete;
        Ambient& operator=(const Ambient&) = delete;
        ~Ambient() { --depth_; }
    };

    // Called wherever a node changes its look, its place or its children. Returns whether the change was lively.
    static bool noteChange() {
        if (depth_ > 0) return false;
        lively_ = true;
        return true;
    }
    static bool isLively() { return lively_; }
    static void clear() { lively_ = false; }

    // Frames are counted as the stage steps; ambient motion moves on in every other one, by the time of both.
    static void nextFrame() { ++frame_; }
    static long frame() { return frame_; }
    static bool isAmbientTurn() { return frame_ % 2 == 0; }

private:
    static inline int depth_ = 0;
    static inline bool lively_ = false;
    static inline long frame_ = 0;
};

}  // namespace tovin
