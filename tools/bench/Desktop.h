// A desktop of its own for measuring windows from outside: a virtual X display, and watches on other processes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tovin::bench {

// A virtual X server on a free display, which this process's children draw on. Software OpenGL draws there as it
// would on a machine without a graphics card.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Such as ":91"; also put in DISPLAY.
    const std::string& name() const { return name_; }
    // Whether any of a few points across the screen is not black: the first frame of a window is there.
    bool showsAnything() const;
    // What the screen shows now, as a PNG file.
    void saveScreen(const std::filesystem::path& png) const;

private:
    pid_t server_ = 0;
    std::string name_;
    void* connection_ = nullptr;
    int width_;
    int height_;
};

// Taps and keys on the virtual display, as a player's would come, through the X server's test extension.
class Hands {
public:
    explicit Hands(const VirtualDisplay& display);
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    ~Hands();

    // At a pixel of the screen.
    void tap(std::pair<int, int> at);
    // Letters, digits, '@' and '.', then Return.
    void type(const std::string& text);

private:
    void press(unsigned long symbol);

    void* library_;
    void* connection_;
    int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
    int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
    int (*key_)(void*, unsigned, int, unsigned long) = nullptr;
};

// Another process, ended and reaped with the watch.
class Process {
public:
    // `setUp` runs in the child; without `argv` it is the child's whole life.
    explicit Process(const std::function<void()>& setUp, const std::vector<std::string>& argv = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    // User and system time so far, in seconds.
    double cpuSeconds() const;
    // A field of its status in MiB: "VmHWM" is the most it ever held.
    double memoryMiB(const std::string& field) const;
    // The share of one core that it used over that time.
    double cpuPercentOver(std::chrono::duration<double> span) const;

private:
    pid_t id_;
};

// A pipe from a child to its parent, for the word that it is where it should be.
class Signal {
public:
    Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal();

    // In the child.
    void raise() const;
    // In the parent; false when the child died or took longer.
    bool wait(std::chrono::seconds patience) const;

private:
    int ends_[2]{-1, -1};
};

// This program's folder, where the game and the yardstick lie too.
std::filesystem::path programFolder();

// The bare window that the game is measured against, on the display in DISPLAY.
std::unique_ptr<Process> startBareWindow();
// The most memory the bare window holds in its first three seconds, in MiB.
double bareWindowPeakMiB();

// The window of the game in this process, on that display.
void openGameWindow(int width, int height);

}  // namespace tovin::bench
