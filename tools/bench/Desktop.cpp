/*
 * Starts a virtual X screen, runs programs on it, feeds them synthetic taps and keys, and measures
 * their processor time and memory. The display comes first: it puts its name into DISPLAY, which
 * processes forked afterwards inherit, and the input side opens a connection of its own by that
 * name. Measurements are read from /proc under the child's process id, so they need the owning
 * object alive. A signal between parent and child is a pipe, which both share if it was made
 * before the fork.
 */
#include "tools/bench/Desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Engine/Graphics/Picture.h"

namespace tovin::bench {
namespace {

Display* display(void* connection) {
    return static_cast<Display*>(connection);
}

// Runs in a forked child and replaces it. execv does not search PATH, so the first word must be a
// path to the program.
[[noreturn]] void execute(const std::vector<std::string>& argv) {
    std::vector<char*> words;
    for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execv(words[0], words.data());
    fmt::print(stderr, "cannot run {}\n", argv[0]);
    std::_Exit(127);
}

// Reads byte by byte, so nothing after the newline is taken from the pipe. The deadline covers the
// whole line, and a timeout or a closed pipe gives an empty string, even when part of the line had
// come.
std::string readLine(int fd, std::chrono::seconds patience) {
    std::string line;
    pollfd watched{fd, POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + patience;
    for (char c = 0; c != '\n';) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) != 1) return "";
        if (read(fd, &c, 1) != 1) return "";
        if (c != '\n') line += c;
    }
    return line;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) : width_(width), height_(height) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    const std::string screen = fmt::format("{}x{}x24", width, height);
    server_ = fork();
    if (server_ == 0) {
        close(ends[0]);
        execute({"/usr/bin/Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp",
                 "-br", "-noreset"});
    }
    // With the parent's copy of the write end closed, a server that dies ends the read at once
    // instead of after 20 seconds.
    close(ends[1]);
    const std::string number = readLine(ends[0], std::chrono::seconds(20));
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (it is in the bench packages)");
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_) throw std::runtime_error("cannot reach the virtual display");
}

VirtualDisplay::~VirtualDisplay() {
    if (connection_) XCloseDisplay(display(connection_));
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

bool VirtualDisplay::showsAnything() const {
    Display* x = display(connection_);
    const Window root = DefaultRootWindow(x);
    // Samples the centre and four points at the quarters: on a screen 800 wide, columns 200, 400
    // and 600. The server is started with a black background, so one pixel that is not black is
    // enough.
    for (const auto& [across, up] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}, {2, 2}}) {
        XImage* image = XGetImage(x, root, width_ * across / 4, height_ * up / 4, 1, 1, AllPlanes, ZPixmap);
        if (!image) continue;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        if ((pixel & 0xFFFFFF) != 0) return true;
    }
    return false;
}

void VirtualDisplay::saveScreen(const std::filesystem::path& png) const {
    Display* x = display(connection_);
    XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    Picture shot(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The screen is 24 bits deep, so the top byte is filled in here: 0x123456 becomes
            // 0xFF123456.
            shot.pixels[static_cast<std::size_t>(y) * width_ + x] =
                0xFF000000U | static_cast<std::uint32_t>(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    std::ofstream(png, std::ios::binary) << shot.toPng();
}

Hands::Hands(const VirtualDisplay& display)
    : library_(dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL)), connection_(XOpenDisplay(display.name().c_str())) {
    if (!library_ || !connection_) throw std::runtime_error("no test extension on the virtual display");
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): that is how a loaded library hands them out.
    motion_ = reinterpret_cast<decltype(motion_)>(dlsym(library_, "XTestFakeMotionEvent"));
    button_ = reinterpret_cast<decltype(button_)>(dlsym(library_, "XTestFakeButtonEvent"));
    key_ = reinterpret_cast<decltype(key_)>(dlsym(library_, "XTestFakeKeyEvent"));
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    if (!motion_ || !button_ || !key_) throw std::runtime_error("the test extension lacks a function");
}

