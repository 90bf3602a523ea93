// The running scene, the window it is shown in and the main loop that moves it on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Scene/Application.h"
#include "Engine/Scene/Layer.h"

namespace tovin {

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Paste };

// Whoever has the keyboard.
class TextInput {
public:
    virtual ~TextInput() = default;

    virtual void onText(const std::string& utf8) = 0;
    // What an input method has put together so far.
    virtual void onComposition(const std::string& utf8) = 0;
    virtual void onKey(Key key) = 0;
    // The keyboard was taken away: by another input or by the back key.
    virtual void onFocusLost() = 0;
};

struct WindowOptions {
    std::string title;
    Size size{960, 640};
    // Draws into memory and needs no display.
    bool offscreen = false;
};

// Everything but drawing also works while no window is open, which is how most tests use it.
class Stage {
public:
    static Stage* getInstance();
    Stage();
    ~Stage();

    // On failure returns false, with one line for the player in `error`.
    bool openWindow(const WindowOptions& options, std::string& error);
    // Lets go of the scenes and the textures, and closes the window.
    void shutdown();
    // The window's size in real pixels.
    Size getFrameSize() const;

    // The design space is stretched to fill the window.
    Size getDesignSize() const;
    void setDesignSize(Size size);
    void setFrameInterval(float seconds);

    // Takes effect on the next frame. Of several in one frame the last wins, and the others never enter.
    void replaceScene(Ref<Scene> scene);
    Scene* getRunningScene() const;
    // The scene that is waiting for the next frame, if there is one.
    Scene* getNextScene() const;
    // Drawn above every scene and asked first for touches.
    Node& getOverlay();

    // Launches the application and runs frames in real time until end() or until the window is closed.
    void run(Application& application);
    void end();
    bool hasEnded() const;
    // While stopped, frames only run what other threads have posted.
    void stopAnimation();
    void startAnimation();

    // One frame without drawing: posted tasks, the scene change, then actions, timers and updates.
    void step(float dt);
    const DrawList& buildDrawList();
    // Builds the draw list and, unless it equals the last one, shows it. Returns whether it did.
    bool drawFrame();
    // Drops the cached pictures that nothing holds, once a frame without them has been shown: until then the frames
    // kept to compare with still hold the pictures of a screen that has just gone.
    void removeUnusedTextures();
    bool saveScreenshot(const std::filesystem::path& png);

    // Input, in the design space: from the window, or from a tool that plays the game.
    void beginTouch(int id, Point location);
    void moveTouch(int id, Point location);
    void endTouch(int id, Point location);
    void cancelTouch(int id);
    // Ends a live touch for its holder and offers it anew, as if the finger had just gone down.
    void restartTouch(Touch& touch);
    // Cancels a live touch for its holder and lets another node carry it on.
    void handOverTouch(Touch& touch, Node& taker);
    // Null when nobody has claimed that touch.
    Node* getTouchHolder(int id) const;
    void turnWheel(Point location, float notches);
    void pressBackKey();
    void typeText(const std::string& utf8);
    void composeText(const std::string& utf8);
    void pressKey(Key key);

    // The input must give the keyboard up, with null, before it dies.
    void setTextInput(TextInput* input);
    TextInput* getTextInput() const;

    std::string getClipboardText() const;
    void setClipboardText(const std::string& text);
    // While on, the desktop's screen saver waits, as a phone's screen stays lit; it holds for a window made later.
    void keepScreenOn(bool on);
    bool keepsScreenOn() const;
    // Hears the path of each file dropped on the window.
    void setFileDropHandler(std::function<void(const std::string&)> handler);

private:
    struct State;

    void changeScene();
    void sweepTextures();

    std::unique_ptr<State> state_;
};

}  // namespace tovin