Hands::~Hands() {
    // The connection goes before the library, because closing it may call back into extension code
    // that the library holds.
    if (connection_) XCloseDisplay(display(connection_));
    if (library_) dlclose(library_);
}

void Hands::tap(std::pair<int, int> at) {
    motion_(connection_, 0, at.first, at.second, 0);
    button_(connection_, 1, True, 0);
    button_(connection_, 1, False, 0);
    XFlush(display(connection_));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

void Hands::type(const std::string& text) {
    for (const char c : text) press(c == '@' ? XK_at : c == '.' ? XK_period : static_cast<KeySym>(c));
    press(XK_Return);
}

void Hands::press(unsigned long symbol) {
    Display* x = display(connection_);
    const KeyCode code = XKeysymToKeycode(x, symbol);
    const KeyCode shift = XKeysymToKeycode(x, XK_Shift_L);
    // Shift is needed when the key's plain symbol differs from the wanted one: the key for 'A'
    // gives 'a' by itself, so Shift is held around it, while Return matches and goes without.
    const bool shifted = XkbKeycodeToKeysym(x, code, 0, 0) != symbol;
    if (shifted) key_(connection_, shift, True, 0);
    key_(connection_, code, True, 0);
    key_(connection_, code, False, 0);
    if (shifted) key_(connection_, shift, False, 0);
    XFlush(x);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

Process::Process(const std::function<void()>& setUp, const std::vector<std::string>& argv) {
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ > 0) return;
    try {
        // Set-up happens in the child, so changes to the environment leave the parent alone. With
        // no program given, the child ends after it with status 0.
        setUp();
        if (!argv.empty()) execute(argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}

Process::~Process() {
    kill(id_, SIGKILL);
    // Reaps the child. Until then its id cannot be reused, so the kill above hits no other process
    // even if the child has already ended.
    waitpid(id_, nullptr, 0);
}

double Process::cpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", id_));
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The name in brackets may hold spaces; the fields after it are plain.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // The text now starts at field 3, the state, so skipping 11 leads to fields 14 and 15, user
    // and system time in clock ticks. At 100 ticks a second, 250 and 50 make 3 seconds.
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The field is named without its colon, and 20480 kB gives 20. A field that is not found gives 0.
double Process::memoryMiB(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field + ':') status >> kibibytes;
    }
    return kibibytes / 1024;
}

double Process::cpuPercentOver(std::chrono::duration<double> span) const {
    const double before = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(span);
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
    // Divides by the time really passed, as a sleep may overrun. The result is relative to one
    // core: 3 processor seconds within 2 seconds make 150.
    return 100 * (cpuSeconds() - before) / passed.count();
}

Signal::Signal() {
    if (pipe(ends_) != 0) throw std::runtime_error("no pipe");
}

Signal::~Signal() {
    close(ends_[0]);
    close(ends_[1]);
}

void Signal::raise() const {
    if (write(ends_[1], "\n", 1) != 1) std::_Exit(1);
}

// A byte stays in the pipe until read, so a raise before the wait is not lost, and each successful
// wait uses up one raise.
bool Signal::wait(std::chrono::seconds patience) const {
    pollfd watched{ends_[0], POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(patience.count() * 1000)) != 1) return false;
    char c = 0;
    return read(ends_[0], &c, 1) == 1;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::unique_ptr<Process> startBareWindow() {
    // Mesa's own choice of drawing threads, as any program's.
    return std::make_unique<Process>([] { unsetenv("LP_NUM_THREADS"); },
                                     std::vector<std::string>{programFolder() / "tovin-bare-window"});
}

double bareWindowPeakMiB() {
    const auto window = startBareWindow();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // VmHWM is the highest resident memory so far, so a peak during start-up counts even if it was
    // given back.
    return window->memoryMiB("VmHWM");
}

}  // namespace tovin::bench
